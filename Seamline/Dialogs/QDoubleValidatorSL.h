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
  void SetStrNull() { bStrNull_ = true; }

 private:
  QStringList decimalPoints_;
  bool bStrNull_ = false;
};
