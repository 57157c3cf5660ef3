// Running the value-list editor on a list of a value database.
#include <optional>
#include <string>
#include <vector>

#include "ODBC/LoadDataBase.h"
#include "QDialogEditListValue.h"
#include "SLHelpers.h"
#include "vtapi/VtAPI.h"

namespace {

constexpr int kErrorInternal = 30011;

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

// The value kind of the list layout that the database kind reads and writes; none for a kind
// that holds no value list.
std::optional<slTypeValueTablBase> LayoutOf(slTypeDataBase typeBase) {
  switch (typeBase) {
    case slBDValueText:
    case slBDTextTT:
    case slBDTextOtherTT:
    case slBDStandartOther:
    case slBDParStandartOther:
    case slBDNoStandartOther: return slTypeValueText;
    case slBDValueInt: return slTypeValueInt;
    case slBDValueDouble: return slTypeValueDouble;
    case slBDListMaterial:
    case slBDListMaterialOther: return slTypeValueMaterial;
    default: return std::nullopt;
  }
}

// Whether the value kind's list is laid out as the database kind reads and writes it: a list
// read or written through another layout would be taken for memory it is not.
bool LayoutsAgree(slTypeDataBase typeBase, slTypeValueTablBase typeValue) {
  const std::optional<slTypeValueTablBase> layout = LayoutOf(typeBase);
  if (!layout) return false;
  if (*layout == slTypeValueText) return typeValue <= slTypeValueTextDouble;
  return *layout == typeValue;
}

// Loads the table into the list of the value kind.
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
  }
  return LoadDataBase(typeBase, list.data, table, {}, bBDValue, {});
}

}  // namespace

void EditListValueBD(slTypeDataBase typeBase, std::string dbTableOrWhere, slTypeValueTablBase typeValue,
                     const QString& qTitle, const QString& qRange, const int sizeTextValue, const bool bBDValue) {
  if (!LayoutsAgree(typeBase, typeValue)) {
    LibMessage(kErrorInternal, vtapi::vtMessageWarning, true);
    return;
  }
  EditedList list;
  bool valueBase = bBDValue;
  if (!LoadEditedList(list, typeBase, dbTableOrWhere, typeValue, valueBase)) return;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  QDialogEditListValue dialog(nullptr, list.data, typeBase, dbTableOrWhere, typeValue, qTitle, qRange, sizeTextValue,
                              valueBase);
  dialog.exec();
}
