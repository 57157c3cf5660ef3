/*
 * The table widget is itself the working store: rows are loaded into its cells as text, moved and
 * added as text, and read back from the cells when SaveData runs. Row edits end in SetModified,
 * which sets the flag that enables OK and Apply and refreshes the other buttons. InitControlValues
 * and InsertCells are static and take the table as an argument, so they also serve a table outside
 * this dialog. OK and Apply share SaveData, and each goes on only if it succeeds.
 */
#include "QDialogMassMetr.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <fmt/format.h>

#include <memory>
#include <optional>

#include "HostTextFormat.h"
#include "ODBC/DataBaseRecords.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogAddMassMetr.h"
#include "QDialogQuestion.h"
#include "QEditItemDelegate.h"
#include "SLHelpers.h"
#include "ui_QDialogMassMetr.h"
#include "SLNumberText.h"

namespace {

constexpr int kMassMetrId = 1635;
constexpr int kCellTextLength = 10;
constexpr int kAddPlusOne = 31284, kAddPlusTwo = 31285, kAddFromTables = 32262, kAdd = 32263, kApply = 32264;
constexpr int kUp = 30193, kDown = 30194, kRemove = 32176, kRemoveAll = 32178;
constexpr int kRowText = 30406, kRangeText = 31286;
const QString kMenuStyle = QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}");

// A cell's text as a number: a comma read as a point; nothing when it is none.
std::optional<double> MassMetrNumber(QString text) {
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

QString MassMetrDecimal(double value, int decimals) {
  return BoundText(value, decimals);
}

// The row must already exist. setItem hands each cell to the table and deletes the item it
// replaces, so the cells are not freed here.
void MassMetrSetCells(QTableWidget* table, int row, const QString& thickness, const QString& mass) {
  int column = 0;
  for (const QString& text : {thickness, mass}) {
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, column++, cell);
  }
}

// A cell that was never given an item has a null pointer and reads as empty text.
QString MassMetrText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}

}  // namespace

// Both names are copied into members, so later changes to the caller's strings do not reach the
// dialog.
QDialogMassMetr::QDialogMassMetr(QWidget* parent, std::wstring& wsGost, std::wstring& wsTipTable)
    : QDialogBase(parent, kMassMetrId), wsGost_(wsGost), wsTipTable_(wsTipTable), ui(new Ui::QDialogMassMetr) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(), QSize());
  InitDialog();
}

// The add menu is created without a parent and setMenu does not take ownership, so it has to be
// deleted here.
QDialogMassMetr::~QDialogMassMetr() {
  delete pAddMenu_;
  delete ui;
}

QTableWidget* QDialogMassMetr::GetTable() { return ui->paramsTable; }

