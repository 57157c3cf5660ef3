#pragma once
// Settings page 40: the glued-joint command keeps its parameters on exit.
#include "QDialogBaseParam.h"
#include "SettingsOtherJointPages.h"

namespace Ui {
class QDialogParam40;
}

class QDialogParam40 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam40(QWidget* parent);
  ~QDialogParam40() override;

  bool GetParamDialog() override;

 public slots:
  void OnResetParam40();

 private:
  void InitParamDialog();
  void SetParamDialog();
  settings_pages::KeepOnExitBoxes Boxes() const;

  Ui::QDialogParam40* ui;
};
