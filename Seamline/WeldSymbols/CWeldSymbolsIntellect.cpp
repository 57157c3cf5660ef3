// The weld designation command's list of the document's designations and the switching of its
// intelligent mode (automatic number and count of identical seams).
#include <new>

#include "CIntellectWeldSymbols.h"
#include "CParamWeldSymbols.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kIntellectOnBit;

namespace {

constexpr int32_t kWarningNoList = 30694;
constexpr int32_t kKindStandard = 0;

}  // namespace

// The list is made on first use and kept for later calls. The allocation does not throw, so a
// failure shows up as a false result and a null pointer.
bool CWeldSymbols::CreateParamWeldSymbols() {
  if (!pCParamWeld_) pCParamWeld_ = new (std::nothrow) CParamWeldSymbols(this);
  return pCParamWeld_ != nullptr;
}

void CWeldSymbols::AddParamWeldSymbols2D(vtapi::IMacroObjectPtr& macroObj) {
  // Must be read before the create call, which sets the pointer and would make a new list look
  // like an old one.
  const bool existed = pCParamWeld_ != nullptr;
  if (!CreateParamWeldSymbols()) {
    LibMessage(kWarningNoList, vtapi::vtMessageWarning, true);
    return;
  }
  // A list made just now has read the new designation with the others.
  if (existed) pCParamWeld_->AddParamWeldSymbol(vtapi::IVeltraAPIObjectPtr(macroObj), false);
}

// False comes back only when the object cannot be allocated. A mode that may not start, or whose
// Create() fails, still answers true, with pCIntellect_ left null in the second case.
bool CWeldSymbols::CreateDeleteIntellect(bool bCreate, bool bExitWeldSymbols) {
  if (!bCreate) {
    if (!pCIntellect_) return true;
    // When the whole command is closing, the mode's control is left alone.
    if (!bExitWeldSymbols) ctrlIntelMode_.SetParamWeldSymbolsIntellect(false);
    delete pCIntellect_;
    pCIntellect_ = nullptr;
    return true;
  }
  if (!g_CSeamline || !g_CSeamline->IsParCom1(kIntellectOnBit) || stTabPar_.bCreateLineVin || pCIntellect_)
    return true;
  // Resets the seam count, and the kind if need be, before the object is built on them.
  SetTipIntellect();
  pCIntellect_ = new (std::nothrow) CIntellectWeldSymbols(this);
  if (!pCIntellect_) return g_CSeamline->SetLibError(kErrorLibraryStep, L"CWeldSymbols::CIntellectWeldSymbols");
  ctrlIntelMode_.SetParamWeldSymbolsIntellect(true);
  if (pCIntellect_->Create()) {
    pCIntellect_->UpdateParamCreateEditOboznHov(false);
    return true;
  }
  // A mode that reports its own exit is dropped without a message; otherwise its error text, or a
  // general one when that is empty, is shown.
  if (!pCIntellect_->IsExitIntellect()) {
    const std::wstring error = pCIntellect_->GetStringError();
    LibMessage(error.empty() ? std::wstring(L"Error!\nCWeldSymbols::CIntellectWeldSymbols") : error,
               vtapi::vtMessageWarning, true);
  }
  delete pCIntellect_;
  pCIntellect_ = nullptr;
  ctrlIntelMode_.SetParamWeldSymbolsIntellect(false);
  return true;
}

void CWeldSymbols::RecreateIntellect() {
  if (!pCIntellect_) return;
  // Deleted directly, so the control does not show the mode as off in between. The pointer must be
  // null by the time of the create call, which does nothing while an object exists.
  delete pCIntellect_;
  pCIntellect_ = nullptr;
  RedrawDocumentWindow();
  CreateDeleteIntellect(true, false);
}

void CWeldSymbols::SetTipIntellect() {
  iSummHov_ = 0;
  ctrlNumAndSumm_.SetCount(0);
  const int32_t kind = GetTypeOboznWeld();
  // Kinds 0 to 3 stay as chosen; anything else, such as ISO kind 4, goes back to the standard
  // kind.
  if (kind < 0 || kind > 3 || stTabPar_.lIndexTypeObozn > 3) ctrlWeldType_.SetTipOboznIntellect(kKindStandard, stTabPar_);
}

bool CWeldSymbols::UpdateParamIntellect(bool bCreate, bool bDelBranch) {
  if (!pCIntellect_) return true;
  if (!bDelBranch) return pCIntellect_->UpdateParamCreateEditOboznHov(bCreate);
  // A removed branch only lowers the count by one; the mode object is not asked.
  ctrlNumAndSumm_.SetCount(--iSummHov_);
  return true;
}

void CWeldSymbols::AddOboznHovIntellect(vtapi::IMacroObjectPtr& macroObj, CDataMacro& macro) {
  if (pCIntellect_) pCIntellect_->AddArrayOboznHov(macroObj, macro, true);
}

void CWeldSymbols::SetCountHov(int32_t iSummHov, bool bUpdateText) {
  iSummHov_ = iSummHov;
  ctrlNumAndSumm_.SetCount(iSummHov);
  // The second argument is false so that writing the texts does not start the intelligent update
  // again from inside it.
  if (bUpdateText) SetTextOboznahenie(true, false);
}

// The intelligent mode's update before the texts are written.
void CWeldSymbols::UpdateIntellectBeforeText() { UpdateParamIntellect(false, false); }

// The intelligent mode answers no only when the user cancels its question on the total count.
bool CWeldSymbols::IsIntellectAcceptingCreation() { return UpdateParamIntellect(true, false); }
