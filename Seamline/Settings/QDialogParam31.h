#pragma once
// Settings page 31: how the seam-image command draws the symbols of contact welds: the sign height H, the diameter D, the fill colour and the line style.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam31;
}

class QDialogParam31 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam31(QWidget* parent);
  ~QDialogParam31() override;

  bool GetParamDialog() override;

 public slots:
  void OnSetColor();

 private:
  void InitParamDialog();
  void SetParamDialog();

  COLORREF_QT color_ = 0;
  Ui::QDialogParam31* ui;
};
