#pragma once
// Settings page 37: the options of the length-and-mass command, bits 11-19 of lParCom3: keeping
// its parameters, how it starts, what identical and simplified designations take from the one
// with their number, typed totals and the errors its analysis leaves out.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam37;
}

class QDialogParam37 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam37(QWidget* parent);
  ~QDialogParam37() override;

  bool GetParamDialog() override;

 public slots:
  void OnShoWDialog();
  void OnResetParam37();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam37* ui;
};
