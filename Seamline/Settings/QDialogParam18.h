#pragma once
// Settings page 18: the command that creates welded joints in a 3D model: keeping its parameters,
// the parameters dialog on start, the search of the joint size among the model's designations,
// the default size, the total count of joints and the conversion of 3D designations to 2D.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam18;
}

class QDialogParam18 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam18(QWidget* parent);
  ~QDialogParam18() override;

  void EnableFSSetting() override;
  bool GetParamDialog() override;

 public slots:
  void OnDialogCommand();
  void OnEnableSize();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam18* ui;
};
