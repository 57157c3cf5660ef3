/*
 * Builds two check boxes with a separator between them, preset from the arguments. The base class
 * is bound only after all of them exist, so a failed step returns false with the panel still
 * unbound.
 */
#include "SLPropCtrlParamSeam3DTo2D.h"

#include "CBaseProcess.h"

SLPropCtrlParamSeam3DTo2D::~SLPropCtrlParamSeam3DTo2D() {
  checkBoxCalk_ = nullptr;
  checkBoxClear_ = nullptr;
}

bool SLPropCtrlParamSeam3DTo2D::CreatePropCtrlParamSeam3DTo2D(CBaseProcess* pProcess, bool bSelectAssocativView,
                                                              const bool bCalculate) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  checkBoxCalk_ = pProcess->CreateCheckBox(31332, bCalculate, vtapi::vtCheckBoxDefault);
  if (!checkBoxCalk_) return false;
  if (!pProcess->CreateSeparator(-1)) return false;
  checkBoxClear_ = pProcess->CreateCheckBox(31339, bSelectAssocativView, vtapi::vtCheckBoxDefault);
  if (!checkBoxClear_) return false;
  InitPropCtrlBase(pProcess);
  return true;
}
