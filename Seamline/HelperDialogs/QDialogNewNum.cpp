/*
 * Fills its controls from the caller's PARAMNEWNUM and writes them back to the same record. The
 * record changes meaning on the way: at opening iStrEnd is the number of rows, while after OK or
 * Apply it is the zero-based last row, which is why the count is kept in iRowCount_. The controls
 * show rows from 1, and GetStartEndNumStr turns the chosen radio button into such a one-based
 * range. Apply and OK convert that range through GetParamNewNum, whereas Delete uses it directly
 * on the table's model and leaves the record alone.
 */
#include "QDialogNewNum.h"

#include <QLineEdit>
#include <algorithm>
#include <QTableView>

#include "HelperDialogTexts.h"
#include "QComboBoxSL.h"
#include "QMenuItem.h"
#include "SLNumberText.h"
#include "ui_QDialogNewNum.h"

namespace {

const QString kComboFocus = QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}");

// Every seam-number field takes 0 to 999 in three characters.
constexpr int kNumberMax = 999;
constexpr int kNumberLength = 3;
// The list offers 0 to 30; larger numbers, up to kNumberMax, are typed.
constexpr int kListedNumbers = 30;

}  // namespace

QDialogNewNum::QDialogNewNum(QWidget* parent, NewNumbersOpener* pCDlgNumSvHov, QTableView* pList,
                             PARAMNEWNUM* pstPar)
    : QDialogBase(parent, 1611), pCDlgNumSvHov_(pCDlgNumSvHov), pList_(pList), pstPar_(pstPar),
      ui(new Ui::QDialogNewNum) {
  ui->setupUi(this);
  connect(ui->pb_help, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->pb_exit, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->pb_ok, &QPushButton::clicked, this, &QDialogNewNum::accept);
  connect(ui->cb_diapFrom, &QComboBox::textActivated, this, &QDialogNewNum::OnSelchangeEndNumStr);
  connect(ui->cb_numStart, &QComboBox::editTextChanged, this, &QDialogNewNum::OnValidateIntNum);
  connect(ui->pb_remove, &QPushButton::clicked, this, &QDialogNewNum::OnBnClickedDelete);
  connect(ui->pb_apply, &QPushButton::clicked, this, &QDialogNewNum::OnBnClickedApply);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  InitDialog();
}

QDialogNewNum::~QDialogNewNum() { delete ui; }

void QDialogNewNum::InitDialog() {
  // The ids are the values of iType, so they must be set before the button is looked up by it.
  // GetStartEndNumStr and OnBnClickedRadio switch on the same ids.
  ui->buttonGroup->setId(ui->rb_all, 0);
  ui->buttonGroup->setId(ui->rb_string, 1);
  ui->buttonGroup->setId(ui->rb_diap, 2);
  connect(ui->buttonGroup, &QButtonGroup::idClicked, this, &QDialogNewNum::OnBnClickedRadio);
  if (QAbstractButton* checked = ui->buttonGroup->button(pstPar_->iType)) checked->setChecked(true);
  // setChecked does not emit idClicked, so the fields are enabled or disabled by a direct call.
  OnBnClickedRadio(pstPar_->iType);
  ui->cb_changeIdent->setChecked(pstPar_->bSetOdin);
  ui->cb_changeIdent->setStyleSheet(QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}"));

  iRowCount_ = pstPar_->iStrEnd;
  ui->label_5->setText(QString::number(iRowCount_));
  SetTextToolTips(ui->label_5, 32367, 32366, QStringLiteral("QLabel{border-style: inset; border-width: 1px;}"), false);
  SetTextToolTips(ui->cb_diapTo, 32367, 32366, kComboFocus, false);
  // iStrStart is zero-based and so equals the index in the combo: row index 4 selects the text
  // "5". A negative start selects the first row, and one past the last row selects nothing.
  const int current = pstPar_->iStrStart < 0 ? 0 : pstPar_->iStrStart;
  for (QComboBox* rows : {ui->cb_strFrom, ui->cb_diapFrom}) {
    for (int row = 1; row <= iRowCount_; ++row) rows->addItem(QString::number(row));
    rows->setCurrentIndex(current < rows->count() ? current : -1);
    SetTextToolTips(rows, 32368, 32366, kComboFocus, false);
  }
  // textActivated comes only from the user's choice, so the end list is filled here for the first
  // time.
  OnSelchangeEndNumStr();

  ui->cb_typeNum->addItem(QLoadStr(31671));
  ui->cb_typeNum->addItem(QLoadStr(31672));
  // The order of the two entries carries the meaning: GetParamNewNum reads index 1 as the same
  // number for all rows.
  ui->cb_typeNum->setCurrentIndex(pstPar_->bTypeConstNum ? 1 : 0);
  SetTextToolTips(ui->cb_typeNum, 32370, 32369, kComboFocus, false);

  ui->cb_numStart->SetRangeInt(0, kNumberMax, kNumberLength, true);
  ui->cb_numStart->addItem(QString());
  for (int number = 0; number <= kListedNumbers; ++number) ui->cb_numStart->addItem(QString::number(number));
  ui->cb_numStart->SetCurrentInt(pstPar_->iNumStart);
  SetTextToolTips(ui->cb_numStart, FormatLoadStr(31867, 0, kNumberMax), QLoadStr(31866), kComboFocus, false);
  ui->cb_numStart->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui->cb_numStart, &QWidget::customContextMenuRequested, this, &QDialogNewNum::OnRightClickNum);
}

