#pragma once
// Modal question with two command-link buttons: the first accepts, the second rejects.
#include <QIcon>

#include "QDialogBase.h"

namespace Ui {
class QDialogQuestion;
}

class QDialogQuestion : public QDialogBase {
  Q_OBJECT

 public:
  explicit QDialogQuestion(QWidget* parent);
  ~QDialogQuestion() override;
  void SetTextDialogAndButton(int iIDStr, int iIDStrComm, int iTypeButton, QIcon* pIcon);
  void SetTextDialogAndButton(const wchar_t* pwsStr, const wchar_t* pwsStrComm, int iTypeButton, QIcon* pIcon);

 private:
  void SetTexts(const QString* text, const QString* comment, int iTypeButton, QIcon* pIcon);
  Ui::QDialogQuestion* ui;
};