void QDialogMassMetr::InitDialog() {
  ui->lInfo->setText(QString::fromStdWString(wsGost_ + L"::" + wsTipTable_));
  ui->lInfo->setStyleSheet(QStringLiteral("QLabel{border-style: inset; border-width: 1px;}"));
  SetTextToolTips(ui->lInfo, 31283, 32261, QString(), false);
  QTableWidget* table = ui->paramsTable;
  SetTextToolTips(table, 31282, 31281, QStringLiteral("QTableWidget:focus{border: 2px solid #00FFFF;}"), false);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setMinimumSectionSize(50);
  table->setColumnWidth(0, 110);
  table->setColumnWidth(1, 110);
  table->setContextMenuPolicy(Qt::NoContextMenu);  // a right click reaches the dialog's menu

  pItemDelegateThickness_ = new QEditItemDelegate(this, slTypeValueDouble, kCellTextLength, slMenuEditMin, nullptr);
  pItemDelegateThickness_->SetRangeDouble(dMinThickness, dMaxThickness, iPrecisionThickness);
  pItemDelegateMass_ = new QEditItemDelegate(this, slTypeValueDouble, kCellTextLength, slMenuEditMin, nullptr);
  pItemDelegateMass_->SetRangeDouble(dMinMass, dMaxMass, iPrecisionMass);
  // The view does not own column delegates, so they must live as long as the table uses them.
  table->setItemDelegateForColumn(0, pItemDelegateThickness_);
  table->setItemDelegateForColumn(1, pItemDelegateMass_);

  pAddMenu_ = new QMenu();
  pAddMenu_->setStyleSheet(kMenuStyle);
  pAddMenu_->addAction(QLoadStr(kAddPlusOne), this, &QDialogMassMetr::OnAdd1);
  pAddMenu_->addAction(QLoadStr(kAddPlusTwo), this, &QDialogMassMetr::OnAdd2);
  pAddMenu_->addAction(QLoadStr(kAddFromTables), this, &QDialogMassMetr::OnAdd3);
  ui->addButton->setMenu(pAddMenu_);
  // Pressing the button itself runs OnAdd; only its arrow opens the menu with the other ways to
  // add.
  ui->addButton->setPopupMode(QToolButton::MenuButtonPopup);

  // One pointer type fits every entry because the slots take no arguments: connect drops the
  // checked flag of clicked, and the inherited reject converts to a member pointer of this class.
  const std::pair<QAbstractButton*, void (QDialogMassMetr::*)()> wiring[] = {
      {ui->removeAllButton, &QDialogMassMetr::OnRemoveAll}, {ui->removeButton, &QDialogMassMetr::OnRemove},
      {ui->upButton, &QDialogMassMetr::OnUp},               {ui->downButton, &QDialogMassMetr::OnDown},
      {ui->addButton, &QDialogMassMetr::OnAdd},             {ui->applyButton, &QDialogMassMetr::OnApply},
      {ui->okButton, &QDialogMassMetr::accept},             {ui->cancelButton, &QDialogMassMetr::reject}};
  for (const auto& [button, slot] : wiring) connect(button, &QAbstractButton::clicked, this, slot);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(table, &QTableWidget::itemSelectionChanged, this, &QDialogMassMetr::OnTableItemSelectionChanged);
  connect(table, &QTableWidget::cellDoubleClicked, this, &QDialogMassMetr::OnTableItemDoubleClik);

  // The signals are connected by now, so selecting row 0 already refreshes the buttons. The
  // explicit refresh covers an empty table, where no row is selected and no signal comes.
  InitControlValues(wsGost_, wsTipTable_, table);
  UpdateControlsEnabled();
}

void QDialogMassMetr::InsertCells(QTableWidget* table, int insertAt, const QString& thickness, const QString& mass) {
  table->insertRow(insertAt);
  MassMetrSetCells(table, insertAt, thickness, mass);
}

