#include "SLPropInsertPointTableSeam.h"

#include "CBaseProcess.h"

SLPropInsertPointTableSeam::~SLPropInsertPointTableSeam() {
  editPoint_ = nullptr;
  basePoint_ = nullptr;
}

bool SLPropInsertPointTableSeam::CreatePropCtrlInsertPointTableSeam(CBaseProcess* pProcess, int32_t iIndexPriv) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  editPoint_ = pProcess->CreateEditPoint(30842);
  if (!editPoint_ || !pProcess->CreateSeparator(-1)) return false;
  basePoint_ = pProcess->CreateBasePoint(30793, iIndexPriv);
  if (!basePoint_) return false;
  InitPropCtrlBase(pProcess);
  return true;
}
