/*
 * Builds a radio pair for the kind of element and, depending on an interface setting, a read-only
 * field after it.
 */
#include "SLPropCtrlTypeConstrSeam.h"

#include "CBaseProcess.h"
#include "CSeamline.h"

SLPropCtrlTypeConstrSeam::~SLPropCtrlTypeConstrSeam() {
  editFrw_ = nullptr;
  multiButtonTypeConstr_ = nullptr;
}

bool SLPropCtrlTypeConstrSeam::CreatePropCtrlTypeConstrSeam(CBaseProcess* pProcess, bool bTypeConstr) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButtonTypeConstr_ = pProcess->CreateMultiButton(vtapi::vtRadioButton, 30490);
  if (!multiButtonTypeConstr_) return false;
  // bTypeConstr true checks 30491 and false checks 30493.
  pProcess->AddButton(multiButtonTypeConstr_, 30491, 57393, bTypeConstr, false);
  pProcess->AddButton(multiButtonTypeConstr_, 30493, 57394, !bTypeConstr, false);
  // The field is left out only when g_CSeamline exists and reports this setting. editFrw_ then
  // stays null although creation succeeds.
  if (!g_CSeamline || !g_CSeamline->IsParInterfase(1, -1)) {
    if (!pProcess->CreateSeparator(-1)) return false;
    editFrw_ = pProcess->CreateEditStr(30495, L"");
    if (!editFrw_) return false;
    editFrw_->SetReadOnly(true);
  }
  InitPropCtrlBase(pProcess);
  return true;
}
