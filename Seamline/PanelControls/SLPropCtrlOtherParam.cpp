/*
 * Builds a radio pair and a single check button whose initial states come from the process's
 * TabParWeldAndOther record.
 */
#include "SLPropCtrlOtherParam.h"

#include "CBaseProcess.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

bool SLPropCtrlOtherParam::CreatePropCtrlOtherParam(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  const TabParWeldAndOther* tabPar = pProcess->GetTabPar();
  if (!tabPar) return false;
  vtapi::IPropertyMultiButtonPtr side = pProcess->CreateMultiButton(vtapi::vtRadioButton, 30195);
  if (!side) return false;
  // Both radio buttons read the one flag bOboznUpDown, so exactly one starts checked: false checks
  // 30196, true checks 30198.
  pProcess->AddButton(side, 30196, 57477, !tabPar->bOboznUpDown, false);
  pProcess->AddButton(side, 30198, 57478, tabPar->bOboznUpDown, false);
  vtapi::IPropertyMultiButtonPtr allRound = pProcess->CreateMultiButton(vtapi::vtCheckButton, 32054);
  if (!allRound) return false;
  pProcess->AddButton(allRound, 30172, 57476, tabPar->bSvKontur, false);
  InitPropCtrlBase(pProcess);
  return true;
}
