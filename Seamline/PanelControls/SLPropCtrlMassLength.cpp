#include "SLPropCtrlMassLength.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ODBC/LoadDataBase.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"

namespace {

constexpr int32_t kPreview = 30688;
constexpr int32_t kManualInput = 30690;
constexpr int32_t kCalculation = 30788;
constexpr int32_t kSection = 30816;
constexpr int32_t kSectionFromElement = 30989;
constexpr int32_t kDensity = 30820;
constexpr int32_t kDensityFromMaterial = 30869;
constexpr int32_t kDensityChoice = 30867;
constexpr int32_t kMassPerMetre = 30823;
constexpr int32_t kContactWelding = 0x2;  // filter bit of a resistance-welding standard
constexpr int kFirstRequiredSize = 3;     // size types from 3 on have no length and mass

int32_t FirstSideSizeType(const CTextOboznSvHov& text) {
  return CSeamline::GetParamRazmHov(text.m_lTypeParam, typeRazmerH, typeParamHF);
}

}  // namespace

SLPropCtrlMassLength::~SLPropCtrlMassLength() {
  editLM_ = nullptr;
  groupR_ = nullptr;
  sposobR_ = nullptr;
  propSs_ = nullptr;
  propPl_ = nullptr;
  propMPm_ = nullptr;
  separator_ = nullptr;
  menuSetLen_ = nullptr;
}

bool SLPropCtrlMassLength::CreateCalculationGroup(CWeldSymbols& command) {
  CBaseProcess* pProcess = &command;
  const TabParWeldAndOther& tabPar = *command.GetTabPar();
  const DATA_PHYSICAL_OBJ& physical = command.GetDataPhysical();
  pProcess->AddAdditionButton(editLM_, kManualInput, 0xE044, true, nullptr);
  pProcess->AddAdditionCheckButton(editLM_, kCalculation, 0xE045, 0xE045, true, nullptr);
  editLM_->SetAdditionButtonChecked(kManualInput, tabPar.bInputLenMassSvHov);
  editLM_->SetAdditionButtonChecked(kCalculation, tabPar.bCalculLenMassSvHov);
  const bool calculationSwitch = tabPar.typeCreateOb == 0;
  editLM_->SetAdditionButtonVisible(kCalculation, calculationSwitch);
  editLM_->SetAdditionButtonVisible(kManualInput, calculationSwitch && tabPar.bCalculLenMassSvHov);
  groupR_ = pProcess->CreateGroupBegin(30789, true, true);
  if (!groupR_) return false;
  const std::wstring second = LoadStr(30814);
  sposobR_ = pProcess->CreateTwinSwitcher(30813, physical.iMassMethod == mcm_ByWeightPerMeterOfSeam ? 2 : 1,
                                          second.c_str());
  if (!sposobR_) return false;
  propSs_ = pProcess->CreateEditReal(kSection, physical.dSection, 0, 10000);
  if (!propSs_) return false;
  pProcess->AddAdditionCheckButton(propSs_, kSectionFromElement, 0xE046, 0xE046, true, nullptr);
  pProcess->AddAdditionButton(propSs_, 30992, 0xF6C3, false, nullptr);
  propPl_ = pProcess->CreateEditReal(kDensity, physical.dSeamDensity, 0.00001, 1);
  if (!propPl_) return false;
  pProcess->AddAdditionCheckButton(propPl_, kDensityFromMaterial, 0xEBB5, 0xEBB5, false, nullptr);
  pProcess->AddAdditionButton(propPl_, kDensityChoice, 0xEBDB, false, nullptr);
  propMPm_ = pProcess->CreateEditReal(kMassPerMetre, physical.dMassPerMeterOfSeam, 0.0001, 10000);
  if (!propMPm_) return false;
  pProcess->AddAdditionButton(propMPm_, 30888, 0xE709, false, nullptr);
  return static_cast<bool>(pProcess->CreateGroupEnd());
}

bool SLPropCtrlMassLength::CreatePropCtrlMassLength(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl() || !g_CSeamline) return false;
  CWeldSymbols* command = g_CSeamline->GetCWeldSymbols();
  if (!command || static_cast<CBaseProcess*>(command) != pProcess || !pProcess->GetTabPar()) return false;
  separator_ = pProcess->CreateSeparator(-1);
  editLM_ = separator_ ? pProcess->CreatePreviewText(kPreview) : nullptr;
  if (!editLM_) return false;
  editLM_->SetShowCaption(true);
  if (Is2DDocActive() && !CreateCalculationGroup(*command)) return false;
  if (Is2DDocActive() || Is3DDocActive()) {
    menuSetLen_ = pProcess->GetMenu(42300);
    if (!menuSetLen_) return false;
  }
  InitPropCtrlBase(pProcess);
  SetSectionStandartWeld();
  VisibleOptionsCalculationMass();
  if (Is2DDocActive() && pProcess->IsModeCreate()) command->CalculateLengthAndMassMaterialSeam(false);
  command->GetStrLenMassaWeld(false, false);
  return true;
}

void SLPropCtrlMassLength::SetSectionStandartWeld() {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command || Is3DDocActive() || !propSs_) return;
  TabParWeldAndOther* tabPar = command->GetTabPar();
  const CTextOboznSvHov& text = command->GetTextSt();
  if (command->GetTypeOboznWeld() == 0 && (text.m_iTypeSvz & 1) != 0) {
    DATA_PHYSICAL_OBJ& physical = command->GetDataPhysical();
    physical.dSection = GetZnParam(text.m_sSsSvz, false);
    propSs_->SetValue(physical.dSection);
    tabPar->bSectionKonstrElem = true;
  } else {
    tabPar->bSectionKonstrElem = false;
  }
  CheckedButtonSvz();
  if (propPl_) CheckedButtonBookMaterial();
}

