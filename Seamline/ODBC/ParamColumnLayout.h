#pragma once
// The columns of a variable of a joint type by its kind of value (0 to 8): their SQL types,
// how a cell text is bound when rows are written, and the reader of the columns.
#include <QString>

#include <optional>

#include "ODBC/CDataBase.h"

enum class CellKind { Text, Real, Integer };

struct ParamColumnLayout {
  int columnCount;
  CellKind cells[4];
  CallBackFunction reader;
};

// The layout of a kind; null for a kind outside 0 to 8.
const ParamColumnLayout* LayoutOfVariableKind(int type);

// The database column names of a variable of the kind named `name` (its name followed by the
// kind's suffixes; a fixed column's own name for kinds 4, 5, 7 and 8) and, when asked, the string
// ids of the columns' comments. Returns how many there are, 0 for a kind outside 0 to 8.
int ColumnNamesOfVariable(int type, const QString& name, QString (&names)[4], int (*commentIds)[4] = nullptr);

// The SQL type of a cell kind in a create statement.
const char* SqlTypeOf(CellKind kind);

// The value bound for a cell text: a text as it is; a number at full precision (0 for a text
// that is no number); an integer when the text is one that fits 32 bits. An empty number or
// integer cell is bound as NULL. None for a text that is not an integer in an integer column.
std::optional<SqlValue> CellValue(CellKind kind, const QString& text);
