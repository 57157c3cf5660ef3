/*
 * Turns field texts into numbers and back, and corrects a field's text in place while it is being
 * typed. Both live checks parse the text, compare it with the range and write a bound back when
 * needed.
 */
#include "SLNumberText.h"

#include "SLHelpers.h"
#include "vtapi/VtNumberText.h"

namespace {

constexpr double kTolerance = 1e-5;

bool IsSeparator(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('.'); }

}  // namespace

double DecimalOfText(QString text) {
  bool ok = false;
  const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

int IntegerOfText(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? value : 0;
}

QString WithCommas(QString text) { return text.replace(QLatin1Char('.'), QLatin1Char(',')); }

QString FixedText(double value, int decimals) {
  return QString::fromStdString(vtapi::FixedDecimalText(value, decimals));
}

QString BoundText(double value, int decimals) { return WithCommas(FixedText(value, decimals)); }

void CheckDecimalWhileTyping(QString& text, double dMin, double dMax, int decimals) {
  if (text.isEmpty()) return;
  if (IsSeparator(text.front())) {
    // With a minimum of 0, ",5" becomes "0,5"; with a minimum of 2 it becomes "5".
    text = dMin < 1 ? QLatin1Char('0') + WithCommas(text) : text.mid(1);
    return;
  }
  // "05" becomes "5", while "0" and "0,5" stay.
  if (text.front() == QLatin1Char('0') && text.size() > 1 && !IsSeparator(text[1])) text.remove(0, 1);
  if (!IsSeparator(text.back())) {
    const double value = DecimalOfText(text);
    const QString maximum = BoundText(dMax, decimals);
    if (value > dMax) {
      text = maximum;
    } else if ((value < dMin || IsEqualDouble(value, dMin, kTolerance)) && text.size() >= maximum.size()) {
      text = BoundText(dMin, decimals);
    }
  }
  text = WithCommas(text);
}

void CheckIntegerWhileTyping(QString& text, int iMin, int iMax) {
  if (text.isEmpty()) return;
  const int value = IntegerOfText(text);
  text = QString::number(value);
  if (value > iMax) {
    text = QString::number(iMax);
  } else if (value <= iMin && text.size() >= QString::number(iMax).size()) {
    text = QString::number(iMin);
  }
}
