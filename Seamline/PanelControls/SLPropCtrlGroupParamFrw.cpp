/*
 * Builds the group of picture options for the table panel and keeps its parts shown or hidden to
 * suit the settings. Creation takes the starting states from the table parameters, binds the
 * wrapper, then fills in the folder text and applies the button visibility. Afterwards one method
 * adjusts single buttons from their checked state and an application setting, while another shows
 * or hides whole controls from the table parameters.
 */
#include "SLPropCtrlGroupParamFrw.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "SLConfigFiles.h"

namespace {

constexpr size_t kShownPath = 30;
// Only the top bit is set; the cast is needed because 0x80000000 is above the largest int32_t, and
// the value becomes negative.
constexpr int32_t kSizeDifference = static_cast<int32_t>(0x80000000u);

// A forward slash counts only when the text has no backslash at all, even if the slash comes
// earlier.
size_t FirstSeparator(const std::wstring& text) {
  const size_t backslash = text.find(L'\\');
  return backslash != std::wstring::npos ? backslash : text.find(L'/');
}

}  // namespace

SLPropCtrlGroupParamFrw::~SLPropCtrlGroupParamFrw() {
  fileName_ = nullptr;
  multiButtonOformlH_ = nullptr;
  multiButtonOformlK_ = nullptr;
  checkBoxHov_ = nullptr;
  checkBoxKrom_ = nullptr;
}

bool SLPropCtrlGroupParamFrw::CreatePropCtrlGroupParamFrw(CBaseProcess* pProcess, TableTabParam& param) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  if (!pProcess->CreateGroupBegin(32130, true, true)) return false;
  fileName_ = pProcess->CreateEditStr(32142, L"");
  if (!fileName_) return false;
  // The edit shows a shortened path for display, so its text must not be read back as a usable
  // folder.
  fileName_->SetReadOnly(true);
  if (!pProcess->CreateSeparator(-1)) return false;
  checkBoxHov_ = pProcess->CreateCheckBox(32136, param.bSeam, vtapi::vtCheckBoxSwitcher);
  if (!checkBoxHov_) return false;
  multiButtonOformlH_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30515);
  if (!multiButtonOformlH_) return false;
  const ParamSetFrw& hov = param.stFrwHov;
  pProcess->AddButton(multiButtonOformlH_, 30509, 57395, hov.bRazm, false);
  pProcess->AddButton(multiButtonOformlH_, 31742, 57348, hov.bRazmHov, false);
  pProcess->AddButton(multiButtonOformlH_, 30511, 57396, hov.bDelNullRazm, false);
  pProcess->AddButton(multiButtonOformlH_, 31712, 57421, hov.bRaznRazmerNull, false);
  pProcess->AddButton(multiButtonOformlH_, 31713, 57422, hov.bRaznRazmerNo, false);
  // Button id 31716 is used in both multi-buttons, so the button id alone does not tell which of
  // the two was pressed.
  pProcess->AddButton(multiButtonOformlH_, 31716, 63177, false, true);
  checkBoxKrom_ = pProcess->CreateCheckBox(32137, param.bConstr, vtapi::vtCheckBoxSwitcher);
  if (!checkBoxKrom_) return false;
  multiButtonOformlK_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 32138);
  if (!multiButtonOformlK_) return false;
  const ParamSetFrw& edge = param.stFrwKromka;
  pProcess->AddButton(multiButtonOformlK_, 32139, 57395, edge.bRazm, false);
  pProcess->AddButton(multiButtonOformlK_, 32141, 57396, edge.bDelNullRazm, false);
  pProcess->AddButton(multiButtonOformlK_, 32143, 57421, edge.bRaznRazmerNull, false);
  pProcess->AddButton(multiButtonOformlK_, 32144, 57422, edge.bRaznRazmerNo, false);
  pProcess->AddButton(multiButtonOformlK_, 31716, 63177, false, true);
  pProcess->CreateGroupEnd();
  // Binding must come before the next two calls, as both return at once on an unbound wrapper and
  // would leave the folder empty and the button visibility unset.
  InitPropCtrlBase(pProcess);
  FindNameFilePath(param);
  VisibleOformlConstrSeam();
  return true;
}

