/*
 * Builds one group with four radio buttons and a list of three strings, then attaches the control
 * to the process. It reads nothing back from them.
 */
#include "SLPropCtrlSelectSeam3DTo2D.h"

#include "CBaseProcess.h"
#include "SLHelpers.h"

SLPropCtrlSelectSeam3DTo2D::~SLPropCtrlSelectSeam3DTo2D() {
  multiButton_ = nullptr;
  listStyle_ = nullptr;
}

bool SLPropCtrlSelectSeam3DTo2D::CreatePropCtrlSelectSeam3DTo2D(CBaseProcess* pProcess, const int32_t iIndex) {
  // A second call returns false and leaves the existing controls as they are.
  if (!pProcess || IsCreatePropCtrl()) return false;
  if (!pProcess->CreateGroupBegin(31338, false, true)) return false;
  multiButton_ = pProcess->CreateMultiButton(vtapi::vtRadioButton, 31333);
  if (!multiButton_) return false;
  pProcess->AddButton(multiButton_, 31334, 59812, true, true);
  pProcess->AddButton(multiButton_, 31335, 58471, false, true);
  pProcess->AddButton(multiButton_, 31336, 59486, false, true);
  pProcess->AddButton(multiButton_, 31337, 63250, false, true);
  listStyle_ = pProcess->CreateListStr(31340);
  if (!listStyle_) return false;
  for (int item : {31342, 31343, 31344}) listStyle_->AddStrItem(LoadStr(item));
  // iIndex is a position among the strings just added, 0 for 31342 up to 2 for 31344, so the list
  // is filled first.
  listStyle_->SetCurrentIndex(iIndex);
  pProcess->CreateGroupEnd();
  InitPropCtrlBase(pProcess);
  return true;
}
