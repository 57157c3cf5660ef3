/*
 * Holds the fixed tables that tie page numbers to titles, tree items and first-start steps.
 * Callers pass page ids or step numbers, while the tables use page numbers, so the lookups convert
 * through SettingsPageRegistry::PageId. Nothing here checks that a page is registered; that is
 * asked of the registry separately.
 */
#include "SettingsPageTable.h"

#include <map>

#include "SettingsPageRegistry.h"

namespace settings_pages {

namespace {

// page number -> title string
const std::map<int, int> kTitles = {
    {1, 30037},  {2, 30038},  {3, 30043},  {4, 30053},  {5, 30054},  {6, 30069},  {7, 30035},  {8, 30036},
    {9, 30043},  {10, 30476}, {11, 30577}, {12, 30043}, {13, 30865}, {14, 30043}, {15, 30907}, {16, 30951},
    {17, 30963}, {18, 31003}, {19, 31022}, {20, 31022}, {21, 31022}, {22, 31038}, {23, 30233}, {24, 31409},
    {25, 31410}, {26, 31625}, {31, 31746}, {32, 31747}, {33, 31749}, {37, 30043}, {38, 32035}, {39, 32036},
    {40, 32037}, {41, 32038}, {42, 32039}, {44, 32106},
};

// The page number of each step, 0 to 34.
constexpr int kStepPages[] = {24, 2,  16, 17, 1,  19, 3,  18, 4,  26, 23, 22, 15, 5,  6,  7,  8, 14,
                              21, 12, 37, 20, 9,  13, 10, 31, 32, 33, 38, 39, 40, 41, 42, 44, 25};
// Adding or removing a step without changing kLastStep stops the build, which keeps the range
// check in StepPage right for the array.
static_assert(sizeof kStepPages / sizeof kStepPages[0] == kLastStep + 1);

SettingsTreeNode Page(int textId, int page, bool tip = false) { return {textId, page, tip, {}}; }
// Page number 0 is what marks a node as a group.
SettingsTreeNode Group(int textId, std::vector<SettingsTreeNode> children, bool tip = false) {
  return {textId, 0, tip, std::move(children)};
}

}  // namespace

int TitleId(int pageId) {
  // Turns the id back into a page number: 1706 - 1700 + 1 is 7, whose title is 30035. A number
  // with no entry, such as 27, gives 0.
  const auto found = kTitles.find(pageId - SettingsPageRegistry::PageId(1) + 1);
  return found == kTitles.end() ? 0 : found->second;
}

// The tree is built on the first call and kept, so the returned reference stays valid between
// calls.
const std::vector<SettingsTreeNode>& Tree() {
  static const std::vector<SettingsTreeNode> tree = {
      Group(30026, {Page(30963, 17), Page(30027, 1), Page(30028, 2)}),
      Group(30029, {Page(31021, 19), Page(30030, 3),
                    Group(30031,
                          {Page(30925, 16), Page(31002, 18), Page(30922, 4), Page(31624, 26, true), Page(30231, 23),
                           Page(31037, 22, true), Page(30907, 15, true)},
                          true),
                    Group(30032, {Page(30033, 5), Page(30034, 6)}, true), Page(30035, 7, true), Page(30036, 8, true)}),
      Group(30879, {Page(30030, 14)}),
      Group(30774, {Page(31021, 21), Page(30030, 12)}),
      Group(31968, {Page(30030, 37)}, true),
      Group(30475, {Page(31021, 20), Page(30030, 9), Page(30865, 13, true), Page(30476, 10), Page(30577, 11)}, true),
      Group(31743, {Page(31746, 31, true), Page(31747, 32, true), Page(31749, 33, true)}),
      Group(32034, {Page(32035, 38), Page(32036, 39, true), Page(32037, 40, true), Page(32038, 41, true),
                    Page(32039, 42, true), Page(32106, 44, true)}),
  };
  return tree;
}

int StepPage(int step) {
  // The check must come before the array is indexed. Step 3 holds page 17 and gives 1716; 0 cannot
  // be mistaken for a page, since page ids start at 1700.
  if (step < kFirstStep || step > kLastStep) return 0;
  return SettingsPageRegistry::PageId(kStepPages[step]);
}

}  // namespace settings_pages
