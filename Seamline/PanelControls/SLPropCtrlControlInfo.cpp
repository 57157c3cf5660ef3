/*
 * Creates three check boxes whose starting states come from the caller's tab parameters, and binds
 * the wrapper to the command only after all three exist.
 */
#include "SLPropCtrlControlInfo.h"

#include "CBaseProcess.h"
#include "ParamMacroObozn.h"

SLPropCtrlControlInfo::~SLPropCtrlControlInfo() {
  checkBoxBrief_ = nullptr;
  checkBoxInfo_ = nullptr;
  checkBoxProp_ = nullptr;
}

bool SLPropCtrlControlInfo::CreatePropCtrlControlInfo(CBaseProcess* pProcess, TabParWeldAndOther& stTabPar) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  checkBoxBrief_ = pProcess->CreateCheckBox(31091, stTabPar.bMinInfo, vtapi::vtCheckBoxDefault);
  if (!checkBoxBrief_) return false;
  checkBoxInfo_ = pProcess->CreateCheckBox(31094, stTabPar.bCursorInfo, vtapi::vtCheckBoxDefault);
  if (!checkBoxInfo_) return false;
  checkBoxProp_ = pProcess->CreateCheckBox(31157, stTabPar.bProperty, vtapi::vtCheckBoxDefault);
  if (!checkBoxProp_) return false;
  // The starting visibility is the inverse of bMinInfo: with brief information on, 31157 is
  // created but hidden.
  checkBoxProp_->SetVisible(!stTabPar.bMinInfo);
  InitPropCtrlBase(pProcess);
  return true;
}
