#pragma once
// Settings page 32: how the seam-image command draws the symbols of electric rivets: the sign height H, the diameter D and the line style.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam32;
}

class QDialogParam32 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam32(QWidget* parent);
  ~QDialogParam32() override;

  bool GetParamDialog() override;

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam32* ui;
};
