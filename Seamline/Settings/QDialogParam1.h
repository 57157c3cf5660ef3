#pragma once
// Settings page 1: pop-up hints, message windows, the cursor on new dialogs and the messages
// while numbers are typed; only flag bits of the settings record.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam1;
}

class QDialogParam1 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam1(QWidget* parent);
  ~QDialogParam1() override;

  bool GetParamDialog() override;

 public slots:
  void OnHints();
  void OnHeading();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam1* ui;
};
