/*
 * Derives a parameter table's columns, default cells and decimal sign from the number of the joint
 * type's kind. Names and cell kinds come from the shared column layout, so a kind without a layout
 * gives empty default cells.
 */
#include "ParamColumnRules.h"

#include "ODBC/ParamColumnLayout.h"
#include "SLHelpers.h"

void SetColumnsOfKind(stParamColumn& record, int type, const QString& name) {
  int commentIds[4] = {};
  record.countPar = ColumnNamesOfVariable(type, name, record.qPar, &commentIds);
  // Runs over all four places so that comments left from a kind with more columns are cleared.
  for (int i = 0; i < 4; ++i) record.qComm[i] = i < record.countPar ? QLoadStr(commentIds[i]) : QString();
}

QString DefaultCellOf(int type, int index) {
  const ParamColumnLayout* layout = LayoutOfVariableKind(type);
  if (!layout || index < 0 || index >= layout->columnCount) return {};
  switch (layout->cells[index]) {
    case CellKind::Real: return QStringLiteral("0.00");
    case CellKind::Integer: return QStringLiteral("0");
    case CellKind::Text: break;
  }
  return {};
}

stDataColumn DefaultRowOf(int type) {
  stDataColumn row;
  for (int i = 0; i < 4; ++i) row.qData[i] = DefaultCellOf(type, i);
  return row;
}

// In kind 0, column 0 keeps its points while columns 1 to 3 are converted.
bool ShowsDecimalComma(int type, int index) { return type == 3 || (type == 0 && index > 0); }

void ConvertDecimalSeparator(QString& text, int type, int index, bool bComma) {
  if (!ShowsDecimalComma(type, index)) return;
  if (bComma) {
    text.replace(QLatin1Char('.'), QLatin1Char(','));
  } else {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
  }
}
