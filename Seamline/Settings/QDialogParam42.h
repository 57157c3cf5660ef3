#pragma once
// Settings page 42: the bracket-joint command keeps its parameters on exit, with the switch that writes the sizes above the shelf.
#include "QDialogBaseParam.h"
#include "SettingsOtherJointPages.h"

namespace Ui {
class QDialogParam42;
}

class QDialogParam42 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam42(QWidget* parent);
  ~QDialogParam42() override;

  bool GetParamDialog() override;

 public slots:
  void OnResetParam42();

 private:
  void InitParamDialog();
  void SetParamDialog();
  settings_pages::KeepOnExitBoxes Boxes() const;

  Ui::QDialogParam42* ui;
};
