/*
 * Loads the parameter table of one joint type from a standard's database, shows it in a grid and
 * keeps edits in memory until a save. The working copy is paramColumn_, one record per variable
 * with an array entry per table row; the grid is drawn from it, and indexColumn_ maps grid columns
 * back to records. Choosing a type runs OnTypeChosen and then OnLoadOpisPer, which builds the
 * records and calls RecreateTable. List items, records and grid columns must stay in step.
 * bWriteDB_ and bSave_ decide which buttons are enabled.
 */
#include "QDialogParTypeSvHov.h"

#include <QFont>
#include <QHeaderView>
#include <QListWidgetItem>
#include <QMenu>
#include <QSignalBlocker>

#include "CSeamline.h"
#include "HostTextFormat.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBaseLoaders.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/LoadDataBase.h"
#include "ParamColumnRules.h"
#include "QDialogQuestion.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "ui_QDialogParTypeSvHov.h"

namespace {

constexpr int kParTypeId = 1624;
constexpr int kHeaderColumnWidth = 70;
const QString kInsetLabel = QStringLiteral("QLabel{border-style: inset; border-width: 1px;}");

// A variable that comes from the standard itself and not from a description row.
// CreateDataColumnTable places these ahead of the described variables; commentId is the string
// loaded as the record's explanation.
struct FixedColumn {
  const char* name;
  int type;
  int commentId;
};
constexpr FixedColumn kMethodColumn{"sposob", 7, 30629};
constexpr FixedColumn kMaterialColumn{"idMater", 8, 30630};
constexpr FixedColumn kPartColumn{"iDopDet", 4, 30631};
constexpr FixedColumn kFragmentColumn{"imeFrw", 5, 30632};

// A null array counts as zero rows, so a caller can check a row index against this result without
// testing the pointer first.
size_t RowsOfRecord(const stParamColumn& record) { return record.pArrData ? record.pArrData->size() : 0; }

// The width of a column after a cell's text: 70 below 56 pixels, else the text (at most 285) and 15.
int ColumnWidthFor(int textWidth) { return textWidth < 56 ? kHeaderColumnWidth : std::min(textWidth, 285) + 15; }

}  // namespace

// wsStandart_ is a copy, but wsTip_ refers to the caller's string, so that string must outlive the
// dialog. InitDialog comes last because it fills the widgets that setupUi creates.
QDialogParTypeSvHov::QDialogParTypeSvHov(QWidget* parent, std::wstring& standard, std::wstring& tip,
                                         std::wstring& comment)
    : QDialogBase(parent, kParTypeId), wsStandart_(standard), wsTip_(tip), ui(new Ui::QDialogParTypeSvHov) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  // Both default sizes are taken before SetupDialog runs; OnSize computes the widened layout from
  // them and later returns to them.
  sizeDefDialog_ = size();
  iWidthDefTable_ = ui->tableWidget->width();
  SetupDialog(true, false, QPoint(), QSize());
  ui->label_Standatr->setText(QString::fromStdWString(wsStandart_) + QStringLiteral(" - ") +
                              QString::fromStdWString(comment));
  ui->label_Standatr->setStyleSheet(kInsetLabel);
  ui->label_Param->setStyleSheet(kInsetLabel);
  connect(ui->upButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnMoveUp);
  connect(ui->downButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnMoveDown);
  connect(ui->servisButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnServis);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::reject);
  // The accept slot is this class's override: it saves first and leaves the dialog open when the
  // save does not go through.
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::accept);
  connect(ui->delAllButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnDeleteAll);
  connect(ui->delButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnDelete);
  connect(ui->addButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnAddRow);
  connect(ui->loadButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnLoadBDParam);
  connect(ui->infoButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnInfo);
  connect(ui->saveButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnSave);
  connect(ui->sizeButton, &QPushButton::clicked, this, &QDialogParTypeSvHov::OnSize);
  connect(ui->listWidget, &QListWidget::itemClicked, this, &QDialogParTypeSvHov::OnActivateRow);
  connect(ui->tableWidget, &QTableWidget::cellDoubleClicked, this, &QDialogParTypeSvHov::OnDoubleClicked);
  connect(ui->tableWidget, &QTableWidget::cellClicked, this, &QDialogParTypeSvHov::OnClickedCeill);
  InitDialog();
}

