#pragma once
// Settings page 21: the interface of the weld-seam table command, its word lInterfaseParCom[2]:
// the header preview hidden in its panel and how the view of a new table is named.
#include "QDialogBaseParam.h"

class QButtonGroup;

namespace Ui {
class QDialogParam21;
}

class QDialogParam21 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam21(QWidget* parent);
  ~QDialogParam21() override;

  bool GetParamDialog() override;

 private:
  void InitParamDialog();
  void SetParamDialog();

  QButtonGroup* names_;
  Ui::QDialogParam21* ui;
};
