/*
 * Builds a two-way radio choice whose first state comes from the process's tab parameters, without
 * which creation fails.
 */
#include "SLPropCtrlTypeBrackets.h"

#include "CBaseProcess.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

bool SLPropCtrlTypeBrackets::CreatePropCtrlTypeBrackets(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  const TabParWeldAndOther* tabPar = pProcess->GetTabPar();
  if (!tabPar) return false;
  multiButtonType_ = pProcess->CreateMultiButton(vtapi::vtRadioButton, 32057);
  if (!multiButtonType_) return false;
  // The two checked states are opposites, so one button starts checked: 32058 when bMontHov is
  // false, 32059 when it is true.
  pProcess->AddButton(multiButtonType_, 32058, 57479, !tabPar->bMontHov, false);
  pProcess->AddButton(multiButtonType_, 32059, 57480, tabPar->bMontHov, false);
  InitPropCtrlBase(pProcess);
  return true;
}
