/*
 * Fills a pop-up with one button per offered type and hands the picked name back through the
 * caller's strTip_. Which constructor ran fixes bStObozn_, and with it the list that is read, the
 * number of columns and the tooltips. The current filter is the caller's iFiltrTip_; choosing
 * another one deletes the whole grid and builds it again from the list. The weld dialog decides
 * which names pass, so the list, both references and pDlgWeld_ must outlive the pop-up. While the
 * pointer is outside, the window grabs the mouse so that it receives the press that dismisses it.
 */
#include "QDialogMenuTip.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QToolButton>

#include "QDialogBaseWeld.h"
#include "SLHelpers.h"
#include "ui_QDialogMenuTip.h"

namespace {

constexpr int kButtonWidth = 45;
constexpr int kButtonHeight = 24;
constexpr int kColumnStep = 46;
constexpr int kRowStep = 25;
constexpr int kLeft = 5;
constexpr int kBottomMargin = 5;

}  // namespace

QDialogMenuTip::QDialogMenuTip(QComboBox* pTipCBox, int& iFiltrTip, QString& strTip,
                               std::vector<stDBTipSposob>* pArrTip, QDialogBaseWeld* pDlgWeld)
    : QDialogBase(pTipCBox, 1634), pDlgWeld_(pDlgWeld), iFiltrTip_(iFiltrTip), strTip_(strTip), pArrTipSt_(pArrTip),
      bStObozn_(true), ui(new Ui::QDialogMenuTip) {
  InitDialog(pTipCBox);
}

QDialogMenuTip::QDialogMenuTip(QComboBox* pTipCBox, int& iFiltrTip, QString& strTip,
                               std::vector<std::wstring>* pArrTip, QDialogBaseWeld* pDlgWeld)
    : QDialogBase(pTipCBox, 1634), pDlgWeld_(pDlgWeld), iFiltrTip_(iFiltrTip), strTip_(strTip), pArrTipNoSt_(pArrTip),
      bStObozn_(false), ui(new Ui::QDialogMenuTip) {
  InitDialog(pTipCBox);
}

QDialogMenuTip::~QDialogMenuTip() {
  releaseMouse();
  DeleteButton();
  delete ui;
}

void QDialogMenuTip::InitDialog(QComboBox* pTipCBox) {
  ui->setupUi(this);
  setWindowFlags(Qt::CustomizeWindowHint);
  const QWidget* caller = pTipCBox->window();
  // The lower left corner of the combo in screen coordinates, so that the pop-up opens directly
  // under it.
  const QPoint corner = caller->mapToGlobal(pTipCBox->mapTo(caller, pTipCBox->rect().bottomLeft()));
  SetupDialog(true, true, corner, QSize(0, 0));
  pDlgWeld_->InitFiltrTypeTip(ui->filtrTip, ui->allFRButton, ui->cFRButton, ui->uFRButton, ui->tFRButton,
                              ui->nFRButton, ui->pFRButton);
  QPushButton* const kinds[5] = {ui->cFRButton, ui->uFRButton, ui->tFRButton, ui->nFRButton, ui->pFRButton};
  if (QAbstractButton* current = ui->filtrTip->button(iFiltrTip_)) {
    current->setChecked(true);
    current->setFocus();
    const stDBStandart& standard = pDlgWeld_->GetDBStandart();
    // kinds follows the order of bFiltrTip. Only the standard's list can disable a kind; for plain
    // names all five stay enabled, and the button for all kinds is not touched.
    for (int kind = 0; kind < 5; ++kind) kinds[kind]->setEnabled(!bStObozn_ || standard.bFiltrTip[kind]);
  } else {
    for (QAbstractButton* button : ui->filtrTip->buttons()) button->setChecked(false);
  }
  // The grid starts 10 pixels below the filter row. iButtonY_ and iButtonRow_ must be set before
  // LoadMenuButton, because the buttons are placed and the height is computed from them.
  iButtonY_ = ui->allFRButton->geometry().bottom() + 10;
  if (bStObozn_) {
    ui->label->setText(pDlgWeld_->GetStrTextParam(0, nullptr));
    // Ten columns fill the width exactly: 5 + 46 * 10 + 5 = 470. The fifteen columns of the other
    // branch give 5 + 46 * 15 + 5 = 700.
    iButtonRow_ = 10;
    setFixedWidth(470);
  } else {
    ui->label->clear();
    iButtonRow_ = 15;
    setFixedWidth(700);
  }
  connect(ui->filtrTip, &QButtonGroup::idClicked, this, &QDialogMenuTip::OnFiltr);
  connect(&bGroup_, &QButtonGroup::buttonClicked, this, &QDialogMenuTip::OnOk);
  LoadMenuButton();
}

void QDialogMenuTip::LoadMenuButton() {
  if (bStObozn_)
    LoadMenuButtonSt();
  else
    LoadMenuButtonNoSt();
  FitHeight();
}

