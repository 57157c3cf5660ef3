#pragma once
// The settings pages by page id (1700 + page number - 1). Each page's source registers its
// factory with SL_SETTINGS_PAGE; the settings dialog makes its pages through the registry. An id
// without a registered page has no tree item, no first-start step and opens nothing.
#include <functional>
#include <map>

class QDialogBaseParam;
class QWidget;

using SettingsPageFactory = std::function<QDialogBaseParam*(QWidget* parent)>;

class SettingsPageRegistry {
 public:
  static SettingsPageRegistry& Instance();
  static constexpr int PageId(int number) { return 1700 + number - 1; }

  // Puts a factory in place of the one the id had (a null factory removes the page).
  void Add(int id, SettingsPageFactory factory);
  void Remove(int id);
  // Back to the pages of the page sources alone.
  void Reset();
  bool Has(int id) const;
  // A new page of the id, owned by the parent; null when the id has no page.
  QDialogBaseParam* Create(int id, QWidget* parent) const;

 private:
  SettingsPageRegistry();
  std::map<int, SettingsPageFactory> factories_;
};

// In a page's source: registers the page of that number. The build lists every source named
// QDialogParam<number>.cpp and calls its registration when the registry is first used.
#define SL_SETTINGS_PAGE(number, PageClass)                                                          \
  void RegisterSettingsPage##number(SettingsPageRegistry& registry) {                               \
    registry.Add(SettingsPageRegistry::PageId(number),                                              \
                 [](QWidget* parent) -> QDialogBaseParam* { return new PageClass(parent); });      \
  }
