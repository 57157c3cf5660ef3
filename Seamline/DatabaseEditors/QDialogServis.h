#pragma once
// The service actions on a joint type: take the data of another standard's type (first choice)
// or delete what belongs to the current type (second choice). The dialog only collects the
// choice; the caller carries it out.
#include <QString>

#include "QDialogBase.h"

namespace Ui {
class QDialogServis;
}

class QDialogServis : public QDialogBase {
  Q_OBJECT

 public:
  // command in: above 0 the description mode, else the parameter-table mode; out (after OK):
  // 0 take the chosen type, otherwise 1 plus 2 for the parameter table plus 4 for the templates.
  QDialogServis(QWidget* parent, QString& standard, QString& tip, int& command, bool permission);
  ~QDialogServis() override;

 public slots:
  void accept() override;
  void OnRadio();
  void OnChangeStandart();
  void OnDetail();

 private:
  void InitDialog();
  void LoadTip(bool bUpdate);
  void SelectStandard();
  void EnableControlServis();

  QString& qStandart_;
  QString& qTip_;
  int& iCommand_;
  bool bOpisPer_;
  bool bDel_;
  Ui::QDialogServis* ui;
};