// The row arrays hang on plain pointers, so they are released through ClearParamColumn before the
// records themselves go.
QDialogParTypeSvHov::~QDialogParTypeSvHov() {
  indexColumn_.clear();
  ClearParamColumn(paramColumn_, true, true);
  delete ui;
}

// Any nonzero value in the standard's record counts as set. The standard is a parameter because
// the service action asks about another standard than the one being edited.
void QDialogParTypeSvHov::StandardFlags(const std::wstring& standard, bool& sposob, bool& material) const {
  stDBStandart record;
  GetSysParamStandart(standard, slTypeParamAll, nullptr, &record);
  sposob = record.sposob != 0;
  material = record.material != 0;
}

void QDialogParTypeSvHov::InitDialog() {
  // The text stays a template: OnLoadOpisPer replaces %1 in a copy for each type, so the
  // placeholder has to survive here.
  qInfo_ = ui->label_Info->text() + QString::fromStdWString(wsStandart_) + QStringLiteral("::%1");
  StandardFlags(wsStandart_, bSposob_, bMaterial_);
  {
    const QSignalBlocker blocker(ui->comboBox);
    LoadDBTip(ui->comboBox, wsStandart_, std::wstring(), std::wstring());
    ui->comboBox->setCurrentIndex(ui->comboBox->count() > 0 ? 0 : -1);
  }
  // Connected after the box is filled, so filling it never reaches OnTypeChosen; the first type is
  // loaded by the direct OnLoadOpisPer call below.
  connect(ui->comboBox, &QComboBox::currentTextChanged, this, &QDialogParTypeSvHov::OnTypeChosen);
  SetTextToolTips(ui->comboBox, 30279, 30274, QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}"), false);
  const auto file = StandardFilePath(wsStandart_);
  bool exists = false;
  // Without a path bWriteDB_ keeps its initial false, and UpdateContrlDialog then keeps the
  // editing buttons disabled.
  if (file) {
    const std::wstring folder = GetSysPathSeamline(nullptr, true) + wsStandart_ + L"/";
    const std::wstring name = wsStandart_ + L".db";
    bWriteDB_ = CSeamline::IsFileEditWrite(folder.c_str(), name.c_str(), &exists);
  }
  if (exists && !bWriteDB_) qInfo_ += QLoadStr(30579);
  QFont bold = ui->listWidget->font();
  bold.setWeight(QFont::Bold);
  ui->listWidget->setFont(bold);
  shownTip_ = ui->comboBox->currentText();
  OnLoadOpisPer(shownTip_);
  connect(ui->listWidget, &QListWidget::customContextMenuRequested, this, &QDialogParTypeSvHov::OnRightClickList);
  SetTextToolTips(ui->listWidget, 30653, 30652, QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}"), false);
  connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &QDialogParTypeSvHov::OnClickedHeader);
  SetTextToolTips(ui->tableWidget, 30651, 30650, QStringLiteral("QTableWidget:focus{border: 2px solid #00FFFF;}"),
                  false);
  SetTextToolTips(ui->infoButton, 30997, 30994, QString(), false);
  SetTextToolTips(ui->sizeButton, 31001, 30998, QString(), false);
}

QTableWidget* QDialogParTypeSvHov::GetTableWidget() const { return ui->tableWidget; }

std::wstring QDialogParTypeSvHov::GetTip() const { return ui->comboBox->currentText().toStdWString(); }

// The first record with the matching name decides. A row that is negative or past the end of its
// array also gives an empty string, so callers need not check the range.
std::wstring QDialogParTypeSvHov::GetSposob(int row) const {
  for (const stParamColumn& record : paramColumn_) {
    if (record.qIme != QLatin1String(kMethodColumn.name)) continue;
    if (row < 0 || static_cast<size_t>(row) >= RowsOfRecord(record)) return {};
    return (*record.pArrData)[static_cast<size_t>(row)].qData[0].toStdWString();
  }
  return {};
}

// Changes the passed text in place. FillRowItems hands it a copy of the cell, so the stored value
// keeps its own separator.
void QDialogParTypeSvHov::GetStrCommaOrPoint(QString& text, int type, int index, bool bComma) const {
  ConvertDecimalSeparator(text, type, index, bComma);
}

