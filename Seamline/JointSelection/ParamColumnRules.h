#pragma once
// The column model of a joint type's parameter table shared by the joint selection dialog and
// the variable table editor: a record's columns by kind, the default cells of a kind, and which
// cells show a decimal comma.
#include <QString>

#include "ODBC/DataBaseRecords.h"

// Sets the column names, the column comments (texts of their string ids) and countPar of a
// record of the kind named `name`; a kind outside 0 to 8 gives no columns.
void SetColumnsOfKind(stParamColumn& record, int type, const QString& name);

// The default cell of column `index` of a kind: "0.00" for numbers, "0" for integers, else empty.
QString DefaultCellOf(int type, int index);
// A row of the kind's default cells.
stDataColumn DefaultRowOf(int type);

// Kind 3 (every cell) and kind 0 (the cells after the first) show numbers with a decimal comma.
bool ShowsDecimalComma(int type, int index);
// Turns every point into a comma (bComma) or every comma into a point where the kind's cell
// shows a decimal comma; other texts stay as they are.
void ConvertDecimalSeparator(QString& text, int type, int index, bool bComma);
