#pragma once
// Integer validator that optionally accepts the empty text.
#include <QIntValidator>

class QIntValidatorSL : public QIntValidator {
  Q_OBJECT

 public:
  explicit QIntValidatorSL(QObject* parent);
  State validate(QString& text, int& pos) const override;
  void SetStrNull() { bStrNull_ = true; }

 private:
  bool bStrNull_ = false;
};