// With either name empty no query is made and the table is just emptied.
void QDialogMassMetr::InitControlValues(std::wstring& wsGost, std::wstring& wsTipTable, QTableWidget* table) {
  std::vector<stBDMassPM> rows;
  if (!wsGost.empty() && !wsTipTable.empty())
    LoadDataBase(slBDMassMaterialPM, &rows, ToUtf8(wsGost), ToUtf8(wsTipTable), true, {});
  {
    const QSignalBlocker blocker(table);  // the selection below is the one change reported
    // Dropping to zero rows deletes the old items but keeps the headers; the second call makes the
    // rows that MassMetrSetCells needs.
    table->setRowCount(0);
    table->setRowCount(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
      MassMetrSetCells(table, static_cast<int>(i), rows[i].thickness, rows[i].mass);
  }
  if (!rows.empty()) table->selectRow(0);
}

// Qt can keep a current cell after the selection is gone, so currentRow is trusted only while
// something is selected; otherwise the answer is -1.
int QDialogMassMetr::CurrentRow() const {
  const QTableWidget* table = ui->paramsTable;
  const QList<QTableWidgetItem*> selected = table->selectedItems();
  return selected.isEmpty() ? -1 : table->currentRow();
}

// The buttons are refreshed even when the flag does not change, because callers may just have
// changed the number of rows.
void QDialogMassMetr::SetModified(bool newValue) {
  modified_ = newValue;
  UpdateControlsEnabled();
}

void QDialogMassMetr::UpdateControlsEnabled() {
  const int r = CurrentRow();
  const int n = ui->paramsTable->rowCount();
  ui->upButton->setEnabled(r > 0);
  // With no selection r is -1, which is below n - 1 in any filled table, hence the separate test
  // for r >= 0. With three rows and row 2 selected, 2 < 2 fails and the last row cannot go down.
  ui->downButton->setEnabled(r >= 0 && r < n - 1);
  ui->removeButton->setEnabled(r >= 0);
  ui->removeAllButton->setEnabled(n > 0);
  ui->okButton->setEnabled(modified_);
  ui->applyButton->setEnabled(modified_);
}

void QDialogMassMetr::OnTableItemSelectionChanged() { UpdateControlsEnabled(); }

// A double click starts the cell editor: the table counts as changed even if nothing is typed.
void QDialogMassMetr::OnTableItemDoubleClik() { SetModified(true); }

std::vector<QString> QDialogMassMetr::CollectRowData(int rowNum) const {
  return {MassMetrText(ui->paramsTable, rowNum, 0), MassMetrText(ui->paramsTable, rowNum, 1)};
}

void QDialogMassMetr::InsertRowData(int insertAt, std::vector<QString> rowData) {
  // A shorter vector is padded with empty texts, so both indexes below are valid.
  rowData.resize(2);
  QTableWidget* table = ui->paramsTable;
  {
    const QSignalBlocker blocker(table);
    InsertCells(table, insertAt, rowData[0], rowData[1]);
  }
  // Selected after the blocker is gone, so the selection change is reported for the finished row
  // and not for a half-filled one.
  table->selectRow(insertAt);
  SetModified(true);
}

bool QDialogMassMetr::MoveRow(int rowNum, int offset) {
  QTableWidget* table = ui->paramsTable;
  const int target = rowNum + offset;
  // A move past either end returns false before anything is touched.
  if (rowNum < 0 || rowNum >= table->rowCount() || target < 0 || target >= table->rowCount()) return false;
  std::vector<QString> cells = CollectRowData(rowNum);
  {
    const QSignalBlocker blocker(table);
    table->removeRow(rowNum);
  }
  // The target counts in the table as it is after the removal. Moving row 1 of four by +1 gives
  // target 2: the old row 2 has slid to 1, so inserting at 2 puts the moved row just below it. For
  // a move to the end the target equals the shortened row count, which appends.
  InsertRowData(target, std::move(cells));
  return true;
}

void QDialogMassMetr::MoveCurrentRow(int offset) {
  const int r = CurrentRow();
  if (r >= 0) MoveRow(r, offset);
}

void QDialogMassMetr::OnUp() { MoveCurrentRow(-1); }
void QDialogMassMetr::OnDown() { MoveCurrentRow(1); }

// New rows go directly below the selected one, or to the end when nothing is selected.
int QDialogMassMetr::InsertionRow() const {
  const int r = CurrentRow();
  return r >= 0 ? r + 1 : ui->paramsTable->rowCount();
}

// The new row copies the row above it, its thickness raised by the offset.
void QDialogMassMetr::AddNewRow(int insertAt, double offsetThickness) {
  // Position 0 comes up for an empty table, where there is no row to copy and both texts start
  // empty.
  std::vector<QString> cells = insertAt > 0 ? CollectRowData(insertAt - 1) : std::vector<QString>(2);
  // Text that is no number counts as 0. Below a row of 4,5 an offset of 1 gives 5.5; in an empty
  // table OnAdd gives 0, which SaveData refuses until it is edited.
  cells[0] = MassMetrDecimal(MassMetrNumber(cells[0]).value_or(0) + offsetThickness, 2);
  InsertRowData(insertAt, std::move(cells));
}

void QDialogMassMetr::OnAdd() { AddNewRow(InsertionRow(), 0); }
void QDialogMassMetr::OnAdd1() { AddNewRow(InsertionRow(), 1); }
void QDialogMassMetr::OnAdd2() { AddNewRow(InsertionRow(), 2); }

void QDialogMassMetr::OnAdd3() {
  QDialogAddMassMetr import(this);
  import.exec();
  SetModified(true);  // however the import closed
}

void QDialogMassMetr::OnRemove() {
  const int r = CurrentRow();
  if (r < 0) return;
  ui->paramsTable->removeRow(r);
  SetModified(true);
}

// Nothing is asked here; the question comes when the empty table is saved.
void QDialogMassMetr::OnRemoveAll() {
  ClearTableWidget(ui->paramsTable, false);
  SetModified(true);
}

// Any result other than Accepted, closing the question included, stops the save.
bool QDialogMassMetr::AskToSaveNoRows() {
  QDialogQuestion question(this);
  question.SetTextDialogAndButton(31287, 0, 0, nullptr);
  question.SetTextDialogAndButton(31288, 31289, 1, nullptr);
  question.SetTextDialogAndButton(31290, 31291, 2, nullptr);
  return question.exec() == QDialog::Accepted;
}

// The cell is warned about, naming its row and the column's range, and selected.
void QDialogMassMetr::RefuseCell(int row, int column) {
  const bool thickness = column == 0;
  const double min = thickness ? dMinThickness : dMinMass, max = thickness ? dMaxThickness : dMaxMass;
  const int decimals = thickness ? iPrecisionThickness : iPrecisionMass;
  // Rows are counted from 1 for the user, so index 0 is named as 1. Each limit is printed with its
  // column's own precision, since 0.0001 would vanish at two decimals.
  LibMessage(FormatHostText(kRowText, row + 1) + QLoadStr(kRangeText) + MassMetrDecimal(min, decimals) +
                 QStringLiteral(" ... ") + MassMetrDecimal(max, decimals),
             vtapi::vtMessageWarning, false);
  ui->paramsTable->setCurrentCell(row, column);
}

// Every row as its two texts with a decimal point, in the order shown; a row whose thickness or
// mass is no number above 0 is refused and nothing is written.
bool QDialogMassMetr::SaveData() {
  QTableWidget* table = ui->paramsTable;
  const int count = table->rowCount();
  // Asked before anything is collected; once confirmed, the empty list itself goes to the
  // database.
  if (count == 0 && !AskToSaveNoRows()) return false;
  std::vector<stBDMassPM> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int row = 0; row < count; ++row) {
    stBDMassPM pair{MassMetrText(table, row, 0), MassMetrText(table, row, 1)};
    int column = 0;
    // Read as the database layer will store it, a decimal comma or point alike.
    for (const QString* text : {&pair.thickness, &pair.mass}) {
      // Text that does not parse becomes 0, so it is refused by the same test as zero and negative
      // values. The check runs row by row, thickness before mass, and stops at the first bad cell.
      if (ParseDecimal(QStringView(*text)).value_or(0) <= 0) {
        RefuseCell(row, column);
        return false;
      }
      ++column;
    }
    rows.push_back(std::move(pair));
  }
  // The result of the write is passed on, so a failed save leaves the dialog open with its changes
  // still marked.
  return SaveDataBase(slBDMassMaterialPM, &rows, ToUtf8(wsGost_), ToUtf8(wsTipTable_), true);
}