void SLPropCtrlMassLength::CheckedButtonSvz() {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command || !propSs_) return;
  const bool standard = command->GetTypeOboznWeld() == 0;
  const bool fromElement = command->GetTabPar()->bSectionKonstrElem;
  propSs_->SetAdditionButtonVisible(kSectionFromElement, standard);
  propSs_->SetAdditionButtonChecked(kSectionFromElement, fromElement);
  propSs_->SetReadOnly(standard && fromElement);
}

void SLPropCtrlMassLength::CheckedButtonBookMaterial() {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command || !propPl_) return;
  const bool fromMaterial = command->GetTabPar()->bDensityBookMaterial;
  propPl_->SetAdditionButtonChecked(kDensityFromMaterial, fromMaterial);
  propPl_->SetAdditionButtonEnabled(kDensityChoice, !fromMaterial);
  propPl_->SetReadOnly(fromMaterial);
}

void SLPropCtrlMassLength::CheckedSbosobCalculation(int iMassMethod) {
  if (IsCreatePropCtrl() && sposobR_) sposobR_->SetPosition(static_cast<vtapi::vtTwinSwitcherValueEnum>(iMassMethod));
}

int SLPropCtrlMassLength::GetSbosobCalculation() const { return sposobR_ ? sposobR_->GetPosition() : 1; }

bool SLPropCtrlMassLength::IsPreviewAllowed(int iIndexTypeObozn, int iTypeHablon) const {
  CWeldSymbols* command = GetWeldSymbols();
  const CTextOboznSvHov& standard = command->GetTextSt();
  if (iIndexTypeObozn == 0 || iTypeHablon == 0) {
    const int filter =
        standard.m_sStandart.empty() ? 0 : GetSysParamStandart(standard.m_sStandart, slTypeParamFiltr, nullptr, nullptr);
    if ((filter & kContactWelding) != 0) return false;
    if (FirstSideSizeType(standard) >= kFirstRequiredSize) return false;
  }
  if (iIndexTypeObozn == 1 || iTypeHablon == 1) return FirstSideSizeType(command->GetTextNoSt()) < kFirstRequiredSize;
  return true;
}

void SLPropCtrlMassLength::VisibleCalculationMass(int iIndexTypeObozn, int iTypeHablon) {
  if (!GetWeldSymbols() || !editLM_) return;
  bool visible = IsPreviewAllowed(iIndexTypeObozn, iTypeHablon);
  if (Is2DDocActive())
    visible = visible && ((iIndexTypeObozn >= 0 && iIndexTypeObozn <= 5) || (iIndexTypeObozn == 6 && iTypeHablon >= 0));
  editLM_->SetVisible(visible);
  if (separator_) separator_->SetVisible(visible);
  VisibleOptionsCalculationMass();
}

void SLPropCtrlMassLength::VisibleOptionsCalculationMass() {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command || Is3DDocActive()) return;
  const TabParWeldAndOther* tabPar = command->GetTabPar();
  const int32_t method = command->GetDataPhysical().iMassMethod;
  const bool group = editLM_ && editLM_->IsVisible() && method != mcm_ByManualInputMass;
  const bool switcher = group && tabPar->bCalculLenMassSvHov && tabPar->typeCreateOb == 0;
  const bool section = switcher && method != mcm_ByWeightPerMeterOfSeam;
  if (groupR_) groupR_->SetVisible(group);
  if (sposobR_) sposobR_->SetVisible(switcher);
  if (propSs_) {
    propSs_->SetVisible(section);
    CheckedButtonSvz();
  }
  if (propPl_) {
    if (propSs_) propPl_->SetVisible(section);
    CheckedButtonBookMaterial();
  }
  if (propMPm_) propMPm_->SetVisible(switcher && method == mcm_ByWeightPerMeterOfSeam);
}

void SLPropCtrlMassLength::UpdateOptionsCalculationMass() {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command || !editLM_) return;
  const TabParWeldAndOther* tabPar = command->GetTabPar();
  editLM_->SetAdditionButtonChecked(kCalculation, tabPar->bCalculLenMassSvHov);
  editLM_->SetAdditionButtonVisible(kManualInput, editLM_->IsAdditionButtonVisible(kCalculation) && tabPar->bCalculLenMassSvHov);
  VisibleOptionsCalculationMass();
  command->GetStrLenMassaWeld(false, false);
}

void SLPropCtrlMassLength::SetEditReadOnly(int iCtrlID, bool bReadOnly) {
  if (vtapi::IPropertyEditPtr edit = GetControlEdit(iCtrlID)) edit->SetReadOnly(bReadOnly);
}

void SLPropCtrlMassLength::SetPreviewTextMenu() {
  if (IsCreatePropCtrl() && editLM_) editLM_->SetContextMenu(menuSetLen_);
}

bool SLPropCtrlMassLength::IsIncludeCalculateMassLength() const {
  return IsCreatePropCtrl() && editLM_ && editLM_->IsAdditionButtonVisible(kCalculation) && editLM_->IsAdditionButtonChecked(kCalculation);
}
