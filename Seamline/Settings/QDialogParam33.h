#pragma once
// Settings page 33: how the seam-image command draws the symbols of weld spots: the sign height H and the line style.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam33;
}

class QDialogParam33 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam33(QWidget* parent);
  ~QDialogParam33() override;

  bool GetParamDialog() override;

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam33* ui;
};
