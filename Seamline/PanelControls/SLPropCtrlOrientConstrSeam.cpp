#include "SLPropCtrlOrientConstrSeam.h"

#include "CBaseProcess.h"

SLPropCtrlOrientConstrSeam::~SLPropCtrlOrientConstrSeam() {
  multiButtonBasePoint_ = nullptr;
  multiButtonOrientGraf_ = nullptr;
}

bool SLPropCtrlOrientConstrSeam::CreatePropCtrlOrientConstrSeam(CBaseProcess* pProcess, bool bXX, bool bYY) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButtonBasePoint_ = pProcess->CreateMultiButton(vtapi::vtPushButton, 30523);
  if (!multiButtonBasePoint_) return false;
  pProcess->AddButton(multiButtonBasePoint_, 30524, 57409, false, false);
  multiButtonOrientGraf_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30518);
  if (!multiButtonOrientGraf_) return false;
  pProcess->AddButton(multiButtonOrientGraf_, 30519, 57404, bXX, false);
  pProcess->AddButton(multiButtonOrientGraf_, 30521, 57403, bYY, false);
  InitPropCtrlBase(pProcess);
  return true;
}
