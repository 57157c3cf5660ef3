#include "BondaraFixture.h"

#include <fstream>

#include "LibraryHelpers.h"
#include "SeamlineModule.h"
#include "hlp22/EventWatchers.h"
#include "vtapi/VtText.h"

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

std::wstring BondaraHostTest::BondaraText(int id) {
  std::ifstream in(seamline::test::BuildStage() / "Resources" / "Bondara.strings");
  const std::string prefix = std::to_string(id) + "\t";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) return vtapi::Utf8ToWide(line.substr(prefix.size()));
  return {};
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
