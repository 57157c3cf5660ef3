#include "QComboBoxSL.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "CSeamline.h"
#include "QDoubleValidatorSL.h"
#include "QKatetISOValidatorSL.h"
#include "QKatetValidatorSL.h"
#include "SLHelpers.h"
#include "SLNumberText.h"

namespace {

constexpr int32_t kRangeWarnings = 0x04000000;  // lParCom1 bit 26
constexpr double kTolerance = 1e-5;
constexpr int kGridRows = 10;

// The number a size text stands for: after a '/' the part after it, else the whole text.
double SizeValueOf(const QString& text) {
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  return DecimalOfText(slash < 0 ? text : text.mid(slash + 1));
}

std::wstring Wide(const QString& text) { return text.toStdWString(); }
QString Q(const std::wstring& text) { return QString::fromStdWString(text); }

}  // namespace

QComboBoxSL::QComboBoxSL(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  bMessage_ = g_CSeamline && g_CSeamline->IsParCom1(kRangeWarnings);
}

QComboBoxSL::~QComboBoxSL() {
  if (lineEdit()) lineEdit()->setValidator(nullptr);
  delete pdValidator_;
  delete piValidator_;
  delete pkValidator_;
  delete pkISOValidator_;
}

// ----------------------------------------------------------------------------- range modes

void QComboBoxSL::PrepareRangeMode(int iLimit) {
  if (!lineEdit()) setEditable(true);
  lineEdit()->setMaxLength(iLimit);
  if (bSetFiltr_) {
    lineEdit()->installEventFilter(this);
    bSetFiltr_ = false;
  }
}

bool QComboBoxSL::IsRangeSet() const { return pdValidator_ || piValidator_ || pkValidator_ || pkISOValidator_; }

void QComboBoxSL::SetRangeDouble(double dMin, double dMax, bool bStrNull, int iLimit, int iDoubleCount) {
  PrepareRangeMode(iLimit);
  bDouble_ = true;
  bKatet_ = bKatetZnak_ = false;
  dMin_ = dMin;
  dMax_ = dMax;
  bStrNull_ = bStrNull;
  iDoubleCount_ = iDoubleCount;
  if (!pdValidator_) pdValidator_ = new QDoubleValidatorSL(nullptr);
  pdValidator_->setNotation(QDoubleValidator::StandardNotation);
  pdValidator_->setRange(dMin, dMax, iDoubleCount);
  if (bStrNull) pdValidator_->SetStrNull();
  lineEdit()->setValidator(pdValidator_);
}

void QComboBoxSL::SetRangeInt(int iMin, int iMax, int iLimit, bool bStrNull) {
  PrepareRangeMode(iLimit);
  bDouble_ = bKatet_ = bKatetZnak_ = false;
  iMin_ = iMin;
  iMax_ = iMax;
  bStrNull_ = bStrNull;
  if (!piValidator_) piValidator_ = new QIntValidator(nullptr);
  piValidator_->setLocale(QLocale::c());
  piValidator_->setRange(iMin, iMax);
  lineEdit()->setValidator(piValidator_);
}

void QComboBoxSL::SetRangeKatet(double dMin, double dMax, int iLimit, int iDoubleCount) {
  SetRangeDouble(dMin, dMax, true, iLimit, iDoubleCount);
  bKatet_ = true;
  bKatetZnak_ = false;
  if (!pkValidator_) pkValidator_ = new QKatetValidatorSL(nullptr);
  lineEdit()->setValidator(pkValidator_);
}

void QComboBoxSL::SetRangeKatetISO(double dMin, double dMax, bool bStrNull, bool bDuim, bool bZnak, bool bZnakA,
                                   int iLimit, int iDoubleCount) {
  PrepareRangeMode(iLimit);
  bDouble_ = true;
  bKatet_ = bDuim;
  bKatetZnak_ = bZnak;
  dMin_ = dMin;
  dMax_ = dMax;
  bStrNull_ = bStrNull;
  iDoubleCount_ = iDoubleCount;
  if (!pkISOValidator_) pkISOValidator_ = new QKatetISOValidatorSL(nullptr);
  pkISOValidator_->SetParamRegularValidator(bDuim, bZnak, bZnakA);
  lineEdit()->setValidator(pkISOValidator_);
}

// ----------------------------------------------------------------------------- live checks

void QComboBoxSL::WriteBack(const QString& text) {
  if (bComposing_ || !lineEdit() || lineEdit()->text() == text) return;
  lineEdit()->setText(text);
}

QString QComboBoxSL::Bound(double value) const { return BoundText(value, iDoubleCount_); }

