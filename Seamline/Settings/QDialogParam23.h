#pragma once
// Settings page 23: how the sizes of a double-sided weld joint are written in the designation
// and in the weld-seam table, and the character that separates them.
#include "QDialogBaseParam.h"

class QButtonGroup;

namespace Ui {
class QDialogParam23;
}

class QDialogParam23 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam23(QWidget* parent);
  ~QDialogParam23() override;

  bool GetParamDialog() override;

 public slots:
  void OnEnableParamRazdel();

 private:
  void InitParamDialog();
  void SetParamDialog();

  QButtonGroup* designation_;
  QButtonGroup* table_;
  Ui::QDialogParam23* ui;
};
