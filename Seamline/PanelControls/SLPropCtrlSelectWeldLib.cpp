/*
 * Adds a separator and a text button to the panel in a drawing, and shows both only for
 * designation kind 6.
 */
#include "SLPropCtrlSelectWeldLib.h"

#include "CBaseProcess.h"
#include "SLHelpers.h"

SLPropCtrlSelectWeldLib::~SLPropCtrlSelectWeldLib() {
  oboznButton_ = nullptr;
  separator_ = nullptr;
}

bool SLPropCtrlSelectWeldLib::CreatePropCtrlSelectWeldLib(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  // Outside a drawing this succeeds with both pointers null, and VisiblePropCtrlSelectWeldLib then
  // does nothing.
  if (!IsDrawingActive() || Is3DDocActive()) return true;
  separator_ = pProcess->CreateSeparator(-1);
  if (!separator_) return false;
  oboznButton_ = pProcess->CreateTextButton(30161);
  if (!oboznButton_) return false;
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlSelectWeldLib::VisiblePropCtrlSelectWeldLib(int iIndexTypeObozn) {
  if (IsNoCreatePropCtrl() || !oboznButton_ || !separator_) return;
  oboznButton_->SetVisible(iIndexTypeObozn == 6);
  separator_->SetVisible(iIndexTypeObozn == 6);
}
