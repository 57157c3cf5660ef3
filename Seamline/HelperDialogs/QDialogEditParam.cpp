/*
 * Edits one number in a frameless pop-up and hands it back through a reference to the opener's
 * variable. The working value dNom_ is kept in full precision while the box shows it rounded, and
 * steps, list choices and typed text all feed it. Only accept copies it to the opener, so every
 * other way out leaves that variable as it was. The column kind selects decimals, tooltip and
 * reference button through LookOf. Since the window has no frame, it grabs the mouse while the
 * pointer is outside, and a click there cancels.
 */
#include "QDialogEditParam.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "HelperDialogTexts.h"
#include "QComboBoxSL.h"
#include "QMenuItem.h"
#include "ui_QDialogEditParam.h"
#include "SLNumberText.h"

namespace {

// A null book hides the reference button, and InitDialog then does not read bookTip and bookTitle,
// which is why those rows hold zeros.
struct ColumnLook {
  int decimals;
  int name;         // string id of the column's name in the value box's tooltip
  const char* book;  // the reference button's picture, null: never shown
  int bookTip;
  int bookTitle;
};

constexpr const char* kBookOfValues = ":/images/res/icon118.ico";
constexpr const char* kBookOfSeams = ":/images/res/icon119.ico";

// A kind without its own case gets three decimals and the book of values, so a new kind that needs
// another look must be added here.
ColumnLook LookOf(slTypeColumnList kind) {
  switch (kind) {
    case slNotDefined: return {3, 30538, nullptr, 0, 0};
    case slSectionColumn: return {4, 30537, nullptr, 0, 0};
    case slSeamDensityColumn: return {4, 32213, kBookOfValues, 32022, 32021};
    case slMassPerMeterOfSeamColumn: return {4, 30888, kBookOfValues, 32022, 32021};
    case slLwObjColumn: return {2, 31480, kBookOfSeams, 32020, 32019};
    case slLwSeamColumn: return {2, 30285, kBookOfSeams, 32020, 32019};
    case slSeamMassColumn: return {4, 30878, kBookOfSeams, 32020, 32019};
    case slLwSeamSummColumn: return {2, 32280, nullptr, 0, 0};
    case slMassSummColumn: return {4, 32281, nullptr, 0, 0};
    default: return {3, 30538, kBookOfValues, 32022, 32021};
  }
}

// A decimal text with ',' or '.'; false when it is no number.
bool ReadDecimal(QString text, double& value) {
  bool ok = false;
  // The C locale keeps the reading independent of the system's settings: "2,5" becomes 2.5, while
  // "1,234.5" turns into "1.234.5" and is refused. On failure value is overwritten as well, so
  // callers must test the result.
  value = QLocale::c().toDouble(text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
  return ok;
}

// Format g with 15 digits drops trailing zeros and binary noise, so 0.1 + 0.2 reads as 0.3.
QString ShortestNumber(double value) { return QLocale::c().toString(value, 'g', 15); }

const QString kToolButtonStyle =
    QStringLiteral("QToolButton{border: 1px solid black; background-color: #E6E6E6;}"
                   "QToolButton:focus{border: 2px solid #00FFFF;}");
const QString kPushButtonStyle = QStringLiteral("QPushButton:focus{border: 2px solid #00FFFF;}");

}  // namespace

// dNom is held by reference and must outlive the dialog, while the work is done on the copy dNom_.
// Values are filled in after InitDialog has set the range and decimals of the box.
QDialogEditParam::QDialogEditParam(QWidget* parent, const QPoint& pos, std::vector<std::wstring>& arrStrDouble,
                                   double& dNom, double dMinZn, double dMaxZn, slTypeColumnList typeColumn,
                                   bool bVisibleDopBt)
    : QDialogBase(parent, 1616),
      dNomOut_(dNom),
      dNom_(dNom),
      dMinZn_(dMinZn),
      dMaxZn_(dMaxZn),
      numFracts_(DecimalsOf(typeColumn)),
      typeColumn_(typeColumn),
      bVisibleDopBt_(bVisibleDopBt),
      ui(new Ui::QDialogEditParam) {
  ui->setupUi(this);
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  ui->cbNumber->SetRangeDouble(dMinZn_, dMaxZn_, false, 10, numFracts_);
  SetupDialog(true, true, pos, QSize(0, 0));
  InitDialog();
  InitValues(arrStrDouble);
  connect(ui->cbNumber, &QComboBox::textActivated, this, &QDialogEditParam::OnSetParam);
  connect(ui->tbUp, &QToolButton::clicked, this, &QDialogEditParam::OnUp);
  connect(ui->tbDown, &QToolButton::clicked, this, &QDialogEditParam::OnDown);
  connect(ui->tbUpFract, &QToolButton::clicked, this, &QDialogEditParam::OnUpFract);
  connect(ui->tbDownFract, &QToolButton::clicked, this, &QDialogEditParam::OnDownFract);
  connect(ui->pbOK, &QPushButton::clicked, this, &QDialogEditParam::accept);
  connect(ui->pbCancel, &QPushButton::clicked, this, &QDialogEditParam::reject);
  connect(ui->pbSprav, &QPushButton::clicked, this, &QDialogEditParam::OnSprav);
  ui->cbNumber->setFocus();
}

// Gives back a grab that leaveEvent may have taken, in case the dialog is destroyed while the
// pointer is outside.
QDialogEditParam::~QDialogEditParam() {
  releaseMouse();
  delete ui;
}

// Static, so a caller can format a column with the same decimals without creating the dialog.
int QDialogEditParam::DecimalsOf(slTypeColumnList typeColumn) { return LookOf(typeColumn).decimals; }

// Two conditions must hold: the opener allows the button and the column kind has a book.
bool QDialogEditParam::IsDopButtonShown() const { return bVisibleDopBt_ && LookOf(typeColumn_).book != nullptr; }

void QDialogEditParam::InitDialog() {
  const ColumnLook look = LookOf(typeColumn_);
  if (IsDopButtonShown()) {
    ui->pbSprav->setIcon(QIcon(QString::fromLatin1(look.book)));
    SetTextToolTips(ui->pbSprav, look.bookTip, look.bookTitle, kPushButtonStyle, false);
  } else {
    ui->pbSprav->hide();
    // Cuts off the strip the hidden button took up, measured between the right edges of the two
    // buttons. With edges at 199 and 169 and a width of 205, the strip is 30 and the new width
    // 174.
    const int narrower = ui->pbSprav->geometry().right() - ui->pbCancel->geometry().right();
    setFixedSize(width() - 1 - narrower, height());
  }
  SetTextToolTips(ui->pbOK, 30544, 30543, kPushButtonStyle, false);
  SetTextToolTips(ui->pbCancel, 30546, 30545, kPushButtonStyle, false);
  SetTextToolTips(ui->tbUp, 30541, 30540, kToolButtonStyle, false);
  SetTextToolTips(ui->tbDown, 30541, 30540, kToolButtonStyle, false);
  SetTextToolTips(ui->tbUpFract, 30542, 30540, kToolButtonStyle, false);
  SetTextToolTips(ui->tbDownFract, 30542, 30540, kToolButtonStyle, false);
  SetTextToolTips(ui->cbNumber, GetStrTips(), QLoadStr(30538), QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}"),
                  false);
  connect(ui->cbNumber, &QWidget::customContextMenuRequested, this, &QDialogEditParam::OnRightClick);
  ui->cbNumber->installEventFilter(this);
  // The line edit is watched besides the combo box, matching the two objects eventFilter treats as
  // the value box.
  if (ui->cbNumber->lineEdit()) ui->cbNumber->lineEdit()->installEventFilter(this);
  ui->cbNumber->SetRangeDouble(dMinZn_, dMaxZn_, false, 10, numFracts_);
}

