#include "BondaraFixture.h"

#include <sstream>

#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "hlp22/EventWatchers.h"
#include "veltra/Scenario.h"

namespace bondara::test {

namespace fs = std::filesystem;

void BondaraHostTest::InstallAsSeamline(const fs::path& file) {
  fs::create_directories(SeamlinePath().parent_path());
  fs::remove(SeamlinePath());
  fs::create_symlink(file, SeamlinePath());
}

void BondaraHostTest::InstallBondaraOnly() {
  fs::create_directories(BondaraPath().parent_path());
  fs::create_symlink(seamline::test::BuildStage() / "Libs" / "Bondara" / "libBondara.vlb", BondaraPath());
}

void LoadedBondaraTest::SetUp() {
  BondaraHostTest::SetUp();
  Install(seamline::test::BondaraKind::Real);
  ASSERT_TRUE(LoadBondara());
}

void LoadedBondaraTest::TearDown() {
  host().EndProcess3D();
  BondaraHostTest::TearDown();
}

void ExampleScenarioTest::SetUp() {
  BondaraHostTest::SetUp();
  Install(seamline::test::BondaraKind::Real);
}

void ExampleScenarioTest::TearDown() {
  host().EndProcess3D();
  BondaraHostTest::TearDown();
}

std::string BondaraHostTest::Run(const std::string& steps) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunText(steps)) << out.str();
  return out.str();
}

std::string BondaraHostTest::RunFile(const std::filesystem::path& file) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunFile(file)) << out.str();
  return out.str();
}

void BondaraCodeTest::SetUp() {
  BondaraHostTest::SetUp();
  VeltraAppl::SetVeltra(&host().Api());
}

void BondaraCodeTest::TearDown() {
  vtEvent::Keeper_TerminateEvents(LibraryName());
  disconnectSeamlineModule();
  VeltraAppl::SetVeltra(nullptr);
  BondaraHostTest::TearDown();
}

}  // namespace bondara::test
