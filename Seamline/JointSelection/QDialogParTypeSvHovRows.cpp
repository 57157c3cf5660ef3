// The editor's row commands, the check and the save of the table, the service actions, the help
// page and the size toggle.
#include <QPushButton>

#include "CSeamline.h"
#include "DatabaseEditorFiles.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/LoadDataBase.h"
#include "ParamColumnRules.h"
#include "QDialogParTypeSvHov.h"
#include "QDialogParamPer.h"
#include "QDialogQuestion.h"
#include "QDialogServis.h"
#include "SLHelpers.h"
#include "ui_QDialogParTypeSvHov.h"

namespace {

constexpr int kTableSaved = 30654, kTableNotSaved = 30657, kTemplatesSetAside = 30584;
// Tested as a bit of the service command: 4 and 5 contain it, 3 does not.
constexpr int kTemplatesBit = 4;
constexpr int kScreenMargin = 40;

void Warn(int id) { LibMessage(id, vtapi::vtMessageWarning, false); }

}  // namespace

// The flag is set before the update because the save and OK buttons are enabled from it.
void QDialogParTypeSvHov::MarkChanged() {
  bSave_ = true;
  UpdateContrlDialog();
}

// The column editor works on this dialog's records and grid through the public getters. A
// cancelled editor leaves bSave_ as it was.
void QDialogParTypeSvHov::OnDoubleClicked(int row, int column) {
  if (row < 0 || column < 0) return;
  QDialogParamPer dialog(this, row, column);
  if (dialog.exec() != QDialog::Accepted) return;
  bSave_ = true;
  UpdateContrlDialog();
  SelectTableRow(row);
}

void QDialogParTypeSvHov::OnAddRow() {
  const int rows = RowCount();
  if (rows == 0) {  // nothing to copy: a row of each record's default cells
    for (stParamColumn& record : paramColumn_)
      if (record.pArrData) record.pArrData->push_back(DefaultRowOf(record.type));
    AddRowTable(0);
    MarkChanged();
    return;
  }
  const int selected = GetSelectRow();
  // The copy goes right below its source. With 5 rows and row 1 selected it becomes row 2; with
  // nothing selected the base is row 4 and the copy is appended as row 5.
  const int base = selected >= 0 ? selected : rows - 1;
  for (stParamColumn& record : paramColumn_) {
    if (!record.pArrData || static_cast<size_t>(base) >= record.pArrData->size()) continue;
    const stDataColumn copy = (*record.pArrData)[static_cast<size_t>(base)];
    record.pArrData->insert(record.pArrData->begin() + base + 1, copy);
  }
  AddRowTable(base + 1);
  MarkChanged();
}

// Removes the same index from each array and from the grid, so no redraw is needed. Deleting row 3
// selects row 2, and deleting row 0 selects the row that moved up. MarkChanged comes last so that
// the buttons follow the new selection.
void QDialogParTypeSvHov::OnDelete() {
  const int selected = GetSelectRow();
  if (selected < 0) return;
  for (stParamColumn& record : paramColumn_)
    if (record.pArrData && static_cast<size_t>(selected) < record.pArrData->size())
      record.pArrData->erase(record.pArrData->begin() + selected);
  ui->tableWidget->removeRow(selected);
  SelectTableRow(selected > 0 ? selected - 1 : 0);
  MarkChanged();
}

// The arrays are emptied but kept, so a following OnAddRow starts from default cells. The database
// still holds the old rows until a save.
void QDialogParTypeSvHov::OnDeleteAll() {
  ui->tableWidget->setRowCount(0);
  for (stParamColumn& record : paramColumn_)
    if (record.pArrData) record.pArrData->clear();
  MarkChanged();
}

void QDialogParTypeSvHov::OnMoveUp() { UpDownStr(true); }

void QDialogParTypeSvHov::OnMoveDown() { UpDownStr(false); }

