/*
 * Finds and adds property descriptions by index or id, and guards each named user-data value with
 * the password it was first written with.
 */
#include "DocumentServices.h"

namespace veltra {

vtapi::IPropertyPtr PropertyManager::GetPropertyByIndex(int32_t index) {
  if (index < 0 || index >= GetPropertyCount()) return nullptr;
  return properties_[static_cast<size_t>(index)];
}

vtapi::IPropertyPtr PropertyManager::GetProperty(vtapi::NumericId id) {
  // The document's own descriptions come first, so one with a system property's id hides the
  // system one.
  for (auto& property : properties_)
    if (property->GetId() == id) return property;
  for (auto& property : systemProperties_)
    if (property->GetId() == id) return property;
  return nullptr;
}

vtapi::IPropertyPtr PropertyManager::AddProperty(vtapi::NumericId id, const std::wstring& name) {
  // System properties are not consulted, so their ids can be added; an existing own description is
  // returned with its old name.
  for (auto& property : properties_)
    if (property->GetId() == id) return property;
  properties_.push_back(MakeHostObject<vtapi::IProperty, Property>(id, name));
  return properties_.back();
}

bool UserDataStorage::ReadValue(const std::wstring& name, const std::wstring& password, vtapi::StorageValue& value) {
  const auto stored = values_.find(name);
  if (stored == values_.end() || stored->second.password != password) return false;
  value = stored->second.value;
  return true;
}

bool UserDataStorage::WriteValue(const std::wstring& name, const std::wstring& password,
                                 const vtapi::StorageValue& value) {
  const auto stored = values_.find(name);
  // A new name takes any password; later writes must repeat it.
  if (stored != values_.end() && stored->second.password != password) return false;
  values_[name] = {password, value};
  return true;
}

}  // namespace veltra
