#pragma once
// Settings page 9: how the construction-element command starts and behaves: keeping its
// parameters, the picture grid of the joint-type picker, the parameter dialog, the background
// colour of the input area, the bevel choice, the base point and the new view with its scale menu.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam9;
}

class QDialogParam9 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam9(QWidget* parent);
  ~QDialogParam9() override;

  bool GetParamDialog() override;

 public slots:
  void OnCheckedSave();
  void OnCheckedView();
  void OnSetColor();
  void OnResetParam9();

 private:
  void InitParamDialog();
  void SetParamDialog();

  COLORREF_QT color_ = 0xFFFFFF;
  Ui::QDialogParam9* ui;
};