void QDialogParTypeSvHov::UpDownStr(bool bUp) {
  const int selected = GetSelectRow();
  const int target = bUp ? selected - 1 : selected + 1;
  // The test on selected is needed by itself: with no selection it is -1, and moving down would
  // give the valid-looking target 0.
  if (selected < 0 || target < 0 || target >= ui->tableWidget->rowCount()) return;
  for (stParamColumn& record : paramColumn_) {
    if (!record.pArrData || static_cast<size_t>(std::max(selected, target)) >= record.pArrData->size()) continue;
    std::swap((*record.pArrData)[static_cast<size_t>(selected)], (*record.pArrData)[static_cast<size_t>(target)]);
  }
  // Refilling drops the selection, so the moved row is selected again at its new place and
  // repeated presses keep moving the same row.
  ui->tableWidget->setRowCount(0);
  UpdateTable();
  SelectTableRow(target);
  MarkChanged();
}

// Drops unsaved edits and reads the stored rows of the type again. The records, check marks and
// columns stay, so only rows are refilled; PadRows must run before UpdateTable because the loaded
// arrays can differ in length.
void QDialogParTypeSvHov::OnLoadBDParam() {
  ui->tableWidget->setRowCount(0);
  for (stParamColumn& record : paramColumn_) CreateArrDataColumn(record, wsStandart_, ui->comboBox->currentText());
  PadRows(paramColumn_);
  UpdateTable();
  bSave_ = false;
  UpdateContrlDialog();
}

// Looks at the grid and not at the arrays, so variables unchecked in the list are not examined. A
// table without rows gives false, which is why AnalizParamPer tests for that separately.
bool QDialogParTypeSvHov::HasEmptyCell() const {
  const QTableWidget* table = ui->tableWidget;
  for (int row = 0; row < table->rowCount(); ++row)
    for (int column = 0; column < table->columnCount(); ++column) {
      const QTableWidgetItem* item = table->item(row, column);
      if (!item || item->text().isEmpty()) return true;
    }
  return false;
}

// True means the save may go on. A filled table passes without a question; one with no rows or
// with an empty cell needs the user's consent.
bool QDialogParTypeSvHov::AnalizParamPer() {
  const bool empty = ui->tableWidget->rowCount() == 0;
  if (!empty && !HasEmptyCell()) return true;
  QDialogQuestion question(this);
  question.SetTextDialogAndButton(30655, 0, 0, nullptr);
  question.SetTextDialogAndButton(31213, 31214, 1, nullptr);
  question.SetTextDialogAndButton(31215, 31216, 2, nullptr);
  if (question.exec() != QDialog::Accepted) return false;
  if (empty)
    for (stParamColumn& record : paramColumn_)
      if (record.pArrData) record.pArrData->clear();
  return true;
}

// Stores the rows under the type shown in the box and passes on all records, unchecked ones
// included. It leaves bSave_ set even on success; callers that keep the dialog open clear it.
bool QDialogParTypeSvHov::SaveParamBD() {
  if (!AnalizParamPer()) return false;
  const auto file = StandardFilePath(wsStandart_);
  std::wstring tip = ui->comboBox->currentText().toStdWString();
  if (!file) return false;
  std::wstring path = *file;
  if (!CreateDataBaseParamPer(path, tip, paramColumn_)) {
    Warn(kTableNotSaved);
    return false;
  }
  return true;
}

void QDialogParTypeSvHov::OnSave() {
  if (!SaveParamBD()) return;
  // The grid is redrawn from the arrays in memory, not read back from the database.
  ui->tableWidget->setRowCount(0);
  UpdateTable();
  bSave_ = false;
  UpdateContrlDialog();
  Warn(kTableSaved);
}

void QDialogParTypeSvHov::accept() {
  if (!SaveParamBD()) return;
  Warn(kTableSaved);
  QDialogBase::accept();
}

