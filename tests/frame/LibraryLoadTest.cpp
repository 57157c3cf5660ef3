// Loading and unloading the drawing library through the emulated host.
#include <fstream>

#include "HostFixture.h"
#include "ParamLibCommand.h"

namespace seamline::test {
namespace {

using LibraryLoadTest = HostTest;

// Loads the library into the emulated host with its companion Bondara present, missing or
// refusing, and reads back what the host recorded. A load that fails must leave one warning and no
// callbacks, while a good one registers callbacks and event handlers and brings Bondara in.
// Unloading undoes this, and the settings file decides whether Bondara's panel is shown on the way
// out.
TEST_F(LibraryLoadTest, MissingBondaraFailsTheLoadWithWarning32331) {
  EXPECT_FALSE(LoadSeamline(BondaraKind::Missing));
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].text, Text(32331));
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
  EXPECT_EQ(host().Messages()[0].caption, L"Сварника");
  EXPECT_TRUE(host().RegisteredCallbacks(L"Сварника").empty());
  EXPECT_TRUE(host().ResourceRegistrations(L"Seamline").empty());
}

TEST_F(LibraryLoadTest, BondaraThatRefusesToLoadFailsWithWarning32344) {
  EXPECT_FALSE(LoadSeamline(BondaraKind::Refusing));
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].text, Text(32344));
  // The callbacks are looked up by the library's file path here, not by its title.
  EXPECT_TRUE(host().RegisteredCallbacks(SeamlinePath().wstring()).empty());
}

TEST_F(LibraryLoadTest, LoadRegistersSixCallbacksInOrderAndLoadsBondara) {
  ASSERT_TRUE(LoadSeamline());
  EXPECT_TRUE(host().Messages().empty());
  const std::vector<std::string> expected = {"RunCommand", "FillContextPanel", "LibCommandState",
                                             "GetMenuId", "GetHotPointsObject", "GetPropertiesObject"};
  // Comparing whole vectors checks the order and the number of callbacks together; the second name
  // below must give the same list.
  EXPECT_EQ(host().RegisteredCallbacks(L"Сварника"), expected);
  EXPECT_EQ(host().RegisteredCallbacks(L"ReraviVarovAdud"), expected);
  EXPECT_TRUE(host().IsLoaded(L"Bondara"));
  EXPECT_EQ(host().GetMenuId(L"Сварника"), 100);
  EXPECT_EQ(host().ApplicationEventOwners(), std::vector<std::wstring>{L"Сварника"});
}

TEST_F(LibraryLoadTest, UnloadRemovesHandlersAndFreesBondara) {
  ASSERT_TRUE(LoadSeamline());
  ASSERT_TRUE(host().UnloadLibrary(L"Сварника"));
  EXPECT_TRUE(host().ApplicationEventOwners().empty());
  EXPECT_FALSE(host().IsLoaded(L"Bondara"));
  EXPECT_FALSE(host().IsLoaded(L"Сварника"));
  // A second unload finds nothing to do; loading again works.
  EXPECT_FALSE(host().UnloadLibrary(L"Сварника"));
  EXPECT_TRUE(host().LoadLibrary(SeamlinePath()));
  EXPECT_TRUE(host().IsLoaded(L"Bondara"));
}

TEST_F(LibraryLoadTest, UnloadShowsTheApplicationPanelOfBondaraWhenTheSettingsAskForIt) {
  // Each pass loads and unloads the library again, so the second starts from a fresh load.
  for (const bool panelShown : {false, true}) {
    ASSERT_TRUE(LoadSeamline());
    ParamLibCommand settings{};
    InitParamLibCommand(&settings, 0, false);
    // Only bit 7, the value 128, is set or cleared; the other bits keep their defaults.
    settings.lParCom3 = panelShown ? settings.lParCom3 | (1 << 7) : settings.lParCom3 & ~(1 << 7);
    const auto file = stage_ / "Config" / "Seamline" / "Seamline.cfg";
    std::filesystem::create_directories(file.parent_path());
    // The settings file is the plain memory image of the record. It must be on disk before the
    // state query below, which makes the library read it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(&settings), sizeof settings);
    host().QueryCommandState(L"Сварника", 200);  // the application object reads the settings
    // The host's counter runs on across both passes, so only its growth during this unload is
    // compared.
    const int before = host().ApplicationPanelShown(L"Bondara");
    ASSERT_TRUE(host().UnloadLibrary(L"Сварника"));
    EXPECT_EQ(host().ApplicationPanelShown(L"Bondara") - before, panelShown ? 1 : 0);
  }
}

TEST_F(LibraryLoadTest, TextsAreFetchedThroughTheLibraryEntry) {
  ASSERT_TRUE(LoadSeamline());
  host().CreateDocument(vtapi::vtDocumentDrawing);
  // 24.9.0 is below the required 25.0.0, so the command ends in the message whose text is checked
  // here.
  host().SetVersion(24, 9, 0);
  host().RunCommand(L"Сварника", 200);
  ASSERT_FALSE(host().Messages().empty());
  EXPECT_EQ(host().Messages().back().text, L"Для работы библиотеки требуется система версии не ниже 25.0.0.");
}

}  // namespace
}  // namespace seamline::test
