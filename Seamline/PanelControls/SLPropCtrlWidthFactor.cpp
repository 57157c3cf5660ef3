#include "SLPropCtrlWidthFactor.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr double kMinPercent = 40;
constexpr double kMaxPercent = 120;
constexpr int32_t kStoreFactors = 0x20000000;  // lParCom2 bit 29

// 40 to 65 by 10, up to 100 by 5, then by 10, below 130.
double NextPercent(double percent) { return percent <= 65 ? percent + 10 : percent < 100 ? percent + 5 : percent + 10; }

void FillPercents(const vtapi::IPropertyListPtr& list) {
  list->ClearItems();
  for (double percent = kMinPercent; percent < 130; percent = NextPercent(percent)) list->AddRealItem(percent);
}

}  // namespace

SLPropCtrlWidthFactor::~SLPropCtrlWidthFactor() {
  listWidhtFactor1_ = nullptr;
  listWidhtFactor2_ = nullptr;
}

bool SLPropCtrlWidthFactor::CreatePropCtrlWidthFactor(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  if (!IsDrawingActive() || Is3DDocActive()) return true;
  listWidhtFactor1_ = pProcess->CreateListReal(31631, kMinPercent, kMaxPercent);
  listWidhtFactor2_ = listWidhtFactor1_ ? pProcess->CreateListReal(31632, kMinPercent, kMaxPercent) : nullptr;
  if (!listWidhtFactor2_) return false;
  InitPropCtrlBase(pProcess);
  LoadListDefWidhtFactor();
  VisibleAndEnablePropCtrlWidthFactor();
  return true;
}

void SLPropCtrlWidthFactor::LoadListDefWidhtFactor() {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command) return;
  if (listWidhtFactor1_) {
    FillPercents(listWidhtFactor1_);
    listWidhtFactor1_->SetValue(command->GetWidthFactorShelf() * 100);
  }
  if (listWidhtFactor2_) {
    FillPercents(listWidhtFactor2_);
    listWidhtFactor2_->SetValue(command->GetWidthFactorBranch() * 100);
  }
}

void SLPropCtrlWidthFactor::VisibleAndEnablePropCtrlWidthFactor() {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command) return;
  const int kind = command->GetTypeOboznWeld();
  const bool standardKinds = kind == 0 || kind == 1;
  const TabParWeldAndOther* tabPar = command->GetTabPar();
  if (listWidhtFactor1_) listWidhtFactor1_->SetVisible(standardKinds && tabPar->bShowParWidthShelf);
  if (listWidhtFactor2_) listWidhtFactor2_->SetVisible(standardKinds && tabPar->bShowParWidthBrench);
  command->UpdateMenuTextWidthFactor();
}

void SLPropCtrlWidthFactor::SetWidthFactor(bool bWidhtFactor, double& dksuText) {
  CWeldSymbols* command = GetWeldSymbols();
  const vtapi::IPropertyListPtr& list = bWidhtFactor ? listWidhtFactor1_ : listWidhtFactor2_;
  if (!command || !list || !g_CSeamline) return;
  dksuText = list->GetValue() / 100;
  const bool store = g_CSeamline->IsParCom2(kStoreFactors);
  TabParWeldAndOther* tabPar = command->GetTabPar();
  if (bWidhtFactor) {
    command->GetTextSt().SetWidthFactor(dksuText);
    command->GetTextNoSt().SetWidthFactor(dksuText);
    if (store) tabPar->dksuTextShelf = dksuText;
  } else if (store) {
    tabPar->dksuTextBrench = dksuText;
  }
  command->UpdateMenuTextWidthFactor();
}