QString QComboBoxSL::EditText() const { return lineEdit() ? lineEdit()->text() : currentText(); }

void QComboBoxSL::ValidateDouble(QString& text) {
  if (!IsRangeSet() || text.isEmpty()) return;
  CheckDecimalWhileTyping(text, dMin_, dMax_, iDoubleCount_);
  if (!bKatet_) WriteBack(text);  // in leg mode the caller writes the whole text
}

void QComboBoxSL::ValidateInt(QString& text) {
  if (!piValidator_ || text.isEmpty()) return;
  CheckIntegerWhileTyping(text, iMin_, iMax_);
  WriteBack(text);
}

void QComboBoxSL::ValidateDoubleKatet(QString& text, QString separator) {
  QString left, right;
  const int position = GetStrLeftRightRazmKatet(text, left, right, separator);
  if (position <= 0) {
    ValidateDouble(text);
  } else {
    const bool composing = bComposing_;
    bComposing_ = true;
    ValidateDouble(left);
    ValidateDouble(right);
    bComposing_ = composing;
    text = GetStrRazmSlashKatet(left, right, separator);
  }
  WriteBack(text);
}

void QComboBoxSL::ValidateDoubleKatetISO(QString& text, QString letter) {
  QString left, right;
  const int position = GetStrLeftRightRazmKatet(text, left, right, letter);
  if (position <= 0) {
    ValidateDoubleKatet(text, QStringLiteral("/"));
  } else {
    const bool composing = bComposing_;
    bComposing_ = true;
    ValidateDoubleKatet(left, QStringLiteral("/"));
    ValidateDoubleKatet(right, QStringLiteral("/"));
    bComposing_ = composing;
    TrimParamNull(left);
    text = left + letter + right;
  }
  WriteBack(text);
}

void QComboBoxSL::ValidateDoubleISO(QString& text, bool bDuim, const QString& letter) {
  if (bDuim) {
    letter.isEmpty() ? ValidateDoubleKatet(text, QStringLiteral("/")) : ValidateDoubleKatetISO(text, letter);
  } else {
    letter.isEmpty() ? ValidateDouble(text) : ValidateDoubleKatet(text, letter);
  }
  WriteBack(text);
}

int QComboBoxSL::GetStrLeftRightRazmKatet(QString& text, QString& left, QString& right, QString separator) {
  const int position = separator.isEmpty() ? -1 : static_cast<int>(text.indexOf(separator));
  if (position <= 0) {
    left = text;
    return position;
  }
  left = text.left(position);
  right = text.mid(position + separator.size());
  return position;
}

QString QComboBoxSL::GetStrRazmSlashKatet(QString& left, QString& right, QString separator) {
  if (separator.isEmpty() && right.isEmpty()) return left;
  QString trimmed = left;
  TrimParamNull(trimmed);
  return trimmed + separator + right;
}

// ----------------------------------------------------------------------------- leaving the field

void QComboBoxSL::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (event->type() == QEvent::FocusOut) ValidateOutFocus();
}

void QComboBoxSL::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Enter) {
    ValidateOutFocus();
    if (IsRangeSet() && !bKatet_ && !bKatetZnak_) {
      if (bDouble_) {
        SetCurrentStrDouble(Wide(EditText()), 2);
      } else {
        SetCurrentStrInt(Wide(EditText()));
      }
    }
  }
  QComboBox::keyPressEvent(event);
}

void QComboBoxSL::ValidateOutFocus() {
  if (!IsRangeSet() || !lineEdit()) return;
  QString text = lineEdit()->text();
  if (text.isEmpty() && bStrNull_) return;
  const bool legMode = bKatet_ || bKatetZnak_;
  if (legMode && !text.isEmpty()) {
    if (text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('a')) || text.endsWith(QLatin1Char('z')))
      text.chop(1);
    WriteBack(text);
    return;
  }
  if (legMode && bKatet_ && !bKatetZnak_) return;
  int message = 0;
  if (bDouble_) {
    TrimParamNull(text);
    message = IsErrorDoubleOutFocus(text);
  } else {
    const bool empty = text.isEmpty();
    const int value = IntegerOfText(text);
    if (value > iMax_) {
      text = QString::number(iMax_);
      message = 32273;
    } else if (value <= iMin_) {
      text = QString::number(iMin_);
      if (value < iMin_ || empty) message = 32272;
    }
  }
  WriteBack(text);
  if (message && bMessage_) LibMessage(message, vtapi::vtMessageWarning, false);
}

