#include "QIntValidatorSL.h"

QIntValidatorSL::QIntValidatorSL(QObject* parent) : QIntValidator(parent) { setLocale(QLocale::c()); }

QValidator::State QIntValidatorSL::validate(QString& text, int& pos) const {
  if (text.isEmpty() && bStrNull_) return Acceptable;
  return QIntValidator::validate(text, pos);
}
