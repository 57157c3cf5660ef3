#pragma once
// Settings page 3: how the weld designation command starts and behaves: keeping its parameters
// and texts, the designation kind and standard it starts with, the roughness sign, the cursor
// information, the last designations, the shelf orientation, and the template library editor.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam3;
}

class QDialogParam3 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam3(QWidget* parent);
  ~QDialogParam3() override;

  void EnableFSSetting() override;
  bool GetParamDialog() override;

 public slots:
  void OnChecked1();
  void OnChecked2();
  void OnCangedBox1(QString text);
  void OnCangedBox3(QString text);
  void OnEditor();
  void OnResetParam3();

 private:
  void InitParamDialog();
  void SetParamDialog();
  void LoadSpisokTip();
  void SetIconSpisokTip(bool bEnable);
  void SelectStandard(const QString& standard);
  bool IsRecordChanged() const;
  bool AskToKeepChanges();

  Ui::QDialogParam3* ui;
};