// Keeps the part up to the first separator and drops leading folders from the rest until the text
// fits. "C:\Projects\Welding\Seamline\Data" has 33 characters: dropping "Projects\" leaves 3 + 3 +
// 21 = 27, giving "C:\...Welding\Seamline\Data". Paths of 30 characters or fewer, or without a
// separator, come back unchanged.
std::wstring SLPropCtrlGroupParamFrw::ShortenPath(const std::wstring& path) {
  const size_t separator = FirstSeparator(path);
  if (separator == std::wstring::npos || path.size() <= kShownPath) return path;
  const std::wstring head = path.substr(0, separator + 1);
  std::wstring rest = path.substr(separator + 1);
  // The 3 stands for the length of the "..." put in below.
  while (head.size() + rest.size() + 3 > kShownPath) {
    const size_t next = FirstSeparator(rest);
    // The last name is never cut, so a very long one can leave the result above 30 characters.
    if (next == std::wstring::npos) break;
    rest.erase(0, next + 1);
  }
  return head + L"..." + rest;
}

void SLPropCtrlGroupParamFrw::FindNameFilePath(TableTabParam&) {
  if (IsNoCreatePropCtrl() || !fileName_) return;
  fileName_->SetStrValue(ShortenPath(GetSysPathSeamline(nullptr, true)));
}

void SLPropCtrlGroupParamFrw::VisibleOformlConstrSeam() {
  if (IsNoCreatePropCtrl()) return;
  // Without the application object the setting counts as off and the four size-difference buttons
  // are hidden.
  const bool sizeDifference = g_CSeamline && g_CSeamline->IsParCom2(kSizeDifference);
  if (multiButtonOformlH_) {
    const bool dimensions = multiButtonOformlH_->IsButtonChecked(30509);
    multiButtonOformlH_->SetButtonVisible(31742, dimensions);
    // 30509 itself is always shown.
    multiButtonOformlH_->SetButtonVisible(30511, dimensions);
    multiButtonOformlH_->SetButtonVisible(31712, sizeDifference);
    multiButtonOformlH_->SetButtonVisible(31713, sizeDifference);
    // 31716 belongs to a group of check buttons but is reset on every pass, so it does not stay
    // pressed.
    multiButtonOformlH_->SetButtonChecked(31716, false);
  }
  if (multiButtonOformlK_) {
    const bool dimensions = multiButtonOformlK_->IsButtonChecked(32139);
    multiButtonOformlK_->SetButtonVisible(32141, dimensions);
    multiButtonOformlK_->SetButtonVisible(32143, sizeDifference);
    multiButtonOformlK_->SetButtonVisible(32144, sizeDifference);
    multiButtonOformlK_->SetButtonChecked(31716, false);
  }
}

// The option buttons need two flags: with bSeamFrw true and bSeam false the seam switcher is shown
// but its options are hidden. The edge controls follow the same rule with their own flags.
void SLPropCtrlGroupParamFrw::VisibleGroupParamFrw(TableTabParam& param) {
  if (!fileName_ || !checkBoxHov_ || !multiButtonOformlH_ || !multiButtonOformlK_) return;
  fileName_->SetVisible(param.bSeamFrw || param.bConstrFrw);
  checkBoxHov_->SetVisible(param.bSeamFrw);
  multiButtonOformlH_->SetVisible(param.bSeamFrw && param.bSeam);
  if (checkBoxKrom_) checkBoxKrom_->SetVisible(param.bConstrFrw);
  multiButtonOformlK_->SetVisible(param.bConstrFrw && param.bConstr);
}
