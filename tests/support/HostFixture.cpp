#include "HostFixture.h"

#include "TestPictures.h"

#include <fstream>
#include <random>
#include <sstream>

namespace seamline::test {

namespace fs = std::filesystem;

fs::path BuildStage() { return SEAMLINE_TEST_STAGE; }

fs::path TestPictures() {
  const fs::path folder = SEAMLINE_TEST_PICTURES;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

namespace {

fs::path MakeTemporaryStage() {
  std::random_device random;
  const fs::path folder =
      fs::temp_directory_path() / ("seamline-test-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(folder);
  return folder;
}

void Link(const fs::path& target, const fs::path& link) {
  fs::create_directories(link.parent_path());
  std::error_code error;
  if (fs::exists(target, error)) fs::create_symlink(target, link, error);
}

}  // namespace

void HostTest::SetUp() {
  root_ = MakeTemporaryStage();
  RestartHostIn("");
}

void HostTest::RestartHostIn(const std::string& subfolder) {
  host_.reset();
  stage_ = subfolder.empty() ? root_ : root_ / subfolder;
  fs::create_directories(stage_);
  Link(BuildStage() / "Resources", stage_ / "Resources");
  Link(BuildStage() / "Styles", stage_ / "Styles");
  host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(stage_));
  host_->RegisterStandardLibraries();
}

void HostTest::TearDown() {
  host_.reset();
  std::error_code error;
  fs::remove_all(root_, error);
}

fs::path HostTest::SeamlinePath() const { return stage_ / "Libs" / "Seamline" / "libSeamline.vlb"; }
fs::path HostTest::BondaraPath() const { return stage_ / "Libs" / "Bondara" / "libBondara.vlb"; }

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void CopyShippedData(const fs::path& to) {
  std::wstring error;
  if (!veltra::CopyInstallationFolder(BuildStage() / "Libs" / "Seamline" / "DataWeld", to, error))
    ADD_FAILURE() << vtapi::WideToUtf8(error);
}

void HostTest::Install(BondaraKind bondara) {
  Link(BuildStage() / "Libs" / "Seamline" / "libSeamline.vlb", SeamlinePath());
  const fs::path data = stage_ / "Libs" / "Seamline" / "DataWeld";
  if (std::error_code error; !fs::exists(data, error)) CopyShippedData(data);
  fs::create_directories(stage_ / "Libs" / "Seamline" / "Profiles");
  if (startsWithSettings_) PutPlainDefaults();
  fs::create_directories(BondaraPath().parent_path());
  switch (bondara) {
    case BondaraKind::Missing: break;
    case BondaraKind::Stub: Link(SEAMLINE_TEST_STUB_LIBRARY, BondaraPath()); break;
    case BondaraKind::Refusing: Link(SEAMLINE_TEST_REFUSING_LIBRARY, BondaraPath()); break;
    case BondaraKind::Real:
      Link(BuildStage() / "Libs" / "Bondara" / "libBondara.vlb", BondaraPath());
      // the realistic sections shipped beside the library
      for (const char* archive : {"C_welds.vle", "Y_welds.vle", "T_welds.vle", "H_welds.vle"})
        Link(BuildStage() / "Libs" / "Bondara" / archive, BondaraPath().parent_path() / archive);
      break;
  }
}

bool HostTest::LoadSeamline(BondaraKind bondara) {
  Install(bondara);
  return host_->LoadLibrary(SeamlinePath());
}

void HostTest::PutPlainDefaults() {
  const fs::path target = host_->Paths().configurations / "Seamline" / "Seamline.cfg";
  fs::create_directories(target.parent_path());
  fs::copy_file(BuildStage() / "Settings" / "defaults" / "Seamline.cfg", target, fs::copy_options::overwrite_existing);
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

std::vector<std::wstring> HostTest::MessageTexts() const {
  std::vector<std::wstring> texts;
  for (const auto& message : host_->Messages()) texts.push_back(message.text);
  return texts;
}

std::vector<std::wstring> HostTest::MessageTextsBesidesMissingFragments() const {
  const std::wstring missing = host_->ResourceText(L"Seamline", 30132);
  std::vector<std::wstring> texts;
  for (const auto& message : host_->Messages()) {
    if (message.type == vtapi::vtMessageWarning && message.text.starts_with(missing)) continue;
    texts.push_back(message.text);
  }
  return texts;
}

}  // namespace seamline::test
