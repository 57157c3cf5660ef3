/*
 * Adds one row of four push buttons to the panel and keeps the pointer to it in a member.
 */
#include "SLPropCtrlServisInfo.h"

#include "CBaseProcess.h"

SLPropCtrlServisInfo::~SLPropCtrlServisInfo() { multiButton_ = nullptr; }

bool SLPropCtrlServisInfo::CreatePropCtrlServisInfo(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButton_ = pProcess->CreateMultiButton(vtapi::vtPushButton, 30818);
  if (!multiButton_) return false;
  pProcess->AddButton(multiButton_, 30815, 57354, false, false);
  pProcess->AddButton(multiButton_, 30822, 57352, false, false);
  pProcess->AddButton(multiButton_, 31097, 60242, false, true);
  pProcess->AddButton(multiButton_, 30237, 63237, false, true);
  // The button is addressed by its id, so this has to follow the AddButton call for 30237.
  multiButton_->SetButtonEnabled(30237, false);
  InitPropCtrlBase(pProcess);
  return true;
}
