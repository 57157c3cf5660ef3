// Running the value-list editor on a list of a value database.
#include <string>
#include <vector>

#include "ODBC/LoadDataBase.h"
#include "QDialogEditListValue.h"
#include "SLHelpers.h"
#include "vtapi/VtAPI.h"

namespace {

// The list in the layout of its value kind; the editor reads it through data.
struct EditedList {
  std::vector<std::wstring> texts;
  std::vector<int> integers;
  std::vector<double> reals;
  std::vector<std::wstring> names;
  std::vector<double> densities;
  stDBParamMaterial materials{&names, &densities};
  void* data = nullptr;
};

// Loads the table into the list of the value kind; a kind without a layout loads nothing.
bool LoadEditedList(EditedList& list, slTypeDataBase typeBase, const std::string& table,
                    slTypeValueTablBase typeValue, bool& bBDValue) {
  switch (typeValue) {
    case slTypeValueText:
    case slTypeValueTextInt:
    case slTypeValueTextDouble:
      list.data = &list.texts;
      break;
    case slTypeValueInt:
      list.data = &list.integers;
      break;
    case slTypeValueDouble:
      list.data = &list.reals;
      break;
    case slTypeValueMaterial:
      list.data = &list.materials;
      bBDValue = true;
      break;
    default:
      return true;
  }
  return LoadDataBase(typeBase, list.data, table, {}, bBDValue, {});
}

}  // namespace

void EditListValueBD(slTypeDataBase typeBase, std::string dbTableOrWhere, slTypeValueTablBase typeValue,
                     const QString& qTitle, const QString& qRange, const int sizeTextValue, const bool bBDValue) {
  EditedList list;
  bool valueBase = bBDValue;
  if (!LoadEditedList(list, typeBase, dbTableOrWhere, typeValue, valueBase)) return;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  QDialogEditListValue dialog(nullptr, list.data, typeBase, dbTableOrWhere, typeValue, qTitle, qRange, sizeTextValue,
                              valueBase);
  dialog.exec();
}
