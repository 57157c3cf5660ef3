/*
 * Builds the preview of the construction-element panel with its menu, addition button and
 * separator, and puts the given text into it.
 */
#include "SLPropCtrlTextConstrSeam.h"

#include "CBaseProcess.h"
#include "SLHelpers.h"

SLPropCtrlTextConstrSeam::~SLPropCtrlTextConstrSeam() {
  menuText_ = nullptr;
  editHov_ = nullptr;
}

bool SLPropCtrlTextConstrSeam::CreatePropCtrlTextConstrSeam(CBaseProcess* pProcess, std::wstring& wsText) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  menuText_ = pProcess->GetMenu(42400);
  if (!menuText_) return false;
  editHov_ = pProcess->CreatePreviewText(30487);
  if (!editHov_) return false;
  editHov_->SetContextMenu(menuText_);
  editHov_->SetControlOption(true);
  pProcess->AddAdditionButton(editHov_, 30160, 57406, true, LoadStr(30160).c_str());
  // The separator is not kept, but failing to make it fails the whole creation.
  if (!pProcess->CreateSeparator(-1)) return false;
  InitPropCtrlBase(pProcess);
  // The text is set through the control id, not through editHov_, so it comes last, when preview
  // 30487 exists.
  SetPreviewText(30487, wsText);
  return true;
}
