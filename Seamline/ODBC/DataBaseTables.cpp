// Creating tables and testing whether one exists.
#include <filesystem>
#include <system_error>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseKinds.h"
#include "ODBC/DataBaseTables.h"
#include "ODBC/LoadDataBase.h"

bool CreateDataBase(std::wstring& dbFile, std::string dbTable, std::string dbQueryColumn) {
  const auto quoted = QuotedTableOrWarn(dbTable);
  if (!quoted) return false;
  CDataBase* db = CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadWriteCreate);
  return db->ExecuteQuery("CREATE TABLE " + *quoted + " " + dbQueryColumn, {}, nullptr, nullptr);
}

bool CreateDataBaseTables(std::wstring& dbFile, const std::vector<DataBaseTableColumns>& tables) {
  std::vector<SqlStatement> statements;
  for (const DataBaseTableColumns& table : tables) {
    const auto quoted = QuotedTableOrWarn(table.name);
    if (!quoted) return false;
    statements.push_back(SqlStatement::Once("CREATE TABLE " + *quoted + " " + table.columns));
  }
  const std::filesystem::path file(CDataBase::GetStringFromWString(dbFile));
  std::error_code error;
  const bool existed = std::filesystem::exists(file, error);
  CDataBase* db = CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadWriteCreate);
  if (db->ExecuteTransaction(statements)) return true;
  // The file this call made holds nothing of use: it goes, so that no half-made database stays.
  if (!existed) std::filesystem::remove(file, error);
  return false;
}

bool IsDataBaseTable(std::wstring& dbFile, std::string dbTable) {
  return CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadOnly)->IsTableDB(dbTable);
}
