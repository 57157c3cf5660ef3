/*
 * Keeps a library's resource ids and texts and builds menus from them. The text file and the menus
 * file are read when a module is constructed; names and ids come later, through the Register calls
 * or at once from a resource loader table. Application creates a module on the first request for
 * its library name and keeps it in resourceModules, and FindModule turns the handle a library
 * passes into that module. A Menu copies ids and captions out of the module, so later edits stay
 * in that menu. A menu must be registered before it can be loaded, even when the menus file lists
 * its items.
 */
#include "ResourceModule.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace veltra {

namespace {

// Turns "\n" and "\t" into a line feed and a tab; before another character the backslash is
// dropped, so two backslashes give one. A lone backslash at the very end has nothing to escape and
// is kept.
std::wstring Unescape(const std::wstring& text) {
  std::wstring result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    const wchar_t next = text[++i];
    result += next == L'n' ? L'\n' : next == L't' ? L'\t' : next;
  }
  return result;
}

// A file that cannot be opened gives an empty map. For a repeated id the last line wins, and tabs
// after the first one belong to the text.
std::map<int32_t, std::wstring> ReadStrings(const std::filesystem::path& file) {
  std::map<int32_t, std::wstring> texts;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    int32_t id = 0;
    // The number has to fill the whole field before the tab: "12x", an empty field or a value
    // beyond int32_t drops the line.
    const auto [end, error] = std::from_chars(line.data(), line.data() + tab, id);
    if (error == std::errc() && end == line.data() + tab) texts[id] = Unescape(FromUtf8(line.substr(tab + 1)));
    // a line without a number is a comment
  }
  return texts;
}

// The lines "menu<TAB>item<TAB>caption" of a menus file.
std::map<int32_t, std::vector<std::pair<int32_t, std::wstring>>> ReadListedMenus(const std::filesystem::path& file) {
  std::map<int32_t, std::vector<std::pair<int32_t, std::wstring>>> menus;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t first = line.find('\t');
    // Without a first tab, second becomes npos too, so one check covers both; searching from npos
    // + 1 would wrap round to the start of the line.
    const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) continue;
    int32_t menu = 0, item = 0;
    const auto menuRead = std::from_chars(line.data(), line.data() + first, menu);
    const auto itemRead = std::from_chars(line.data() + first + 1, line.data() + second, item);
    if (menuRead.ec != std::errc() || menuRead.ptr != line.data() + first || itemRead.ec != std::errc() ||
        itemRead.ptr != line.data() + second)
      continue;
    // Items keep the order of the file, which is the order MenuItems returns. The line
    // "100<TAB>101<TAB>Open" adds item 101 with the caption "Open" to menu 100.
    menus[menu].emplace_back(item, Unescape(FromUtf8(line.substr(second + 1))));
  }
  return menus;
}

}  // namespace

// The menus file is read twice because it may hold two forms: lines of two columns give an id its
// own caption, lines of three list an item under a menu. Only the last extension is replaced, so
// "a.b.strings" leads to "a.b.menus".
ResourceModule::ResourceModule(std::wstring name, const std::filesystem::path& stringsFile)
    : name_(std::move(name)),
      texts_(ReadStrings(stringsFile)),
      menuCaptions_(ReadStrings(std::filesystem::path(stringsFile).replace_extension(".menus"))),
      listedMenus_(ReadListedMenus(std::filesystem::path(stringsFile).replace_extension(".menus"))) {}

void ResourceModule::RegisterCursor(const std::wstring& name, int32_t id) {
  registrations.push_back({ResourceRegistration::Kind::Cursor, name, id});
}

// Menus and commands share one kind, so HasMenu is true for a command's id as well. The position
// in registrations matters: MenuItems reads a menu's items from what follows it.
void ResourceModule::RegisterMenuOrCommand(const std::wstring& name, int32_t id) {
  registrations.push_back({ResourceRegistration::Kind::MenuOrCommand, name, id});
  menus_[id] = name;
}

void ResourceModule::RegisterString(const std::wstring& name, int32_t id) {
  registrations.push_back({ResourceRegistration::Kind::String, name, id});
}

std::wstring ResourceModule::Text(int32_t id) const {
  const auto text = texts_.find(id);
  return text == texts_.end() ? std::wstring() : text->second;
}

bool ResourceModule::HasMenu(int32_t id) const { return menus_.count(id) != 0; }

std::vector<int32_t> ResourceModule::MenuItems(int32_t idMenu) const {
  // Without a list in the file, ids from idMenu + 1 to idMenu + 49 can belong to the menu.
  constexpr int32_t kItemsPerMenu = 50;
  std::vector<int32_t> items;
  // A listed menu is taken from the file alone; its registrations are not merged in.
  if (const auto listed = listedMenus_.find(idMenu); listed != listedMenus_.end()) {
    for (const auto& [item, caption] : listed->second) items.push_back(item);
    return items;
  }
  auto registration = std::find_if(registrations.begin(), registrations.end(), [&](const auto& item) {
    return item.kind == ResourceRegistration::Kind::MenuOrCommand && item.id == idMenu;
  });
  if (registration == registrations.end()) return items;
  for (++registration; registration != registrations.end(); ++registration) {
    const bool item = registration->kind == ResourceRegistration::Kind::MenuOrCommand &&
                      registration->id > idMenu && registration->id < idMenu + kItemsPerMenu;
    // The first registration that does not fit ends the menu. With 100, 101, 102, 200, 103
    // registered, menu 100 has the items 101 and 102.
    if (!item) break;
    items.push_back(registration->id);
  }
  return items;
}

