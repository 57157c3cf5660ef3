// The value-list editor comes with the parameter database editors; until they are built the
// entry loads the list, so that a missing database or table is reported, and edits nothing.
#include <string>
#include <vector>

#include "ODBC/LoadDataBase.h"

void EditListValueBD(slTypeDataBase typeBase, std::string dbTableOrWhere, slTypeValueTablBase, const QString&,
                     const QString&, const int, const bool bBDValue) {
  std::vector<std::wstring> texts;
  LoadDataBase(typeBase, &texts, dbTableOrWhere, {}, bBDValue, {});
}
