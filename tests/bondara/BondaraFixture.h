#pragma once
// Fixtures of the 3D library's tests: the emulated host with the built libraries, and the
// library's own code used directly on that host.
#include <filesystem>
#include <string>

#include "HostFixture.h"

namespace bondara::test {

class BondaraHostTest : public seamline::test::HostTest {
 protected:
  // Links a file at the drawing library's path of the installation (the path Bondara opens).
  void InstallAsSeamline(const std::filesystem::path& file);
  // Links only the built 3D library into the installation.
  void InstallBondaraOnly();
  bool LoadBondara() { return host().LoadLibrary(BondaraPath()); }
  // The host-side text of a string id of the 3D library.
  std::wstring BondaraText(int id) { return host().ResourceText(L"Bondara", id); }
  // Runs scenario steps (or a scenario file) on the host and gives what they printed.
  std::string Run(const std::string& steps);
  std::string RunFile(const std::filesystem::path& file);
};

// The built libraries loaded by the host, driven as a user drives them.
class LoadedBondaraTest : public BondaraHostTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// An example scenario run as the main job runs it: the built libraries installed, none loaded,
// so that the scenario's own steps (its copy of the installation, its loads) come first.
class ExampleScenarioTest : public BondaraHostTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The library's code linked into the test, running on the host of the test.
class BondaraCodeTest : public BondaraHostTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace bondara::test
