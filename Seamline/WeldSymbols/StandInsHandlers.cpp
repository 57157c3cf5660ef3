// Stand-ins for the handlers: the helper dialogs built later and the wheel's turn of the shelf.
#include "StandInsHandlers.h"

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"

HelperDialogStandIns& HelperDialogs() {
  static HelperDialogStandIns dialogs;
  return dialogs;
}

void CWeldSymbols::RotateShelf(bool bRotate) {
  if (!leader_ || GetTypeOboznWeld() == 3) return;
  const vtapi::vtShelfDirectionEnum shelf = CSeamline::GetRotateShelfDirection(leader_->GetShelfDirection(), bRotate);
  leader_->SetShelfDirection(shelf);
  drawISO_.SetShelfDirectionISO(shelf);
  UpdateObozn(true);
}
