#include "QKatetValidatorSL.h"

QKatetValidatorSL::QKatetValidatorSL(QObject* parent) : QRegularExpressionValidator(parent) {
  const QString number = QLatin1String(kKatetNumberExpression);
  setRegularExpression(QRegularExpression(number + QStringLiteral("(/") + number + QStringLiteral("){0,1}")));
}

QValidator::State QKatetValidatorSL::validate(QString& text, int& pos) const {
  if (text.isEmpty()) return Acceptable;
  return QRegularExpressionValidator::validate(text, pos);
}
