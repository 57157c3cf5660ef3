/*
 * Builds three check boxes from the table parameters and attaches the control to the process. Any
 * box that cannot be made ends creation with false.
 */
#include "SLPropCtrlTypeTableSeam.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "SLHelpers.h"

namespace {
// 0x80000000 is one more than the largest int32_t, so the cast yields the negative number with the
// same bits.
constexpr int32_t kIsoTableMode = static_cast<int32_t>(0x80000000u);
}

SLPropCtrlTypeTableSeam::~SLPropCtrlTypeTableSeam() {
  propCheckTable_ = nullptr;
  propCheckLink_ = nullptr;
  propCheckFiltr_ = nullptr;
}

bool SLPropCtrlTypeTableSeam::CreatePropCtrlTypeTableSeam(CBaseProcess* pProcess, const TableTabParam& param) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  propCheckTable_ = pProcess->CreateCheckBox(30804, param.bAssocTabl, vtapi::vtCheckBoxDefault);
  if (!propCheckTable_) return false;
  propCheckLink_ = pProcess->CreateCheckBox(30807, param.bTextSsilka, vtapi::vtCheckBoxDefault);
  if (!propCheckLink_) return false;
  propCheckFiltr_ = pProcess->CreateCheckBox(31921, param.bOnFiltrType, vtapi::vtCheckBoxDefault);
  if (!propCheckFiltr_) return false;
  pProcess->AddAdditionButton(propCheckFiltr_, 32353, 58747, false, LoadStr(32353).c_str());
  // The box is hidden rather than left out, so propCheckFiltr_ is valid in this mode too and still
  // holds param.bOnFiltrType.
  if (g_CSeamline && g_CSeamline->IsParCom(kIsoTableMode)) propCheckFiltr_->SetVisible(false);
  InitPropCtrlBase(pProcess);
  return true;
}
