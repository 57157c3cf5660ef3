#pragma once
// Settings page 39: the options of the soldered-joint command (keeping its parameters and
// texts, the weld-style designation, sizes above the shelf with a dash) and the roughness
// settings every other-joint command uses.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam39;
}

class QDialogParam39 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam39(QWidget* parent);
  ~QDialogParam39() override;

  bool GetParamDialog() override;

 public slots:
  void OnChecked4();
  void OnChecked5();
  void OnCangedBox(QString text);
  void OnResetParam39();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam39* ui;
};
