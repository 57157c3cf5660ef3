#pragma once
// The rows of the numbering dialog's table: a row per listed weld designation with the texts of
// its nine columns and the designation it stands for. Each column has one look for all its rows
// (grey read-only cells, the yellow warnings, the editable new number), so a list of thousands of
// rows is held as texts alone and handed to the view at once.
#include <QAbstractTableModel>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

class NumberingTableModel : public QAbstractTableModel {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kNewNumberColumn = 2;
  static constexpr int kWarningColumn = 7;
  struct Row {
    std::array<QString, kColumns> cells;
    int object = 0;  // the index of the row's designation in the dialog's object list
  };

  explicit NumberingTableModel(QObject* parent) : QAbstractTableModel(parent) {}

  // A new list in place of the old one: the rows are taken and the old ones handed back.
  void SetRows(std::vector<Row>& rows);
  // The text of a cell; empty outside the table.
  const QString& Text(int row, int column) const;
  // A cell's new text (nothing outside the table); the view hears of a change only.
  void SetText(int row, int column, const QString& text);
  // Texts set from the first call to the matching last reach the views as one change of the
  // cells between the first and last changed row and column (a list of thousands of rows is
  // not measured again for every cell).
  void BeginChanges();
  void EndChanges();
  // The designation index of a row; -1 outside the table.
  int ObjectOf(int row) const;
  bool HasRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }
  void SwapRows(int first, int second);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // Stable: rows of equal texts keep their order either way; the current row follows its row.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  std::vector<Row> rows_;
  int changing_ = 0;
  int firstRow_ = 0, lastRow_ = -1, firstColumn_ = 0, lastColumn_ = -1;  // changed while changing_
};
