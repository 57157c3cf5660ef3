#include "QDoubleValidatorSL.h"

#include "SLNumberText.h"

QDoubleValidatorSL::QDoubleValidatorSL(QObject* parent)
    : QDoubleValidator(parent), decimalPoints_{QStringLiteral("."), QStringLiteral(",")} {
  // The C locale: a point as decimal point and no group separators, whatever the user's locale.
  setLocale(QLocale::c());
}

QValidator::State QDoubleValidatorSL::validate(QString& text, int& pos) const {
  if (text.isEmpty() && bStrNull_) return Acceptable;
  QString copy = text;
  const QString point = locale().decimalPoint();
  for (const QString& decimalPoint : decimalPoints_) copy.replace(decimalPoint, point);
  return QDoubleValidator::validate(copy, pos);
}

void QDoubleValidatorSL::fixup(QString& text) const {
  const bool comma = text.contains(QLatin1Char(','));
  QString copy = text.trimmed();
  copy.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = copy.toDouble(&ok);
  if (!ok) return;
  QString fixed = FixedText(value, decimals());
  if (comma) fixed.replace(QLatin1Char('.'), QLatin1Char(','));
  text = fixed;
}
