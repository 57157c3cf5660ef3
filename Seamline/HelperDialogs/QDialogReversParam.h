#pragma once
// The second part is the thicker one by less than the bevel value: the seam parameters are
// changed automatically (accepted), by hand (rejected) or left as they are (rejected, *bExit).
#include "QDialogBase.h"

namespace Ui {
class QDialogReversParam;
}

class QDialogReversParam : public QDialogBase {
  Q_OBJECT

 public:
  QDialogReversParam(QWidget* parent, bool bAutoReversParam, bool* bExit);
  ~QDialogReversParam() override;

 private:
  bool* bExit_;
  Ui::QDialogReversParam* ui;
};