// A type chosen with unsaved edits: saved first when the user asks; a failed save keeps the type.
void QDialogParTypeSvHov::OnTypeChosen(const QString& tip) {
  if (bSave_ && bWriteDB_) {
    QDialogQuestion question(this);
    question.SetTextDialogAndButton(30900, 0, 0, nullptr);
    question.SetTextDialogAndButton(31213, 0, 1, nullptr);
    question.SetTextDialogAndButton(31220, 0, 2, nullptr);
    if (question.exec() == QDialog::Accepted) {
      // The box already shows the new type, while SaveParamBD takes the type from the box. It is
      // therefore set back to shownTip_ for the save, or the old rows would be stored under the
      // new type; the blocker keeps these two changes from calling this slot again.
      const QSignalBlocker blocker(ui->comboBox);
      ui->comboBox->setCurrentText(shownTip_);
      const bool saved = SaveParamBD();
      // Leaving here keeps the old type in the box, the edits in memory and bSave_ set, so the
      // user can try again.
      if (!saved) return;
      ui->comboBox->setCurrentText(tip);
    }
    // Reached after a successful save and also when the user declines it; in the second case the
    // load below replaces the unsaved rows.
    bSave_ = false;
  }
  shownTip_ = tip;
  OnLoadOpisPer(tip);
}

// Replaces everything held for the previous type: list items, records and grid. It does not ask
// about edits and leaves bSave_ alone, so OnTypeChosen settles both beforehand.
void QDialogParTypeSvHov::OnLoadOpisPer(const QString& tip) {
  ui->label_Info->setText(QString(qInfo_).replace(QStringLiteral("%1"), tip));
  std::vector<stDBOpisPeremen> descriptions;
  LoadDataBase(slBDStandartOpisPerem, &descriptions, ToUtf8(wsStandart_), tip.toStdString(), true, {});
  CSeamline::ClearListWidget(ui->listWidget);
  // The entries are positions in paramColumn_, which the next call rebuilds, so they must not
  // outlive the old records.
  indexColumn_.clear();
  CreateDataColumnTable(descriptions, paramColumn_, wsStandart_, tip);
  // One list item per record in the same order: list row i stands for paramColumn_[i], and the
  // check marks rely on that.
  for (const stParamColumn& record : paramColumn_) AddRowList(record);
  ui->listWidget->setCurrentRow(0);
  RecreateTable();
}

// Overwrites pArrData without freeing it, so this is only for a record that owns no array yet.
// With countPar at 0 a record has no grid column until its kind is set.
void QDialogParTypeSvHov::InitParamColumn(stParamColumn& record) {
  record.iCeck = 1;
  record.countPar = 0;
  record.type = -1;
  record.relation = 0;
  record.edit = 0;
  record.qIme.clear();
  record.qCommIme.clear();
  for (int i = 0; i < 4; ++i) {
    record.qPar[i].clear();
    record.qComm[i].clear();
  }
  record.pArrData = nullptr;
}

// Builds the records in a fixed order: the optional method and material, then part and fragment,
// then the described variables. For a standard with the method flag only, sposob is record 0,
// iDopDet 1, imeFrw 2, and the first description becomes record 3. The list owns the arrays
// afterwards.
void QDialogParTypeSvHov::CreateDataColumnTable(const std::vector<stDBOpisPeremen>& descriptions,
                                                std::vector<stParamColumn>& list, const std::wstring& standard,
                                                const QString& tip) const {
  ClearParamColumn(list, true, true);
  bool sposob = false, material = false;
  StandardFlags(standard, sposob, material);
  std::vector<FixedColumn> fixed;
  if (sposob) fixed.push_back(kMethodColumn);
  if (material) fixed.push_back(kMaterialColumn);
  fixed.push_back(kPartColumn);
  fixed.push_back(kFragmentColumn);
  for (const FixedColumn& column : fixed) {
    stParamColumn record;
    InitParamColumn(record);
    record.type = column.type;
    record.qIme = QString::fromLatin1(column.name);
    record.qCommIme = QLoadStr(column.commentId);
    // Must come before CreateArrDataColumn, which loads nothing while countPar is 0.
    SetColumnsOfKind(record, column.type, record.qIme);
    CreateArrDataColumn(record, standard, tip);
    list.push_back(record);
  }
  for (const stDBOpisPeremen& description : descriptions) {
    stParamColumn record;
    InitParamColumn(record);
    record.qIme = QString::fromWCharArray(description.ime);
    record.qCommIme = QString::fromWCharArray(description.comm);
    record.type = description.type;
    record.relation = description.relation;
    record.edit = description.edit;
    // Other types keep countPar at 0: they appear in the variable list but get no grid column, and
    // their array is filled by PadRows alone.
    const bool described = description.type == 0 || description.type == 1 || description.type == 2 ||
                           description.type == 3 || description.type == 6;
    if (described) SetColumnsOfKind(record, description.type, record.qIme);
    CreateArrDataColumn(record, standard, tip);
    list.push_back(record);
  }
  PadRows(list);
}

