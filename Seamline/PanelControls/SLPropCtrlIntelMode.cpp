#include "SLPropCtrlIntelMode.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kSwitcher = 31049;
constexpr int32_t kHelpButton = 31190;
constexpr int32_t kIntellectOn = static_cast<int32_t>(0x80000000u);  // lParCom1 bit 31
constexpr int32_t kNoCountSimplified = 0x40000;                      // lParCom1 bit 18
constexpr int32_t kNumberNewSeams = 0x1;                             // lParCom2 bit 0

std::wstring YesNo(bool yes) { return LoadStr(yes ? 30832 : 30831); }

// One line of the tooltip: a pattern with one field.
std::wstring OptionLine(int32_t patternId, bool yes) {
  try {
    return fmt::format(fmt::runtime(LoadStr(patternId)), YesNo(yes));
  } catch (const std::exception&) {
    return LoadStr(patternId);
  }
}

}  // namespace

SLPropCtrlIntelMode::~SLPropCtrlIntelMode() {
  checkIA_ = nullptr;
  menuIntel_ = nullptr;
}

std::wstring SLPropCtrlIntelMode::TooltipText() {
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  std::wstring text = LoadStr(31190) + L"\n" + LoadStr(32220);
  text += L"\n" + OptionLine(32221, settings.iIdAutoCreateOboznHov == 1);
  text += L"\n" + OptionLine(32222, g_CSeamline->IsParCom2(kNumberNewSeams));
  text += L"\n" + OptionLine(32223, !g_CSeamline->IsParCom1(kNoCountSimplified));
  return text;
}

bool SLPropCtrlIntelMode::CreatePropCtrlIntelMode(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl() || !g_CSeamline) return false;
  const TabParWeldAndOther* tabPar = pProcess->GetTabPar();
  if (!tabPar) return false;
  menuIntel_ = pProcess->GetMenu(42050);
  if (!menuIntel_) return false;
  checkIA_ = pProcess->CreateCheckBox(kSwitcher, false, vtapi::vtCheckBoxSwitcher);
  if (!checkIA_) return false;
  checkIA_->SetContextMenu(menuIntel_);
  checkIA_->SetEnabled(!tabPar->bCreateLineVin);
  checkIA_->SetVisible(Is2DDocActive() && g_CSeamline->IsParCom1(kIntellectOn) && pProcess->IsModeCreate());
  const std::wstring tooltip = TooltipText();
  if (vtapi::IPropertyControlTipsPtr tips = checkIA_) tips->SetTips(tooltip);
  pProcess->AddAdditionButton(checkIA_, kHelpButton, 0xF6C3, false, tooltip.c_str());
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlIntelMode::SetParamWeldSymbolsIntellect(bool bSet) {
  if (IsNoCreatePropCtrl() || !g_CSeamline) return;
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  settings.lParCom1 = bSet ? (settings.lParCom1 | kIntellectOn) : (settings.lParCom1 & ~kIntellectOn);
  if (checkIA_) {
    const TabParWeldAndOther* tabPar = m_pProcess->GetTabPar();
    checkIA_->SetEnabled(!tabPar || !tabPar->bCreateLineVin);
    checkIA_->SetChecked(bSet);
  }
  if (CWeldSymbols* command = GetWeldSymbols()) command->GetCtrlWeldType().SetButtonIntellect(bSet);
}
