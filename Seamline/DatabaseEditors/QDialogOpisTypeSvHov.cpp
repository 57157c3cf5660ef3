/*
 * Shows and edits the variables of one joint type of a standard. The rows live in param_, and the
 * table is only a picture of it: row i shows param_[i], and each change to the list is followed by
 * UpdateTable, which rebuilds the rows and loses the selection, so callers select a row again.
 * bSave_ marks edits not yet stored and, together with bWriteDB_, decides which buttons work.
 * Choosing another type passes through OnTypeChosen, which may first store the edits under
 * shownTip_, as the combo box already holds the new type by then.
 */
#include "QDialogOpisTypeSvHov.h"

#include <QDir>
#include <QFont>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "DatabaseEditorFiles.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBaseLoaders.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogOpisPer.h"
#include "QMenuItem.h"
#include "SLHelpers.h"
#include "ui_QDialogOpisTypeSvHov.h"

using database_editors::kComboFocus;
using database_editors::kInsetStyle;
using database_editors::Text;

namespace {

constexpr int kOpisTypeId = 1620;
// One width for each of the five columns that AddRow fills: name, comment, kind, relation and
// editability.
constexpr int kVariableColumnWidths[] = {30, 370, 15, 15, 60};
constexpr int kReadOnlyNote = 30579;

QTableWidgetItem* NumberItem(int value) {
  auto* item = new QTableWidgetItem(QString::number(value));
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

}  // namespace

QDialogOpisTypeSvHov::QDialogOpisTypeSvHov(QWidget* parent, const std::wstring& standard, std::wstring& tip,
                                           const std::wstring& comment)
    : QDialogBase(parent, kOpisTypeId), wsStandart_(standard), wsTip_(tip), wsComm_(comment),
      ui(new Ui::QDialogOpisTypeSvHov) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(), QSize());
  connect(ui->servisButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnServis);
  connect(ui->loadButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnLoadOpis);
  connect(ui->addButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnAddRow);
  connect(ui->delButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnDelete);
  connect(ui->delAllButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnDeleteAll);
  connect(ui->upButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnMoveUp);
  connect(ui->downButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnMoveDown);
  connect(ui->infoButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnInfo);
  connect(ui->saveButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnSaveOpis);
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->createButton, &QPushButton::clicked, this, &QDialogOpisTypeSvHov::OnCreateRazdel);
  connect(ui->tableWidget, &QTableWidget::itemDoubleClicked, this, &QDialogOpisTypeSvHov::OnClickedRow);
  connect(ui->tableWidget, &QTableWidget::itemSelectionChanged, this, &QDialogOpisTypeSvHov::OnSelectRow);
  // Connected before InitDialog loads the note; LoadType blocks the signal while it sets the text,
  // so loading does not count as an edit.
  connect(ui->textEdit, &QTextEdit::textChanged, this, &QDialogOpisTypeSvHov::OnEditText);
  connect(ui->textEdit, &QTextEdit::customContextMenuRequested, this, &QDialogOpisTypeSvHov::OnRightClickText);
  InitDialog();
}

QDialogOpisTypeSvHov::~QDialogOpisTypeSvHov() { delete ui; }

// The caller's string is changed only when the answer is true.
bool QDialogOpisTypeSvHov::IsCreateRazdel(std::wstring& standard) const {
  if (bCreateRazdel_) standard = wsStandart_;
  return bCreateRazdel_;
}

// The text is appended, so callers can build a sentence around it. Codes 1 to 9 select strings
// 30260 to 30268; 0 and any other code fall back to 30259.
void QDialogOpisTypeSvHov::GetTextSvayz(QString& text, int code) {
  text += QLoadStr(30259 + (code >= 1 && code <= 9 ? code : 0));
}

// A code without a kind, such as -1, gives an empty text, which UpdateCommentLabel takes as the
// sign of an undefined kind.
QString QDialogOpisTypeSvHov::GetTextType(int code) {
  switch (code) {
    case 0: return QStringLiteral("double( str, mim, max, def )");
    case 1: return QStringLiteral("double( str, mimf, maxf, deff )");
    case 2: return QStringLiteral("double( strf )");
    case 3: return QStringLiteral("double( nom, dop+, dop- )");
    case 6: return QStringLiteral("double( strf, tip )");
    default: return {};
  }
}

std::wstring QDialogOpisTypeSvHov::DataBaseFile() const {
  const auto file = StandardFilePath(wsStandart_);
  return file ? *file : std::wstring();
}

