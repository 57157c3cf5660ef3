#pragma once
// Editor of a joint type's parameter table: which variables the table shows, its rows and
// their order, the cells through the variable column editor, the rows taken over from a type of
// another standard through the service dialog; it writes the table into the standard's database.
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBase.h"

class QListWidgetItem;

// One column of the parameter table: the record it shows and the record's column.
struct stIndexColumn {
  uint64_t iP = 0;
  uint64_t iPi = 0;
};

namespace Ui {
class QDialogParTypeSvHov;
}

class QDialogParTypeSvHov : public QDialogBase {
  Q_OBJECT

 public:
  QDialogParTypeSvHov(QWidget* parent, std::wstring& standard, std::wstring& tip, std::wstring& comment);
  ~QDialogParTypeSvHov() override;

  // What the variable column editor reads and writes.
  QTableWidget* GetTableWidget() const;
  std::wstring GetTip() const;
  // The first cell of the "sposob" record at the row; empty without such a record.
  std::wstring GetSposob(int row) const;
  void GetStrCommaOrPoint(QString& text, int type, int index, bool bComma) const;
  std::vector<stParamColumn>& GetArrParam() { return paramColumn_; }
  std::vector<stIndexColumn>& GetArrIndex() { return indexColumn_; }
  const std::wstring& GetStandart() const { return wsStandart_; }

 public slots:
  void accept() override;
  void OnLoadOpisPer(const QString& tip);
  void OnMoveUp();
  void OnMoveDown();
  void OnServis();
  void OnDeleteAll();
  void OnDelete();
  void OnAddRow();
  void OnLoadBDParam();
  void OnInfo();
  void OnSave();
  void OnSize();
  void OnActivateRow(QListWidgetItem* item);
  void OnDoubleClicked(int row, int column);
  void OnClickedCeill(int row, int column);
  void OnRightClickList(const QPoint& pos);
  void OnClickedHeader(int logicalIndex);

 private:
  void InitDialog();
  void OnTypeChosen(const QString& tip);
  void CreateDataColumnTable(const std::vector<stDBOpisPeremen>& descriptions, std::vector<stParamColumn>& list,
                             const std::wstring& standard, const QString& tip) const;
  void CreateArrDataColumn(stParamColumn& record, const std::wstring& standard, const QString& tip) const;
  static void InitParamColumn(stParamColumn& record);
  static void ClearParamColumn(std::vector<stParamColumn>& list, bool bClearArrParamColumn, bool bDelArrDataColumn);
  static void PadRows(std::vector<stParamColumn>& list);
  void AddRowList(const stParamColumn& record);
  void RecreateTable();
  void UpdateTable();
  void CreateHorizontalHeader();
  void AddRowTable(int row);
  void FillRowItems(int row, bool sizeEvery);
  void UpdateContrlDialog();
  int GetSelectRow() const;
  int RowCount() const;
  void SelectTableRow(int row);
  void SetComment();
  void UpDownStr(bool bUp);
  void MarkChanged();
  void UpdateCheckListPerem(bool bSet);
  void SetCheckListPerem(int iCeck, bool bAllSel);
  void CopyParamPerem(const std::vector<stParamColumn>& other);
  bool AnalizParamPer();
  bool SaveParamBD();
  void DeleteTipFrwFile(bool bDelFrw);
  bool HasEmptyCell() const;
  void StandardFlags(const std::wstring& standard, bool& sposob, bool& material) const;

  bool bSposob_ = false;
  bool bMaterial_ = false;
  std::vector<stParamColumn> paramColumn_;
  std::vector<stIndexColumn> indexColumn_;
  bool bWriteDB_ = false;
  bool bSave_ = false;
  std::wstring wsStandart_;
  std::wstring& wsTip_;
  QString qInfo_;
  QSize sizeDefDialog_;
  int32_t iWidthDefTable_ = 0;
  bool bRectDefDialog_ = true;
  QString shownTip_;  // the type the table holds (kept when a save before a type change fails)
  Ui::QDialogParTypeSvHov* ui;
};
