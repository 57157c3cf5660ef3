#pragma once
// Editor of a value list kept as a table of a database: texts, integers, decimals, or material
// names with their densities. The list handed over is only read; Save writes the table back.
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "ODBC/DataBaseTypes.h"
#include "QDialogBase.h"

class QContextMenuEvent;
class QEditItemDelegate;
class QPushButton;
class QTableWidgetItem;

namespace Ui {
class QDialogEditListValue;
}

class QDialogEditListValue : public QDialogBase {
  Q_OBJECT

 public:
  QDialogEditListValue(QWidget* parent, void* param, slTypeDataBase typeBase, std::string dbTableOrWhere,
                       slTypeValueTablBase typeValue, const QString& qTitle, const QString& qRange, int sizeTextValue,
                       bool bBDValue);
  ~QDialogEditListValue() override;

  // Writes the table into its database without asking (Save asks first); false when a cell is
  // refused or the database layer fails.
  bool SaveParamValue();

 public slots:
  void accept() override;
  void OnReset();
  void OnAddUp();
  void OnAddDown();
  void OnAddStart();
  void OnAddEnd();
  void OnMoveUp();
  void OnMoveDown();
  void OnDelete();
  void OnDeleteAll();
  void OnSelectItem();
  void OnEditItem(int row, int column);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The range of a numeric list: bounds and decimals as the range text gives them.
  struct Range {
    int iMin = 0;
    int iMax = 0;
    double dMin = 0;
    double dMax = 0;
    int decimals = 2;
  };

  void ConnectButtons();
  Range ParseRange(const QString& qRange) const;
  QString RangeText(const Range& range) const;
  void SetLeghtData(const QString& rangeText);
  void SetTableGeometry();
  void SetDelegates(const Range& range);

  void LoadParamValue();
  void LoadParamValueStr();
  void LoadParamValueInt();
  void LoadParamValueDouble();
  void LoadParamValueMaterial();
  void AppendRow(const QString& value, const QString& density = {});

  void EnabledButton();
  int GetSelectRow() const;
  void AddRow(int row, bool bUpdate);
  void FillRow(int row, const QString& value, const QString& density);
  void MoveRow(int row, bool bUp);

  bool Confirmed();
  bool SaveParamValueStr();
  bool SaveParamValueInt();
  bool SaveParamValueDouble();
  bool SaveParamValueMaterial();
  QString CellText(int row, int column) const;
  // The number of each row's cell of the column; none after the warning naming the first row
  // whose text is no number, with that cell selected.
  std::optional<std::vector<double>> ColumnNumbers(int column);
  std::optional<std::vector<int>> ColumnIntegers();
  void RefuseCell(int row, int column);

  void* param_;
  slTypeDataBase typeBase_;
  std::string dbTableOrWhere_;
  slTypeValueTablBase typeValue_;
  int sizeTextValue_;
  int nameLength_;  // the caller's length: of the texts, of the material names
  bool bBDValue_;
  QEditItemDelegate* pItemDelegate_ = nullptr;
  QEditItemDelegate* pItemDelegateDensity_ = nullptr;
  bool bMaterial_ = false;
  bool bEdit_ = false;
  Ui::QDialogEditListValue* ui;
};
