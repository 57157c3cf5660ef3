/*
 * Builds the save group of the table panel and shows the kind list only while a new document is
 * asked for.
 */
#include "SLPropCtrlSaveTableSeam.h"

#include "CBaseProcess.h"
#include "SLHelpers.h"

SLPropCtrlSaveTableSeam::~SLPropCtrlSaveTableSeam() {
  checkCtrl_ = nullptr;
  listParam_ = nullptr;
}

bool SLPropCtrlSaveTableSeam::CreatePropCtrlSaveTableSeam(CBaseProcess* pProcess, const TableTabParam& param) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  // Without a 3D document nothing is built, yet the result is true, so the caller does not see a
  // failure. listParam_ stays null, which makes later visibility calls return at once.
  if (!Is3DDocActive()) return true;
  if (!pProcess->CreateGroupBegin(31660, true, true)) return false;
  checkCtrl_ = pProcess->CreateCheckBox(31661, param.bNewDoc, vtapi::vtCheckBoxDefault);
  if (!checkCtrl_) return false;
  listParam_ = pProcess->CreateListStr(31662);
  if (!listParam_) return false;
  for (int id : {31683, 31684, 31685}) listParam_->AddStrItem(LoadStr(id));
  listParam_->SetCurrentIndex(param.iIndexSaveTypeDoc);
  pProcess->CreateGroupEnd();
  InitPropCtrlBase(pProcess);
  // Runs after InitPropCtrlBase, because the method does nothing while IsNoCreatePropCtrl() holds.
  VisibleAndEnablePropCtrlSaveTableSeam(param.bNewDoc);
  return true;
}

void SLPropCtrlSaveTableSeam::VisibleAndEnablePropCtrlSaveTableSeam(bool bNewDoc) {
  if (IsNoCreatePropCtrl() || !listParam_) return;
  listParam_->SetVisible(bNewDoc);
}
