// The resource-name table and the library's resource module.
#include <set>

#include "BondaraFixture.h"
#include "Frame/LibraryHelpers.h"
#include "res/ResourceTable.h"

namespace bondara::test {
namespace {

using vtapi::ResourceIdType;

TEST(ResourceTableTest, LoadFillsFiveHundredTwentyNineNamesOfTwoKinds) {
  vtapi::ResourceIdMap ids;
  Load(ids);
  // The size is compared before the lookups below, because operator[] on the map inserts a missing
  // name with id 0. Such a name then fails its comparison.
  EXPECT_EQ(ids.size(), 529u);
  const auto count = [&](ResourceIdType kind) {
    return std::count_if(ids.begin(), ids.end(), [&](const auto& item) { return item.first.m_t == kind; });
  };
  EXPECT_EQ(count(ResourceIdType::string), 501);
  EXPECT_EQ(count(ResourceIdType::menu), 28);
  EXPECT_EQ((ids[{L"IDR_LIBID_RELEASE", ResourceIdType::string}]), 2001u);
  // Name and kind form the key together, so the same id 2001 may stand under both kinds.
  EXPECT_EQ((ids[{L"IDR_LIBID", ResourceIdType::menu}]), 2001u);
  EXPECT_EQ((ids[{L"IDS_SEAMLINE_ERROR_2", ResourceIdType::menu}]), 10588u);
  EXPECT_EQ((ids[{L"IDS_SEAM_SOLID_UNION_BODY_NAME", ResourceIdType::string}]), 10591u);
  EXPECT_EQ((ids[{L"IDS_ANGLE_PROCESS_CAPTION", ResourceIdType::string}]), 10345u);
}

TEST(ResourceTableTest, IdsStayInTheirRanges) {
  std::set<uint32_t> strings, menus;
  for (const auto& [name, id] : g_idArr) (name.m_t == ResourceIdType::string ? strings : menus).insert(id);
  // A set drops repeated values, so reaching the full count of 501 text entries proves that the
  // ids differ.
  EXPECT_EQ(strings.size(), 501u);  // no id twice among the texts
  std::set<uint32_t> captions;
  for (uint32_t id : strings) {
    const bool inRange = id == 2000 || id == 2001 || (id >= 3001 && id <= 3024) || (id >= 10001 && id <= 10591);
    EXPECT_TRUE(inRange) << id;
    if (id >= 3001 && id <= 3024) captions.insert(id);
  }
  // The range 3001 to 3024 has 24 numbers and 23 are used; the gap is 3013.
  EXPECT_EQ(captions.size(), 23u);
  EXPECT_FALSE(captions.count(3013));
  const std::set<uint32_t> expectedMenus = {2,  3,  4,  5,   6,   7,   8,   9,   10,   11,    12,    13,   14,   15,
                                            16, 17, 18, 19, 103, 105, 106, 107, 108, 109, 2001, 10027, 10587, 10588};
  EXPECT_EQ(menus, expectedMenus);
}

TEST(ResourceTableTest, LoadOverwritesTheIdOfANameAlreadyInTheMap) {
  vtapi::ResourceIdMap ids;
  // A wrong id is planted on purpose, so the test shows that loading replaces it and does not keep
  // the earlier entry.
  ids[{L"IDS_ERR_FILE", ResourceIdType::string}] = 1;
  ids[{L"IDS_ERR_FILE", ResourceIdType::menu}] = 2;  // another kind: another name
  Load(ids);
  EXPECT_EQ((ids[{L"IDS_ERR_FILE", ResourceIdType::string}]), 10025u);
  EXPECT_EQ((ids[{L"IDS_ERR_FILE", ResourceIdType::menu}]), 2u);
  // 529 loaded names plus the planted menu entry, which no loaded name replaces.
  EXPECT_EQ(ids.size(), 530u);
}

using ResourceModuleTest = BondaraCodeTest;

TEST_F(ResourceModuleTest, TheModuleIsRegisteredOnceAndServesTheTexts) {
  const vtapi::ResourceModuleHandle& module = ModuleInstance();
  // Equal addresses show that both calls give the same module object.
  EXPECT_EQ(&module, &ModuleInstance());
  EXPECT_NE(module.Handle(), nullptr);
  EXPECT_EQ(module.Name(), L"Bondara");
  EXPECT_EQ(LoadString(10007), BondaraText(10007));
  // Keeps the comparison above from passing with two empty texts.
  EXPECT_FALSE(LoadString(10007).empty());
  EXPECT_TRUE(LoadString(99999).empty());
  EXPECT_EQ(host().ResourceRegistrations(L"Bondara").size(), 529u);
}

}  // namespace
}  // namespace bondara::test
