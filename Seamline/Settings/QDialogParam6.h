#pragma once
// Settings page 6: the sizes of ISO designations: the simple designation with its sign, the
// identification line and the site-weld sign.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam6;
}

class QDialogParam6 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam6(QWidget* parent);
  ~QDialogParam6() override;

  bool GetParamDialog() override;

 public slots:
  void OnClickedCheck();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam6* ui;
};
