#include "BondaraFixture.h"

#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "hlp22/EventWatchers.h"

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
