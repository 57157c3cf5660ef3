// Statement builders of CDataBase: the insertion of a whole list, one row per element, with
// every value bound. Reals are bound at full precision.
#include <QString>

#include <string>
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseText.h"

namespace {

// For three columns and the table "T" this gives INSERT INTO "T" VALUES (?, ?, ?). A table name
// can't be bound, so it is pasted in as it is and must already have passed QuoteIdentifier. No
// columns are named, so the values follow the table's declared order and their number must match
// its columns.
std::string InsertInto(const std::string& quotedTable, int columnCount) {
  std::string sql = "INSERT INTO " + quotedTable + " VALUES (";
  for (int i = 0; i < columnCount; ++i) sql += i == 0 ? "?" : ", ?";
  return sql + ")";
}

// One statement whose value sets are made from the list's elements by toValues.
template <class List, class ToValues>
SqlStatement InsertRows(const std::string& quotedTable, int columnCount, const List& list, ToValues toValues) {
  // An empty list leaves rows empty: RunStatement then prepares the statement, runs it zero times
  // and reports success.
  SqlStatement statement{InsertInto(quotedTable, columnCount), {}};
  statement.rows.reserve(list.size());
  // Each value set must hold columnCount values, or RunStatement refuses it when it reaches that
  // row.
  for (const auto& element : list) statement.rows.push_back(toValues(element));
  return statement;
}

SqlValue Text(const std::wstring& text) { return CDataBase::GetStringFromWString(text); }

// BindValue chooses the SQLite type by the alternative held, so int64_t makes the number bind as
// an integer, not as a real.
SqlValue Integer(int value) { return static_cast<int64_t>(value); }

// A number text of a mass table (decimal comma or point); a text that is no number gives 0.
SqlValue NumberOfText(const QString& text) { return ParseDecimal(QStringView(text)).value_or(0.0); }

}  // namespace

SqlStatement CDataBase::CreateSaveStrQueryDBText(const std::string& quotedTable,
                                                 const std::vector<std::wstring>& list) {
  return InsertRows(quotedTable, 1, list, [](const std::wstring& v) { return SqlValues{Text(v)}; });
}

SqlStatement CDataBase::CreateSaveStrQueryDBInt(const std::string& quotedTable, const std::vector<int>& list) {
  return InsertRows(quotedTable, 1, list, [](int v) { return SqlValues{Integer(v)}; });
}

SqlStatement CDataBase::CreateSaveStrQueryDBDouble(const std::string& quotedTable, const std::vector<double>& list) {
  return InsertRows(quotedTable, 1, list, [](double v) { return SqlValues{v}; });
}

SqlStatement CDataBase::CreateSaveStrQueryDBStandart(const std::string& quotedTable,
                                                     const std::vector<stDBStandart>& list) {
  // Six values for the six placeholders, in the order GetStandartDataCallback reads them back by
  // position.
  return InsertRows(quotedTable, 6, list, [](const stDBStandart& s) {
    return SqlValues{Integer(s.mark),   Text(FieldText(s.name)),  Text(FieldText(s.comm)),
                     Integer(s.sposob), Integer(s.material),      Integer(s.filtr)};
  });
}

std::optional<SqlStatement> CDataBase::CreateSaveStrQueryDBMaterial(const std::string& quotedTable,
                                                                    const stDBParamMaterial& list) {
  // Missing vectors are refused like unequal ones, which also keeps the shared index below in
  // range. Two empty vectors are valid and give a statement without rows.
  if (!list.pArrStr || !list.pArrDouble || list.pArrStr->size() != list.pArrDouble->size()) return std::nullopt;
  SqlStatement statement{InsertInto(quotedTable, 2), {}};
  // The element is spread over two parallel vectors, so InsertRows, which walks a single list,
  // doesn't fit here.
  for (size_t i = 0; i < list.pArrStr->size(); ++i) {
    statement.rows.push_back(SqlValues{Text((*list.pArrStr)[i]), (*list.pArrDouble)[i]});
  }
  return statement;
}

SqlStatement CDataBase::CreateSaveStrQueryDBMassMaterialPM(const std::string& quotedTable,
                                                           const std::vector<stBDMassPM>& list) {
  // Undoes the comma form of GetMassMaterialDataCallback: "0,5" is bound as the real 0.5.
  return InsertRows(quotedTable, 2, list, [](const stBDMassPM& m) {
    return SqlValues{NumberOfText(m.thickness), NumberOfText(m.mass)};
  });
}

// The joint type comes from wsTip and param.tip is ignored, so a description read under one type
// can be stored under another. The columns are named, so the table's declared order doesn't
// matter.
SqlStatement CDataBase::CreateSaveStrQueryDBOpisPer(const stDBOpisPeremen& param, const std::wstring& wsTip) {
  return SqlStatement::Once(
      "INSERT INTO \"Peremen\" (\"tip\", \"ime\", \"comm\", \"type\", \"relation\", \"edit\") "
      "VALUES (?, ?, ?, ?, ?, ?)",
      SqlValues{Text(wsTip), Text(FieldText(param.ime)), Text(FieldText(param.comm)), Integer(param.type),
                Integer(param.relation), Integer(param.edit)});
}
