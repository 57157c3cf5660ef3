// Reading a database kind into the caller's list.
#include "ODBC/LoadDataBase.h"

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBaseKinds.h"
#include "SLHelpers.h"

namespace {

constexpr int kStringMassTableError = 30913;

// Kind 17 names the material and the table in its error text; every other kind leaves the
// text empty so that an SQL error shows string 32165 and SQLite's message.
std::wstring ErrorTextOf(slTypeDataBase typeBase, const std::string& material, const std::string& table) {
  if (typeBase != slBDMassMaterialPM || material.empty() || table.empty()) return {};
  return LoadStr(kStringMassTableError) + FromUtf8(material) + L"::" + FromUtf8(table);
}

}  // namespace

bool LoadDataBase(slTypeDataBase typeBase, void* param, std::string dbTableOrWhere, std::string dbWhere,
                  bool bBDValue, std::string dbDopParam) {
  const auto target = ResolveDataBaseKind(typeBase, {dbTableOrWhere, dbWhere, bBDValue, dbDopParam});
  if (!target || !ExistsForRead(target->file)) return false;
  CDataBase* db = CDataBase::GetDBConnection(target->file, CDataBase::kOpenReadOnly);
  return db->ExecuteQuery("SELECT * FROM " + target->quotedTable + target->condition, target->values,
                          target->reader, param, ErrorTextOf(typeBase, dbTableOrWhere, dbWhere));
}
