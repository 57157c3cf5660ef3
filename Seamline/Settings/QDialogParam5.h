#pragma once
// Settings page 5: where the texts of ISO designations stand: their offsets from the shelf, the
// signs and the footnote, and the font of the values written inside signs.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam5;
}

class QDialogParam5 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam5(QWidget* parent);
  ~QDialogParam5() override;

  bool GetParamDialog() override;

 public slots:
  void OnSettingFont();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam5* ui;
};
