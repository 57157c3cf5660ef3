/*
 * Builds one of three sets of size fields, chosen by the running command and a flag of the global
 * g_CSeamline, and fills them from the joint's data. Only soldering without the length-and-pitch
 * flag gets a grid; its rows below the header show the stored entries slNum0 to slNum3, while the
 * edit fields show slNumTmp. Fields of the sets not built stay null, so the shared methods test
 * each pointer before using it.
 */
#include "SLPropCtrlOtherRazmer.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CTextOtherConnect.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kLengthAndStep = 1 << 25;  // lParCom3: soldering given by length and pitch
constexpr int kGridRows = 5;                 // the header and four entries
constexpr int32_t kGridWidths[] = {110, 90, 90, 90};

bool IsSoldering() { return g_CSeamline && g_CSeamline->GetCommandId() == 206; }
bool IsLengthAndStep() { return g_CSeamline && g_CSeamline->IsParCom3(kLengthAndStep); }

}  // namespace

SLPropCtrlOtherRazmer::~SLPropCtrlOtherRazmer() {
  propGrid_ = nullptr;
  spinEditThickness_ = spinEditWidth_ = spinEditLen_ = spinEditHag_ = nullptr;
  spinEditCountHov_ = spinEditDistance_ = nullptr;
}

bool SLPropCtrlOtherRazmer::CreatePropCtrlOtherRazmer(CBaseProcess* pProcess, CTextOtherConnect& textOther) {
  if (!pProcess || IsCreatePropCtrl() || !pProcess->GetTabPar()) return false;
  bool made = false;
  if (IsSoldering() && !IsLengthAndStep()) {
    made = CreateSolderingFields(*pProcess, textOther);
  } else if (IsSoldering()) {
    made = CreateLengthAndStepFields(*pProcess, textOther.GetData());
  } else {
    const ParamOther& data = textOther.GetData();
    // Both fields are attempted before the result is tested, whereas the two soldering sets stop
    // at the first control that cannot be made.
    spinEditCountHov_ = pProcess->CreateSpinEditInt(32056, 0, 500, 1);
    if (spinEditCountHov_) spinEditCountHov_->SetIntValue(data.iCount);
    spinEditDistance_ = pProcess->CreateSpinEditReal(32055, 0, 1000, 1);
    if (spinEditDistance_) spinEditDistance_->SetValue(data.dLen);
    made = spinEditCountHov_ && spinEditDistance_;
  }
  if (!made) return false;
  // This has to come before the grid calls, because EnableButtom and SetParamGrid do nothing while
  // IsNoCreatePropCtrl holds.
  InitPropCtrlBase(pProcess);
  if (propGrid_) {
    EnableButtom(!textOther.GetObozn(slNumTmp).empty());
    if (pProcess->GetTabPar()->bKompontObozn) SetParamGrid(textOther);
  }
  return true;
}

bool SLPropCtrlOtherRazmer::CreateSolderingFields(CBaseProcess& process, CTextOtherConnect& textOther) {
  const ParamOther& data = textOther.GetData();
  spinEditThickness_ = process.CreateSpinEditReal(32095, 0, 10, 0.01);
  if (!spinEditThickness_) return false;
  spinEditThickness_->SetValue(data.dThickness[slNumTmp]);
  spinEditWidth_ = process.CreateSpinEditReal(32096, 0, 100, 1);
  if (!spinEditWidth_) return false;
  spinEditWidth_->SetValue(data.dWHhov[slNumTmp]);
  spinEditLen_ = process.CreateSpinEditReal(30285, 0, 500, 1);
  if (!spinEditLen_) return false;
  spinEditLen_->SetValue(data.dLhov[slNumTmp]);
  propGrid_ = process.CreateGrid(32101);
  if (!propGrid_) return false;
  propGrid_->SetShowHeader(true);
  propGrid_->SetColumnCount(4);
  for (int32_t column = 0; column < 4; ++column) {
    propGrid_->SetColumnWidth(column, kGridWidths[column]);
  }
  propGrid_->SetRowCount(1);
  // The captions are consecutive string ids, 32097 for column 0 up to 32100 for column 3, so the
  // column order is tied to the order of the ids.
  for (int32_t column = 0; column < 4; ++column) propGrid_->SetCellText(0, column, LoadStr(32097 + column));
  process.AddAdditionButton(propGrid_, 32103, 59773, false, nullptr);
  process.AddAdditionButton(propGrid_, 32102, 59772, false, nullptr);
  process.AddAdditionButton(propGrid_, 32104, 60258, false, nullptr);
  propGrid_->SetVisible(process.GetTabPar()->bKompontObozn);
  return true;
}

