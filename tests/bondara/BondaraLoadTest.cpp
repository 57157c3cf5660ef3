// Loading and unloading the 3D library with the drawing library through the emulated host.
#include <dlfcn.h>

#include <fstream>

#include "BondaraFixture.h"

namespace bondara::test {
namespace {

namespace fs = std::filesystem;
using seamline::test::BondaraKind;

const std::vector<std::string> kBondaraCallbacks = {"RunCommand", "LibCommandState", "GetMenuId",
                                                    "GetLibraryPropertiesObject"};

// Whether the process still holds the file of a library (a leaked handle keeps it mapped).
bool StillMapped(const fs::path& file) {
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return false;
  dlclose(handle);
  return true;
}

using BondaraLoadTest = BondaraHostTest;

TEST_F(BondaraLoadTest, LoadingBondaraFirstLoadsSeamlineAndRegistersFourCallbacksInOrder) {
  Install(BondaraKind::Real);
  ASSERT_TRUE(LoadBondara());
  EXPECT_TRUE(host().IsLoaded(L"Bondara"));
  EXPECT_TRUE(host().IsLoaded(L"Сварника"));
  EXPECT_EQ(host().RegisteredCallbacks(L"Bondara"), kBondaraCallbacks);
  EXPECT_EQ(host().RegisteredCallbacks(L"Сварника").size(), 6u);
  EXPECT_EQ(host().GetMenuId(L"Bondara"), 2001);
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_TRUE(host().Balloons().empty());
}

TEST_F(BondaraLoadTest, LoadingSeamlineFirstLoadsBondaraWhichFindsSeamlineByItsPath) {
  ASSERT_TRUE(LoadSeamline(BondaraKind::Real));
  EXPECT_TRUE(host().IsLoaded(L"Bondara"));
  EXPECT_EQ(host().RegisteredCallbacks(L"Bondara"), kBondaraCallbacks);
  EXPECT_TRUE(host().Balloons().empty());  // the direct opening of the drawing library worked
}

TEST_F(BondaraLoadTest, WithoutTheDrawingLibraryTheLoadFailsSilently) {
  InstallBondaraOnly();
  EXPECT_FALSE(LoadBondara());
  EXPECT_FALSE(host().IsLoaded(L"Bondara"));
  EXPECT_TRUE(host().RegisteredCallbacks(L"Bondara").empty());
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_TRUE(host().Balloons().empty());
  EXPECT_TRUE(host().LibrariesUnloaded().empty());
}

TEST_F(BondaraLoadTest, ADrawingLibraryFileThatCannotBeOpenedIsReportedInABalloon) {
  InstallBondaraOnly();
  fs::create_directories(SeamlinePath().parent_path());
  std::ofstream(SeamlinePath()) << "not a library";
  ASSERT_TRUE(LoadBondara());  // the host's refusal to load it is not looked at
  ASSERT_EQ(host().Balloons().size(), 1u);
  const auto& balloon = host().Balloons()[0];
  std::wstring expected = BondaraText(10025);
  expected.replace(expected.find(L"{}"), 2, host().Paths().libraries.wstring() + L"/Seamline/libSeamline.vlb");
  EXPECT_EQ(balloon.text, expected);
  EXPECT_EQ(balloon.type, vtapi::vtMessageInformation);
  EXPECT_EQ(balloon.buttons, vtapi::vtButtonSetOk);
  EXPECT_FALSE(balloon.modal);
}

// Either library loaded first, either unloaded first.
struct LoadOrder {
  bool bondaraFirst;
  bool unloadBondaraFirst;
};

class BondaraLoadOrderTest : public BondaraHostTest, public ::testing::WithParamInterface<LoadOrder> {};

TEST_P(BondaraLoadOrderTest, BothUnloadOnceAndLeaveNothingBehind) {
  Install(BondaraKind::Real);
  ASSERT_TRUE(GetParam().bondaraFirst ? LoadBondara() : host().LoadLibrary(SeamlinePath()));
  ASSERT_TRUE(host().IsLoaded(L"Bondara") && host().IsLoaded(L"Сварника"));
  host().CreateDocument(vtapi::vtDocumentPart);
  const veltra::CommandState state = host().QueryCommandState(L"Bondara", 5);
  EXPECT_FALSE(state.enable);
  EXPECT_EQ(state.checked, 0);
  host().QueryCommandState(L"Сварника", 200);

  const std::wstring first = GetParam().unloadBondaraFirst ? L"Bondara" : L"Сварника";
  const std::wstring second = GetParam().unloadBondaraFirst ? L"Сварника" : L"Bondara";
  EXPECT_TRUE(host().UnloadLibrary(first));
  host().UnloadLibrary(second);  // already unloaded together with the drawing library when that went first
  EXPECT_FALSE(host().IsLoaded(L"Bondara"));
  EXPECT_FALSE(host().IsLoaded(L"Сварника"));
  EXPECT_FALSE(host().UnloadLibrary(L"Bondara"));
  EXPECT_FALSE(host().UnloadLibrary(L"Сварника"));

  const auto& unloaded = host().LibrariesUnloaded();
  EXPECT_EQ(std::count(unloaded.begin(), unloaded.end(), L"Bondara"), 1);
  EXPECT_EQ(std::count(unloaded.begin(), unloaded.end(), L"Сварника"), 1);
  EXPECT_TRUE(host().ApplicationEventOwners().empty());
  EXPECT_FALSE(StillMapped(BondaraPath()));
  EXPECT_FALSE(StillMapped(SeamlinePath()));
}

INSTANTIATE_TEST_SUITE_P(Orders, BondaraLoadOrderTest,
                         ::testing::Values(LoadOrder{true, true}, LoadOrder{true, false}, LoadOrder{false, true},
                                           LoadOrder{false, false}),
                         [](const auto& testInfo) {
                           return std::string(testInfo.param.bondaraFirst ? "LoadBondara" : "LoadSeamline") +
                                  (testInfo.param.unloadBondaraFirst ? "UnloadBondara" : "UnloadSeamline") + "First";
                         });

TEST_F(BondaraLoadTest, LoadingAgainAfterUnloadWorks) {
  Install(BondaraKind::Real);
  ASSERT_TRUE(LoadBondara());
  ASSERT_TRUE(host().UnloadLibrary(L"Bondara"));
  ASSERT_TRUE(LoadBondara());
  EXPECT_EQ(host().RegisteredCallbacks(L"Bondara"), kBondaraCallbacks);
  EXPECT_EQ(host().ResourceRegistrations(L"Bondara").size(), 529u);
}

TEST_F(BondaraLoadTest, TheApplicationWatcherIsFiledUnderTheLibraryName) {
  Install(BondaraKind::Real);
  ASSERT_TRUE(LoadBondara());
  const auto owners = host().ApplicationEventOwners();
  EXPECT_NE(std::find(owners.begin(), owners.end(), L"Bondara"), owners.end());
  ASSERT_TRUE(host().UnloadLibrary(L"Bondara"));
  EXPECT_EQ(host().ApplicationEventOwners(), std::vector<std::wstring>{L"Сварника"});
}

TEST_F(BondaraLoadTest, TheResourceTableIsRegisteredWithItsCounts) {
  Install(BondaraKind::Real);
  ASSERT_TRUE(LoadBondara());
  const auto registrations = host().ResourceRegistrations(L"Bondara");
  const auto count = [&](veltra::ResourceRegistration::Kind kind) {
    return std::count_if(registrations.begin(), registrations.end(), [&](const auto& r) { return r.kind == kind; });
  };
  EXPECT_EQ(registrations.size(), 529u);
  EXPECT_EQ(count(veltra::ResourceRegistration::Kind::String), 501);
  EXPECT_EQ(count(veltra::ResourceRegistration::Kind::MenuOrCommand), 28);
  const auto has = [&](const wchar_t* name, int32_t id) {
    return std::any_of(registrations.begin(), registrations.end(),
                       [&](const auto& r) { return r.name == name && r.id == id; });
  };
  EXPECT_TRUE(has(L"IDR_LIBID_RELEASE", 2001));
  EXPECT_TRUE(has(L"IDR_LIBID", 2001));
  EXPECT_TRUE(has(L"IDS_ERR_FILE", 10025));
  EXPECT_TRUE(has(L"CM_RESISTANCE_WELD", 19));
}

}  // namespace
}  // namespace bondara::test
