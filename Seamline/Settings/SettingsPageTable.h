#pragma once
// What the settings dialog knows of its pages: the title of each page, the tree of groups and
// page items, and the page of each step of the first-start setup.
#include <vector>

// A tree item: a group (page 0) with its children, or the item of a page.
struct SettingsTreeNode {
  int textId = 0;
  int page = 0;      // page number; 0 for a group
  bool tip = false;  // the text is also the item's tooltip
  std::vector<SettingsTreeNode> children;
};

namespace settings_pages {

inline constexpr int kFirstStep = 0;
inline constexpr int kLastStep = 34;

// The string id of a page's title; 0 for an id that is no page.
int TitleId(int pageId);
// The top-level groups in their order.
const std::vector<SettingsTreeNode>& Tree();
// The page id of a first-start step (0 to 34); 0 outside.
int StepPage(int step);

}  // namespace settings_pages
