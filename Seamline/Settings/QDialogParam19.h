#pragma once
// Settings page 19: what the weld designation command shows in its panel and dialogs (the order
// of count and number, hidden previews and fields) and how a weld joint is named in the document
// tree; every control is a bit of the command's interface word lInterfaseParCom[0].
#include "QDialogBaseParam.h"

class QButtonGroup;

namespace Ui {
class QDialogParam19;
}

class QDialogParam19 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam19(QWidget* parent);
  ~QDialogParam19() override;

  bool GetParamDialog() override;

 public slots:
  void OnClickedRadio();

 private:
  void InitParamDialog();
  void SetParamDialog();

  QButtonGroup* names_;
  Ui::QDialogParam19* ui;
};
