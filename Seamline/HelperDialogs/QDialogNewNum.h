#pragma once
// New seam numbers for rows of the numbering dialog's table: which rows (all, from a row to the
// end, a range), the new number, growing or the same for all, and whether identical seams follow.
// OK and Apply write the request; Apply has the numbering dialog renumber at once; Delete empties
// the number cells of the chosen rows.
#include <QString>

#include "NewNumbersRecord.h"
#include "QDialogBase.h"

class QTableView;

namespace Ui {
class QDialogNewNum;
}

class QDialogNewNum : public QDialogBase {
  Q_OBJECT

 public:
  QDialogNewNum(QWidget* parent, NewNumbersOpener* pCDlgNumSvHov, QTableView* pList, PARAMNEWNUM* pstPar);
  ~QDialogNewNum() override;

 public slots:
  void accept() override;
  void OnBnClickedRadio(int id);
  void OnSelchangeEndNumStr(const QString& text = {});
  void OnBnClickedDelete();
  void OnBnClickedApply();
  void OnValidateIntNum(const QString& text);
  void OnRightClickNum(const QPoint& pos);

 private:
  void InitDialog();
  void GetStartEndNumStr(int* start, int* end) const;
  void GetParamNewNum();

  NewNumbersOpener* pCDlgNumSvHov_;
  QTableView* pList_;
  PARAMNEWNUM* pstPar_;
  int iRowCount_ = 0;  // the row count N received at opening
  Ui::QDialogNewNum* ui;
};
