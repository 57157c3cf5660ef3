#include "SLPropCtrlWeldType.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kKindGlyphs[] = {0xE00F, 0xE010, 0xE011, 0xE012};
constexpr int kCreatedKinds = 4;
constexpr int kIdenticalSeams = 2;
constexpr int kLastKind = 6;

}  // namespace

bool SLPropCtrlWeldType::CreatePropCtrlWeldType(CBaseProcess* pProcess) {
  TabParWeldAndOther* tabPar = pProcess ? pProcess->GetTabPar() : nullptr;
  if (!tabPar || IsCreatePropCtrl()) return false;
  // A model offers the standard kinds only; a record the 3D library hands in keeps its own kind,
  // or editing it would rewrite it as a standard seam.
  const bool recordOfCaller = g_CSeamline && g_CSeamline->IsData3D() && !g_CSeamline->GetData3D()->empty();
  if (Is3DDocActive() && tabPar->lIndexTypeObozn >= kIdenticalSeams && !recordOfCaller) tabPar->lIndexTypeObozn = 0;
  buttonTip_ = pProcess->CreateMultiButton(vtapi::vtRadioButton, 31133);
  if (!buttonTip_) return false;
  if (!pProcess->IsModeCreate()) buttonTip_->SetVisible(Is3DDocActive());
  for (int kind = 0; kind < kCreatedKinds; ++kind) {
    pProcess->AddButton(buttonTip_, kKindButtons[kind], kKindGlyphs[kind], tabPar->lIndexTypeObozn == kind, false);
  }
  if (!Is2DDocActive()) {
    buttonTip_->SetButtonVisible(kKindButtons[kIdenticalSeams], false);
    buttonTip_->SetButtonVisible(kKindButtons[kSimplifiedDesignationKind], false);
  }
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlWeldType::SetButtonIntellect(bool bSet) {
  if (IsNoCreatePropCtrl() || !buttonTip_) return;
  if (!bSet)
    for (int kind = 0; kind < kCreatedKinds; ++kind) buttonTip_->SetButtonEnabled(kKindButtons[kind], true);
  for (int kind = kCreatedKinds; kind <= kLastKind; ++kind) buttonTip_->SetButtonVisible(kKindButtons[kind], !bSet);
}

void SLPropCtrlWeldType::SetTipOboznIntellect(int iTypeObozn, TabParWeldAndOther& stTabPar) {
  if (IsNoCreatePropCtrl() || !buttonTip_ || iTypeObozn < 0 || iTypeObozn > kLastKind) return;
  buttonTip_->SetButtonChecked(kKindButtons[iTypeObozn], true);
  stTabPar.lIndexTypeObozn = iTypeObozn;
}

void SLPropCtrlWeldType::EnableButtonTypeTip(bool bDisableSimplified, bool bDisableStandard) {
  if (IsNoCreatePropCtrl() || !buttonTip_) return;
  if (bDisableSimplified) buttonTip_->SetButtonEnabled(kKindButtons[kSimplifiedDesignationKind], false);
  if (!bDisableStandard) return;
  buttonTip_->SetButtonEnabled(kKindButtons[0], false);
  buttonTip_->SetButtonEnabled(kKindButtons[1], false);
}
