// The variable descriptions of a joint type: tables Peremen and Info of a standard's database.
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBasePerem.h"

namespace {

std::vector<SqlStatement> RemovalOfType(const std::wstring& wsTip) {
  const SqlValues tip{CDataBase::GetStringFromWString(wsTip)};
  return {SqlStatement::Once("DELETE FROM \"Peremen\" WHERE \"tip\" = ?", tip),
          SqlStatement::Once("DELETE FROM \"Info\" WHERE \"tip\" = ?", tip)};
}

SqlStatement InfoOfType(const std::wstring& wsTip, const QString& qComm) {
  return SqlStatement::Once("INSERT INTO \"Info\" (\"tip\", \"comm\") VALUES (?, ?)",
                            SqlValues{CDataBase::GetStringFromWString(wsTip), qComm.toStdString()});
}

}  // namespace

bool SaveDataBaseOpisPer(std::wstring& wsStandart, std::wstring& wsTip, std::vector<stDBOpisPeremen>& param,
                         QString qComm) {
  const auto file = StandardFilePath(wsStandart);
  if (!file) return false;
  std::vector<SqlStatement> statements = RemovalOfType(wsTip);
  for (const stDBOpisPeremen& variable : param) {
    statements.push_back(CDataBase::CreateSaveStrQueryDBOpisPer(variable, wsTip));
  }
  if (!param.empty()) statements.push_back(InfoOfType(wsTip, qComm));
  const bool written = CDataBase::GetDBConnection(*file, CDataBase::kOpenReadWrite)->ExecuteTransaction(statements);
  return written && !param.empty();
}

bool DeleteDataBaseOpisPer(std::wstring& dbFile, std::wstring& wsTip) {
  return CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadWrite)->ExecuteTransaction(RemovalOfType(wsTip));
}
