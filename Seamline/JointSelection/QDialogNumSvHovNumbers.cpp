// The numbering dialog's numbers: runs of new numbers handed out with the new-numbers dialog,
// one row or every row written into the drawing, the numbering checked by the standard's rules
// and the seam-table texts brought into line with the settings.
#include <QMenu>
#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "HelperDialogTexts.h"
#include "NoticeWindowScope.h"
#include "QDialogNewNum.h"
#include "QDialogNumSvHov.h"
#include "QDialogQuestion.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "ui_QDialogNumSvHov.h"

namespace {

constexpr int32_t kNoNoticeBit = 1 << 16;  // lParCom: no notice windows during long operations
constexpr int kSettingsPageOfNumbering = 1706;

vtapi::ICancelableProgressBarPtr StartProgress(int rows) {
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  vtapi::ICancelableProgressBarPtr bar =
      service ? service->CreateCancelableProgressBar(LoadStr(32219), LoadStr(30455)) : nullptr;
  if (bar) bar->Start(0, rows, L"");
  return bar;
}

// Text 30010 with the message id of the property that could not be updated.
void WarnProperty(int64_t messageId) {
  LibMessage(FormatLoadStr(30010, messageId), vtapi::vtMessageWarning, false);
}

// The number after one; the largest number stays itself, so that a seam numbered with it
// never wraps to a negative one.
int FollowingNumber(int number) { return number < std::numeric_limits<int>::max() ? number + 1 : number; }

}  // namespace

// ---------------------------------------------------------------- new numbers

void QDialogNumSvHov::OnNewNum() {
  CloseEditParam();
  const int row = CurrentRow();
  stParNewNum_.iColumn = slNumColumnNewNum;
  stParNewNum_.iStrStart = row;
  stParNewNum_.iStrEnd = RowCount();
  stParNewNum_.iNumStart = IsTextStrColumn(row, slNumColumnNewNum) ? GetNumOboznWeld(row, slNumColumnNewNum)
                                                                    : FollowingNumber(stDataAnaliz_.iNumMax);
  QDialogNewNum dialog(this, this, ui->tableWidget, &stParNewNum_);
  if (dialog.exec() == QDialog::Accepted) SetNewNum();
  EnableButtonEditNum();
}

void QDialogNumSvHov::SetNewNumOfDlgNewNum() {
  SetNewNum();
  EnableButtonEditNum();
}

QDialogNumSvHov::IdenticalRows QDialogNumSvHov::IdenticalRowsByNumber() const {
  IdenticalRows identical;
  for (int r = 0; r < RowCount(); ++r)
    if (GetTypeOboznWeld(r) == 2) identical[GetNumOboznWeld(r, slNumColumnNum)].push_back(r);
  return identical;
}

// Identical-seam rows anywhere in the table that carry the row's old number take its new one.
void QDialogNumSvHov::FollowIdenticalSeams(int row, int number, const IdenticalRows& identical) {
  const int old = GetNumOboznWeld(row, slNumColumnNum);
  const auto found = old > 0 ? identical.find(old) : identical.end();
  if (found == identical.end()) return;
  for (const int r : found->second) rows_->SetText(r, slNumColumnNewNum, QString::number(number));
}