void QDialogOpisTypeSvHov::InitDialog() {
  const QString standard = QString::fromStdWString(wsStandart_);
  ui->label_info->setText(ui->label_info->text() + standard + QStringLiteral("::Peremen"));
  const QString folder = database_editors::SectionFolder(wsStandart_);
  bool exists = false;
  const std::wstring file = wsStandart_ + L".db";
  // With no folder the file test is skipped and exists stays false, so the read-only note below
  // appears only for a file that is there but cannot be written.
  bWriteDB_ = !folder.isEmpty() && CSeamline::IsFileEditWrite(folder.toStdWString().c_str(), file.c_str(), &exists);
  if (exists && !bWriteDB_) {
    ui->label_info->setText(ui->label_info->text() + QLoadStr(kReadOnlyNote));
    ui->newGBox->hide();
  }
  ui->label_Standatr->setText(standard + QStringLiteral(" - ") + QString::fromStdWString(wsComm_));
  QTableWidget* table = ui->tableWidget;
  QFont bold = table->horizontalHeader()->font();
  bold.setBold(true);
  bold.setPointSize(10);
  table->horizontalHeader()->setFont(bold);
  for (int column = 0; column < 5; ++column) table->setColumnWidth(column, kVariableColumnWidths[column]);
  {
    const QSignalBlocker blocker(ui->comboBox);
    LoadDBTip(ui->comboBox, wsStandart_, std::wstring(), std::wstring());
    const int given = ui->comboBox->findText(QString::fromStdWString(wsTip_), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A type that is not found gives -1 and falls back to the first entry, so the box has a choice
    // whenever the list is not empty.
    ui->comboBox->setCurrentIndex(given > 0 ? given : 0);
  }
  // Connected only after the list is filled and the type set, so the start does not run
  // OnTypeChosen; the first load is made explicitly below.
  connect(ui->comboBox, &QComboBox::currentTextChanged, this, &QDialogOpisTypeSvHov::OnTypeChosen);
  SetTextToolTips(ui->comboBox, 30279, 30274, kComboFocus, false);
  SetTextToolTips(ui->stCBox, 30045, 30278, kComboFocus, false);
  ShowWholeTextInToolTip(ui->stCBox);
  SetTextToolTips(table, 30604, 30603, QStringLiteral("QTableWidget:focus{border: 2px solid #00FFFF;}"), false);
  SetTextToolTips(ui->textEdit, 31096, 31095, QStringLiteral("QTextEdit:focus{border: 2px solid #00FFFF;}"), false);
  SetTextToolTips(ui->infoButton, 30997, 30994, QString(), false);
  ui->label_Standatr->setStyleSheet(kInsetStyle);
  ui->commentLabel->setStyleSheet(kInsetStyle);
  shownTip_ = CurrentTip();
  OnLoadOpisPer(shownTip_);
  LoadStandart();
}

// Offers the marked standards that have no database yet, and widens the drop-down to the longest
// name plus 20 pixels.
void QDialogOpisTypeSvHov::LoadStandart() {
  std::vector<stDBStandart> list;
  if (LoadDataBase(slBDStandartWork, &list, {}, {}, true, {})) {
    for (const stDBStandart& row : list)
      if (row.mark != 0 && !HasStandardDataBase(row.name)) ui->stCBox->addItem(Text(row.name));
  }
  int widest = ui->stCBox->width();
  for (int i = 0; i < ui->stCBox->count(); ++i)
    widest = std::max(widest, ui->stCBox->fontMetrics().horizontalAdvance(ui->stCBox->itemText(i)) + 20);
  ui->stCBox->view()->setMinimumWidth(widest);
  ui->stCBox->setCurrentIndex(0);
  ui->checkBox->setChecked(true);
}

QString QDialogOpisTypeSvHov::CurrentTip() const { return ui->comboBox->currentText(); }

// Takes the first character of the data stored with the chosen entry; without data the result is
// empty.
QString QDialogOpisTypeSvHov::KindLetter() const { return ui->comboBox->currentData().toString().left(1); }

void QDialogOpisTypeSvHov::OnLoadOpisPer(const QString& tip) { LoadType(wsStandart_, tip); }

void QDialogOpisTypeSvHov::LoadType(const std::wstring& standard, const QString& tip) {
  param_.clear();
  const std::string standardText = ToUtf8(standard);
  const std::string tipText = tip.toStdString();
  LoadDataBase(slBDStandartOpisPerem, &param_, standardText, tipText, true, {});
  QString note;
  LoadDataBase(slBDStandartTipInfo, &note, standardText, tipText, true, {});
  {
    // Without the blocker, clear and setPlainText would reach OnEditText and mark the freshly
    // loaded type as changed.
    const QSignalBlocker blocker(ui->textEdit);
    ui->textEdit->clear();
    ui->textEdit->setPlainText(note);
  }
  // Rows of the type now chosen in this standard match what is stored, so there is nothing to
  // save. Rows taken from another standard or type are new to the current one and count as
  // unsaved. This must be set before UpdateTable, which enables the buttons from it.
  bSave_ = !(standard == wsStandart_ && tip == CurrentTip());
  UpdateTable();
}

// A type chosen with unsaved edits: the edits are saved under the type shown when the user
// asks, and a failed save keeps that type; refused, they are dropped.
void QDialogOpisTypeSvHov::OnTypeChosen(const QString& tip) {
  // The tests run from left to right, so the question comes only when there are unsaved rows that
  // can be written, and storing is tried only after the check of the rows succeeds.
  if (bSave_ && bWriteDB_ && !param_.empty() && IsSaveOpis() && !(AnalizOpisPer() && StoreOpis(shownTip_))) {
    // Putting the old type back would otherwise call this slot again.
    const QSignalBlocker blocker(ui->comboBox);
    ui->comboBox->setCurrentText(shownTip_);
    return;
  }
  shownTip_ = tip;
  OnLoadOpisPer(tip);
}

void QDialogOpisTypeSvHov::UpdateTable() {
  QTableWidget* table = ui->tableWidget;
  {
    // The signals of clearing and filling are held back, so OnSelectRow does not run in the middle
    // of the rebuild; the label and buttons are brought up to date once afterwards.
    const QSignalBlocker blocker(table);
    ClearTableWidget(table, false);
    for (size_t i = 0; i < param_.size(); ++i) AddRow(static_cast<int>(i), param_[i]);
    table->clearSelection();
  }
  UpdateCommentLabel(-1);
  UpdateContrlDialog();
}

void QDialogOpisTypeSvHov::AddRow(int row, const stDBOpisPeremen& record) {
  QTableWidget* table = ui->tableWidget;
  table->insertRow(row);
  table->setItem(row, 0, new QTableWidgetItem(Text(record.ime)));
  table->setItem(row, 1, new QTableWidgetItem(Text(record.comm)));
  table->setItem(row, 2, NumberItem(record.type));
  table->setItem(row, 3, NumberItem(record.relation));
  table->setItem(row, 4, NumberItem(record.edit));
}

int QDialogOpisTypeSvHov::GetSelectRow() const {
  const QList<QTableWidgetItem*> selected = ui->tableWidget->selectedItems();
  if (selected.isEmpty()) return -1;
  const int row = selected.first()->row();
  // The row is checked against param_ and not just the table, so callers can index param_ with any
  // result other than -1.
  return row >= 0 && row < static_cast<int>(param_.size()) ? row : -1;
}

void QDialogOpisTypeSvHov::SelectRow(int row) {
  // Rows out of range are ignored, which lets callers pass -1, or 0 after the last row was
  // deleted.
  if (row < 0 || row >= ui->tableWidget->rowCount()) return;
  ui->tableWidget->selectRow(row);
  ui->tableWidget->setCurrentCell(row, 0);
}

void QDialogOpisTypeSvHov::UpdateContrlDialog() {
  const bool write = bWriteDB_;
  const int count = static_cast<int>(param_.size());
  const int selected = GetSelectRow();
  ui->servisButton->setEnabled(write);
  ui->loadButton->setEnabled(write);
  ui->addButton->setEnabled(write);
  ui->delAllButton->setEnabled(write && count > 0);
  ui->saveButton->setEnabled(write && count > 0 && bSave_);
  // OK follows the same rule as Save, because accept saves first.
  ui->okButton->setEnabled(write && count > 0 && bSave_);
  ui->delButton->setEnabled(write && selected >= 0);
  ui->upButton->setEnabled(write && selected > 0);
  // With four rows the last index is 3, and 3 < 3 keeps it from moving down.
  ui->downButton->setEnabled(write && selected >= 0 && selected < count - 1);
}

void QDialogOpisTypeSvHov::UpdateCommentLabel(int row) {
  if (row < 0) {
    ui->commentLabel->clear();
    return;
  }
  // Any row that is not negative must be a valid index of param_; GetSelectRow sees to that.
  const stDBOpisPeremen& record = param_[static_cast<size_t>(row)];
  QString text = QLoadStr(30269) + Text(record.ime) + QLoadStr(30270);
  const QString kind = GetTextType(record.type);
  if (kind.isEmpty()) {
    text += QLoadStr(30271);
  } else {
    text += kind + QLoadStr(30272);
    GetTextSvayz(text, record.relation);
    text += QLoadStr(30273) + QLoadStr(record.edit == 0 ? 30831 : 30832);
  }
  ui->commentLabel->setText(text);
}

void QDialogOpisTypeSvHov::OnSelectRow() {
  UpdateCommentLabel(GetSelectRow());
  UpdateContrlDialog();
}

// Only the flag and buttons change; the table is not rebuilt, so the selection survives typing in
// the note.
void QDialogOpisTypeSvHov::MarkChanged() {
  bSave_ = true;
  UpdateContrlDialog();
}

void QDialogOpisTypeSvHov::OnAddRow() {
  const int selected = GetSelectRow();
  stDBOpisPeremen record{};
  if (selected >= 0) {
    // The selected variable serves as a template: the copy goes directly below it with its name
    // blanked. The record is copied out first, since inserting may move the elements of param_.
    record = param_[static_cast<size_t>(selected)];
    record.ime[0] = L'\0';
    param_.insert(param_.begin() + selected + 1, record);
  } else {
    wcscpy_sSL(record.comm, std::size(record.comm), L"?");
    // With nothing selected there is no template, so the new variable goes to the end with no kind
    // chosen.
    record.type = -1;
    param_.push_back(record);
  }
  bSave_ = true;
  UpdateTable();
  // The selection stays on the row that was copied; when there was none, -1 selects nothing.
  SelectRow(selected);
}

void QDialogOpisTypeSvHov::OnDelete() {
  const int selected = GetSelectRow();
  if (selected < 0) return;
  param_.erase(param_.begin() + selected);
  bSave_ = true;
  UpdateTable();
  // Deleting row 2 selects row 1; deleting row 0 selects the row that moved up into its place, if
  // there is one.
  SelectRow(selected > 0 ? selected - 1 : 0);
}

void QDialogOpisTypeSvHov::OnDeleteAll() {
  param_.clear();
  bSave_ = true;
  UpdateTable();
}

void QDialogOpisTypeSvHov::OnMoveUp() { UpDownStr(true); }

void QDialogOpisTypeSvHov::OnMoveDown() { UpDownStr(false); }

void QDialogOpisTypeSvHov::UpDownStr(bool bUp) {
  const int selected = GetSelectRow();
  const int target = bUp ? selected - 1 : selected + 1;
  // The first row going up gives target -1 and the last going down gives the row count; both are
  // left alone without marking a change.
  if (selected < 0 || target < 0 || target >= static_cast<int>(param_.size())) return;
  std::swap(param_[static_cast<size_t>(selected)], param_[static_cast<size_t>(target)]);
  bSave_ = true;
  UpdateTable();
  SelectRow(target);
}

void QDialogOpisTypeSvHov::OnClickedRow(QTableWidgetItem* item) {
  if (!item || !bWriteDB_) return;
  // OpisPer works on the selection, so the clicked row is selected first.
  SelectRow(item->row());
  OpisPer();
}

void QDialogOpisTypeSvHov::OpisPer() {
  const int selected = GetSelectRow();
  if (selected < 0) return;
  // The dialog holds a reference into param_, so the list must not grow or shrink while it is
  // open. It writes the record only on OK, which is why a cancel needs no undoing or redrawing
  // here.
  QDialogOpisPer dialog(this, param_[static_cast<size_t>(selected)]);
  if (dialog.exec() != QDialog::Accepted) return;
  bSave_ = true;
  UpdateTable();
  SelectRow(selected);
}

void QDialogOpisTypeSvHov::OnEditText() { MarkChanged(); }

void QDialogOpisTypeSvHov::OnRightClickText(const QPoint& pos) {
  const QString before = ui->textEdit->toPlainText();
  {
    // Changes made from the menu are not signalled while it is open; the texts before and after
    // are compared instead, so opening the menu without changing anything does not mark an edit.
    const QSignalBlocker blocker(ui->textEdit);
    QMenuItem menu(nullptr, ui->textEdit, slMenuEditMin, this);
    menu.exec(ui->textEdit->mapToGlobal(pos));
  }
  if (ui->textEdit->toPlainText() != before) MarkChanged();
}

void QDialogOpisTypeSvHov::accept() {
  // A failed save keeps the dialog open and leaves wsTip_ as it was.
  if (!OnSaveOpis()) return;
  wsTip_ = CurrentTip().toStdWString();
  QDialogBase::accept();
}

void QDialogOpisTypeSvHov::OnInfo() {
  const int selected = GetSelectRow();
  // With no variable selected the name is empty, and the page is looked up with the fixed file
  // name alone.
  const QString name = selected >= 0 ? Text(param_[static_cast<size_t>(selected)].ime) : QString();
  database_editors::OpenInfoPage(database_editors::InfoPage(name, QStringLiteral("FileOpisPer_info.html")));
}
