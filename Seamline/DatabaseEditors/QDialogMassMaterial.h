#pragma once
// The mass per metre of deposited metal: the standard, joint type, welding method and part
// thickness are chosen and the tabulated mass is given back (choice mode), or, from the settings,
// the table of a type and method is made ready for editing (editing mode).
#include <QString>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBase.h"

class CWeldSymbols;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class QDialogMassMaterial;
}

class QDialogMassMaterial : public QDialogBase {
  Q_OBJECT

 public:
  QDialogMassMaterial(QWidget* parent, CWeldSymbols* pCWeld, double& dMassa, bool bStandart);
  ~QDialogMassMaterial() override;

  // Null arguments keep their presets; called once before exec.
  void InitStandartTipSposob(const wchar_t* pwsStandart, const wchar_t* pwsTip, const wchar_t* pwsSposob,
                             const wchar_t* pwsS);

 public slots:
  void accept() override;
  void OnUpdateParamStandart(QString qStr);
  void OnUpdateListTipSposob();
  void OnEnableSposob();
  void OnLoadSposob(QListWidgetItem* item);
  void OnLoadMassa();
  void OnSelectThickness(int row);

 private:
  void InitDialog();
  void InitFiltrTypeTip();
  void LoadTip();
  void LoadSposob(QString qStr);
  static QString GetStrRTip(int idRTip);
  static void AddListRow(QListWidget* listWidget, QString qStr);
  bool ChoiceMode() const;
  bool DesignationPresets() const;
  QString StandardDesignation() const;
  QString TableName(bool withEmptyMethod) const;
  void EnableOk();
  void PrepareTable();

  stDBStandart stStandart_{};
  CWeldSymbols* pCWeld_;
  const bool bStandart_;
  QString qThickness_;
  double& dMassa_;
  int iFiltrTip_ = 0;
  std::vector<stBDMassPM> param_;
  bool bErrorMessageBD_ = false;
  QString qStandart_, qTip_, qSposob_, qS_;
  Ui::QDialogMassMaterial* ui;
};