void QDialogNumSvHov::SetNewNum() {
  PARAMNEWNUM& p = stParNewNum_;
  const int first = std::max(0, p.iStrStart);
  const int last = std::min(p.iStrEnd, RowCount() - 1);
  bool madeIn3D = false;
  QString text;
  // The numbers the rows carry stay as they are while new ones are handed out.
  const IdenticalRows identical = p.bSetOdin ? IdenticalRowsByNumber() : IdenticalRows();
  rows_->BeginChanges();
  for (int row = first; row <= last; ++row) {
    const int kind = GetTypeOboznWeld(row);
    if (kind == 3) continue;
    vtapi::IMacroObjectPtr macro = ObjectOfRow(row);
    if (pCWeld_ && macro && pCWeld_->CBaseProcess::GetCreateObozn2Dor3D(macro) == slCreateWeld3D) {
      madeIn3D = true;
      continue;
    }
    if (p.iNumStart == 0) {
      text = kind <= 1 && IsTextStrColumn(row, slNumColumnNum) ? QStringLiteral("0") : QString();
    } else if (!p.bSetOdin) {
      // In table order identical-seam rows after a designation take its number.
      const int next = GetTypeOboznWeld(row == last ? row : row + 1);
      const int previous = GetTypeOboznWeld(row == first ? row : row - 1);
      if (kind <= 1 && previous == 3 && !p.bTypeConstNum) p.iNumStart = FollowingNumber(p.iNumStart);
      text = QString::number(p.iNumStart);
      if (kind <= 2 && next <= 1 && !p.bTypeConstNum) p.iNumStart = FollowingNumber(p.iNumStart);
    } else if (kind <= 1) {
      FollowIdenticalSeams(row, p.iNumStart, identical);
      text = QString::number(p.iNumStart);
      if (!p.bTypeConstNum) p.iNumStart = FollowingNumber(p.iNumStart);
    } else {
      text = rows_->Text(row, slNumColumnNewNum);
    }
    rows_->SetText(row, slNumColumnNewNum, text);
  }
  rows_->EndChanges();
  if (madeIn3D) LibMessage(31331, vtapi::vtMessageWarning, false);
}

void QDialogNumSvHov::OnRemove() {
  CloseEditParam();
  rows_->BeginChanges();
  for (int row = 0; row < RowCount(); ++row) rows_->SetText(row, slNumColumnNewNum, QString());
  rows_->EndChanges();
  EnableButtonEditNum();
}

// ---------------------------------------------------------------- writing

int64_t QDialogNumSvHov::UpdateNumOboznWeld(int row) {
  if (row < 0 || !bNewNum_ || IsUprWeld(row) || !IsTextStrColumn(row, slNumColumnNewNum) || !pCWeld_) return 0;
  vtapi::IMacroObjectPtr macro = ObjectOfRow(row);
  const int number = GetNumOboznWeld(row, slNumColumnNewNum);
  stDataAnaliz_.iNumMax = std::max(stDataAnaliz_.iNumMax, number);
  return pCWeld_->UpdateNumOboznWeld(macro, number);
}

// A written row shows its number in column 1; an identical-seam row its new text as well.
void QDialogNumSvHov::TakeWrittenNumber(int row) {
  const int number = GetNumOboznWeld(row, slNumColumnNewNum);
  rows_->SetText(row, slNumColumnNewNum, QString());
  rows_->SetText(row, slNumColumnNum, number >= 1 ? QString::number(number) : QString());
  if (GetTypeOboznWeld(row) != 2 || !pCWeld_ || !g_CSeamline) return;
  CDataMacro holder;
  if (pCWeld_->GetParamObjToDataMacro(ObjectOfRow(row), holder) != 2) return;
  stDataAnaliz_.iNumMax = std::max(stDataAnaliz_.iNumMax, number);
  const bool full = ui->oboznHovCB->currentIndex() == 1;
  rows_->SetText(row, slOboznColumnNum, QString::fromStdWString(g_CSeamline->GetTextOdinHovList(holder, full)));
  rows_->SetText(row, slTextTSSColumnNum, QString::fromStdWString(IdenticalKindText(number)));
}

void QDialogNumSvHov::OnChange() {
  CloseEditParam();
  const int row = CurrentRow();
  if (row < 0 || !IsTextStrColumn(row, slNumColumnNewNum)) return;
  const int64_t result = UpdateNumOboznWeld(row);
  if (result < 0) {
    LibMessage(30021, vtapi::vtMessageWarning, false);
    return;
  }
  TakeWrittenNumber(row);
  RecountWarnings();
  if (result > 0) WarnProperty(result);
  EnableButtonEditNum();
}

