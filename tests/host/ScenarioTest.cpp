// The scenario runner of the host program.
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace seamline::test
