/*
 * Creates the group that arranges table parts, fills its lists and shows the values of the record.
 * One list serves both the horizontal and the vertical part count, so its caption and value are
 * switched together.
 */
#include "SLPropCtrlArrangTableSeam.h"

#include "CBaseProcess.h"
#include "SLHelpers.h"

SLPropCtrlArrangTableSeam::~SLPropCtrlArrangTableSeam() {
  listParamKomp_ = nullptr;
  listParamNGorVert_ = nullptr;
  listParamZazor_ = nullptr;
}

bool SLPropCtrlArrangTableSeam::CreatePropCtrlArrangTableSeam(CBaseProcess* pProcess, TableTabParam& param) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  if (!pProcess->CreateGroupBegin(30768, true, true)) return false;
  listParamKomp_ = pProcess->CreateListStr(30779);
  if (!listParamKomp_) return false;
  listParamKomp_->AddStrItem(LoadStr(30782));
  listParamKomp_->AddStrItem(LoadStr(30783));
  // Any index other than 1 selects the first item, the same rule that SetParamNGorVert uses to
  // pick iNGor.
  listParamKomp_->SetCurrentIndex(param.iIndexKomp == 1 ? 1 : 0);
  listParamNGorVert_ = pProcess->CreateListInt(30787, 1, 50);
  if (!listParamNGorVert_) return false;
  listParamZazor_ = pProcess->CreateListReal(30784, 0, 200);
  if (!listParamZazor_) return false;
  pProcess->CreateGroupEnd();
  InitPropCtrlBase(pProcess);
  for (int count : {1, 2, 3, 4, 5}) listParamNGorVert_->AddIntItem(count);
  // This has to follow InitPropCtrlBase, since the method returns at once while the controls count
  // as not created.
  SetParamNGorVert(param);
  for (double gap : {5.0, 10.0, 15.0, 20.0}) listParamZazor_->AddRealItem(gap);
  listParamZazor_->SetValue(param.dZazor);
  return true;
}

void SLPropCtrlArrangTableSeam::SetParamNGorVert(TableTabParam& param) {
  if (IsNoCreatePropCtrl() || !listParamNGorVert_) return;
  if (param.iNVert <= 0) param.iNVert = 1;
  if (param.iNGor <= 0) param.iNGor = 1;
  const bool vertical = param.iIndexKomp == 1;
  listParamNGorVert_->SetName(LoadStr(vertical ? 30790 : 30787));
  listParamNGorVert_->SetValue(vertical ? param.iNVert : param.iNGor);
}
