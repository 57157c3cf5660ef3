#include "ResourceLoader.h"

#include <algorithm>
#include <tuple>

#include "Application.h"
#include "ResourceModule.h"

// The host process offers its loader under this name to the libraries it loads.
extern "C" __attribute__((visibility("default"))) vtapi::IResourceLoader* VeltraResourceLoader() {
  return &veltra::ResourceLoader::Instance();
}

namespace veltra {

ResourceLoader& ResourceLoader::Instance() {
  // Never destroyed: libraries unregister from their own static destructors, which may run
  // after this file's statics are gone.
  static auto* loader = new ResourceLoader();
  return *loader;
}

void* ResourceLoader::RegisterModule(const std::wstring& moduleName, vtapi::ResourceTableLoader loader) {
  if (moduleName.empty() || !loader) return nullptr;
  vtapi::ResourceIdMap ids;
  loader(ids);
  Registration registration{moduleName, {}};
  registration.table.reserve(ids.size());
  // The names point into the library, which may be unloaded: keep copies.
  for (const auto& [name, id] : ids) registration.table.push_back({std::wstring(name.m_ids), name.m_t, id});
  std::sort(registration.table.begin(), registration.table.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.kind, a.id, a.name) < std::tie(b.kind, b.id, b.name);
  });
  registrations_.push_back(std::move(registration));
  return &registrations_.back();
}

void ResourceLoader::UnregisterModule(void* module) {
  registrations_.remove_if([module](const Registration& item) { return &item == module; });
}

const ResourceLoader::Registration* ResourceLoader::Find(void* module) const {
  for (const auto& item : registrations_)
    if (&item == module) return &item;
  return nullptr;
}

std::optional<std::wstring> ResourceLoader::ModuleName(void* module) const {
  const Registration* registration = Find(module);
  if (!registration) return std::nullopt;
  return registration->module;
}

const std::vector<ResourceLoader::Entry>* ResourceLoader::Table(const std::wstring& moduleName) const {
  for (auto item = registrations_.rbegin(); item != registrations_.rend(); ++item)
    if (item->module == moduleName) return &item->table;
  return nullptr;
}

std::wstring ResourceLoader::LoadString(void* module, uint32_t id) {
  const Registration* registration = Find(module);
  if (!registration || !running_) return {};
  ResourceModule* resources = running_->ModuleFromLoader(registration->module, false);
  return resources ? resources->Text(static_cast<int32_t>(id)) : std::wstring();
}

}  // namespace veltra