void QDialogNewNum::OnBnClickedRadio(int id) {
  ui->cb_strFrom->setEnabled(id == 1);
  ui->label_5->setEnabled(id == 1);
  ui->cb_diapFrom->setEnabled(id == 2);
  ui->cb_diapTo->setEnabled(id == 2);
}

// The end of a range never lies before its start.
void QDialogNewNum::OnSelchangeEndNumStr(const QString& /*text*/) {
  ui->cb_diapTo->clear();
  // The index in the start list is also the first row to offer: with 10 rows and "4" chosen, index
  // 3 lists 4 to 10 and selects 4. With nothing chosen the list starts at row 1.
  const int from = std::max(0, ui->cb_diapFrom->currentIndex());
  for (int row = from; row < ui->cb_diapFrom->count(); ++row) ui->cb_diapTo->addItem(ui->cb_diapFrom->itemText(row));
  if (ui->cb_diapTo->count() > 0) ui->cb_diapTo->setCurrentIndex(0);
}

// One-based rows; a text that is no number reads as 0.
void QDialogNewNum::GetStartEndNumStr(int* start, int* end) const {
  switch (ui->buttonGroup->checkedId()) {
    case 2:
      *start = IntegerOfText(ui->cb_diapFrom->currentText());
      *end = IntegerOfText(ui->cb_diapTo->currentText());
      return;
    case 1:
      *start = IntegerOfText(ui->cb_strFrom->currentText());
      *end = iRowCount_;
      return;
    // For all rows, and when no button is checked, *start keeps the caller's value. The callers
    // therefore preset 0 and -1, and the untouched -1 marks an empty range.
    case 0: *end = iRowCount_; return;
    default: return;
  }
}

void QDialogNewNum::GetParamNewNum() {
  int start = 0, end = -1;
  GetStartEndNumStr(&start, &end);
  // Back to zero-based rows: a range from 4 to 10 is stored as 3 to 9. Anything below 1, such as
  // the 0 of an unreadable text, is stored as 0.
  pstPar_->iStrStart = start < 1 ? 0 : start - 1;
  pstPar_->iStrEnd = end < 1 ? 0 : end - 1;
  pstPar_->iNumStart = IntegerOfText(ui->cb_numStart->currentText());
  pstPar_->iType = ui->buttonGroup->checkedId();
  pstPar_->bTypeConstNum = ui->cb_typeNum->currentIndex() == 1;
  pstPar_->bSetOdin = ui->cb_changeIdent->isChecked();
}

void QDialogNewNum::OnBnClickedDelete() {
  int start = 0, end = -1;
  GetStartEndNumStr(&start, &end);
  QAbstractItemModel* rows = pList_ ? pList_->model() : nullptr;
  // Without a checked radio button the range is still 0 to -1, so nothing is emptied.
  if (end < start || !rows) return;
  // For all rows the start is 0, and max raises it to the first one-based row. row - 1 is the row
  // in the model; cells the model does not have are skipped.
  for (int row = std::max(start, 1); row <= end; ++row)
    if (const QModelIndex cell = rows->index(row - 1, pstPar_->iColumn); cell.isValid()) rows->setData(cell, QString());
}

void QDialogNewNum::OnBnClickedApply() {
  // The record must be filled first, since the call below passes no arguments. The dialog stays
  // open, and a later Apply or OK again counts rows with iRowCount_, because iStrEnd no longer
  // holds the number of rows.
  GetParamNewNum();
  if (pCDlgNumSvHov_) pCDlgNumSvHov_->SetNewNumOfDlgNewNum();
}

void QDialogNewNum::accept() {
  GetParamNewNum();
  QDialogBase::accept();
}

void QDialogNewNum::OnValidateIntNum(const QString& text) {
  // ValidateInt gets a copy, since the signal's text is constant; what it leaves in the copy is
  // not used here.
  QString checked = text;
  ui->cb_numStart->ValidateInt(checked);
}

void QDialogNewNum::OnRightClickNum(const QPoint& pos) {
  QLineEdit* edit = ui->cb_numStart->lineEdit();
  if (!edit) return;
  QMenuItem menu(edit, nullptr, slMenuEditMin, this);
  menu.exec(ui->cb_numStart->mapToGlobal(pos));
}
