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

}  // namespace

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