// The flag is cleared only after a successful write; until then Apply stays enabled for another
// try.
void QDialogMassMetr::OnApply() {
  if (SaveData()) SetModified(false);
}

void QDialogMassMetr::accept() {
  if (SaveData()) QDialogBase::accept();
}

void QDialogMassMetr::contextMenuEvent(QContextMenuEvent* event) {
  const int r = CurrentRow();
  const int n = ui->paramsTable->rowCount();
  // exec returns after the chosen action has run, and the pointer then frees the menu at once
  // instead of leaving it as a child until the dialog closes.
  auto menu = std::make_unique<QMenu>(this);
  menu->setStyleSheet(kMenuStyle);
  QMenu* add = menu->addMenu(QLoadStr(kAdd));
  add->setStyleSheet(kMenuStyle);
  add->addAction(QLoadStr(kAdd), this, &QDialogMassMetr::OnAdd);
  add->addAction(QLoadStr(kAddPlusOne), this, &QDialogMassMetr::OnAdd1);
  add->addAction(QLoadStr(kAddPlusTwo), this, &QDialogMassMetr::OnAdd2);
  add->addAction(QLoadStr(kAddFromTables), this, &QDialogMassMetr::OnAdd3);
  menu->addSeparator();
  menu->addAction(QLoadStr(kApply), this, &QDialogMassMetr::OnApply)->setEnabled(modified_);
  menu->addSeparator();
  menu->addAction(QLoadStr(kUp), this, &QDialogMassMetr::OnUp)->setEnabled(r > 0);
  menu->addAction(QLoadStr(kDown), this, &QDialogMassMetr::OnDown)->setEnabled(r < n - 1);
  menu->addSeparator();
  menu->addAction(QLoadStr(kRemove), this, &QDialogMassMetr::OnRemove)->setEnabled(r >= 0);
  menu->addAction(QLoadStr(kRemoveAll), this, &QDialogMassMetr::OnRemoveAll)->setEnabled(n > 0);
  menu->exec(event->globalPos());
}