int QComboBoxSL::IsErrorDoubleOutFocus(QString& text) {
  const double value = DecimalOfText(text);
  if (value > dMax_) {
    text = Bound(dMax_);
    return 32273;
  }
  if (IsEqualDouble(value, dMin_, kTolerance)) {
    const bool empty = text.isEmpty();
    text = Bound(dMin_);
    return empty ? 32272 : 0;
  }
  if (value < dMin_) {
    text = Bound(dMin_);
    return 32272;
  }
  text = WithCommas(text);
  return 0;
}

// ----------------------------------------------------------------------------- value access

// The item whose text is the value (letter case ignored); in lists whose entries carry a comment
// after three blanks, the first entry that begins with it. Otherwise the value is inserted.
void QComboBoxSL::SelectOrInsert(const QString& text) {
  int found = -1;
  for (int i = 0; i < count() && found < 0; ++i) {
    const QString item = itemText(i);
    const bool commented = item.contains(QStringLiteral("   "));
    if (item.compare(text, Qt::CaseInsensitive) == 0 || (commented && item.startsWith(text, Qt::CaseInsensitive)))
      found = i;
  }
  if (found < 0 && !text.isEmpty()) {
    found = count() == 0 ? 0 : 1;
    insertItem(found, text);
  }
  setCurrentIndex(found < 0 ? 0 : found);
}

void QComboBoxSL::SetCurrentDouble(double value, int iFormanDouble) {
  if (IsEqualDouble(value, 0.0, kTolerance)) {
    setCurrentIndex(0);
    return;
  }
  QString text = WithCommas(FixedText(value, iFormanDouble));
  TrimParamNull(text);
  SelectOrInsert(text);
}

void QComboBoxSL::SetCurrentStrDouble(const std::wstring& text, int iFormanDouble) {
  if (text.empty()) {
    setCurrentIndex(0);
    return;
  }
  SetCurrentDouble(DecimalOfText(Q(text)), iFormanDouble);
}

double QComboBoxSL::GetCurrentDouble() { return DecimalOfText(EditText()); }

std::wstring QComboBoxSL::GetCurrentStrDouble(bool bGetZnNull) {
  const QString text = WithCommas(EditText());
  if (SizeValueOf(text) <= 0 && !bGetZnNull) return {};
  return Wide(text);
}

void QComboBoxSL::SetCurrentInt(int value) { SetCurrentStrInt(std::to_wstring(value)); }

void QComboBoxSL::SetCurrentStrInt(const std::wstring& text) {
  if (text.empty()) {
    setCurrentIndex(0);
    return;
  }
  SelectOrInsert(Q(text));
}

int QComboBoxSL::GetCurrentInt() { return IntegerOfText(EditText()); }

std::wstring QComboBoxSL::GetCurrentStrInt() { return Wide(EditText()); }

bool QComboBoxSL::IsErrorDouble(double& value, int idMessage, double dMin, double dMax) {
  const double current = GetCurrentDouble();
  if (current >= dMin && current <= dMax) {
    value = current;
    return false;
  }
  LibMessage(CSeamline::GetQStrZn(idMessage, dMin, dMax), vtapi::vtMessageWarning, false);
  SetCurrentDouble(value, 2);
  return true;
}

bool QComboBoxSL::IsErrorStrDouble(std::wstring& text, int idMessage, double dMin, double dMax) {
  const std::wstring current = GetCurrentStrDouble(false);
  const double value = SizeValueOf(Q(current));
  if (current.empty() || (value >= dMin && value <= dMax)) {
    text = current;
    return false;
  }
  LibMessage(CSeamline::GetQStrZn(idMessage, dMin, dMax), vtapi::vtMessageWarning, false);
  SetCurrentStrDouble(text, 2);
  return true;
}

// ----------------------------------------------------------------------------- values grid

bool QComboBoxSL::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick && isEnabled()) {
    ShowValuesGrid();
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

void QComboBoxSL::ShowValuesGrid() {
  QMenu menu(this);
  menu.setWindowFlag(Qt::NoDropShadowWindowHint);
  auto* panel = new QWidget(&menu);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(2);
  const QSize buttonSize(60, fontMetrics().height() + 6);
  for (int i = 0; i < count(); ++i) {
    auto* button = new QToolButton(panel);
    button->setText(itemText(i));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setFixedSize(buttonSize);
    button->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(button, i % kGridRows, i / kGridRows);
    connect(button, &QToolButton::clicked, &menu, [this, &menu, text = itemText(i)] {
      setCurrentText(text);
      menu.close();
    });
  }
  auto* action = new QWidgetAction(&menu);
  action->setDefaultWidget(panel);
  menu.addAction(action);
  menu.exec(mapToGlobal(QPoint(0, height() - 1)));
}
