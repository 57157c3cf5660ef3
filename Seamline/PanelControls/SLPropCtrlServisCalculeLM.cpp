/*
 * Adds one row of push buttons to the panel and keeps only a local pointer to it, so this class
 * cannot change the buttons after creation.
 */
#include "SLPropCtrlServisCalculeLM.h"

#include "CBaseProcess.h"

bool SLPropCtrlServisCalculeLM::CreatePropCtrlServisCalculeLM(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  vtapi::IPropertyMultiButtonPtr buttons = pProcess->CreateMultiButton(vtapi::vtPushButton, 30818);
  if (!buttons) return false;
  pProcess->AddButton(buttons, 30815, 57354, false, false);
  pProcess->AddButton(buttons, 31973, 57347, false, false);
  // Outside a 2D document the row has four buttons instead of five.
  if (Is2DDocActive()) pProcess->AddButton(buttons, 31970, 57416, false, false);
  pProcess->AddButton(buttons, 30822, 57352, false, false);
  pProcess->AddButton(buttons, 31971, 60242, false, true);
  InitPropCtrlBase(pProcess);
  return true;
}
