#pragma once
// Settings page 12: the working options of the weld-seam table command: keeping its parameters,
// the standard the table follows, the host's table styles, the checks made when a table is
// created or updated and the new view for a table.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam12;
}

class QDialogParam12 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam12(QWidget* parent);
  ~QDialogParam12() override;

  bool GetParamDialog() override;

 public slots:
  void OnClickedCekBox();
  void OnResetParam12();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam12* ui;
};
