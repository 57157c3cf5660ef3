// Rewriting the table of a writable database kind, and clearing a table.
#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseKinds.h"
#include "ODBC/LoadDataBase.h"

namespace {

template <class T>
const T& ListAt(void* param) {
  return *static_cast<const T*>(param);
}

// The insertion of the list at param into the table; none for a kind that is never written,
// and for a material list whose two vectors differ in length.
std::optional<SqlStatement> InsertStatement(slTypeDataBase typeBase, const std::string& quotedTable, void* param) {
  switch (typeBase) {
    case slBDValueText:
    case slBDTextTT:
    case slBDTextOtherTT:
    case slBDStandartOther:
    case slBDParStandartOther:
    case slBDNoStandartOther:
      return CDataBase::CreateSaveStrQueryDBText(quotedTable, ListAt<std::vector<std::wstring>>(param));
    case slBDValueInt:
      return CDataBase::CreateSaveStrQueryDBInt(quotedTable, ListAt<std::vector<int>>(param));
    case slBDValueDouble:
      return CDataBase::CreateSaveStrQueryDBDouble(quotedTable, ListAt<std::vector<double>>(param));
    case slBDStandartWork:
      return CDataBase::CreateSaveStrQueryDBStandart(quotedTable, ListAt<std::vector<stDBStandart>>(param));
    case slBDListMaterial:
    case slBDListMaterialOther:
      return CDataBase::CreateSaveStrQueryDBMaterial(quotedTable, ListAt<stDBParamMaterial>(param));
    case slBDMassMaterialPM:
      return CDataBase::CreateSaveStrQueryDBMassMaterialPM(quotedTable, ListAt<std::vector<stBDMassPM>>(param));
    default:
      return std::nullopt;
  }
}

}  // namespace

bool SaveDataBase(slTypeDataBase typeBase, void* param, std::string dbTableOrWhere, std::string dbWhere,
                  bool bBDValue) {
  if (!param) return false;
  const auto target = ResolveDataBaseKind(typeBase, {dbTableOrWhere, dbWhere, bBDValue, {}});
  if (!target) return false;
  const auto insert = InsertStatement(typeBase, target->quotedTable, param);
  const auto clear = DeleteAllRowsStatement(typeBase, typeBase == slBDMassMaterialPM ? dbWhere : dbTableOrWhere);
  if (!insert || !clear) return false;
  CDataBase* db = CDataBase::GetDBConnection(target->file, CDataBase::kOpenReadWrite);
  return db->ExecuteTransaction({*clear, *insert});
}

bool DeleteAllParamBD(slTypeDataBase typeBase, std::wstring& dbFile, const std::string& dbTable) {
  const auto clear = DeleteAllRowsStatement(typeBase, dbTable);
  if (!clear) return false;
  CDataBase* db = CDataBase::GetDBConnection(dbFile, CDataBase::kOpenReadWrite);
  return db->ExecuteQuery(clear->sql, {}, nullptr, nullptr);
}