bool SLPropCtrlOtherRazmer::CreateLengthAndStepFields(CBaseProcess& process, const ParamOther& data) {
  spinEditLen_ = process.CreateSpinEditReal(30285, 0, 500, 1);
  if (!spinEditLen_) return false;
  spinEditLen_->SetValue(data.dLhov[slNumTmp]);
  process.AddAdditionCheckButton(spinEditLen_, 30301, 60495, 60495, false, nullptr);
  process.AddAdditionCheckButton(spinEditLen_, 30303, 60501, 60501, false, nullptr);
  spinEditHag_ = process.CreateSpinEditReal(30289, 0, 500, 1);
  if (!spinEditHag_) return false;
  // The pitch lives in dWHhov, the same member that supplies the width in the other soldering set,
  // so one entry cannot hold both values.
  spinEditHag_->SetValue(data.dWHhov[slNumTmp]);
  return true;
}

void SLPropCtrlOtherRazmer::EnableButtom(bool bAdd) {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  // The header counts as a row: with 4 rows there are three entries and a fourth may be added,
  // with 5 rows the grid is full and both add buttons go off.
  const bool canAdd = bAdd && propGrid_->GetRowCount() < kGridRows;
  propGrid_->SetAdditionButtonEnabled(32103, canAdd);
  propGrid_->SetAdditionButtonEnabled(32102, canAdd);
  // Row 0 is the header, so this button needs a current row of at least 1.
  propGrid_->SetAdditionButtonEnabled(32104, propGrid_->GetCurrentRow() > 0);
  if (const TabParWeldAndOther* tabPar = m_pProcess->GetTabPar()) propGrid_->SetVisible(tabPar->bKompontObozn);
}

void SLPropCtrlOtherRazmer::WriteGridRow(CTextOtherConnect& textOther, int entry) {
  const ParamOther& data = textOther.GetData();
  // Entry 0 goes to row 1, below the header. The caller must already have set at least entry + 2
  // rows.
  const int32_t row = entry + 1;
  propGrid_->SetCellText(row, 0, textOther.GetObozn(static_cast<slNumOtherHov>(entry)));
  propGrid_->SetCellText(row, 1, CTextOtherConnect::GetStrFormat(L"{:0.3f}", data.dThickness[entry]));
  propGrid_->SetCellText(row, 2, CTextOtherConnect::GetStrFormat(L"{:0.2f}", data.dWHhov[entry]));
  propGrid_->SetCellText(row, 3, CTextOtherConnect::GetStrFormat(L"{:0.2f}", data.dLhov[entry]));
}

void SLPropCtrlOtherRazmer::SetParamGrid(CTextOtherConnect& textOther) {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  // Cutting back to the header first drops the rows of entries that no longer exist.
  propGrid_->SetRowCount(1);
  for (int entry = slNum0; entry <= slNum3; ++entry) {
    // Entries must be filled without gaps, since the first empty designation ends the list. With
    // designations in entries 0, 1 and 3, the grid gets three rows, the header and entries 0 and
    // 1, and entry 3 is not shown.
    if (textOther.GetObozn(static_cast<slNumOtherHov>(entry)).empty()) break;
    propGrid_->SetRowCount(entry + 2);
    WriteGridRow(textOther, entry);
  }
  EnableButtom(!textOther.GetObozn(slNumTmp).empty());
}

void SLPropCtrlOtherRazmer::ClearParam() {
  if (IsNoCreatePropCtrl()) return;
  for (auto* field : {&spinEditThickness_, &spinEditWidth_, &spinEditLen_, &spinEditHag_, &spinEditCountHov_,
                      &spinEditDistance_}) {
    if (*field) (*field)->SetValue(0);
  }
  // The count field was created as an integer spin edit, so it is also reset through the integer
  // setter.
  if (spinEditCountHov_) spinEditCountHov_->SetIntValue(0);
  if (spinEditLen_) {
    spinEditLen_->SetAdditionButtonChecked(30301, false);
    spinEditLen_->SetAdditionButtonChecked(30303, false);
  }
}

void SLPropCtrlOtherRazmer::ClearGrid(CTextOtherConnect& textOther) {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  propGrid_->SetRowCount(1);
  // An empty first designation is taken to mean that no entry is stored, by the same no-gaps rule
  // as in SetParamGrid. Otherwise all four entries are reset in the joint's data, not just in the
  // grid.
  if (!textOther.GetObozn(slNum0).empty()) {
    for (int entry = slNum0; entry <= slNum3; ++entry) {
      const auto index = static_cast<slNumOtherHov>(entry);
      textOther.SetLhov(0, index);
      textOther.SetWHhov(0, index);
      textOther.SetThickness(0, index);
      textOther.SetObozn(L"", index);
    }
  }
  EnableButtom(!textOther.GetObozn(slNumTmp).empty());
}
