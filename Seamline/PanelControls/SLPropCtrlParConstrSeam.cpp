/*
 * Builds a check multi-button from the four flags of a TabParamConstr record and later shows or
 * hides the whole group or one button in it.
 */
#include "SLPropCtrlParConstrSeam.h"

#include "CBaseProcess.h"
#include "Tables/TabParamConstr.h"

SLPropCtrlParConstrSeam::~SLPropCtrlParConstrSeam() { multiButtonParConstr_ = nullptr; }

bool SLPropCtrlParConstrSeam::CreatePropCtrlParConstrSeam(CBaseProcess* pProcess, const TabParamConstr& param) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButtonParConstr_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30498);
  if (!multiButtonParConstr_) return false;
  // The flags are compared with 0, so any non-zero value checks its button.
  pProcess->AddButton(multiButtonParConstr_, 30499, 57400, param.bDetal1 != 0, false);
  pProcess->AddButton(multiButtonParConstr_, 30501, 57401, param.bDetal2 != 0, false);
  pProcess->AddButton(multiButtonParConstr_, 30503, 57399, param.bDetal3 != 0, false);
  pProcess->AddButton(multiButtonParConstr_, 30505, 57402, param.bCromka != 0, false);
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlParConstrSeam::VisibleParConstrSeam(bool bVisiblePar, bool bVisibleDopDetal) {
  if (IsNoCreatePropCtrl()) return;
  SetControlVisible(30498, bVisiblePar);
  // Button 30503 gets its own visibility even when the group is hidden, so it is right once the
  // group is shown.
  MultiButtonVisible(30498, 30503, bVisibleDopDetal);
}
