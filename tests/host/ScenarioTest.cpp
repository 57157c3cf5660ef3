// The scenario runner of the host program.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QFileDialog>

#include "FileModes.h"
#include "HostFixture.h"
#include "veltra/Scenario.h"

namespace seamline::test {
namespace {

using ScenarioTest = HostTest;

TEST_F(ScenarioTest, StepsRunInOrderAndMessagesArePrinted) {
  Install(BondaraKind::Stub);
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunText("load Seamline/libSeamline.vlb\n"
                               "# a comment\n"
                               "document sketch Эскиз\n"
                               "state Сварника 200\n"
                               "version 24 0 0\n"
                               "command Сварника 200\n"
                               "save sketch.txt\n"));
  const std::string text = out.str();
  EXPECT_NE(text.find("  loaded\n"), std::string::npos);
  EXPECT_NE(text.find("enable=0 checked=0 reason=\"Команда недоступна в режиме редактирования эскиза.\""),
            std::string::npos);
  EXPECT_NE(text.find("[information] Сварника: Для работы библиотеки требуется система версии не ниже 25.0.0."),
            std::string::npos);
  std::ifstream saved(stage_ / "Work" / "sketch.txt");
  std::string first, second;
  std::getline(saved, first);
  std::getline(saved, second);
  EXPECT_EQ(first, "veltra-document 1");
  EXPECT_EQ(second, "document kind=\"fragment\" name=\"Эскиз\"");
}

// A scenario whose transcript goes to a file keeps it whole through a file-size limit: what the
// steps print while the limit holds is written once it is lifted, or when the scenario ends.
TEST_F(ScenarioTest, ATranscriptToAFileKeepsWhatWasPrintedUnderAFileSizeLimit) {
  Install(BondaraKind::Stub);
  for (const bool lifted : {true, false}) {
    SCOPED_TRACE(lifted ? "lifted by the scenario" : "left on at its end");
    const std::filesystem::path transcript = root_ / (lifted ? "lifted.txt" : "left.txt");
    {
      std::ofstream out(transcript);
      veltra::Scenario scenario(host(), out);
      EXPECT_TRUE(scenario.RunText(std::string("load Seamline/libSeamline.vlb\n"
                                               "file-size-limit 0\n"
                                               "state Сварника 200\n") +
                                   (lifted ? "file-size-limit off\nstate Сварника 201\n" : "")));
    }
    std::ifstream in(transcript);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("> state Сварника 200\n  enable="), std::string::npos) << text;
    if (lifted) {
      EXPECT_NE(text.find("> state Сварника 201\n  enable="), std::string::npos) << text;
    }
  }
}

// data-copy: the libraries load from a folder of the scenario's own, whose data files are copies
// (the library modules and template fragments linked), with an empty configuration folder; the
// folder goes with the scenario, and the installation's data stays as it was.
TEST_F(ScenarioTest, DataCopyGivesTheScenarioItsOwnDataAndConfiguration) {
  Install(BondaraKind::Stub);
  std::filesystem::create_directories(host().Paths().configurations / "Seamline");
  std::ofstream(host().Paths().configurations / "Seamline" / "Seamline.cfg") << "kept";
  const std::filesystem::path installed = host().Paths().libraries;
  std::filesystem::path own;
  {
    std::ostringstream out;
    veltra::Scenario scenario(host(), out);
    ASSERT_TRUE(scenario.RunText("data-copy\nload Seamline/libSeamline.vlb\n")) << out.str();
    own = host().Paths().libraries;
    ASSERT_NE(own, installed);
    const std::filesystem::path data = own / "Seamline" / "DataWeld";
    EXPECT_TRUE(std::filesystem::is_symlink(own / "Seamline" / "libSeamline.vlb"));
    EXPECT_FALSE(std::filesystem::is_symlink(data / "ParamValue.db"));
    EXPECT_EQ(std::filesystem::file_size(data / "ParamValue.db"),
              std::filesystem::file_size(installed / "Seamline" / "DataWeld" / "ParamValue.db"));
    EXPECT_TRUE(std::filesystem::is_symlink(data / "ГОСТ 5264-80" / "сС8__шов.vfg"));
    std::ofstream(data / "ParamValue.db", std::ios::trunc) << "changed";
    EXPECT_FALSE(std::filesystem::exists(host().Paths().configurations / "Seamline" / "Seamline.cfg"));
    EXPECT_NE(out.str().find("  loaded\n"), std::string::npos);
    // Once a library is loaded the installation stays.
    std::ostringstream laterOut;
    veltra::Scenario later(host(), laterOut);
    EXPECT_FALSE(later.RunText("data-copy\n"));
    EXPECT_NE(laterOut.str().find("a library is loaded already"), std::string::npos);
    host().UnloadAll();
  }
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_GT(std::filesystem::file_size(installed / "Seamline" / "DataWeld" / "ParamValue.db"), 7u);
}

TEST_F(ScenarioTest, MalformedStepsFailButTheRestRuns) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_FALSE(scenario.RunText("document nothing\nanswer x\ndocument drawing\n"));
  EXPECT_TRUE(host().ActiveDocument());
}

TEST_F(ScenarioTest, AFreshConfigurationForgetsWhatTheLibrariesKept) {
  const std::filesystem::path kept = host().Paths().configurations / "Seamline" / "WeldSymbols.cfg";
  std::filesystem::create_directories(kept.parent_path());
  std::ofstream(kept) << "kept";
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunText("fresh-config en-US\n"));
  EXPECT_FALSE(std::filesystem::exists(kept));
  EXPECT_TRUE(std::filesystem::is_directory(host().Paths().configurations));
  EXPECT_EQ(host().Api().GetSystemSettings()->GetLanguage(), L"en-US");
}

// The folders the host makes as a user would, the file dialog's new folder and the configuration
// folder a settings file is put into, are 0755 whatever the umask, as the libraries' own are.
TEST_F(ScenarioTest, FoldersTheHostMakesAreNotWritableByOthers) {
  const ScopedUmask mask(0);
  std::filesystem::create_directories(stage_ / "Settings");
  std::ofstream(stage_ / "Settings" / "Seamline.cfg") << "kept";
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  ASSERT_TRUE(scenario.RunText("file-dialog new Новые данные/Сварка\n"
                               "config-put Settings/Seamline.cfg Цех/Seamline/Seamline.cfg\n"))
      << out.str();
  QFileDialog dialog;
  dialog.setFileMode(QFileDialog::Directory);
  dialog.exec();
  const std::filesystem::path work = host().Paths().work;
  const std::filesystem::path configurations = host().Paths().configurations;
  ASSERT_TRUE(std::filesystem::is_directory(work / "Новые данные" / "Сварка")) << out.str();
  ASSERT_TRUE(std::filesystem::exists(configurations / "Цех" / "Seamline" / "Seamline.cfg")) << out.str();
  for (const std::filesystem::path& folder : {work / "Новые данные", work / "Новые данные" / "Сварка",
                                              configurations / "Цех", configurations / "Цех" / "Seamline"})
    EXPECT_EQ(ModeOf(folder), 0755u) << folder;
}

}  // namespace
}  // namespace seamline::test
