/*
 * Ties an application library's loaded module to the callbacks it hands the host. Load opens the
 * module and passes this object to the library's load function, which can register handlers
 * through the Add methods. ExecuteCommand then calls the run handler, and Unload drops the
 * handlers before it closes the module. From load to unload the application's load order holds a
 * reference to the entry.
 */
#pragma once
// One application library of the host: its file, names, loaded module and the callbacks the
// library registered at load.
#include <string>
#include <vector>

#include "Application.h"
#include "veltra/SharedLibrary.h"

namespace veltra {

class LibraryEntry final
    : public HostObject<vtapi::IProceduresLibrary, vtapi::IVeltraLibraryActions, vtapi::IVeltraDictionary> {
 public:
  // The descriptor's names come first and a new name is appended: names A and B with the argument
  // C give A, B, C, and GetName still answers A.
  LibraryEntry(Application& app, std::wstring fullFileName, std::wstring name);

  // IProceduresLibrary
  std::wstring GetName() override { return names_.empty() ? std::wstring() : names_.front(); }
  std::wstring GetFullFileName() override { return fullFileName_; }
  bool IsLoaded() override { return loaded_; }
  // A nested call during loading returns true, though IsLoaded stays false until the library's
  // load function succeeds.
  bool Load() override;
  void SetUnloaded() override { Unload(); }
  vtapi::IVeltraDictionaryPtr GetDictionary() override;
  // The host font that holds the icon glyphs of application libraries.
  std::wstring GetIconFontName() override { return L"Veltra Icons"; }
  bool ShowHelp(int32_t topic) override;
  vtapi::IAPIObjectPtr GetCommandParameter() override;
  bool ExecuteCommand(int32_t number, int32_t mode, const vtapi::IAPIObjectPtr& parameter) override;
  void ShowApplicationPanel() override { ++applicationPanelShown; }

  // IVeltraLibraryActions
  void AddRunCommandHandler(vtapi::RunCommandCallback callback) override;
  void AddLibCommandStateHandler(vtapi::LibCommandStateCallback callback) override;
  void AddGetHotPointsObjectHandler(vtapi::GetHotPointsObjectCallback callback) override;
  void AddGetPropertiesObjectHandler(vtapi::GetPropertiesObjectCallback callback) override;
  void AddFillContextPanelHandler(vtapi::FillContextPanelCallback callback) override;
  void AddGetMenuIdHandler(vtapi::GetMenuIdCallback callback) override;
  void AddGetLibraryPropertiesObjectHandler(vtapi::GetLibraryPropertiesObjectCallback callback) override;

  // IVeltraDictionary
  std::wstring GetString(int32_t id, void* resourceModule) override;

  bool AnswersTo(const std::wstring& nameOrPath) const;
  // Does nothing once the entry has left the load order, so a nested call cannot release it twice.
  void Unload();

  std::vector<std::string> registered;  // callback names in registration order
  vtapi::RunCommandCallback runCommand;
  vtapi::LibCommandStateCallback commandState;
  vtapi::GetHotPointsObjectCallback hotPoints;
  vtapi::GetPropertiesObjectCallback properties;
  vtapi::FillContextPanelCallback fillContextPanel;
  vtapi::GetMenuIdCallback menuId;
  vtapi::GetLibraryPropertiesObjectCallback libraryProperties;
  int applicationPanelShown = 0;

 private:
  void ClearCallbacks();

  Application& app_;
  std::wstring fullFileName_;
  std::vector<std::wstring> names_;
  std::wstring resourceModule_;
  SharedLibrary module_;
  bool loaded_ = false;
  // True only while the library's load function runs.
  bool loading_ = false;
};

}  // namespace veltra