// An array that already exists is emptied and used again, which lets OnLoadBDParam reload rows
// without rebuilding the records. The row counts may differ between records afterwards, so callers
// follow up with PadRows.
void QDialogParTypeSvHov::CreateArrDataColumn(stParamColumn& record, const std::wstring& standard,
                                              const QString& tip) const {
  if (!record.pArrData) record.pArrData = new std::vector<stDataColumn>;
  record.pArrData->clear();
  if (record.countPar == 0) return;
  // The loader works on a local copy, so the caller's standard name cannot change through it.
  std::wstring source = standard;
  LoadDBstDataColumn(source, tip, record);
}

// A record whose columns the stored table lacks gets its kind's default cells up to the rows
// the others read, so that every record holds one row per table row.
void QDialogParTypeSvHov::PadRows(std::vector<stParamColumn>& list) {
  // The longest record sets the count: arrays of 3, 3 and 0 rows all end with 3, the last one
  // holding three default rows. Rows are never cut, and a null array is created on the way.
  size_t rows = 0;
  for (const stParamColumn& record : list) rows = std::max(rows, RowsOfRecord(record));
  for (stParamColumn& record : list) {
    if (!record.pArrData) record.pArrData = new std::vector<stDataColumn>;
    while (record.pArrData->size() < rows) record.pArrData->push_back(DefaultRowOf(record.type));
  }
}

// Either flag frees the arrays, and the first one also empties the list. With both false the
// arrays stay allocated but hold no rows.
void QDialogParTypeSvHov::ClearParamColumn(std::vector<stParamColumn>& list, bool bClearArrParamColumn,
                                           bool bDelArrDataColumn) {
  for (stParamColumn& record : list) {
    if (!record.pArrData) continue;
    record.pArrData->clear();
    if (bClearArrParamColumn || bDelArrDataColumn) {
      delete record.pArrData;
      record.pArrData = nullptr;
    }
  }
  if (bClearArrParamColumn) list.clear();
}

// The item starts checked to agree with the iCeck of 1 that InitParamColumn sets; a mismatch would
// make the next list click rebuild the table.
void QDialogParTypeSvHov::AddRowList(const stParamColumn& record) {
  auto* item = new QListWidgetItem(record.qIme);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Checked);
  ui->listWidget->addItem(item);
}

// Reading the first record is enough because PadRows and the row commands keep the arrays equally
// long.
int QDialogParTypeSvHov::RowCount() const {
  return paramColumn_.empty() ? 0 : static_cast<int>(RowsOfRecord(paramColumn_.front()));
}

// The order matters: the columns must exist before rows are filled, and the button states are
// worked out from the finished table.
void QDialogParTypeSvHov::RecreateTable() {
  ClearTableWidget(ui->tableWidget, true);
  CreateHorizontalHeader();
  UpdateTable();
  UpdateContrlDialog();
}

// All rows at once: the rows are inserted in one step and a column takes its width from the
// last row that fills it, the width the row-by-row pass ends with.
void QDialogParTypeSvHov::UpdateTable() {
  // Expects a grid without rows. The new rows go in at the top, so any left from before would stay
  // below them as duplicates; callers set the row count to 0 first.
  QTableWidget* table = ui->tableWidget;
  const int rows = RowCount();
  if (rows <= 0) return;
  table->setUpdatesEnabled(false);
  table->model()->insertRows(0, rows);
  for (int row = 0; row < rows; ++row) FillRowItems(row, false);
  table->setUpdatesEnabled(true);
}

