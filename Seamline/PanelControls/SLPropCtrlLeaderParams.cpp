#include "SLPropCtrlLeaderParams.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kKeepDirection = 0x01000000;  // lParCom bit 24: the stored direction is offered when editing
constexpr int32_t kDirectionGlyphs[] = {0xE724, 0xE71F, 0xE720, 0xE721, 0xE722, 0xE725};

int32_t LengthOption(int iIndexTypeObozn) { return iIndexTypeObozn == kSimplifiedDesignationKind ? 16 : 8; }

}  // namespace

SLPropCtrlLeaderParams::~SLPropCtrlLeaderParams() {
  editLength_ = nullptr;
  sepEditLength_ = nullptr;
}

bool SLPropCtrlLeaderParams::CreatePropCtrlLeaderParams(CBaseProcess* pProcess, double dScaleView,
                                                        bool bFlagModeCreate, bool bNoCreateLenStrelka) {
  if (!pProcess || IsCreatePropCtrl() || !g_CSeamline) return false;
  if (!pProcess->CreateGroupBegin(30171, true, true)) return false;
  vtapi::IPropertyMultiButtonPtr directions = pProcess->CreateMultiButton(vtapi::vtRadioButton, 30187);
  if (!directions) return false;
  const bool keepDirection = g_CSeamline->IsParCom(kKeepDirection);
  for (int kind = 0; kind < 6; ++kind) {
    const bool offered = (kind != 0 && kind != 5) || bFlagModeCreate || (kind == 5 && keepDirection);
    if (offered) pProcess->AddButton(directions, kDirectionButtons[kind], kDirectionGlyphs[kind], false, true);
  }
  TabParWeldAndOther* tabPar = pProcess->GetTabPar();
  if (!tabPar) return false;
  if (!bFlagModeCreate && keepDirection && tabPar->lIndexTypePolka != 3 && tabPar->lIndexTypePolka != 4) {
    tabPar->lIndexTypePolka = 5;
  }
  if (tabPar->lIndexTypePolka >= 0 && tabPar->lIndexTypePolka <= 5) {
    directions->SetButtonChecked(kDirectionButtons[tabPar->lIndexTypePolka], true);
  }
  if (!bNoCreateLenStrelka) {
    sepEditLength_ = pProcess->CreateSeparator(-1);
    if (!sepEditLength_) return false;
    editLength_ = pProcess->CreateEditLength(30184);
    if (!editLength_) return false;
    editLength_->SetMinMaxValue(6 / dScaleView, 500 / dScaleView);
    editLength_->SetCheckState(static_cast<vtapi::CheckStateEnum>(tabPar->iStateDlina));
    editLength_->SetValue(tabPar->dDlina);
    editLength_->SetName(LoadStr(32045));
  }
  if (!pProcess->CreateGroupEnd()) return false;
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlLeaderParams::SetRangeLength(double dScaleView) {
  if (editLength_) editLength_->SetMinMaxValue(6 / dScaleView, 500 / dScaleView);
}

bool SLPropCtrlLeaderParams::IsVisibleDlina(int iIndexTypeObozn) const {
  return !IsRunningInterfaceOption(LengthOption(iIndexTypeObozn));
}

void SLPropCtrlLeaderParams::UpdateEditLength(int iIndexTypeObozn, int iTypeHablon, bool bTypeRunCursorNoEdit) {
  if (IsNoCreatePropCtrl() || !editLength_) return;
  const TabParWeldAndOther* tabPar = m_pProcess->GetTabPar();
  if (!tabPar) return;
  const bool off = IsRunningInterfaceOption(LengthOption(iIndexTypeObozn));
  const bool simplified = iIndexTypeObozn == kSimplifiedDesignationKind;
  const int32_t state = off ? vtapi::vtCheckVariable : simplified ? tabPar->iStateDlinaUpr : tabPar->iStateDlina;
  editLength_->SetCheckState(static_cast<vtapi::CheckStateEnum>(state));
  editLength_->SetValue(simplified ? tabPar->dDlinaUpr : tabPar->dDlina);
  const bool model = g_CSeamline && g_CSeamline->Is3Doc();
  const bool visible = !model && !off && bTypeRunCursorNoEdit && (iIndexTypeObozn < 6 || iTypeHablon >= 0);
  editLength_->SetVisible(visible);
  if (sepEditLength_) sepEditLength_->SetVisible(visible);
}