// One button per type name: repeated rows of a name (one per method group) and the row "*" give
// none; the kind filter and, when types go by method, the current method narrow the list.
void QDialogMenuTip::LoadMenuButtonSt() {
  if (!pArrTipSt_) return;
  std::wstring method = pDlgWeld_->GetStrTextParam(2, nullptr).toStdWString();
  const std::wstring letter = pDlgWeld_->GetFiltrStr(iFiltrTip_);
  std::wstring last;
  for (size_t index = 0; index < pArrTipSt_->size(); ++index) {
    const stDBTipSposob& row = (*pArrTipSt_)[index];
    const std::wstring name = row.tip;
    // last changes only when a button is made. If the first row of a name fails the method test
    // and the second passes, the second still gets the button; later rows of that name are then
    // skipped.
    if (name == last || name == L"*") continue;
    if (!letter.empty() && letter != row.typeTip) continue;
    // The index is passed on, so it must stay the row's position in the full list, not a count of
    // the buttons.
    if (!method.empty() && !pDlgWeld_->IsAddTip(index, method)) continue;
    AddButton(QString::fromStdWString(name), pDlgWeld_->GetStrTextParam(1, row.tip));
    last = name;
  }
}

void QDialogMenuTip::LoadMenuButtonNoSt() {
  if (!pArrTipNoSt_) return;
  const std::wstring kind = pDlgWeld_->GetFiltrStr(iFiltrTip_);
  const wchar_t letter = kind.empty() ? L'\0' : kind.front();
  for (const std::wstring& name : *pArrTipNoSt_)
    if (pDlgWeld_->IsAddTip(name, iFiltrTip_, letter)) AddButton(QString::fromStdWString(name), QString());
}

void QDialogMenuTip::AddButton(const QString& name, const QString& tooltip) {
  // The number of buttons so far is the new button's place in the grid. With 10 per row, index 12
  // goes to column 2 of row 1: x = 5 + 46 * 2 = 97, y = iButtonY_ + 25.
  const int index = static_cast<int>(arrButton_.size());
  auto* button = new QToolButton(this);
  button->setFixedSize(kButtonWidth, kButtonHeight);
  button->setText(name);
  bGroup_.addButton(button);
  const QString style = QStringLiteral("QToolButton:focus{border: 2px solid #00FFFF;}");
  if (bStObozn_)
    SetTextToolTips(button, tooltip, QLoadStr(30274), style, true);
  else
    button->setStyleSheet(style);
  button->move(kLeft + kColumnStep * (index % iButtonRow_), iButtonY_ + kRowStep * (index / iButtonRow_));
  // A child added to a window that is already visible stays hidden until shown, which is the case
  // after a change of filter.
  button->show();
  arrButton_.push_back(button);
}

void QDialogMenuTip::FitHeight() {
  const int count = static_cast<int>(arrButton_.size());
  // Rounds up: 23 buttons at 10 per row give (23 + 9) / 10 = 3 rows, and an empty grid gives 0.
  const int rows = (count + iButtonRow_ - 1) / iButtonRow_;
  const int height = iButtonY_ + kRowStep * rows + kBottomMargin;
  setMinimumHeight(height);
  setMaximumHeight(height);
  resize(width(), height);
}

void QDialogMenuTip::DeleteButton() {
  for (QToolButton* button : arrButton_) {
    bGroup_.removeButton(button);
    delete button;
  }
  arrButton_.clear();
}

void QDialogMenuTip::OnFiltr(int id) {
  iFiltrTip_ = id;
  // The click came from the filter row, so none of the buttons deleted here is the sender.
  DeleteButton();
  LoadMenuButton();
}

void QDialogMenuTip::OnOk(QAbstractButton* button) {
  if (!button) return;
  strTip_ = button->text();
  QDialogBase::accept();
}

void QDialogMenuTip::done(int result) {
  // accept() and reject() both end here, so the grab is dropped however the pop-up closes.
  releaseMouse();
  QDialogBase::done(result);
}

void QDialogMenuTip::enterEvent(QEnterEvent* event) {
  // Inside the window the grab must end, or the buttons would not receive their own clicks.
  releaseMouse();
  QDialogBase::enterEvent(event);
}

void QDialogMenuTip::leaveEvent(QEvent* event) {
  // From here on presses anywhere on the screen arrive at mousePressEvent, until the pointer
  // returns or the pop-up closes.
  grabMouse();
  QDialogBase::leaveEvent(event);
}

void QDialogMenuTip::mousePressEvent(QMouseEvent* event) {
  // Both sides are screen coordinates. A press inside that no button took changes nothing.
  if (!frameGeometry().contains(event->globalPosition().toPoint())) {
    releaseMouse();
    reject();
  }
}
