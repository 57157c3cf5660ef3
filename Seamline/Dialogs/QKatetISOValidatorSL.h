#pragma once
// Validator of an ISO leg size: a number or an inch pair a/b, optionally a prefix letter and a
// second one ("a" or "z").
#include <QRegularExpressionValidator>

class QKatetISOValidatorSL : public QRegularExpressionValidator {
  Q_OBJECT

 public:
  explicit QKatetISOValidatorSL(QObject* parent);
  State validate(QString& text, int& pos) const override;
  void SetParamRegularValidator(bool bDuim, bool bZnak, bool bZnakA);

 private:
  QString qStrDouble_;
  QString qStrDoubleDuim_;
};
