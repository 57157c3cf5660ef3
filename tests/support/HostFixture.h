#pragma once
// Test fixture: a fresh emulated host installation per test, in a temporary folder, whose
// library folders link to the built libraries and hold a writable copy of their data.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "veltra/Host.h"

namespace seamline::test {

// What stands at the 3D library's path of the installation.
enum class BondaraKind {
  Missing,   // no file
  Stub,      // a small test library that loads and registers nothing
  Refusing,  // a test library whose entry point refuses to load
  Real,      // the built 3D library
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  veltra::Host& host() { return *host_; }
  // Moves the installation into a subfolder of the test folder (for example one with a
  // non-ASCII name) and starts a new host there.
  void RestartHostIn(const std::string& subfolder);
  // Installs the drawing library (and the 3D library of that kind) into the test stage.
  void Install(BondaraKind bondara);
  std::filesystem::path SeamlinePath() const;
  std::filesystem::path BondaraPath() const;
  // Installs and loads the drawing library through the host.
  bool LoadSeamline(BondaraKind bondara = BondaraKind::Stub);
  // Puts the plain defaults into the configuration folder (see startsWithSettings_).
  void PutPlainDefaults();
  // Texts of the messages the host showed so far.
  std::vector<std::wstring> MessageTexts() const;
  // The same without the warnings of a joint type whose fragment drawings are not shipped
  // (string 30132): the joint selection dialog shows them as it opens on such a type.
  std::vector<std::wstring> MessageTextsBesidesMissingFragments() const;
  // The host-side text of a string id of the drawing library.
  std::wstring Text(int id) { return host_->ResourceText(L"Seamline", id); }

  // Whether the installation starts with the plain defaults as its settings file, as one an
  // earlier first start left; the tests of the first start itself clear it in their constructor.
  bool startsWithSettings_ = true;

  std::filesystem::path root_;   // the test's temporary folder
  std::filesystem::path stage_;  // the installation in it
  std::unique_ptr<veltra::Host> host_;
};

// Paths of the build, for tests that need them directly.
std::filesystem::path BuildStage();
// A writable copy of the shipped data root at that folder (veltra::CopyInstallationFolder): a
// test that writes a database, the template library or the property library writes the copy.
void CopyShippedData(const std::filesystem::path& to);
// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

}  // namespace seamline::test
