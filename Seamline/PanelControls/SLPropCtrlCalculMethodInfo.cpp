/*
 * Builds push-button control 31100 with its three buttons and binds the wrapper to the command
 * last, so a failed creation leaves IsCreatePropCtrl false and a second successful call is
 * refused.
 */
#include "SLPropCtrlCalculMethodInfo.h"

#include "CBaseProcess.h"

SLPropCtrlCalculMethodInfo::~SLPropCtrlCalculMethodInfo() { multiButton_ = nullptr; }

bool SLPropCtrlCalculMethodInfo::CreatePropCtrlCalculMethodInfo(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButton_ = pProcess->CreateMultiButton(vtapi::vtPushButton, 31100);
  if (!multiButton_) return false;
  pProcess->AddButton(multiButton_, 31101, 57388, false, false);
  pProcess->AddButton(multiButton_, 31104, 57389, false, false);
  pProcess->AddButton(multiButton_, 31107, 57390, false, false);
  InitPropCtrlBase(pProcess);
  return true;
}
