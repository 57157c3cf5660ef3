#pragma once
// Settings page 11: the template wizards of a welding standard's joint types. A wizard button
// ends the settings with OK and leaves its request (standard, comment, kind) in the dialog; the
// settings command runs the wizard and opens the settings again on this page.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam11;
}

class QDialogParam11 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam11(QWidget* parent);
  ~QDialogParam11() override;

  bool GetParamDialog() override;

 public slots:
  void OnMasterGraf();
  void OnMasterOpisParam();
  void OnMasterParam();
  void OnMasterAnaliz();

 private:
  void InitParamDialog();
  void SetParamDialog();
  void RequestWizard(int kind);

  int iTypeHablon_ = -1;
  Ui::QDialogParam11* ui;
};
