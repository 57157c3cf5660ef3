#include "SLPropCtrlOformlConstrSeam.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "SLHelpers.h"
#include "Tables/TabParamConstr.h"

namespace {

constexpr int32_t kOformlSizeDifferenceOffered = static_cast<int32_t>(0x80000000u);  // lParCom2 bit 31
constexpr int32_t kOformlDifferenceFromTolerances = 0x1;                            // lParCom3 bit 0

bool OformlDifferencesOffered() { return g_CSeamline && g_CSeamline->IsParCom2(kOformlSizeDifferenceOffered); }

}  // namespace

SLPropCtrlOformlConstrSeam::~SLPropCtrlOformlConstrSeam() { multiButtonOforml_ = nullptr; }

bool SLPropCtrlOformlConstrSeam::CreatePropCtrlOformlConstrSeam(CBaseProcess* pProcess, const TabParamConstr& param) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButtonOforml_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30515);
  if (!multiButtonOforml_) return false;
  pProcess->AddButton(multiButtonOforml_, 30509, 57395, param.bRazm != 0, false);
  pProcess->AddButton(multiButtonOforml_, 31742, 57348, param.bRazmHov != 0, false);
  pProcess->AddButton(multiButtonOforml_, 30511, 57396, param.bDelNullRazm != 0, false);
  pProcess->AddButton(multiButtonOforml_, 30507, 57405, param.bHtrix != 0, false);
  pProcess->AddButton(multiButtonOforml_, 31712, 57421, param.bRaznRazmerNull != 0, false);
  pProcess->AddButton(multiButtonOforml_, 31713, 57422, param.bRaznRazmerNo != 0, false);
  pProcess->AddButton(multiButtonOforml_, 31716, 63177, false, true);
  InitPropCtrlBase(pProcess);
  VisibleOformlConstrSeam(param.bTypeConstr != 0, param.bCromka != 0, false);
  SetButtonTips();
  return true;
}

void SLPropCtrlOformlConstrSeam::VisibleOformlConstrSeam(bool bTypeConstr, bool bCromka, bool bFantom) {
  if (IsNoCreatePropCtrl()) return;
  const bool sizes = bTypeConstr || !bCromka;
  const bool sizesChecked = IsMultiButtonChecked(30515, 30509);
  const bool differences = OformlDifferencesOffered() && bFantom;
  MultiButtonVisible(30515, 30509, sizes);
  MultiButtonVisible(30515, 31742, bTypeConstr && sizesChecked);
  MultiButtonVisible(30515, 30511, sizes && sizesChecked);
  MultiButtonVisible(30515, 30507, !bTypeConstr && !bCromka);
  MultiButtonVisible(30515, 31712, differences);
  MultiButtonVisible(30515, 31713, differences && !bTypeConstr && !bCromka);
  MultiButtonChecked(30515, 31716, false);
}

void SLPropCtrlOformlConstrSeam::SetButtonTips() {
  if (IsNoCreatePropCtrl() || !multiButtonOforml_ || !OformlDifferencesOffered()) return;
  const std::wstring difference = fmt::format(fmt::runtime(LoadStr(31715)), g_CSeamline->GetParLib().dRazmRazn);
  const bool fromTolerances = g_CSeamline->IsParCom3(kOformlDifferenceFromTolerances);
  multiButtonOforml_->SetButtonTooltip(31712, LoadStr(31712) + (fromTolerances ? LoadStr(31714) : difference));
  multiButtonOforml_->SetButtonTooltip(31713, LoadStr(31713) + difference);
}

void SLPropCtrlOformlConstrSeam::UpdateNameCtrlOforml(bool bRazmNullDop, bool bNull) {
  if (IsNoCreatePropCtrl() || !multiButtonOforml_) return;
  std::wstring caption = LoadStr(30515);
  if (OformlDifferencesOffered()) {
    caption += LoadStr(bRazmNullDop || bNull ? 31717 : 31718);
    MultiButtonVisible(30515, 31712, bRazmNullDop);
    MultiButtonVisible(30515, 31713, bNull);
  }
  multiButtonOforml_->SetName(caption);
}
