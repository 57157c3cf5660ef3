/*
 * Registers the library's cursor, menus, commands and strings with the host by pairing each
 * resource name with its numeric id. LoadResources obtains the resource module from the
 * application object, passes it the tables below in turn and then ends the registration. The
 * module pointer is shared state: LoadResources fills it, GetResourceModule exposes it and
 * FreeResources clears it. The application object has to exist before LoadResources runs,
 * otherwise nothing is registered.
 */
#include "SLResources.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "SLHelpers.h"

namespace {

// Null until LoadResources succeeds in getting a module, and null again after FreeResources.
vtapi::IResourcesModulePtr resourceModule;

struct NamedId {
  const wchar_t* name;
  int32_t id;
};

// Menu and command resources in registration order.
constexpr NamedId kMenusAndCommands[] = {
    {L"IDR_LIBID_SEAMLINE", 100},        {L"IDR_LIBID_POP_WELD", 300},
    {L"IDR_LIBID_POP_WELD_HOV", 301},    {L"IDR_LIBID_BONDARA_BUTSEAM", 190},
    {L"IDR_LIBID_BONDARA_FILSEAM", 191}, {L"IDR_LIBID_BONDARA_TAVSEAM", 192},
    {L"IDR_LIBID_BONDARA_LAPSEAM", 193}, {L"IDR_LIBID_BONDARA_CONTWELD", 185},
    {L"IDR_LIBID_BONDARA_CONVBODY", 189}, {L"IDR_LIBID_BONDARA_CUTTING", 188},
    {L"IDR_LIBID_WELD", 200},            {L"IDR_LIBID_TABLESEAM", 228},
    {L"IDR_LIBID_INPUT_TT", 201},        {L"IDR_LIBID_WELD_LEN_MASS", 204},
    {L"IDR_LIBID_CONSTR", 202},          {L"IDR_LIBID_WELDSEAM", 203},
    {L"IDR_LIBID_POP_EDIT", 302},        {L"IDR_LIBID_EDITNUM", 215},
    {L"IDR_LIBID_EDITCOUNT", 216},       {L"IDR_LIBID_TRANSFORM", 223},
    {L"IDR_LIBID_UPDTEXT", 218},         {L"IDR_LIBID_UPDPROP", 219},
    {L"IDR_LIBID_OTHER_UPDPROP", 226},   {L"IDR_LIBID_UPDPROPCON", 220},
    {L"IDR_LIBID_EDIT_SIZES", 221},      {L"IDR_LIBID_UPDTABLESEAM", 224},
    {L"IDR_LIBID_EDIT_PROP", 222},       {L"IDR_LIBID_POP_DIAGN", 303},
    {L"IDR_LIBID_WELD_INFO", 214},       {L"IDR_LIBID_CHECKD", 217},
    {L"IDR_LIBID_CHECK_SEAMS", 225},     {L"IDR_LIBID_POP_OTHER", 304},
    {L"IDR_LIBID_SOLDERING", 206},       {L"IDR_LIBID_GLUE", 207},
    {L"IDR_LIBID_SEWING", 209},          {L"IDR_LIBID_BRACKETS", 210},
    {L"IDR_LIBID_POP_SERVIS", 305},      {L"IDR_LIBID_SETTING", 229},
    {L"IDR_LIBID_HELP", 230},            {L"IDR_LIBID_HELP_3D", 232},
    {L"IDR_LIBID_INFO", 231},
};

// Context menus of the property panel: the menu "IDR_MENU<n>" with id base, then its items
// "MENU<n>_<k>" with id base + k, in the order given.
struct ContextMenu {
  // The number as text, since it becomes part of both the menu name and the item names.
  const wchar_t* number;
  // Bases lie at least 50 apart, so item numbers have to stay below 50 or their ids run into the
  // next menu's range.
  int32_t base;
  // Refers to its elements without owning them; they last here because the table below is static.
  std::initializer_list<int> items;
};

// The order of items is the order of registration, not of ids: in menu 20, items 10 and 11 (42010,
// 42011) come before item 9 (42009).
const ContextMenu kContextMenus[] = {
    {L"20", 42000, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}},
    {L"205", 42050, {1}},
    {L"21", 42100, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {L"215", 42150, {1, 2, 3}},
    {L"22", 42200, {1, 2, 3, 4, 5}},
    {L"225", 42250, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {L"30", 42300, {1, 2, 3, 4}},
    {L"40", 42400, {1, 2}},
};

// Both bounds are inclusive. A string added beyond the last id needs kLastString raised, and one
// added inside a gap needs that gap narrowed or split.
constexpr int32_t kFirstString = 30000;
constexpr int32_t kLastString = 32380;

// String ids without a resource, as ranges [first, last].
constexpr std::pair<int32_t, int32_t> kStringGaps[] = {
    {30055, 30055}, {30123, 30123}, {30133, 30133}, {30238, 30238}, {30298, 30298}, {30313, 30317},
    {30373, 30375}, {30380, 30384}, {30442, 30443}, {30445, 30447}, {30472, 30472}, {30548, 30549},
    {30551, 30551}, {30564, 30564}, {30573, 30574}, {30578, 30578}, {30586, 30589}, {30592, 30601},
    {30606, 30606}, {30656, 30656}, {30658, 30658}, {30684, 30684}, {30686, 30686}, {30701, 30729},
    {30732, 30737}, {30739, 30761}, {30838, 30838}, {30854, 30854}, {30923, 30924}, {30936, 30936},
    {30952, 30952}, {30987, 30987}, {30999, 30999}, {31019, 31019}, {31178, 31178}, {31199, 31200},
    {31292, 31292}, {31294, 31294}, {31400, 31400}, {31470, 31472}, {31618, 31618}, {31627, 31628},
    {31781, 31782}, {31849, 31863}, {31873, 31873}, {31878, 31878}, {31890, 31890}, {31948, 31949},
    {31954, 31955}, {32017, 32018}, {32094, 32094}, {32156, 32161},
};

// Both ends of a range count as gaps, so {30313, 30317} excludes five ids and {30055, 30055} just
// one. The scan does not depend on the ranges being sorted.
bool IsStringGap(int32_t id) {
  return std::any_of(std::begin(kStringGaps), std::end(kStringGaps),
                     [id](const auto& gap) { return id >= gap.first && id <= gap.second; });
}

// Menu 205 with base 42050 gives IDR_MENU205 as 42050 and its single item MENU205_1 as 42051.
void RegisterContextMenus(vtapi::IResourcesModule& module) {
  for (const ContextMenu& menu : kContextMenus) {
    const std::wstring number = menu.number;
    module.RegisterMenuOrCommand(L"IDR_MENU" + number, menu.base);
    for (int item : menu.items) module.RegisterMenuOrCommand(L"MENU" + number + L"_" + std::to_wstring(item), menu.base + item);
  }
}

}  // namespace

// Returns the address of the smart pointer, not of the module, so the result is non-null even
// before loading. A caller has to cast it back to a pointer to IResourcesModulePtr and check the
// pointer inside.
void* GetResourceModule() { return &resourceModule; }

void LoadResources() {
  if (!g_VeltraApp) return;
  resourceModule = g_VeltraApp->GetResourcesModule(L"Seamline");
  if (!resourceModule) return;
  resourceModule->RegisterCursor(L"CURSOR_ROTATE", 8000);
  for (const NamedId& resource : kMenusAndCommands) resourceModule->RegisterMenuOrCommand(resource.name, resource.id);
  RegisterContextMenus(*resourceModule);
  // The name is built from the id itself, so 30054 becomes IDS_STRING30054, 30055 is skipped as a
  // gap and 30056 follows.
  for (int32_t id = kFirstString; id <= kLastString; ++id)
    if (!IsStringGap(id)) resourceModule->RegisterString(L"IDS_STRING" + std::to_wstring(id), id);
  resourceModule->EndRegistration();
}

// Drops the reference held here; an address taken earlier from GetResourceModule stays valid but
// then leads to a null pointer.
void FreeResources() { resourceModule = nullptr; }
