/*
 * Builds a property group with two check multi-buttons and later shows or hides the options of the
 * second according to the record. The record is only read, so the visibility method has to be
 * called again after its fields change.
 */
#include "SLPropCtrlAdditionConstrSeam.h"

#include "CBaseProcess.h"
#include "Tables/TabParamConstr.h"

SLPropCtrlAdditionConstrSeam::~SLPropCtrlAdditionConstrSeam() {
  multiButtonServis_ = nullptr;
  multiButtonSposobSet_ = nullptr;
}

bool SLPropCtrlAdditionConstrSeam::CreatePropCtrlAdditionConstrSeam(CBaseProcess* pProcess,
                                                                    const TabParamConstr& param) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  if (!pProcess->CreateGroupBegin(30168, true, false)) return false;
  multiButtonSposobSet_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30513);
  if (!multiButtonSposobSet_) return false;
  pProcess->AddButton(multiButtonSposobSet_, 30514, 57407, param.bMacro != 0, false);
  pProcess->AddButton(multiButtonSposobSet_, 30516, 57408, param.bNoMacro != 0, false);
  multiButtonServis_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30517);
  if (!multiButtonServis_) return false;
  pProcess->AddButton(multiButtonServis_, 30866, 57397, param.bSetParLin != 0, false);
  pProcess->AddButton(multiButtonServis_, 30868, 57398, param.bSetParam != 0, false);
  pProcess->CreateGroupEnd();
  // The base is initialised only after both multi-buttons exist, so an early failure never reaches
  // it.
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlAdditionConstrSeam::VisibleAdditionConstrSeam(const TabParamConstr& param) {
  if (IsNoCreatePropCtrl() || !multiButtonServis_) return;
  const bool straighten = !param.bTypeConstr && !param.bHtrix && !param.bCromka;
  const bool parametrize = param.bNoMacro != 0;
  MultiButtonVisible(30517, 30866, straighten);
  MultiButtonVisible(30517, 30868, parametrize);
  // When neither option applies, the whole multi-button is hidden too: with bCromka set and
  // bNoMacro 0, nothing of it remains visible.
  SetControlVisible(30517, straighten || parametrize);
}
