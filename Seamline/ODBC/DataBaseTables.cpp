// Creating a table and testing whether one exists.
#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseKinds.h"
#include "ODBC/LoadDataBase.h"

bool CreateDataBase(std::wstring& dbFile, std::string dbTable, std::string dbQueryColumn) {
  const auto quoted = QuotedTableOrWarn(dbTable);
  if (!quoted) return false;
  CDataBase* db = CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadWriteCreate);
  return db->ExecuteQuery("CREATE TABLE " + *quoted + " " + dbQueryColumn, {}, nullptr, nullptr);
}

bool IsDataBaseTable(std::wstring& dbFile, std::string dbTable) {
  return CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadOnly)->IsTableDB(dbTable);
}
