#pragma once
// A library's resource module: the names and ids the library registered, the texts of the
// host-side resource file "<module>.strings" (lines "id<TAB>text", "\n" and "\t" escaped) and
// the captions of its menu items from "<module>.menus" beside it (lines of the same form).
#include <map>
#include <string>
#include <vector>

#include "Application.h"
#include "ResourceLoader.h"

namespace veltra {

class ResourceModule final : public HostObject<vtapi::IResourcesModule> {
 public:
  ResourceModule(std::wstring name, const std::filesystem::path& stringsFile);

  void RegisterCursor(const std::wstring& name, int32_t id) override;
  void RegisterMenuOrCommand(const std::wstring& name, int32_t id) override;
  void RegisterString(const std::wstring& name, int32_t id) override;
  void EndRegistration() override { ++endRegistrations; }

  // Text of a string id from the library's resource file; empty for an unknown id.
  std::wstring Text(int32_t id) const;
  bool HasMenu(int32_t id) const;
  // The items of a menu: the menu and command registrations that follow the menu's own, with
  // ids above the menu's, in registration order.
  // A menu listed in the menus file ("menu<TAB>item<TAB>caption" lines) has the items listed.
  std::vector<int32_t> MenuItems(int32_t idMenu) const;
  std::wstring MenuCaption(int32_t id) const;
  // The caption of an item of that menu: the one listed with the menu, else the item's own.
  std::wstring MenuItemCaption(int32_t idMenu, int32_t id) const;
  // Replaces every registration by the entries of a table the library gave the resource loader.
  void RegisterTable(const std::vector<ResourceLoader::Entry>& table);

  std::vector<ResourceRegistration> registrations;
  int endRegistrations = 0;

 private:
  std::wstring name_;
  std::map<int32_t, std::wstring> texts_;
  std::map<int32_t, std::wstring> menus_;
  std::map<int32_t, std::wstring> menuCaptions_;
  std::map<int32_t, std::vector<std::pair<int32_t, std::wstring>>> listedMenus_;
};

}  // namespace veltra
