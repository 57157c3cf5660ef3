#include "QKatetISOValidatorSL.h"

#include "QKatetValidatorSL.h"

QKatetISOValidatorSL::QKatetISOValidatorSL(QObject* parent)
    : QRegularExpressionValidator(parent), qStrDouble_(QLatin1String(kKatetNumberExpression)) {
  qStrDoubleDuim_ = qStrDouble_ + QStringLiteral("(/") + qStrDouble_ + QStringLiteral("){0,1}");
}

void QKatetISOValidatorSL::SetParamRegularValidator(bool bDuim, bool bZnak, bool bZnakA) {
  const QString letter = bZnakA ? QStringLiteral("[a]{1}") : QStringLiteral("[z]{1}");
  const QString number = bDuim ? qStrDoubleDuim_ : qStrDouble_;
  setRegularExpression(QRegularExpression(bZnak ? number + letter + number : number));
}

QValidator::State QKatetISOValidatorSL::validate(QString& text, int& pos) const {
  if (text.isEmpty()) return Acceptable;
  return QRegularExpressionValidator::validate(text, pos);
}
