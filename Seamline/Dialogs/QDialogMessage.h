#pragma once
// Modeless notice window of a long operation: shown while the work goes on, updated as it goes
// and deleted by its owner; the user can neither close nor dismiss it.
#include "QDialogBase.h"

namespace Ui {
class QDialogMessage;
}

class QDialogMessage : public QDialogBase {
  Q_OBJECT

 public:
  QDialogMessage(QWidget* parent, const wchar_t* pwsText, const wchar_t* pwsCaption);
  ~QDialogMessage() override;
  void SetTextMessage(const wchar_t* pwsText, const wchar_t* pwsCaption);

 public slots:
  void accept() override {}
  void reject() override {}

 private:
  Ui::QDialogMessage* ui;
};