// Suggestions that are no number or lie outside the limits are skipped; the limits themselves are
// allowed. With a range of 0 to 100, "2,5" is listed while "150" and "abc" are not.
void QDialogEditParam::InitValues(const std::vector<std::wstring>& arrStrDouble) {
  for (const std::wstring& text : arrStrDouble) {
    double value = 0;
    if (!ReadDecimal(QString::fromStdWString(text), value) || value < dMinZn_ || value > dMaxZn_) continue;
    SetTextZnNom(value, true);
  }
  // The list is never left empty: without a usable suggestion it offers the current value. The box
  // text is set last because adding the first item makes a combo box show that item.
  if (ui->cbNumber->count() == 0) SetTextZnNom(dNom_, true);
  SetTextZnNom(dNom_, false);
}

QString QDialogEditParam::GetStrTips() const {
  return FormatLoadStr(30539, LoadStr(LookOf(typeColumn_).name), ShortestNumber(dMinZn_).toStdWString(),
                       ShortestNumber(dMaxZn_).toStdWString());
}

// The box is filled through this one conversion, so accept can compare texts to see whether the
// user changed anything.
QString QDialogEditParam::TextOf(double value) const {
  return BoundText(value, numFracts_);
}

void QDialogEditParam::SetTextZnNom(double value, bool bAdd) {
  const QString text = TextOf(value);
  if (bAdd) {
    ui->cbNumber->addItem(text);
    return;
  }
  QLineEdit* edit = ui->cbNumber->lineEdit();
  // Setting the text moves the cursor to the end, so its place is restored, limited to the new
  // length: a cursor at 5 goes to 4 when the text shrinks to four characters.
  const int cursor = edit ? edit->cursorPosition() : 0;
  ui->cbNumber->setEditText(text);
  if (edit) edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

void QDialogEditParam::StepTo(double value) {
  dNom_ = value;
  SetTextZnNom(dNom_, false);
}

// Steps add to the unrounded dNom_, so digits hidden by the rounding survive, and they stop at the
// limit: with a maximum of 10, a tenth added to 9.95 gives 10.
void QDialogEditParam::OnUp() { StepTo(std::min(dMaxZn_, dNom_ + 1)); }
void QDialogEditParam::OnDown() { StepTo(std::max(dMinZn_, dNom_ - 1)); }
void QDialogEditParam::OnUpFract() { StepTo(std::min(dMaxZn_, dNom_ + 0.1)); }
void QDialogEditParam::OnDownFract() { StepTo(std::max(dMinZn_, dNom_ - 0.1)); }

void QDialogEditParam::OnSetParam(const QString& text) {
  double value = 0;
  dNom_ = ReadDecimal(text, value) ? value : 0;
}

// The reference book belongs to the opener: the button asks for it and closes the pop-up.
void QDialogEditParam::OnSprav() {
  // Climbs the parent chain, as the opener may be several levels above the direct parent, and the
  // nearest one that is a ReferenceBookOpener gets the request. The request is set before the
  // pop-up closes, and closing by reject leaves the edited value unwritten. Without such a parent
  // the pop-up stays open.
  for (QObject* opener = parent(); opener; opener = opener->parent()) {
    auto* books = dynamic_cast<ReferenceBookOpener*>(opener);
    if (!books) continue;
    books->SetRunBookDlg(true);
    reject();
    return;
  }
}

void QDialogEditParam::OnRightClick(const QPoint& pos) {
  QLineEdit* edit = ui->cbNumber->lineEdit();
  if (!edit) return;
  QMenuItem menu(edit, nullptr, slMenuEditMin, this);
  menu.exec(ui->cbNumber->mapToGlobal(pos));
}

// A typed text counts when it reads as a number, limited to the range; otherwise the last
// stepped or chosen value (also when the box still shows that value, rounded to its decimals).
void QDialogEditParam::accept() {
  const QString text = ui->cbNumber->currentText();
  double typed = 0;
  // Comparing texts first protects the hidden digits: 1.23456 shown with three decimals stays
  // 1.23456 if the box was not touched. A changed text reading 150 in a range of 0 to 100 becomes
  // 100.
  if (text != TextOf(dNom_) && ReadDecimal(text, typed)) dNom_ = std::clamp(typed, dMinZn_, dMaxZn_);
  releaseMouse();
  // The only write to the opener's variable, done before the dialog closes so that the opener
  // finds the result when it continues.
  dNomOut_ = dNom_;
  QDialogBase::accept();
}

void QDialogEditParam::reject() {
  releaseMouse();
  QDialog::reject();
}

bool QDialogEditParam::eventFilter(QObject* watched, QEvent* event) {
  const bool inValueBox = watched == ui->cbNumber || watched == ui->cbNumber->lineEdit();
  if (inValueBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Covers the main and the keypad key. Returning true keeps the key from also reaching the
    // combo box or a default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OnSetParam(ui->cbNumber->currentText());
      accept();
      return true;
    }
  }
  return QDialogBase::eventFilter(watched, event);
}

void QDialogEditParam::mousePressEvent(QMouseEvent* event) {
  // During the grab, clicks outside the window arrive here too. The global position is mapped to
  // the dialog's own coordinates, and a click outside counts as Cancel.
  if (!rect().contains(mapFromGlobal(event->globalPosition().toPoint()))) {
    releaseMouse();
    reject();
    return;
  }
  QDialogBase::mousePressEvent(event);
}

// The grab must end once the pointer is back, otherwise the dialog would receive the clicks meant
// for its buttons.
void QDialogEditParam::enterEvent(QEnterEvent* event) {
  releaseMouse();
  QDialogBase::enterEvent(event);
}

void QDialogEditParam::leaveEvent(QEvent* event) {
  grabMouse();
  QDialogBase::leaveEvent(event);
}

void QDialogEditParam::paintEvent(QPaintEvent* event) {
  QDialogBase::paintEvent(event);
  QPainter painter(this);
  // The pen is centred on the window's edge, so about half of its four pixels is clipped. Painting
  // after the base class keeps the border on top.
  painter.setPen(QPen(Qt::blue, 4));
  painter.drawRect(rect());
}
