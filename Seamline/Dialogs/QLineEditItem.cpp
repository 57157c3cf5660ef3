#include "QLineEditItem.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <cmath>

#include "QDoubleValidatorSL.h"
#include "QIntValidatorSL.h"
#include "QMenuItem.h"
#include "SLHelpers.h"
#include "SLNumberText.h"

namespace {

constexpr double kEqualTolerance = 1e-5;

bool IsDoubleKind(slTypeValueTablBase kind) { return kind == slTypeValueDouble || kind == slTypeValueTextDouble; }
bool IsIntKind(slTypeValueTablBase kind) { return kind == slTypeValueInt || kind == slTypeValueTextInt; }

}  // namespace

QLineEditItem::QLineEditItem(QWidget* parent, slMenuEditItem typeMenu, QDialogBase* pDialog)
    : QLineEdit(parent), typeMenu_(typeMenu), pDialog_(pDialog) {
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
  installEventFilter(this);
  connect(this, &QLineEdit::textChanged, this, &QLineEditItem::OnTextChanged);
}

bool QLineEditItem::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && event->type() == QEvent::HoverEnter && cursor().shape() != Qt::IBeamCursor)
    setCursor(Qt::IBeamCursor);
  if (watched == this && event->type() == QEvent::HoverLeave && cursor().shape() != Qt::ArrowCursor)
    setCursor(Qt::ArrowCursor);
  return QLineEdit::eventFilter(watched, event);
}

void QLineEditItem::WriteBack(const QString& text) {
  if (this->text() != text) setText(text);
}

void QLineEditItem::OnTextChanged(const QString& text) {
  QString copy = text;
  if (IsDoubleKind(typeValue_)) {
    ValidateDouble(copy);
  } else if (IsIntKind(typeValue_)) {
    ValidateInt(copy);
  }
}

void QLineEditItem::ValidateDouble(QString& text) {
  if (!pdValidator_ || text.isEmpty()) return;
  CheckDecimalWhileTyping(text, dMin_, dMax_, iDoubleCount_);
  WriteBack(text);
}

void QLineEditItem::ValidateInt(QString& text) {
  if (!piValidator_ || text.isEmpty()) return;
  CheckIntegerWhileTyping(text, iMin_, iMax_);
  WriteBack(text);
}

void QLineEditItem::ValidateOutFocus() {
  if ((!pdValidator_ && !piValidator_) || text().isEmpty()) return;
  QString value = text();
  if (IsDoubleKind(typeValue_)) {
    const double number = DecimalOfText(value);
    if (number > dMax_) {
      value = FixedText(dMax_, iDoubleCount_);
    } else if (number < dMin_ || IsEqualDouble(number, dMin_, kEqualTolerance)) {
      value = FixedText(dMin_, iDoubleCount_);
    }
    WriteBack(WithCommas(value));
  } else if (IsIntKind(typeValue_)) {
    const int number = IntegerOfText(value);
    if (number > iMax_) {
      value = QString::number(iMax_);
    } else if (number <= iMin_) {
      value = QString::number(iMin_);
    }
    WriteBack(value);
  }
}

void QLineEditItem::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Enter) ValidateOutFocus();
  QLineEdit::keyPressEvent(event);
}

void QLineEditItem::focusOutEvent(QFocusEvent* event) {
  ValidateOutFocus();
  QLineEdit::focusOutEvent(event);
}

void QLineEditItem::contextMenuEvent(QContextMenuEvent* event) {
  QMenuItem menu(this, nullptr, typeMenu_, pDialog_);
  menu.exec(event->globalPos());
}

void QLineEditItem::SetRangeInt(int iMin, int iMax) {
  iMin_ = iMin;
  iMax_ = iMax;
  InitSizeTextInt();
  delete piValidator_;
  piValidator_ = new QIntValidatorSL(this);
  piValidator_->SetStrNull();
  piValidator_->setRange(iMin, iMax);
  setValidator(piValidator_);
}

void QLineEditItem::InitSizeTextInt() {
  if (iMax_ != 0) {
    setMaxLength(static_cast<int>(QString::number(iMax_).size()));
  } else {
    iMin_ = 0;
    iMax_ = static_cast<int>(std::pow(10.0, std::min(maxLength(), 9))) - 1;
  }
  typeValue_ = slTypeValueInt;
}

void QLineEditItem::SetRangeDouble(double dMin, double dMax, int iDoubleCount) {
  dMin_ = dMin;
  dMax_ = dMax;
  iDoubleCount_ = iDoubleCount;
  InitSizeTextDouble();
  delete pdValidator_;
  pdValidator_ = new QDoubleValidatorSL(this);
  pdValidator_->setNotation(QDoubleValidator::StandardNotation);
  pdValidator_->setRange(dMin, dMax, iDoubleCount);
  pdValidator_->SetStrNull();
  setValidator(pdValidator_);
}

void QLineEditItem::InitSizeTextDouble() {
  dMin_ = std::max(dMin_, 0.0);
  dMax_ = std::max(dMax_, 0.0);
  if (IsEqualDouble(dMax_, 0.0, kEqualTolerance)) {
    dMin_ = 0;
    dMax_ = std::pow(10.0, std::min(maxLength(), 15)) - 1;
    return;
  }
  setMaxLength(static_cast<int>(QString::number(dMax_, 'f', 6).size()));
  typeValue_ = slTypeValueDouble;
}
