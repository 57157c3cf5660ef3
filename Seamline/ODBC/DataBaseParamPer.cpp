// The parameter table of a joint type: one row per variant of the joint's sizes, the columns
// of each variable by its kind.
#include <QString>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <optional>
#include <string>
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBaseKinds.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/ParamColumnLayout.h"

namespace {

// The quoted identifiers of a variable's columns; none after a warning.
std::optional<std::vector<std::string>> QuotedColumns(const ParamColumnLayout& layout, const QString (&names)[4]) {
  std::vector<std::string> columns;
  for (int i = 0; i < layout.columnCount; ++i) {
    auto quoted = QuotedTableOrWarn(names[i].toStdString());
    if (!quoted) return std::nullopt;
    columns.push_back(std::move(*quoted));
  }
  return columns;
}

std::string JoinedByComma(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
  return joined;
}

size_t RowsOf(const stParamColumn& variable) { return variable.pArrData ? variable.pArrData->size() : 0; }

// The variables' layouts in order; none when the list is empty or a kind has no layout.
std::optional<std::vector<const ParamColumnLayout*>> LayoutsOf(const std::vector<stParamColumn>& param) {
  if (param.empty()) return std::nullopt;
  std::vector<const ParamColumnLayout*> layouts;
  for (const stParamColumn& variable : param) {
    const ParamColumnLayout* layout = LayoutOfVariableKind(variable.type);
    if (!layout) return std::nullopt;
    layouts.push_back(layout);
  }
  return layouts;
}

std::optional<std::string> CreateTableSql(const std::string& quotedTable, const std::vector<stParamColumn>& param,
                                          const std::vector<const ParamColumnLayout*>& layouts) {
  std::vector<std::string> definitions;
  for (size_t v = 0; v < param.size(); ++v) {
    const auto columns = QuotedColumns(*layouts[v], param[v].qPar);
    if (!columns) return std::nullopt;
    for (int c = 0; c < layouts[v]->columnCount; ++c) {
      definitions.push_back((*columns)[static_cast<size_t>(c)] + " " + SqlTypeOf(layouts[v]->cells[c]));
    }
  }
  return "CREATE TABLE " + quotedTable + " (" + JoinedByComma(definitions) + ")";
}

void ShowRefusedInteger(const QString& text, const QString& column, size_t row) {
  CDataBase::ShowDataBaseWarning(fmt::format(L"не целое число: \"{}\" (столбец \"{}\", строка {})",
                                             text.toStdWString(), column.toStdWString(), row + 1));
}

// The insertion of every row; none after a warning for a refused value. The number of rows is
// that of the first variable; a variable with fewer rows fails it silently.
std::optional<SqlStatement> InsertRowsSql(const std::string& quotedTable, const std::vector<stParamColumn>& param,
                                          const std::vector<const ParamColumnLayout*>& layouts) {
  const size_t rowCount = RowsOf(param.front());
  std::vector<std::string> placeholders;
  for (size_t v = 0; v < param.size(); ++v) {
    if (RowsOf(param[v]) < rowCount) return std::nullopt;
    placeholders.insert(placeholders.end(), static_cast<size_t>(layouts[v]->columnCount), "?");
  }
  SqlStatement statement{"INSERT INTO " + quotedTable + " VALUES (" + JoinedByComma(placeholders) + ")", {}};
  for (size_t r = 0; r < rowCount; ++r) {
    SqlValues values;
    for (size_t v = 0; v < param.size(); ++v) {
      const stDataColumn& cells = (*param[v].pArrData)[r];
      for (int c = 0; c < layouts[v]->columnCount; ++c) {
        auto value = CellValue(layouts[v]->cells[c], cells.qData[c]);
        if (!value) {
          ShowRefusedInteger(cells.qData[c], param[v].qPar[c], r);
          return std::nullopt;
        }
        values.push_back(std::move(*value));
      }
    }
    statement.rows.push_back(std::move(values));
  }
  return statement;
}

std::optional<std::string> QuotedTypeTable(const std::wstring& wsTip) {
  return QuotedTableOrWarn(CDataBase::GetStringFromWString(wsTip));
}

bool ReadVariableRows(const std::wstring& standard, const std::wstring& tip, int type, const QString (&names)[4],
                      std::vector<stDataColumn>* target) {
  if (standard.empty() || tip.empty()) return false;
  const auto file = StandardFilePath(standard);
  if (!file || !ExistsForRead(*file)) return false;
  const ParamColumnLayout* layout = LayoutOfVariableKind(type);
  if (!layout) return false;
  const auto columns = QuotedColumns(*layout, names);
  const auto table = QuotedTypeTable(tip);
  if (!columns || !table) return false;
  const std::string sql = "SELECT " + JoinedByComma(*columns) + " FROM " + *table;
  return CDataBase::GetDBConnection(*file, CDataBase::kOpenReadOnly)->ExecuteQuery(sql, {}, layout->reader, target);
}

}  // namespace

bool DeleteDataBaseParamPer(std::wstring& dbFile, std::wstring& wsTip) {
  const auto table = QuotedTypeTable(wsTip);
  if (!table) return false;
  return CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadWrite)
      ->ExecuteQuery("DROP TABLE IF EXISTS " + *table, {}, nullptr, nullptr);
}

bool CreateDataBaseParamPer(std::wstring& dbFile, std::wstring& wsTip, std::vector<stParamColumn>& param) {
  const auto layouts = LayoutsOf(param);
  if (!layouts) return false;
  const auto table = QuotedTypeTable(wsTip);
  if (!table) return false;
  const auto create = CreateTableSql(*table, param, *layouts);
  if (!create) return false;
  const auto insert = InsertRowsSql(*table, param, *layouts);
  if (!insert) return false;
  return CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadWrite)
      ->ExecuteTransaction({SqlStatement::Once("DROP TABLE IF EXISTS " + *table), SqlStatement::Once(*create),
                            *insert});
}

bool LoadDBstDataColumn(std::wstring& wstrStandart, QString qTip, stParamColumn& stParam) {
  return ReadVariableRows(wstrStandart, qTip.toStdWString(), stParam.type, stParam.qPar, stParam.pArrData);
}

bool LoadDBstDataItem(std::wstring& wstrStandart, std::wstring& wstrTip, ParamColumnData& stParam,
                      stDataColumn& stQuery) {
  return ReadVariableRows(wstrStandart, wstrTip, stParam.type, stQuery.qData, stParam.pArrItem);
}