// Adds one indexColumn_ entry per inserted column, so entry k describes grid column k. Shown
// records with countPar 1, 0 and 2 give the entries {0,0}, {2,0} and {2,1}.
void QDialogParTypeSvHov::CreateHorizontalHeader() {
  indexColumn_.clear();
  QTableWidget* table = ui->tableWidget;
  QFont bold = table->font();
  bold.setWeight(QFont::Bold);
  for (size_t i = 0; i < paramColumn_.size(); ++i) {
    const stParamColumn& record = paramColumn_[i];
    // FillRowItems skips records by the same test; if the two differed, cells would land under the
    // wrong titles.
    if (record.iCeck == 0 || record.countPar <= 0) continue;
    for (int j = 0; j < record.countPar; ++j) {
      auto* header = new QTableWidgetItem(record.qPar[j]);
      header->setFont(bold);
      header->setTextAlignment(Qt::AlignCenter);
      // the window and its columns keep their size: a title the view's side cuts reads here
      header->setToolTip(record.qPar[j]);
      const int column = table->columnCount();
      table->insertColumn(column);
      table->setHorizontalHeaderItem(column, header);
      table->setColumnWidth(column, kHeaderColumnWidth);
      indexColumn_.push_back({i, static_cast<uint64_t>(j)});
    }
  }
}

// The arrays must already hold the new row, since its cells are read from them at this index.
void QDialogParTypeSvHov::AddRowTable(int row) {
  ui->tableWidget->insertRow(row);
  FillRowItems(row, true);
}

// The items of table row `row`; without `sizeEvery` only a record's last row sizes its columns.
void QDialogParTypeSvHov::FillRowItems(int row, bool sizeEvery) {
  QTableWidget* table = ui->tableWidget;
  const QFontMetrics metrics(table->font());
  int column = 0;
  for (const stParamColumn& record : paramColumn_) {
    if (record.iCeck == 0 || record.countPar <= 0) continue;
    const size_t count = RowsOfRecord(record);
    // A record too short for this row leaves its cells without items, yet the column still
    // advances below so that later records stay under their own titles.
    if (static_cast<size_t>(row) < count) {
      const bool sized = sizeEvery || static_cast<size_t>(row) + 1 == count || row + 1 == table->rowCount();
      const stDataColumn& cells = (*record.pArrData)[static_cast<size_t>(row)];
      for (int j = 0; j < record.countPar; ++j) {
        QString text = cells.qData[j];
        GetStrCommaOrPoint(text, record.type, j, true);
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        // The items are not editable in place; values change through the dialog that
        // OnDoubleClicked opens.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, column + j, item);
        // A text 55 pixels wide gives a column of 70, one of 56 gives 71, and one of 400 is
        // limited to 285 and gives 300.
        if (sized) table->setColumnWidth(column + j, ColumnWidthFor(metrics.horizontalAdvance(text)));
      }
    }
    column += record.countPar;
  }
}

// The current cell can remain after its selection is cleared, so both are required; otherwise the
// result is -1, which the row commands take as no row.
int QDialogParTypeSvHov::GetSelectRow() const {
  QTableWidgetItem* item = ui->tableWidget->currentItem();
  return item && item->isSelected() ? item->row() : -1;
}

// An index out of range is ignored, so OnDelete may ask for row 0 even when the table has just
// become empty. Without a current column the first one is used.
void QDialogParTypeSvHov::SelectTableRow(int row) {
  if (row < 0 || row >= ui->tableWidget->rowCount()) return;
  const int column = std::max(ui->tableWidget->currentColumn(), 0);
  ui->tableWidget->setCurrentCell(row, column);
  ui->tableWidget->selectRow(row);
}

// To be called after any change of the rows, the selection or bSave_. With 3 rows, selecting row 0
// disables up and selecting row 2 disables down; save and OK also need unsaved changes.
void QDialogParTypeSvHov::UpdateContrlDialog() {
  const bool write = bWriteDB_;
  const int rows = ui->tableWidget->rowCount();
  const int selected = GetSelectRow();
  ui->servisButton->setEnabled(write);
  ui->loadButton->setEnabled(write);
  ui->addButton->setEnabled(write);
  ui->delAllButton->setEnabled(write && rows > 0);
  ui->saveButton->setEnabled(write && bSave_);
  ui->okButton->setEnabled(write && bSave_);
  ui->delButton->setEnabled(write && selected >= 0);
  ui->upButton->setEnabled(write && selected > 0);
  ui->downButton->setEnabled(write && selected >= 0 && selected < rows - 1);
  SetComment();
}