std::wstring ResourceModule::MenuCaption(int32_t id) const {
  const auto caption = menuCaptions_.find(id);
  return caption == menuCaptions_.end() ? std::wstring() : caption->second;
}

// The first listed match is returned even if its caption is empty; the fallback is for items not
// listed under this menu.
std::wstring ResourceModule::MenuItemCaption(int32_t idMenu, int32_t id) const {
  if (const auto listed = listedMenus_.find(idMenu); listed != listedMenus_.end())
    for (const auto& [item, caption] : listed->second)
      if (item == id) return caption;
  return MenuCaption(id);
}

// The old registrations go first, so that a refresh does not double them. The table's order is
// kept, as MenuItems depends on it; texts and captions from the files stay.
void ResourceModule::RegisterTable(const std::vector<ResourceLoader::Entry>& table) {
  registrations.clear();
  menus_.clear();
  for (const auto& entry : table) {
    const auto id = static_cast<int32_t>(entry.id);
    switch (entry.kind) {
      case vtapi::ResourceIdType::string: RegisterString(entry.name, id); break;
      case vtapi::ResourceIdType::menu: RegisterMenuOrCommand(entry.name, id); break;
      case vtapi::ResourceIdType::cursor: RegisterCursor(entry.name, id); break;
      case vtapi::ResourceIdType::rcdata:
      case vtapi::ResourceIdType::ununiq: break;  // no such resources in this host
    }
  }
}

// ---------------------------------------------------------------- menus

namespace {

struct MenuItem {
  int32_t id = 0;
  std::wstring caption;
  bool enabled = true;
  bool checked = false;
};

class Menu final : public HostObject<vtapi::IMenu> {
 public:
  explicit Menu(Application& app) : app_(app) {}
  // Both checks come before the clearing, so a failed load leaves the menu's earlier items in
  // place.
  bool LoadFromResource(int32_t idMenu, void* resourceModule) override {
    ResourceModule* module = app_.FindModule(resourceModule);
    if (!module || !module->HasMenu(idMenu)) return false;
    items_.clear();
    for (int32_t id : module->MenuItems(idMenu)) items_.push_back({id, module->MenuItemCaption(idMenu, id), true, false});
    return true;
  }
  int32_t GetItemCount() override { return static_cast<int32_t>(items_.size()); }
  int32_t GetItemId(int32_t index) override {
    // An index out of range gives 0; the sign is tested before the cast to size_t.
    return index >= 0 && index < GetItemCount() ? items_[static_cast<size_t>(index)].id : 0;
  }
  std::wstring GetItemCaption(int32_t id) override {
    const MenuItem* item = Find(id);
    return item ? item->caption : std::wstring();
  }
  bool IsItemEnabled(int32_t id) override {
    const MenuItem* item = Find(id);
    return item && item->enabled;
  }
  void SetItemEnabled(int32_t id, bool enabled) override {
    if (MenuItem* item = Find(id)) item->enabled = enabled;
  }
  bool IsItemChecked(int32_t id) override {
    const MenuItem* item = Find(id);
    return item && item->checked;
  }
  void SetItemChecked(int32_t id, bool checked) override {
    if (MenuItem* item = Find(id)) item->checked = checked;
  }
  void SetItemCaption(int32_t id, const std::wstring& caption) override {
    if (MenuItem* item = Find(id)) item->caption = caption;
  }
  bool RemoveItem(int32_t id) override {
    // Removes every item with the id, whereas Find stops at the first. The indexes of later items
    // move down.
    return std::erase_if(items_, [id](const MenuItem& item) { return item.id == id; }) != 0;
  }

 private:
  // The pointer is good only until items_ is changed; null for an unknown id, which the setters
  // ignore.
  MenuItem* Find(int32_t id) {
    for (MenuItem& item : items_)
      if (item.id == id) return &item;
    return nullptr;
  }

  Application& app_;
  std::vector<MenuItem> items_;
};

}  // namespace

vtapi::IMenuPtr Application::NewMenu() { return MakeHostObject<vtapi::IMenu, Menu>(*this); }

vtapi::IResourcesModulePtr Application::GetResourcesModule(const std::wstring& libraryName) {
  // The reference is to the map's own slot, so filling it below stores the module for later
  // requests.
  auto& module = resourceModules[libraryName];
  if (!module) {
    const auto file = paths.resources / (ToUtf8(libraryName) + ".strings");
    module = MakeHostObject<vtapi::IResourcesModule, ResourceModule>(libraryName, file);
  }
  return module;
}

ResourceModule* Application::ModuleFromLoader(const std::wstring& name, bool refresh) {
  const auto* table = ResourceLoader::Instance().Table(name);
  auto* module = static_cast<ResourceModule*>(GetResourcesModule(name).get());
  // Without refresh, a module that already has registrations keeps them, whether they came from
  // the table or from the library's own calls.
  if (table && (refresh || module->registrations.empty())) module->RegisterTable(*table);
  return module;
}

// The loader is asked first, because the second reading dereferences the handle as a smart
// pointer. Null means that no module was found, and a menu load then fails.
ResourceModule* Application::FindModule(void* moduleHandle) {
  if (!moduleHandle) return nullptr;
  // A handle of the resource loader names its module.
  if (auto name = ResourceLoader::Instance().ModuleName(moduleHandle)) return ModuleFromLoader(*name, false);
  // A library hands out the address of its smart pointer to the module.
  const auto* held = static_cast<const vtapi::IResourcesModulePtr*>(moduleHandle);
  for (auto& [name, module] : resourceModules)
    if (module.get() == held->get()) return static_cast<ResourceModule*>(module.get());
  return nullptr;
}

}  // namespace veltra
