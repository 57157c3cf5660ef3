#pragma once
// Settings page 26: switches of the designation dialogs and texts: several welding methods, the
// width of the texts, lengths without a width or leg, the inspection category and two fields of
// the identical-designation dialog; all bits of lParCom2.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam26;
}

class QDialogParam26 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam26(QWidget* parent);
  ~QDialogParam26() override;

  bool GetParamDialog() override;

 public slots:
  void OnLength();
  void OnCategory();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam26* ui;
};
