#pragma once
// Settings page 25, the last step of the first-start setup: what was chosen, a warning when the
// folder of service files cannot be written, and the offer to keep a detailed setup as the
// default profile.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam25;
}

class QDialogParam25 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam25(QWidget* parent);
  ~QDialogParam25() override;

  bool GetParamDialog() override;

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam25* ui;
};