// Every row is written; a failed row keeps its new number and the list stays as it is.
void QDialogNumSvHov::OnSave() {
  CloseEditParam();
  if (bYesOdHov_ && ui->noOboznOdinHovChB->isChecked() && !Confirms(30454, 31237, 31238, 31239, 31240, 31241)) return;
  const int rows = RowCount();
  std::vector<int> written;
  int failed = 0;
  int64_t propertyError = 0;
  {
    const bool notice = g_CSeamline && !g_CSeamline->IsParCom(kNoNoticeBit);
    NoticeWindowScope scope(this, notice ? LoadStr(30023) : std::wstring(), LoadStr(30114));
    vtapi::ICancelableProgressBarPtr bar = StartProgress(rows);
    for (int row = 0; row < rows; ++row) {
      const bool pending = IsTextStrColumn(row, slNumColumnNewNum) && !IsUprWeld(row);
      const int64_t result = UpdateNumOboznWeld(row);
      if (result < 0) {
        ++failed;
      } else if (pending) {
        written.push_back(row);
        if (result > 0) propertyError = result;
      }
      if (bar) bar->SetProgress(row + 1, L"");
    }
    if (bar) bar->Stop();
  }
  if (propertyError > 0) WarnProperty(propertyError);
  if (failed == 0) {
    OnUpdate();
    return;
  }
  for (int row : written) TakeWrittenNumber(row);
  if (!written.empty()) RecountWarnings();
  LibMessage(LoadStr(30021) + fmt::format(L" ({})", failed), vtapi::vtMessageWarning, false);
  EnableButtonEditNum();
}

// ---------------------------------------------------------------- the check

bool QDialogNumSvHov::Confirms(int textId, int commentId, int yesId, int yesCommentId, int noId, int noCommentId) {
  QDialogQuestion question(this);
  question.SetTextDialogAndButton(textId, commentId, 0, nullptr);
  question.SetTextDialogAndButton(yesId, yesCommentId, 1, nullptr);
  question.SetTextDialogAndButton(noId, noCommentId, 2, nullptr);
  return question.exec() == QDialog::Accepted;
}

void QDialogNumSvHov::OnCheck() {
  CloseEditParam();
  if (!pCWeld_) return;
  const bool hidden = (bYesOdHov_ && ui->noOboznOdinHovChB->isChecked()) ||
                      (stDataAnaliz_.iYesUprHov != 0 && ui->noUprOboznHovChB->isChecked());
  if (hidden && !Confirms(30452, 31236, 31232, 32371, 31234, 31235)) return;
  if (bNewNum_ && !Confirms(30453, 0, 31232, 31233, 31234, 31235)) return;
  std::vector<ANALYS_OBOZNSVHOV> records;
  records.reserve(static_cast<size_t>(RowCount()));
  DATA_ANALIZ_OBOZN read{};
  for (int row = 0; row < RowCount(); ++row) {
    const size_t before = records.size();
    // Each row read as the list read it; a row that cannot be read stays out of the check.
    pCWeld_->GetParamAnalizOboznGost(&records, &read, ObjectOfRow(row));
    if (records.size() > before) records.back().iStr = row;
  }
  pCWeld_->AnalizObznGost(records, stDataAnaliz_, this);
}

// ---------------------------------------------------------------- the properties menu

void QDialogNumSvHov::OnMenuProp(QAction* action) {
  if (!action || !g_CSeamline) return;
  switch (action->data().toInt()) {
    case slItemNumSetProp: UpdateSostavTextTabHov(); return;
    case slItemNumNastrProp:
      g_CSeamline->ExecuteCommandSettings(kSettingsPageOfNumbering);
      SaveLoadParamCommLibFileConfig(&g_CSeamline->GetParLib(), sizeof(ParamLibCommand), false, 2, L"Seamline.cfg");
      OnUpdate();
      return;
    default: return;
  }
}

void QDialogNumSvHov::UpdateSostavTextTabHov() {
  if (!pCWeld_) return;
  std::vector<vtapi::IVeltraAPIObjectPtr> objects;
  for (int row = 0; row < RowCount(); ++row) {
    const int kind = GetTypeOboznWeld(row);
    if (kind == 0 || kind == 1) objects.push_back(ObjectOfRow(row));
  }
  if (objects.empty()) return;
  if (pCWeld_->UpdateTextOboznTabWeld(objects)) OnUpdate();
}
