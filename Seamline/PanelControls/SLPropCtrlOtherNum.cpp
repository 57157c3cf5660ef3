/*
 * Builds one integer spin edit limited to 0 to 100, shows the joint number in it and sets it back
 * to 0 on request.
 */
#include "SLPropCtrlOtherNum.h"

#include "CBaseProcess.h"

bool SLPropCtrlOtherNum::CreatePropCtrlOtherNum(CBaseProcess* pProcess, int iNum) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  spinEditNumHov_ = pProcess->CreateSpinEditInt(32060, 0, 100, 1);
  if (!spinEditNumHov_) return false;
  spinEditNumHov_->SetIntValue(iNum);
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlOtherNum::ClearParam() {
  if (IsCreatePropCtrl() && spinEditNumHov_) spinEditNumHov_->SetIntValue(0);
}
