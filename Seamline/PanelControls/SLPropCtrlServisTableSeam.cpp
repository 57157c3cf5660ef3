/*
 * Builds a row of two or three push buttons, depending on the table mode.
 */
#include "SLPropCtrlServisTableSeam.h"

#include "CBaseProcess.h"
#include "CSeamline.h"

bool SLPropCtrlServisTableSeam::CreatePropCtrlServisTableSeam(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButton_ = pProcess->CreateMultiButton(vtapi::vtPushButton, 30818);
  if (!multiButton_) return false;
  // Without g_CSeamline the mode counts as off, so 30815 is added and the row has three buttons.
  const bool isoTable = g_CSeamline && g_CSeamline->IsParCom(static_cast<int32_t>(0x80000000u));
  if (!isoTable) pProcess->AddButton(multiButton_, 30815, 57354, false, false);
  pProcess->AddButton(multiButton_, 30819, 57353, false, false);
  pProcess->AddButton(multiButton_, 30822, 57352, false, false);
  InitPropCtrlBase(pProcess);
  return true;
}
