#pragma once
// Settings page 24, the first step of the first-start setup: how the settings are made (from a
// profile, in detail, or the defaults) and whether the set of standards is set up.
#include "QDialogBaseParam.h"

class QButtonGroup;
namespace Ui {
class QDialogParam24;
}

class QDialogParam24 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam24(QWidget* parent);
  ~QDialogParam24() override;

  bool GetParamDialog() override;

 public slots:
  void OnVisibleParamISO();

 private:
  void InitParamDialog();
  void SetParamDialog();

  QButtonGroup* buttonGroup;
  Ui::QDialogParam24* ui;
};
