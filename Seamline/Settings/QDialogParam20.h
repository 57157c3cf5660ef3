#pragma once
// Settings page 20: the interface of the construction-element command: the parts of its panel
// that are hidden, how an element is named in the drawing tree, and how the columns of the
// joint picker's variables table are sized.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam20;
}

class QDialogParam20 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam20(QWidget* parent);
  ~QDialogParam20() override;

  bool GetParamDialog() override;

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam20* ui;
};
