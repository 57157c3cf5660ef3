#pragma once
// Settings page 13: the construction element's default part lengths, the separation of elements
// with zero gap, how construction elements go into a model sketch, how the deposited metal's
// section area is found, and the way to the mass-per-metre tables.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam13;
}

class QDialogParam13 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam13(QWidget* parent);
  ~QDialogParam13() override;

  bool GetParamDialog() override;

 public slots:
  void OnClicked1();
  void OnClicked3();
  void OnClicked5();
  void OnClicked7();
  void OnEdit();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam13* ui;
};
