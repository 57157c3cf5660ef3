#pragma once
// Editor of one variable's values in a row of a joint type's parameter table: one field per
// value of the cell's variable, offering every value its column holds; on OK the values go into
// the table editor's rows and cells, for the row or for every row from it to the last.
#include <QString>

#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBase.h"

class QComboBox;
class QDialogParTypeSvHov;
class QContextMenuEvent;

namespace Ui {
class QDialogParamPer;
}

class QDialogParamPer : public QDialogBase {
  Q_OBJECT

 public:
  QDialogParamPer(QDialogParTypeSvHov* parent, int row, int column);
  ~QDialogParamPer() override;

  // The combo box of value i (0 to 3), null outside; whether check box i is checked.
  QComboBox* GetArrDataParam(int i) const;
  bool IsCheckParam(int i) const;

 public slots:
  void accept() override;
  void OnValidateDouble1(const QString& text);
  void OnValidateDouble2(const QString& text);
  void OnValidateDouble3(const QString& text);
  void OnValidateDouble4(const QString& text);
  void OnUpdateSkosCB();
  void OnBnClickedRadioNext();
  void OnBnClickedRadioTo();
  void OnBnClickedCheck();
  void OnRightClickPar1(const QPoint& pos);
  void OnRightClickPar2(const QPoint& pos);
  void OnRightClickPar3(const QPoint& pos);
  void OnRightClickPar4(const QPoint& pos);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void InitDialog();
  void InitDialodParamPer();
  void PlaceUnderCell();
  void SetFields(int count, const int (&labels)[4], int shownChecks);
  void LoadParamCB(std::vector<stDataColumn>& arrData, int nColumn, int iSelColumn, int type);
  void LoadDopDetCB(std::vector<stDataColumn>& arrData);
  void LoadSkosCB(std::vector<stDataColumn>& arrData);
  void LoadSposobCB(std::vector<stDataColumn>& arrData);
  void LoadMaterialCB(std::vector<stDataColumn>& arrData);
  void ApplyBevelRule();
  void SaveParamCB(std::vector<stDataColumn>& arrData, int nColumn, int iColumnStart, QTableWidget* table);
  void SaveDopDetCB(std::vector<stDataColumn>& arrData, QTableWidget* table);
  void SaveSkosCB(std::vector<stDataColumn>& arrData, int iColumnStart, QTableWidget* table);
  void SaveMaterialCB(std::vector<stDataColumn>& arrData, QTableWidget* table);
  // Writes the text into value k of the rows of check box k's span and into the table's cells.
  void StoreValue(std::vector<stDataColumn>& arrData, int k, const QString& text, int tableColumn,
                  QTableWidget* table, bool allRows);
  void BnClickedRadio(bool bNext);
  void ShowMenuCB(QComboBox* combo, const QPoint& pos);
  void CommadMenu(int idMenu);
  void ValidateField(int k, const QString& text);
  stParamColumn* Variable() const;
  int FirstColumn() const;

  int row_;
  int column_;
  int typePer_ = -1;
  QDialogParTypeSvHov* pDialog_;
  Ui::QDialogParamPer* ui;
};