void QDialogParTypeSvHov::SetComment() {
  ui->label_Param->clear();
  if (paramColumn_.empty()) return;
  const auto shown = std::count_if(paramColumn_.begin(), paramColumn_.end(),
                                   [](const stParamColumn& record) { return record.iCeck != 0; });
  QString text = FormatHostText(30649, static_cast<int>(shown), ui->listWidget->count(), ui->tableWidget->rowCount());
  const int column = ui->tableWidget->currentColumn();
  // The current column is -1 when no cell is current, and then only the counts are shown. The
  // record lookup relies on indexColumn_ having been built from the present paramColumn_.
  if (column >= 0 && static_cast<size_t>(column) < indexColumn_.size()) {
    const stIndexColumn& index = indexColumn_[static_cast<size_t>(column)];
    const stParamColumn& record = paramColumn_[index.iP];
    text += record.qIme + QStringLiteral(" - ") + record.qCommIme + QStringLiteral("\n ") + record.qComm[index.iPi];
  }
  ui->label_Param->setText(text);
}

void QDialogParTypeSvHov::OnActivateRow(QListWidgetItem* item) {
  if (!item) return;
  const int row = ui->listWidget->currentRow();
  if (row >= 0 && static_cast<size_t>(row) < paramColumn_.size() && paramColumn_[static_cast<size_t>(row)].iCeck) {
    int column = 0;
    if (row > 0) {
      column = 2;
      for (int i = 0; i < row; ++i) column += paramColumn_[static_cast<size_t>(i)].countPar;
      if (column < 3) column = 0;
    }
    if (QTableWidgetItem* cell = ui->tableWidget->item(0, column)) ui->tableWidget->scrollToItem(cell);
  }
  // A click may also have switched the item's check box, so the marks are compared on each click;
  // the table is rebuilt only if one differs.
  UpdateCheckListPerem(false);
}

// Copies the check marks into iCeck and redraws from the arrays, so unsaved cell edits survive
// hiding a variable. bSave_ is not touched: visibility does not count as a change of the table.
void QDialogParTypeSvHov::UpdateCheckListPerem(bool bSet) {
  bool changed = false;
  for (int i = 0; i < ui->listWidget->count() && static_cast<size_t>(i) < paramColumn_.size(); ++i) {
    const int check = ui->listWidget->item(i)->checkState() == Qt::Checked ? 1 : 0;
    if (paramColumn_[static_cast<size_t>(i)].iCeck != check) changed = true;
    paramColumn_[static_cast<size_t>(i)].iCeck = check;
  }
  if (bSet || changed) RecreateTable();
}

// Closing the menu without a choice returns null, which equals none of the actions, so nothing
// changes.
void QDialogParTypeSvHov::OnRightClickList(const QPoint& pos) {
  QMenu menu(ui->listWidget);
  menu.setStyleSheet(QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}"));
  QAction* checkSelected = menu.addAction(QLoadStr(32243));
  QAction* checkAll = menu.addAction(QLoadStr(32244));
  menu.addSeparator();
  QAction* uncheckSelected = menu.addAction(QLoadStr(32245));
  QAction* uncheckAll = menu.addAction(QLoadStr(32246));
  QAction* chosen = menu.exec(ui->listWidget->mapToGlobal(pos));
  if (chosen == checkSelected) SetCheckListPerem(1, false);
  if (chosen == checkAll) SetCheckListPerem(1, true);
  if (chosen == uncheckSelected) SetCheckListPerem(0, false);
  if (chosen == uncheckAll) SetCheckListPerem(0, true);
}

// Handles all items by selecting them first and then taking the same path as a selection.
// selectedItems returns a separate list, so clearing the selection inside the loop does not
// disturb it.
void QDialogParTypeSvHov::SetCheckListPerem(int iCeck, bool bAllSel) {
  if (bAllSel) ui->listWidget->selectAll();
  for (QListWidgetItem* item : ui->listWidget->selectedItems()) {
    item->setCheckState(iCeck ? Qt::Checked : Qt::Unchecked);
    item->setSelected(false);
  }
  UpdateCheckListPerem(true);
}

void QDialogParTypeSvHov::OnClickedCeill(int, int) {
  SetComment();
  UpdateContrlDialog();
}

void QDialogParTypeSvHov::OnClickedHeader(int logicalIndex) {
  // With no current row the value is -1, and the first row is taken so that the clicked column can
  // become current and SetComment can describe it.
  const int row = std::max(ui->tableWidget->currentRow(), 0);
  ui->tableWidget->setCurrentCell(row, logicalIndex);
  SetComment();
}