// A command of 1 or more is a service action on templates; 0 means taking over rows from the
// standard and type the dialog leaves in its arguments. The rows taken over stay in memory as an
// unsaved change.
void QDialogParTypeSvHov::OnServis() {
  QString standard = QString::fromStdWString(wsStandart_);
  QString tip = wsTip_.empty() ? ui->comboBox->currentText() : QString::fromStdWString(wsTip_);
  int command = 0;
  QDialogServis dialog(this, standard, tip, command, bWriteDB_);
  if (dialog.exec() != QDialog::Accepted) return;
  if (command >= 1) {
    DeleteTipFrwFile((command & kTemplatesBit) != 0);
    return;
  }
  const std::wstring other = standard.toStdWString();
  std::vector<stDBOpisPeremen> descriptions;
  LoadDataBase(slBDStandartOpisPerem, &descriptions, ToUtf8(other), tip.toStdString(), true, {});
  std::vector<stParamColumn> taken;
  CreateDataColumnTable(descriptions, taken, other, tip);
  CopyParamPerem(taken);
  // CopyParamPerem has copied the cells by value, so the temporary records can be released here;
  // their arrays would otherwise leak.
  ClearParamColumn(taken, true, true);
  ui->tableWidget->setRowCount(0);
  UpdateTable();
  MarkChanged();
}

// Keeps this table's own variables and replaces only their rows. A counterpart must agree in both
// type and name; if the other table has 4 rows but no such variable, the record gets 4 default
// rows, which keeps the arrays equally long.
void QDialogParTypeSvHov::CopyParamPerem(const std::vector<stParamColumn>& other) {
  const size_t rows = other.empty() || !other.front().pArrData ? 0 : other.front().pArrData->size();
  for (stParamColumn& record : paramColumn_) {
    if (!record.pArrData) record.pArrData = new std::vector<stDataColumn>;
    record.pArrData->clear();
    const auto counterpart = std::find_if(other.begin(), other.end(), [&record](const stParamColumn& candidate) {
      return candidate.type == record.type && candidate.qIme == record.qIme;
    });
    for (size_t row = 0; row < rows; ++row) {
      const bool has = counterpart != other.end() && counterpart->pArrData && row < counterpart->pArrData->size();
      record.pArrData->push_back(has ? (*counterpart->pArrData)[row] : DefaultRowOf(record.type));
    }
  }
}

// Acts on the templates of the type in the box and touches neither the rows nor bSave_; without
// the flag it does nothing.
void QDialogParTypeSvHov::DeleteTipFrwFile(bool bDelFrw) {
  if (!bDelFrw) return;
  database_editors::SetTemplatesAside(wsStandart_, ui->comboBox->currentText());
  Warn(kTemplatesSetAside);
}

void QDialogParTypeSvHov::OnInfo() {
  QTableWidgetItem* item = ui->tableWidget->currentItem();
  // Stays empty when no cell is selected; otherwise the grid column leads through indexColumn_ to
  // the variable's name.
  QString name;
  if (item && item->isSelected() && static_cast<size_t>(item->column()) < indexColumn_.size())
    name = paramColumn_[indexColumn_[static_cast<size_t>(item->column())].iP].qIme;
  database_editors::OpenInfoPage(database_editors::InfoPage(name, QStringLiteral("FileParamPer_info.html")));
}

// The dialog widens to the screen and back; either way it is centred in the screen's area.
void QDialogParTypeSvHov::OnSize() {
  const QRect screen = CSeamline::GetRectScreen();
  QTableWidget* table = ui->tableWidget;
  if (bRectDefDialog_) {
    const int width = screen.width() - kScreenMargin;
    setMinimumSize(width, sizeDefDialog_.height());
    setMaximumSize(width, sizeDefDialog_.height());
    // The table grows by as much as the dialog. On a 1920 pixel screen the dialog becomes 1880
    // wide; with defaults of 900 for the dialog and 860 for the table, the table gets 1880 + 860 -
    // 900 = 1840.
    table->resize(width + iWidthDefTable_ - sizeDefDialog_.width(), table->height());
    ui->sizeButton->setText(QStringLiteral("<<"));
  } else {
    setMinimumSize(sizeDefDialog_);
    setMaximumSize(sizeDefDialog_);
    table->resize(iWidthDefTable_, table->height());
    ui->sizeButton->setText(QStringLiteral(">>"));
  }
  // Minimum and maximum are equal, so this is the one size allowed. It has to be applied before
  // the move, which centres by the current width and height.
  resize(minimumSize());
  bRectDefDialog_ = !bRectDefDialog_;
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}
