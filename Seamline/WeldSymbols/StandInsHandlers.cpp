// Stand-ins for the handlers: the helper dialogs built later, the next free seam number of the
// document's designations and the wheel's turn of the shelf.
#include "StandInsHandlers.h"

#include <set>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"

HelperDialogStandIns& HelperDialogs() {
  static HelperDialogStandIns dialogs;
  return dialogs;
}

namespace {

void CollectNumber(std::set<int>& numbers, CDataMacro& data) {
  const ParamMacroObozn& record = *data.GetParData();
  const int number = record.lTypeObozn == 0   ? record.unOb.stParGost.iNumHov
                     : record.lTypeObozn == 1 ? record.unOb.stParNoGost.iNumHov
                     : record.lTypeObozn == 2 ? record.unOb.stParOdHov.iNumHov
                                              : 0;
  if (number > 0) numbers.insert(number);
}

}  // namespace

// The lowest number no designation of the drawing carries; with bNew the one after the highest.
int CWeldSymbols::NewNumberFromDocumentList(bool bNew) {
  vtapi::IVeltraDocument2DPtr document = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (!document) return 0;
  std::set<int> numbers;
  for (int32_t i = 0; i < document->GetMacroObjectCount(); ++i) {
    vtapi::IMacroObjectPtr macro = document->GetMacroObject(i);
    if (m_editMacro && vtapi::IsSameObject(m_editMacro, macro)) continue;
    CDataMacro data;
    if (data.LoadMacroObozn2D(macro) >= 0) CollectNumber(numbers, data);
  }
  if (bNew) return numbers.empty() ? 1 : *numbers.rbegin() + 1;
  int next = 1;
  while (numbers.contains(next)) ++next;
  return next;
}

void CWeldSymbols::RotateShelf(bool bRotate) {
  if (!leader_ || GetTypeOboznWeld() == 3) return;
  const vtapi::vtShelfDirectionEnum shelf = CSeamline::GetRotateShelfDirection(leader_->GetShelfDirection(), bRotate);
  leader_->SetShelfDirection(shelf);
  drawISO_.SetShelfDirectionISO(shelf);
  UpdateObozn(true);
}
