#include "SLPropCtrlNumAndSumm.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kCountFirst = 1024;          // interface option: the count above the number
constexpr int32_t kCountEditableIn3D = 0x8;    // lParCom3 bit 3
constexpr int32_t kMaxValue = 9999;

bool IsStandardTemplate(int kind, int templateKind) { return kind == 6 && (templateKind == 0 || templateKind == 1); }

}  // namespace

SLPropCtrlNumAndSumm::~SLPropCtrlNumAndSumm() {
  spinEditSummHov_ = nullptr;
  spinEditNumHov_ = nullptr;
  separator_ = nullptr;
  menuNum_ = nullptr;
  menuCount_ = nullptr;
}

bool SLPropCtrlNumAndSumm::CreateCount(CBaseProcess* pProcess, int count) {
  spinEditSummHov_ = pProcess->CreateSpinEditInt(30200, 0, kMaxValue, 1);
  if (!spinEditSummHov_) return false;
  spinEditSummHov_->SetIntValue(count);
  return true;
}

bool SLPropCtrlNumAndSumm::CreateNumber(CBaseProcess* pProcess, int number) {
  spinEditNumHov_ = pProcess->CreateSpinEditInt(30203, 0, kMaxValue, 1);
  if (!spinEditNumHov_) return false;
  spinEditNumHov_->SetIntValue(number);
  return true;
}

bool SLPropCtrlNumAndSumm::CreatePropCtrlNumAndSumm(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl() || !g_CSeamline) return false;
  separator_ = pProcess->CreateSeparator(-1);
  if (!separator_) return false;
  CWeldSymbols* command = g_CSeamline->GetCWeldSymbols();
  if (!command || static_cast<CBaseProcess*>(command) != pProcess) return false;
  menuCount_ = pProcess->GetMenu(42150);
  menuNum_ = pProcess->GetMenu(42200);
  if (!menuCount_ || !menuNum_) return false;
  if (Is3DDocActive()) {
    menuNum_->RemoveItem(42205);
    menuCount_->RemoveItem(42153);
  }
  const bool countFirst = g_CSeamline->IsParInterfase(kCountFirst, -1);
  const bool created = countFirst ? CreateCount(pProcess, command->GetSummHov()) && CreateNumber(pProcess, command->GetNumHov())
                                  : CreateNumber(pProcess, command->GetNumHov()) && CreateCount(pProcess, command->GetSummHov());
  if (!created) return false;
  if (Is3DDocActive() && !g_CSeamline->IsParCom3(kCountEditableIn3D)) spinEditSummHov_->SetReadOnly(true);
  spinEditSummHov_->SetContextMenu(menuCount_);
  spinEditNumHov_->SetContextMenu(menuNum_);
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlNumAndSumm::VisiblePropCtrlNumAndSumm(int iIndexTypeObozn, int iTypeHablon) {
  if (IsNoCreatePropCtrl()) return;
  const bool fromStandard = IsStandardTemplate(iIndexTypeObozn, iTypeHablon);
  const bool count = iIndexTypeObozn == 0 || iIndexTypeObozn == 1 || fromStandard;
  const bool number = count || iIndexTypeObozn == 2;
  if (spinEditSummHov_) spinEditSummHov_->SetVisible(count);
  if (spinEditNumHov_) spinEditNumHov_->SetVisible(number);
  if (separator_) separator_->SetVisible(count || number);
}

void SLPropCtrlNumAndSumm::SetNum(int iNum) {
  if (spinEditNumHov_) spinEditNumHov_->SetIntValue(iNum);
}

void SLPropCtrlNumAndSumm::SetCount(int iCount) {
  if (spinEditSummHov_) spinEditSummHov_->SetIntValue(iCount);
}
