#pragma once
// The host's process-wide resource loader: the tables libraries register when their files are
// loaded, and the texts of their string ids from the running application's resource modules.
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "vtapi/VtResourceLoader.h"

namespace veltra {

class Application;

class ResourceLoader final : public vtapi::IResourceLoader {
 public:
  struct Entry {
    std::wstring name;
    vtapi::ResourceIdType kind;
    vtapi::ResourceNum id;
  };

  static ResourceLoader& Instance();

  void* RegisterModule(const std::wstring& moduleName, vtapi::ResourceTableLoader loader) override;
  void UnregisterModule(void* module) override;
  std::wstring LoadString(void* module, uint32_t id) override;

  // The module name of a handle this loader gave out.
  std::optional<std::wstring> ModuleName(void* module) const;
  // The table of the module registered last under that name, ordered by kind, id and name.
  const std::vector<Entry>* Table(const std::wstring& moduleName) const;

  // The application whose resource modules serve the texts (one host runs per process).
  void SetRunningApplication(Application* app) { running_ = app; }
  void ClearRunningApplication(const Application* app) {
    if (running_ == app) running_ = nullptr;
  }

 private:
  struct Registration {
    std::wstring module;
    std::vector<Entry> table;
  };
  const Registration* Find(void* module) const;

  std::list<Registration> registrations_;  // stable addresses: a registration's address is its handle
  Application* running_ = nullptr;
};

}  // namespace veltra
