#pragma once
// The host's resource loader: a process-wide service with which a library registers, when its
// file is loaded, the table that joins each of its resource names to the numeric id its code
// asks for; texts are then fetched from it by module handle and id. The loader belongs to the
// host process and is found there by name, so a library can register before any of its entry
// points runs.
#include <dlfcn.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "vtapi/VtText.h"

namespace vtapi {

enum class ResourceIdType : int32_t { string = 0, rcdata = 1, ununiq = 2, menu = 3, cursor = 4 };

// A resource name with its kind; equal when both the text and the kind are equal.
struct ResourceName {
  std::wstring_view m_ids;
  ResourceIdType m_t = ResourceIdType::string;
  bool operator==(const ResourceName& other) const { return m_t == other.m_t && m_ids == other.m_ids; }
};

struct ResourceNameHash {
  size_t operator()(const ResourceName& name) const {
    return std::hash<std::wstring_view>()(name.m_ids) ^ (static_cast<size_t>(name.m_t) * 0x9E3779B97F4A7C15ull);
  }
};

using ResourceNum = uint32_t;
using ResourceIdMap = std::unordered_map<ResourceName, ResourceNum, ResourceNameHash>;
// Fills the map with the library's names and ids.
using ResourceTableLoader = void (*)(ResourceIdMap& ids);

class IResourceLoader {
 public:
  virtual ~IResourceLoader() = default;
  // Registers a module under its name; the table is read once, now. Returns the module handle.
  virtual void* RegisterModule(const std::wstring& moduleName, ResourceTableLoader loader) = 0;
  virtual void UnregisterModule(void* module) = 0;
  // Text of a string id of a registered module; empty when the module or the id is unknown.
  virtual std::wstring LoadString(void* module, uint32_t id) = 0;
};

// The host process's loader; null in a process without a host.
inline IResourceLoader* GetResourceLoader() {
  using Entry = IResourceLoader*();
  auto* entry = reinterpret_cast<Entry*>(dlsym(RTLD_DEFAULT, "VeltraResourceLoader"));
  return entry ? entry() : nullptr;
}

// A library's registration with the loader, ended when the library is unloaded.
class ResourceModuleHandle {
 public:
  ResourceModuleHandle(ResourceTableLoader loader, std::wstring moduleName)
      : loader_(loader), name_(std::move(moduleName)) {
    if (IResourceLoader* host = GetResourceLoader()) handle_ = host->RegisterModule(name_, loader_);
  }
  ~ResourceModuleHandle() {
    if (IResourceLoader* host = GetResourceLoader(); host && handle_) host->UnregisterModule(handle_);
  }
  ResourceModuleHandle(const ResourceModuleHandle&) = delete;
  ResourceModuleHandle& operator=(const ResourceModuleHandle&) = delete;

  // The raw handle that host calls take where they ask for a resource module.
  void* Handle() const { return handle_; }
  const std::wstring& Name() const { return name_; }
  ResourceTableLoader Loader() const { return loader_; }

 private:
  ResourceTableLoader loader_;
  std::wstring name_;
  void* handle_ = nullptr;
};

// Registers the calling library's module on the first call and returns its one handle; later
// calls return the same handle.
inline const ResourceModuleHandle& InitResourceModuleHandle(ResourceTableLoader loader, const wchar_t* moduleName) {
  static const ResourceModuleHandle handle(loader, moduleName);
  return handle;
}

// The text of a string id of the module.
inline std::wstring LoadResourceString(const ResourceModuleHandle& module, uint32_t id) {
  IResourceLoader* host = GetResourceLoader();
  return host && module.Handle() ? host->LoadString(module.Handle(), id) : std::wstring();
}

// The full path of the file of the library that owns the module, as the process loaded it.
inline std::wstring GetModuleFilePath(const ResourceModuleHandle& module) {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<const void*>(module.Loader()), &info) || !info.dli_fname) return {};
  return Utf8ToWide(info.dli_fname);
}

}  // namespace vtapi
