#pragma once
// Editor of the configurable information of the welding standards: welding kind, part material
// and the three separator switches of each standard, packed into its flag word. It edits a copy
// of the caller's list and hands it back on OK; storing the list is the caller's business.
#include <QRect>

#include <array>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBase.h"

class QTableWidgetItem;

namespace Ui {
class QDialogDopParSt;
}

class QDialogDopParSt : public QDialogBase {
  Q_OBJECT

 public:
  QDialogDopParSt(QWidget* parent, std::vector<stDBStandart>& param);
  ~QDialogDopParSt() override;

  // The summary of the separator switches of a flag word (string 31933 with a field per switch).
  static QString GetTextSpace(int filtr);
  // The text of the welding-kind code of a flag word when bParam, else of its part-material code.
  static QString GetTextInfoSt(int filtr, bool bParam);

 public slots:
  void accept() override;
  void OnLoadAll();
  void OnSelectItem(QTableWidgetItem* item);
  void OnSelectItem();
  void OnClickedHeader();
  void OnSelectComboBox();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The columns' widths: each at least its least width and as wide as its in-place editor needs.
  std::array<int, 4> ColumnWidths() const;
  // Widens the window, moving its buttons, so that the table shows all its columns.
  void WidenToColumns();
  void CreateTableWidget();
  void LoadTabl(bool bLoadAll);
  void AppendStandard(int index);
  void EditParam(QTableWidgetItem* item, int row, int column);
  void CloseEditParam();
  void LoadComboBox(int row, int column);
  void LoadColumnSpace(int index);
  int GetIndexParam(int row) const;

  std::vector<stDBStandart>& param_;
  std::vector<stDBStandart> paramTmp_;
  bool bEdit_ = false;
  QRect rect_;
  Ui::QDialogDopParSt* ui;
};
