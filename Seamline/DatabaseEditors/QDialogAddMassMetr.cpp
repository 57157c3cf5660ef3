/*
 * Lets the user pick a database and a table, shows its rows and copies the selected ones into the
 * parent editor's table. The choices cascade: a new database refills the table names in
 * OnLoadTable, which ends by calling OnLoadParam to refill the rows. InitDialog starts this chain
 * once, with the parent's standard and table preselected. On OK the rows go straight into the
 * widget that the parent returns from GetTable, so they appear there at once.
 */
#include "QDialogAddMassMetr.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "ODBC/CDataBase.h"
#include "QDialogMassMetr.h"
#include "ODBC/DataBaseFiles.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "ui_QDialogAddMassMetr.h"

namespace {

constexpr int kAddMassMetrId = 1644;
// InitDialog gives these ids to the radio buttons, and accept reads them back through checkedId to
// choose the first row to write.
enum AddMassMetrMode { kReplace = 0, kAppend = 1, kInsertAfterCurrent = 2 };

QString AddMassMetrFolder() {
  return QString::fromStdWString(GetSysPathSeamline(nullptr, true) + L"MassMaterial/");
}

// The entry of equal text first, one beginning with the text only as a fallback (letter case
// ignored), else the first entry; so "С2" never takes "С21".
void AddMassMetrPreselect(QComboBox* box, const QString& wanted) {
  if (box->count() == 0) return;
  int index = -1;
  for (int i = 0; i < box->count() && index < 0; ++i)
    if (box->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0) index = i;
  // This second pass runs only while no equal entry was found. An empty text is kept out of it,
  // since every entry begins with the empty text.
  for (int i = 0; i < box->count() && index < 0 && !wanted.isEmpty(); ++i)
    if (box->itemText(i).startsWith(wanted, Qt::CaseInsensitive)) index = i;
  box->setCurrentIndex(index >= 0 ? index : 0);
}

}  // namespace

QDialogAddMassMetr::QDialogAddMassMetr(QDialogMassMetr* parent)
    : QDialogBase(parent, kAddMassMetrId), pMassMetr_(parent), ui(new Ui::QDialogAddMassMetr) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(), QSize());
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogAddMassMetr::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogAddMassMetr::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->dbCBox, &QComboBox::textActivated, this, &QDialogAddMassMetr::OnLoadTable);
  connect(ui->tableCBox, &QComboBox::textActivated, this, &QDialogAddMassMetr::OnLoadParam);
  connect(ui->selectAllBox, &QCheckBox::clicked, this, &QDialogAddMassMetr::OnSelectAll);
  InitDialog();
}

QDialogAddMassMetr::~QDialogAddMassMetr() { delete ui; }

void QDialogAddMassMetr::InitDialog() {
  ui->buttonGroup->setId(ui->removeRButton, kReplace);
  ui->buttonGroup->setId(ui->addRButton, kAppend);
  ui->buttonGroup->setId(ui->insertRButton, kInsertAfterCurrent);
  SetTextToolTips(ui->dbCBox, 32266, 32265, QString(), false);
  SetTextToolTips(ui->tableCBox, 32268, 32267, QString(), false);
  SetTextToolTips(ui->tableWidget, 31282, 31281, QString(), false);
  ui->tableWidget->verticalHeader()->hide();
  ui->tableWidget->setColumnWidth(0, 140);
  ui->tableWidget->setColumnWidth(1, 140);

  const QDir folder(AddMassMetrFolder());
  QStringList names;
  // The box shows the name without its last extension, so a.b.db appears as a.b; OnLoadTable puts
  // the folder and the extension back.
  for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
    names << file.completeBaseName();
  ui->dbCBox->addItems(names);
  AddMassMetrPreselect(ui->dbCBox, QString::fromStdWString(pMassMetr_->Standard()));
  // The textActivated signal reports the user's choices but not setCurrentIndex, so the first load
  // has to be called directly.
  OnLoadTable();

  ui->removeRButton->setChecked(true);
  QTableWidget* target = pMassMetr_->GetTable();
  // Inserting needs a row to follow, so this choice is open only if the parent's table has a
  // selection and a current row when the dialog opens.
  ui->insertRButton->setEnabled(!target->selectedItems().isEmpty() && target->currentRow() >= 0);
}

void QDialogAddMassMetr::OnLoadTable() {
  ui->tableCBox->clear();
  const QString name = ui->dbCBox->currentText();
  if (!name.isEmpty() && CheckPathComponent(name.toStdWString())) {
    const std::wstring file = (AddMassMetrFolder() + name + QStringLiteral(".db")).toStdWString();
    std::vector<QString> tables;
    if (IsFileExists(file)) {
      CDataBase* db = CDataBase::GetDBConnection(file, CDataBase::kOpenReadOnly);
      // The vector is handed to the callback as the place for the names. It stays empty when the
      // file does not exist, and so does the box.
      db->ExecuteQuery("SELECT name FROM sqlite_master WHERE type='table';", {}, CDataBase::GetNameTableCallback,
                       &tables);
    }
    for (const QString& table : tables) ui->tableCBox->addItem(table);
  }
  AddMassMetrPreselect(ui->tableCBox, QString::fromStdWString(pMassMetr_->TableName()));
  // Runs even when no table was found, so that the rows of the previous database do not stay on
  // show.
  OnLoadParam();
}

void QDialogAddMassMetr::OnLoadParam() {
  ClearTableWidget(ui->tableWidget, false);
  std::wstring standard = ui->dbCBox->currentText().toStdWString();
  std::wstring table = ui->tableCBox->currentText().toStdWString();
  if (standard.empty()) return;
  QDialogMassMetr::InitControlValues(standard, table, ui->tableWidget);
}

void QDialogAddMassMetr::OnSelectAll() {
  QTableWidget* table = ui->tableWidget;
  if (table->rowCount() == 0) return;
  if (ui->selectAllBox->isChecked()) {
    table->selectAll();
    return;
  }
  table->clearSelection();
  // Unticking the box leaves the first row selected rather than none.
  table->selectRow(0);
}

void QDialogAddMassMetr::AddParam(QString thickness, QString massa, QTableWidget* table, int insertRow) {
  QDialogMassMetr::InsertCells(table, insertRow, thickness, massa);
}

void QDialogAddMassMetr::accept() {
  QTableWidget* target = pMassMetr_->GetTable();
  int start = 0;
  switch (ui->buttonGroup->checkedId()) {
    // With row 2 current the copies go to rows 3, 4 and so on; without a selection they start at
    // the top.
    case kInsertAfterCurrent: start = target->selectedItems().isEmpty() ? 0 : target->currentRow() + 1; break;
    case kAppend: start = target->rowCount(); break;
    // Replacing empties the target and writes from row 0; if no source row is selected, the target
    // stays empty.
    default: ClearTableWidget(target, false); break;
  }
  // Whole rows, each with its own two cells, in the order they were selected.
  for (const QModelIndex& index : ui->tableWidget->selectionModel()->selectedRows()) {
    const int row = index.row();
    const QTableWidgetItem* thickness = ui->tableWidget->item(row, 0);
    const QTableWidgetItem* mass = ui->tableWidget->item(row, 1);
    // Stepping the row keeps the copies in sequence; inserting each one at the same row would
    // reverse them. A missing cell is copied as empty text.
    AddParam(thickness ? thickness->text() : QString(), mass ? mass->text() : QString(), target, start++);
  }
  QDialogBase::accept();
}
