#pragma once
// Settings page 15: which findings the check of GOST designations counts as errors; one flag bit
// per box. The intelligent mode needs the check of identical designations with different numbers.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam15;
}

class QDialogParam15 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam15(QWidget* parent);
  ~QDialogParam15() override;

  bool GetParamDialog() override;

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam15* ui;
};
