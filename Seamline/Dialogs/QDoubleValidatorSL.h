#pragma once
// Decimal validator that takes '.' or ',' as the decimal point whatever the locale, and
// optionally the empty text.
#include <QDoubleValidator>
#include <QStringList>

class QDoubleValidatorSL : public QDoubleValidator {
  Q_OBJECT

 public:
  explicit QDoubleValidatorSL(QObject* parent);
  State validate(QString& text, int& pos) const override;
  // A number with more decimals than allowed is rounded to them, its decimal point kept; the
  // C locale would read a "," as a group separator and make 1,500000 a million.
  void fixup(QString& text) const override;
  void SetStrNull() { bStrNull_ = true; }

 private:
  QStringList decimalPoints_;
  bool bStrNull_ = false;
};
