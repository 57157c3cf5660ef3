/*
 * Finds or adds a property in the active document, and reads or writes one value in a user data
 * storage.
 */
#include "hlp22/VeltraAppl.h"

namespace VeltraAppl {

vtapi::IPropertyPtr CheckDocumentCashByProperty(const std::wstring& name, vtapi::NumericId id, bool readOnly) {
  vtapi::IDocumentServicesPtr document = GetActiveVeltraDocument();
  vtapi::IPropertyMngPtr properties = document ? document->GetPropertyMng() : nullptr;
  if (!properties) return nullptr;
  // The lookup goes by id alone. A property already present is returned unchanged, so name and
  // readOnly count only when it is added.
  if (auto present = properties->GetProperty(id)) return present;
  vtapi::IPropertyPtr added = properties->AddProperty(id, name);
  if (added) added->SetReadOnly(readOnly);
  return added;
}

bool ReadWritePropStorageValue(const std::wstring& password, const std::wstring& name,
                               vtapi::IUserDataStoragePtr& storage, bool write, vtapi::StorageValue& value) {
  // Without a storage or a name nothing is called and value keeps its content. Otherwise value is
  // the source when writing and the target when reading.
  if (!storage || name.empty()) return false;
  return write ? storage->WriteValue(name, password, value) : storage->ReadValue(name, password, value);
}

}  // namespace VeltraAppl
