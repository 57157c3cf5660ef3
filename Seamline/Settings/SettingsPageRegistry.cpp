#include "SettingsPageRegistry.h"

#include "QDialogBaseParam.h"

// Written by the build: RegisterShippedSettingsPages calls the registration of every page source.
void RegisterShippedSettingsPages(SettingsPageRegistry& registry);

SettingsPageRegistry::SettingsPageRegistry() = default;

SettingsPageRegistry& SettingsPageRegistry::Instance() {
  // An object, not a pointer: it must go with the library when the host unloads it.
  static SettingsPageRegistry registry = [] {
    SettingsPageRegistry made;
    RegisterShippedSettingsPages(made);
    return made;
  }();
  return registry;
}

void SettingsPageRegistry::Add(int id, SettingsPageFactory factory) {
  if (!factory) {
    Remove(id);
    return;
  }
  factories_[id] = std::move(factory);
}

void SettingsPageRegistry::Remove(int id) { factories_.erase(id); }

void SettingsPageRegistry::Reset() {
  factories_.clear();
  RegisterShippedSettingsPages(*this);
}

bool SettingsPageRegistry::Has(int id) const { return factories_.count(id) != 0; }

QDialogBaseParam* SettingsPageRegistry::Create(int id, QWidget* parent) const {
  const auto found = factories_.find(id);
  return found == factories_.end() ? nullptr : found->second(parent);
}
