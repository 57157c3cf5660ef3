// The resource names and ids the drawing library registers with the host at load.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "HostFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ResourceRegistration::Kind;

// Loads the library once per test and keeps a copy of the resource registrations the host
// recorded, in their order. The tests filter this list by kind and check counts, names, ids and
// sequence. The last one also scans the library's sources for string ids written as numbers and
// looks each up in the same list.
class ResourceTableTest : public HostTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since loading needs its host. If the load fails, the
    // ASSERT ends the set-up and googletest skips the test body.
    HostTest::SetUp();
    ASSERT_TRUE(LoadSeamline());
    registrations_ = host().ResourceRegistrations(L"Seamline");
  }
  std::vector<veltra::ResourceRegistration> OfKind(Kind kind) const {
    std::vector<veltra::ResourceRegistration> result;
    // The copy keeps the order of registration, which the menu order test relies on.
    std::copy_if(registrations_.begin(), registrations_.end(), std::back_inserter(result),
                 [kind](const auto& r) { return r.kind == kind; });
    return result;
  }
  std::vector<veltra::ResourceRegistration> registrations_;
};

TEST_F(ResourceTableTest, CursorMenusCommandsAndStringsAreRegisteredOnce) {
  const auto cursors = OfKind(Kind::Cursor);
  ASSERT_EQ(cursors.size(), 1u);
  EXPECT_EQ(cursors[0].name, L"CURSOR_ROTATE");
  EXPECT_EQ(cursors[0].id, 8000);
  // These are exact totals, so adding or removing a menu, command or string means changing them
  // too.
  EXPECT_EQ(OfKind(Kind::MenuOrCommand).size(), 95u);
  EXPECT_EQ(OfKind(Kind::String).size(), 2219u);
  EXPECT_EQ(host().EndRegistrationCount(L"Seamline"), 1);
  // The cursor comes first, the strings last.
  EXPECT_EQ(registrations_.front().kind, Kind::Cursor);
  EXPECT_EQ(registrations_.back().name, L"IDS_STRING32380");
}

TEST_F(ResourceTableTest, StringsFollowTheirIdsExceptTheGaps) {
  std::set<int32_t> ids;
  for (const auto& string : OfKind(Kind::String)) {
    EXPECT_EQ(string.name, L"IDS_STRING" + std::to_wstring(string.id));
    // Inserting into the set reports false for an id already there, which is how a double
    // registration shows.
    EXPECT_TRUE(ids.insert(string.id).second) << "twice: " << string.id;
  }
  // Ids that must stay unregistered; 30055, for example, lies between 30054 and 30056, which are
  // both required below.
  for (int32_t gap : {30055, 30313, 30317, 30701, 30729, 31199, 31200, 31849, 31863, 32156, 32161})
    EXPECT_FALSE(ids.count(gap)) << gap;
  for (int32_t id : {30000, 30054, 30056, 31498, 31499, 32162, 32380}) EXPECT_TRUE(ids.count(id)) << id;
}

TEST_F(ResourceTableTest, MenuCommandsAndContextMenuOrder) {
  std::vector<int32_t> order;
  for (const auto& menu : OfKind(Kind::MenuOrCommand)) order.push_back(menu.id);
  for (int32_t id : {100, 185, 188, 189, 190, 191, 192, 193, 200, 228, 231}) {
    EXPECT_NE(std::find(order.begin(), order.end(), id), order.end()) << id;
  }
  for (int32_t id : {186, 187, 205, 208, 211, 212, 213, 227}) {
    EXPECT_EQ(std::find(order.begin(), order.end(), id), order.end()) << id;
  }
  const auto menu20 = std::find(order.begin(), order.end(), 42000);
  // The iterator is advanced below, so the test must stop if 42000 is not found.
  ASSERT_NE(menu20, order.end());
  const std::vector<int32_t> items(menu20, menu20 + 12);
  // The sequence is not numeric: 42009 comes last, after 42010 and 42011.
  EXPECT_EQ(items, (std::vector<int32_t>{42000, 42001, 42002, 42003, 42004, 42005, 42006, 42007, 42008, 42010,
                                         42011, 42009}));
  EXPECT_EQ(order.front(), 100);
  EXPECT_EQ(order.back(), 42402);
}

// Every string id the library's code shows or reads by number has its text and a registered name.
TEST_F(ResourceTableTest, EveryStringIdTheCodeShowsHasItsText) {
  std::set<int32_t> registered;
  for (const auto& string : OfKind(Kind::String)) registered.insert(string.id);
  // Finds calls whose first argument starts with a literal five-digit number, and captures that
  // number. The word boundary turns down longer numbers, and an id passed in a variable is not
  // seen.
  const std::regex call(R"((?:LibMessage|LoadStr|QLoadStr|SetLibError)\((\d{5})\b)");
  std::set<int32_t> used;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SEAMLINE_LIBRARY_SOURCE_DIR)) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m)
      used.insert(std::stoi((*m)[1].str()));
  }
  // Guards against an empty pass: if the folder or the pattern matched nothing, the loop below
  // would check nothing and still succeed.
  EXPECT_GT(used.size(), 200u);
  for (const int32_t id : used) {
    EXPECT_TRUE(registered.count(id)) << id;
    if (id == 30140) continue;  // the separator before the link state is empty on purpose
    EXPECT_FALSE(Text(id).empty()) << id;
  }
  // The library's internal failure is no missing document.
  EXPECT_EQ(Text(30011), L"Внутренняя ошибка библиотеки.");
}

}  // namespace
}  // namespace seamline::test
