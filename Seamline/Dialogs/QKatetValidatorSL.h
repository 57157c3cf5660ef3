#pragma once
// Validator of a GOST leg size: a or a/b, each up to three digits and two decimals.
#include <QRegularExpressionValidator>

// One number of a size text: up to three digits, a decimal point or comma, up to two decimals.
inline const char* const kKatetNumberExpression = "[0-9]{1,3}[.,]{0,1}[0-9]{0,2}";

class QKatetValidatorSL : public QRegularExpressionValidator {
  Q_OBJECT

 public:
  explicit QKatetValidatorSL(QObject* parent);
  State validate(QString& text, int& pos) const override;
};
