#pragma once
// Settings page 4: options of GOST designations beside the host's leader parameters: arrows,
// the side from the contour line, the link to construction-element sizes, the colour of hidden
// numbers, how the number of joints is shown and the spaces inside the text.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam4;
}

class QDialogParam4 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam4(QWidget* parent);
  ~QDialogParam4() override;

  bool GetParamDialog() override;

 public slots:
  void OnSettingParam();
  void OnSetColor();
  void OnSelectList();
  void OnEnableColor();

 private:
  void InitParamDialog();
  void SetParamDialog();

  COLORREF_QT color_ = 0;
  bool bInit_ = false;
  Ui::QDialogParam4* ui;
};
