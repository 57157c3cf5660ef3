#pragma once
// The table of database kinds: which file, which table, which rows and which reader.
#include <optional>
#include <string>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseTypes.h"

// The arguments of a read or a write, as LoadDataBase and SaveDataBase receive them.
struct DataBaseKindArgs {
  std::string tableOrWhere;  // the table; the standard or the material for some kinds
  std::string where;         // the joint type; the table for kind 17
  bool bBDValue = true;
  std::string dopParam;  // the method for kind 18; another file for kind 0
};

// What a kind resolves to for one call: the full path of the file, the quoted table, the
// selection's condition with its bound values, and the reader of its rows.
struct DataBaseKindTarget {
  std::wstring file;
  std::string quotedTable;
  std::string condition;  // empty, or " WHERE ..." with parameters
  SqlValues values;
  CallBackFunction reader = nullptr;
};

// Resolves a kind for a read or a write; none after a warning (32164, a refused name or
// identifier) or, silently, for a kind that does not exist.
std::optional<DataBaseKindTarget> ResolveDataBaseKind(slTypeDataBase typeBase, const DataBaseKindArgs& args);

// The deletion of every row of the kind's table; none for the kinds that are never written.
std::optional<SqlStatement> DeleteAllRowsStatement(slTypeDataBase typeBase, const std::string& dbTable);

// The table name as a quoted identifier; none after a warning for a name holding a NUL.
std::optional<std::string> QuotedTableOrWarn(const std::string& table);
