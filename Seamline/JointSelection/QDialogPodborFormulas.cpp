// The joint selection dialog's formulas: cells evaluated through the host's expression
// interface over the variables to their left, a value kept in its row's range, a value changed
// through the value editor with the "s1 = s" and "L2 = L1" locks, and the row a part thickness
// chooses.
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>

#include "CSeamline.h"
#include "QDialogEditParam.h"
#include "QDialogPodbor.h"
#include "SLHelpers.h"
#include "ui_QDialogPodbor.h"

namespace {

constexpr int kNoRange = 30558;

vtapi::IMath2DPtr HostMath() { return g_VeltraApp ? vtapi::IMath2DPtr::Query(g_VeltraApp) : nullptr; }

// "name=value", the value in its shortest exact form with a decimal point.
std::wstring Definition(const QString& name, double value) {
  return (name + '=' + QString::number(value, 'g', QLocale::FloatingPointShortest)).toStdWString();
}

}  // namespace

bool QDialogPodbor::DefinesVariable(const ParamColumnData& column) const {
  return column.iCeck != 0 && column.type != 4 && column.type != 5;
}

// Left to right, each column's default once per row: the variables to its left are defined when
// it is first asked for, so the value is the one the row's defaults give.
double QDialogPodbor::RowDefault(vtapi::IMath2DPtr& math, int row, int column) {
  if (rowDefaults_.size() < static_cast<size_t>(RowCount())) rowDefaults_.resize(static_cast<size_t>(RowCount()));
  std::vector<std::optional<double>>& defaults = rowDefaults_[static_cast<size_t>(row)];
  if (defaults.size() < arrColumn_.size()) defaults.resize(arrColumn_.size());
  std::optional<double>& memo = defaults[static_cast<size_t>(column)];
  if (memo) return *memo;
  const stDataColumn* cells = Cells(column, row);
  const auto evaluate = [&math](const QString& formula) { return math->Evaluate(formula.toStdWString()); };
  double value = 0;
  if (cells) {
    switch (arrColumn_[static_cast<size_t>(column)].type) {
      case 0: value = StringToDouble(cells->qData[3]); break;
      case 1: value = evaluate(cells->qData[3]); break;
      case 2: value = evaluate(cells->qData[0]); break;
      case 3: value = StringToDouble(cells->qData[0]); break;
      case 6: value = std::max(0.0, evaluate(cells->qData[0])); break;
      default: break;
    }
  }
  memo = value;
  return value;
}

bool QDialogPodbor::CalculateParamDef(vtapi::IMath2DPtr& math, int row, int column, const QString& qFormula,
                                      double* pdZnOut, bool bReset) {
  if (!math || !pdZnOut) return false;
  if (bReset) math->Reset();
  for (int i = 0; i < column && i < static_cast<int>(arrColumn_.size()); ++i) {
    const ParamColumnData& record = arrColumn_[static_cast<size_t>(i)];
    if (DefinesVariable(record)) math->Evaluate(Definition(record.qImePerem, RowDefault(math, row, i)));
  }
  *pdZnOut = math->Evaluate(qFormula.toStdWString());
  return true;
}

double QDialogPodbor::CalculateParam(int column, const QString& qFormula) {
  vtapi::IMath2DPtr math = HostMath();
  if (!math) return -1;
  for (int i = 0; i < column && i < static_cast<int>(arrColumn_.size()); ++i) {
    const ParamColumnData& record = arrColumn_[static_cast<size_t>(i)];
    if (DefinesVariable(record)) math->Evaluate(Definition(record.qImePerem, record.dData));
  }
  return math->Evaluate(qFormula.toStdWString());
}

bool QDialogPodbor::SetParamColumnDefF(int row, int column, double& dZn) {
  double minimum = 0, maximum = 0;
  if (!GetMinMaxParam(row, column, minimum, maximum)) return false;
  const double current = arrColumn_[static_cast<size_t>(column)].dData;
  if (current >= minimum && current <= maximum) return true;
  const double byDefault = CalculateParam(column, Cells(column, row)->qData[3]);
  dZn = byDefault >= minimum && byDefault <= maximum ? byDefault : (minimum + maximum) / 2;
  return true;
}

