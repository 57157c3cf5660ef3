#pragma once
// The rows of one mass-per-metre table: part thicknesses and the mass per metre of deposited
// metal of each, kept in the user's order; saving replaces the whole table.
#include <QString>

#include <string>
#include <vector>

#include "QDialogBase.h"

class QEditItemDelegate;
class QMenu;
class QTableWidget;

namespace Ui {
class QDialogMassMetr;
}

class QDialogMassMetr : public QDialogBase {
  Q_OBJECT

 public:
  QDialogMassMetr(QWidget* parent, std::wstring& wsGost, std::wstring& wsTipTable);
  ~QDialogMassMetr() override;
  QDialogMassMetr(const QDialogMassMetr&) = delete;
  QDialogMassMetr& operator=(const QDialogMassMetr&) = delete;

  QTableWidget* GetTable();
  const std::wstring& Standard() const { return wsGost_; }
  const std::wstring& TableName() const { return wsTipTable_; }
  // Fills any two-column table with the rows of a mass table (comma form, centred), row 0 selected.
  static void InitControlValues(std::wstring& wsGost, std::wstring& wsTipTable, QTableWidget* table);
  // A row of two centred cells at insertAt of any two-column table.
  static void InsertCells(QTableWidget* table, int insertAt, const QString& thickness, const QString& mass);

  void SetModified(bool newValue);
  void UpdateControlsEnabled();
  bool MoveRow(int rowNum, int offset);
  void MoveCurrentRow(int offset);
  void AddNewRow(int insertAt, double offsetThickness);
  std::vector<QString> CollectRowData(int rowNum) const;
  void InsertRowData(int insertAt, std::vector<QString> rowData);
  bool SaveData();

 public slots:
  void OnTableItemSelectionChanged();
  void OnTableItemDoubleClik();
  void OnRemove();
  void OnRemoveAll();
  void OnUp();
  void OnDown();
  void OnAdd();
  void OnAdd1();
  void OnAdd2();
  void OnAdd3();
  void OnApply();
  void accept() override;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void InitDialog();
  int CurrentRow() const;
  int InsertionRow() const;
  void RefuseCell(int row, int column);
  bool AskToSaveNoRows();

  std::wstring wsGost_;
  std::wstring wsTipTable_;
  bool modified_ = false;
  QMenu* pAddMenu_ = nullptr;
  QEditItemDelegate* pItemDelegateThickness_ = nullptr;
  QEditItemDelegate* pItemDelegateMass_ = nullptr;
  const double dMinMass = 0.0001;
  const double dMaxMass = 2.0;
  const double dMinThickness = 0.01;
  const double dMaxThickness = 200.0;
  const int iPrecisionMass = 4;
  const int iPrecisionThickness = 2;
  Ui::QDialogMassMetr* ui;
};
