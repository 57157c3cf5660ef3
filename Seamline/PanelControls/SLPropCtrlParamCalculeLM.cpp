/*
 * Builds a check list of seam numbers between two check boxes and later turns the checked rows
 * back into numbers. The rows hold only text, so NumberItemText and GetCheckNumList must agree on
 * its form.
 */
#include "SLPropCtrlParamCalculeLM.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CBaseProcess.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kAllSeams = 31988;
constexpr int32_t kNumberList = 31989;
constexpr int32_t kDocumentMass = 31987;
constexpr int kNoNumberText = 31265;
constexpr wchar_t kNumeroSign = L'\u2116';

std::wstring NumberItemText(int32_t number) {
  return number >= 1 ? fmt::format(L"{}{}", kNumeroSign, number) : LoadStr(kNoNumberText);
}

}  // namespace

SLPropCtrlParamCalculeLM::~SLPropCtrlParamCalculeLM() {
  check_ = nullptr;
  list_ = nullptr;
  checkDoc_ = nullptr;
}

bool SLPropCtrlParamCalculeLM::CreatePropCtrlParamCalculeLM(CBaseProcess* pProcess, ArrayNumObozLsM& arrNumLsM,
                                                            bool bCalculeAll, bool bCalculeDocMass) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  check_ = pProcess->CreateCheckBox(kAllSeams, bCalculeAll, vtapi::vtCheckBoxDefault);
  if (!check_) return false;
  list_ = pProcess->CreateEditList(kNumberList);
  if (!list_) return false;
  list_->SetShowCheckMarks(true);
  list_->SetMultiSelection(true);
  // The list starts out hidden when all seams are chosen, the opposite of the check box state.
  list_->SetVisible(!bCalculeAll);
  for (int32_t number : arrNumLsM) list_->AddItem(NumberItemText(number));
  if (!pProcess->CreateSeparator(-1)) return false;
  checkDoc_ = pProcess->CreateCheckBox(kDocumentMass, bCalculeDocMass, vtapi::vtCheckBoxDefault);
  if (!checkDoc_) return false;
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlParamCalculeLM::GetCheckNumList(ArrayNumObozLsM& arrNumCheck) {
  if (IsNoCreatePropCtrl() || !list_) return;
  const std::wstring noNumber = LoadStr(kNoNumberText);
  const int32_t count = list_->GetItemCount();
  for (int32_t i = 0; i < count; ++i) {
    if (!list_->IsItemChecked(i)) continue;
    std::wstring text = list_->GetItemText(i);
    // Strips leading numero signs, so a row for seam 12 leaves "12". If nothing else is in the
    // text, the search gives npos and min limits the erase to the whole text.
    text.erase(0, std::min(text.find_first_not_of(kNumeroSign), text.size()));
    // The unnumbered text is compared before any conversion. Every number below 1 was shown with
    // that text, so it comes back as 0.
    arrNumCheck.push_back(text == noNumber ? 0 : stoiSL(text));
  }
}
