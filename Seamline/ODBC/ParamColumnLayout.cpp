// Column layouts of the variables of a joint type.
#include "ODBC/ParamColumnLayout.h"

#include <iterator>

#include "ODBC/DataBaseText.h"

namespace {

constexpr CellKind T = CellKind::Text;
constexpr CellKind R = CellKind::Real;
constexpr CellKind I = CellKind::Integer;

// Indexed by the variable's kind.
const ParamColumnLayout kLayouts[] = {
    {4, {T, R, R, R}, &CDataBase::GetDataParam4Callback},
    {4, {T, T, T, T}, &CDataBase::GetDataParam4Callback},
    {1, {T}, &CDataBase::GetDataParam1Callback},
    {3, {R, R, R}, &CDataBase::GetDataParam3Callback},
    {1, {I}, &CDataBase::GetDataParam1Callback},
    {1, {T}, &CDataBase::GetDataParam1Callback},
    {2, {T, I}, &CDataBase::GetDataParam2Callback},
    {1, {T}, &CDataBase::GetDataParam1Callback},
    {1, {I}, &CDataBase::GetDataParam1Callback},
};

struct ColumnNaming {
  bool fixed;  // the names stand alone, not after the variable's name
  const char* names[4];
  int commentIds[4];
};

// Indexed by the variable's kind, in step with kLayouts.
const ColumnNaming kNamings[] = {
    {false, {"_str", "_min", "_max", "_def"}, {30633, 30634, 30635, 30636}},
    {false, {"_str", "_minf", "_maxf", "_deff"}, {30637, 30638, 30639, 30640}},
    {false, {"_strf"}, {30641}},
    {false, {"_nom", "_p", "_m"}, {30642, 30643, 30644}},
    {true, {"iDopDet"}, {30645}},
    {true, {"imeFrw"}, {30646}},
    {false, {"_strf", "_tip"}, {30641, 30647}},
    {true, {"sposob"}, {30648}},
    {true, {"idMater"}, {30647}},
};

}  // namespace

int ColumnNamesOfVariable(int type, const QString& name, QString (&names)[4], int (*commentIds)[4]) {
  const ParamColumnLayout* layout = LayoutOfVariableKind(type);
  if (!layout) return 0;
  const ColumnNaming& naming = kNamings[type];
  for (int i = 0; i < 4; ++i) {
    const bool used = i < layout->columnCount;
    names[i] = used ? (naming.fixed ? QString() : name) + QString::fromLatin1(naming.names[i]) : QString();
    if (commentIds) (*commentIds)[i] = used ? naming.commentIds[i] : 0;
  }
  return layout->columnCount;
}

const ParamColumnLayout* LayoutOfVariableKind(int type) {
  if (type < 0 || type >= static_cast<int>(std::size(kLayouts))) return nullptr;
  return &kLayouts[type];
}

const char* SqlTypeOf(CellKind kind) {
  switch (kind) {
    case CellKind::Real:
      return "REAL";
    case CellKind::Integer:
      return "INTEGER";
    case CellKind::Text:
      break;
  }
  return "TEXT";
}

std::optional<SqlValue> CellValue(CellKind kind, const QString& text) {
  const std::string utf8 = text.toStdString();
  if (kind == CellKind::Text) return SqlValue{utf8};
  if (text.trimmed().isEmpty()) return SqlValue{};
  if (kind == CellKind::Real) return SqlValue{ParseDecimal(utf8).value_or(0.0)};
  const auto integer = ParseInteger32(utf8);
  if (!integer) return std::nullopt;
  return SqlValue{static_cast<int64_t>(*integer)};
}
