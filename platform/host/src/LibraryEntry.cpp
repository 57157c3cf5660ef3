#include "LibraryEntry.h"

#include "ApplicationEditing.h"

#include <algorithm>
#include <filesystem>

#include "ResourceLoader.h"
#include "ResourceModule.h"

namespace veltra {

namespace {

using LoadFunction = bool(vtapi::IApplication&, vtapi::IVeltraLibraryActions&);
using UnloadFunction = void();

}  // namespace

LibraryEntry::LibraryEntry(Application& app, std::wstring fullFileName, std::wstring name)
    : app_(app), fullFileName_(std::move(fullFileName)) {
  if (const LibraryDescriptor* descriptor = app_.DescriptorFor(fullFileName_)) {
    names_ = descriptor->names;
    resourceModule_ = descriptor->resourceModule;
  }
  if (!name.empty() && std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
}

bool LibraryEntry::AnswersTo(const std::wstring& nameOrPath) const {
  if (nameOrPath == fullFileName_) return true;
  return std::find(names_.begin(), names_.end(), nameOrPath) != names_.end();
}

bool LibraryEntry::Load() {
  if (loaded_ || loading_) return true;  // a library that is being loaded counts as loaded
  if (!module_.Open(ToUtf8(fullFileName_))) return false;
  // A library that registered its resource table while its file was loaded gets it in its module.
  if (!resourceModule_.empty() && ResourceLoader::Instance().Table(resourceModule_))
    app_.ModuleFromLoader(resourceModule_, true);
  auto* load = module_.Resolve<LoadFunction>("LoadVeltraLibrary");
  if (!load) {
    module_.Close();
    return false;
  }
  loading_ = true;
  app_.loadOrder.push_back(this);
  AddRef();  // the load order holds the entry
  const bool ready = load(app_, *this);
  loading_ = false;
  loaded_ = ready;
  if (!ready) Unload();
  return ready;
}

void LibraryEntry::Unload() {
  if (!module_.IsOpen()) return;
  const auto position = std::find(app_.loadOrder.begin(), app_.loadOrder.end(), this);
  if (position == app_.loadOrder.end()) return;  // already being unloaded
  app_.loadOrder.erase(position);
  EditingOf(app_).EndHandleEditing();  // the object under edit lives in a library
  if (auto* unload = module_.Resolve<UnloadFunction>("UnloadVeltraLibrary"); unload && loaded_) {
    app_.librariesUnloaded.push_back(GetName());
    unload();
  }
  loaded_ = false;
  ClearCallbacks();  // they point into the module
  app_.lastPanel = nullptr;  // so may the handlers left on them
  app_.runningProcess = nullptr;
  module_.Close();
  Release();
}

void LibraryEntry::ClearCallbacks() {
  registered.clear();
  runCommand = nullptr;
  commandState = nullptr;
  hotPoints = nullptr;
  properties = nullptr;
  fillContextPanel = nullptr;
  menuId = nullptr;
  libraryProperties = nullptr;
}

vtapi::IVeltraDictionaryPtr LibraryEntry::GetDictionary() {
  return vtapi::IVeltraDictionaryPtr(static_cast<vtapi::IVeltraDictionary*>(this));
}

std::wstring LibraryEntry::GetString(int32_t id, void* resourceModule) {
  // The module handle names the library whose resource file holds the text; a library that
  // has not registered its module yet (it is still loading) gets the texts of its own file.
  ResourceModule* module = app_.FindModule(resourceModule);
  if (!module && !resourceModule_.empty())
    module = static_cast<ResourceModule*>(app_.GetResourcesModule(resourceModule_).get());
  return module ? module->Text(id) : std::wstring();
}

bool LibraryEntry::ShowHelp(int32_t topic) {
  if (!loaded_) return false;
  app_.helpShown.emplace_back(GetName(), topic);
  return true;
}

vtapi::IAPIObjectPtr LibraryEntry::GetCommandParameter() {
  return vtapi::IAPIObjectPtr(static_cast<vtapi::IProceduresLibrary*>(this));
}

bool LibraryEntry::ExecuteCommand(int32_t number, int32_t mode, const vtapi::IAPIObjectPtr&) {
  if (!loaded_ || !runCommand) return false;
  app_.libraryCommandsRun.emplace_back(GetName(), number);
  const vtapi::RunCommandCallback callback = runCommand;  // the command may unload libraries
  callback(static_cast<uint32_t>(number), static_cast<vtapi::vtRunCommandModeEnum>(mode));
  return true;
}

void LibraryEntry::AddRunCommandHandler(vtapi::RunCommandCallback callback) {
  runCommand = std::move(callback);
  registered.emplace_back("RunCommand");
}
void LibraryEntry::AddLibCommandStateHandler(vtapi::LibCommandStateCallback callback) {
  commandState = std::move(callback);
  registered.emplace_back("LibCommandState");
}
void LibraryEntry::AddGetHotPointsObjectHandler(vtapi::GetHotPointsObjectCallback callback) {
  hotPoints = std::move(callback);
  registered.emplace_back("GetHotPointsObject");
}
void LibraryEntry::AddGetPropertiesObjectHandler(vtapi::GetPropertiesObjectCallback callback) {
  properties = std::move(callback);
  registered.emplace_back("GetPropertiesObject");
}
void LibraryEntry::AddFillContextPanelHandler(vtapi::FillContextPanelCallback callback) {
  fillContextPanel = std::move(callback);
  registered.emplace_back("FillContextPanel");
}
void LibraryEntry::AddGetMenuIdHandler(vtapi::GetMenuIdCallback callback) {
  menuId = std::move(callback);
  registered.emplace_back("GetMenuId");
}
void LibraryEntry::AddGetLibraryPropertiesObjectHandler(vtapi::GetLibraryPropertiesObjectCallback callback) {
  libraryProperties = std::move(callback);
  registered.emplace_back("GetLibraryPropertiesObject");
}

// ---------------------------------------------------------------- the collection

namespace {

class ProceduresLibraries final : public HostObject<vtapi::IProceduresLibraries> {
 public:
  explicit ProceduresLibraries(Application& app) : app_(app) {}
  int32_t GetCount() override { return static_cast<int32_t>(app_.libraries.size()); }
  vtapi::IProceduresLibraryPtr GetItem(int32_t index) override {
    if (index < 0 || index >= GetCount()) return nullptr;
    return app_.libraries[static_cast<size_t>(index)];
  }
  vtapi::IProceduresLibraryPtr FindByPath(const std::wstring& fullFileName) override {
    for (auto& library : app_.libraries)
      if (SamePath(library->GetFullFileName(), fullFileName)) return library;
    return nullptr;
  }
  vtapi::IProceduresLibraryPtr FindByName(const std::wstring& name) override {
    if (name.empty()) return nullptr;
    for (auto& library : app_.libraries)
      if (static_cast<LibraryEntry*>(library.get())->AnswersTo(name)) return library;
    return nullptr;
  }
  vtapi::IProceduresLibraryPtr Add(const std::wstring& fullFileName, const std::wstring& name) override {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(ToUtf8(fullFileName)), error)) return nullptr;
    if (auto existing = FindByPath(fullFileName)) return existing;
    auto entry = MakeHostObject<vtapi::IProceduresLibrary, LibraryEntry>(app_, fullFileName, name);
    app_.libraries.push_back(entry);
    return entry;
  }

 private:
  static bool SamePath(const std::wstring& a, const std::wstring& b) {
    if (a == b) return true;
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(ToUtf8(a)), std::filesystem::path(ToUtf8(b)), error);
  }
  Application& app_;
};

}  // namespace

vtapi::IProceduresLibrariesPtr Application::GetProceduresLibraries() {
  return MakeHostObject<vtapi::IProceduresLibraries, ProceduresLibraries>(*this);
}

LibraryEntry* Application::FindEntry(const std::wstring& nameOrPath) {
  for (auto& library : libraries) {
    auto* entry = static_cast<LibraryEntry*>(library.get());
    if (entry->AnswersTo(nameOrPath)) return entry;
  }
  auto byPath = GetProceduresLibraries()->FindByPath(nameOrPath);
  if (byPath) return static_cast<LibraryEntry*>(byPath.get());
  // Objects name their library by its file name, the host's library of that file name being
  // the one; an object made by an installation that has since moved or was copied may name it
  // by the old path, which is taken by its file name too.
  const std::filesystem::path named(ToUtf8(nameOrPath));
  if (named.filename().empty()) return nullptr;
  for (auto& library : libraries) {
    auto* entry = static_cast<LibraryEntry*>(library.get());
    if (std::filesystem::path(ToUtf8(entry->GetFullFileName())).filename() == named.filename()) return entry;
  }
  return nullptr;
}

}  // namespace veltra