void QDialogPodbor::SetParamItem(const QPoint& pos, int row, int column, QLineEdit* pLineEdit) {
  double value = arrColumn_[static_cast<size_t>(column)].dData;
  double minimum = 0, maximum = 0;
  if (IsNoDataCell(column, row) || !GetMinMaxParam(row, column, minimum, maximum)) {
    LibMessage(kNoRange, vtapi::vtMessageWarning, false);
    return;
  }
  const QString name = arrColumn_[static_cast<size_t>(column)].qImePerem;
  const bool thickness = pLineEdit && name == "s";
  if (thickness) {
    // The whole table's range: the first row's minimum to the last row's maximum.
    int first = -1, last = -1;
    for (int r = 0; r < RowCount(); ++r) {
      if (!IsRowOfMethod(r)) continue;
      if (first < 0) first = r;
      last = r;
    }
    double unused = 0;
    if (first < 0 || !GetMinMaxParam(first, column, minimum, unused) || !GetMinMaxParam(last, column, unused, maximum)) {
      LibMessage(kNoRange, vtapi::vtMessageWarning, false);
      return;
    }
  }
  value = std::min(std::max(value, minimum), maximum);
  QWidget* parent = pLineEdit ? static_cast<QWidget*>(pLineEdit) : ui->tableWidget;
  QDialogEditParam editor(parent, pos, arrStrDouble_, value, minimum, maximum, slNotDefined, false);
  if (editor.exec() != QDialog::Accepted) return;
  if (thickness) {
    row = GetIndexStrZnS(column, value);
    if (row < 0) {
      LibMessage(30947, vtapi::vtMessageWarning, false);
      return;
    }
    OnSelectItemTW(row, column);
  }
  SetItemData(column, value);
  if (QTableWidgetItem* header = ui->tableWidget->horizontalHeaderItem(column)) header->setText(GetStrColumn(column));
  UpdateZnachParam(row, column, false);
  if (piS1_S_ && *piS1_S_ != 0 && name == "s") CopyLockedValue(row, "s", "s1", true);
  if (piL2_L1_ && *piL2_L1_ != 0 && name == "L1") CopyLockedValue(row, "L1", "L2", false);
  UpdateZnachParam(row, -1, false);
}

// The locked column takes the edited column's value: "s1" only when editable and right of "s".
void QDialogPodbor::CopyLockedValue(int row, const QString& from, const QString& to, bool needsEditableRight) {
  const int source = GetIndexColumn(from);
  const int target = GetIndexColumn(to);
  if (source < 0 || target < 0) return;
  if (needsEditableRight && (target < source || arrColumn_[static_cast<size_t>(target)].edit == 0)) return;
  SetItemData(target, arrColumn_[static_cast<size_t>(source)].dData);
  UpdateZnachParam(row, target, false);
}

// The row whose thickness range holds the value; a value outside or between the ranges moves
// onto the nearest bound. Only rows of the chosen welding method count.
int QDialogPodbor::GetIndexStrZnS(int column, double& dZn) {
  if (column < 0 || column >= static_cast<int>(arrColumn_.size()) || arrColumn_[static_cast<size_t>(column)].type != 0)
    return -1;
  std::vector<int> rows;
  for (int r = 0; r < RowCount(); ++r)
    if (IsRowOfMethod(r) && Cells(column, r)) rows.push_back(r);
  double previousMax = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    const stDataColumn& cells = *Cells(column, rows[k]);
    const double low = StringToDouble(cells.qData[1]);
    const double high = StringToDouble(cells.qData[2]);
    if (dZn >= low && dZn <= high) return rows[k];
    if (dZn < low && k == 0) {
      dZn = low;
      LibMessage(30949, vtapi::vtMessageWarning, false);
      return rows[k];
    }
    if (dZn < low && dZn > previousMax) {
      LibMessage(30948, vtapi::vtMessageWarning, false);
      if (dZn - previousMax <= low - dZn) {
        dZn = previousMax;
        return rows[k - 1];
      }
      dZn = low;
      return rows[k];
    }
    if (k + 1 == rows.size() && dZn > high) {
      dZn = high;
      LibMessage(30950, vtapi::vtMessageWarning, false);
      return rows[k];
    }
    previousMax = high;
  }
  return -1;
}
