#pragma once
// Settings page 41: the sewn-joint command keeps its parameters on exit, with the switch that writes the sizes above the shelf.
#include "QDialogBaseParam.h"
#include "SettingsOtherJointPages.h"

namespace Ui {
class QDialogParam41;
}

class QDialogParam41 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam41(QWidget* parent);
  ~QDialogParam41() override;

  bool GetParamDialog() override;

 public slots:
  void OnResetParam41();

 private:
  void InitParamDialog();
  void SetParamDialog();
  settings_pages::KeepOnExitBoxes Boxes() const;

  Ui::QDialogParam41* ui;
};
