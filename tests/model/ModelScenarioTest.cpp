// The scenario steps of 3D documents: the tee built, saved, exchanged and drawn.
#include <sstream>

#include "FileModes.h"
#include "HostFixture.h"
#include "veltra/Scenario.h"

namespace seamline::test {
namespace {

using ModelScenarioTest = HostTest;

TEST_F(ModelScenarioTest, TeeRoundTrip) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunText("document assembly Тавр\n"
                               "plate Основание 200 100 10\n"
                               "plate Ребро 200 10 80 0 45 10\n"
                               "select 100 50 90\n"
                               "save tee.model\n"
                               "export tee.step\n"
                               "picture tee.png shaded iso\n"
                               "document assembly Импорт\n"
                               "import tee.step\n"
                               "picture imported.png wireframe top\n"
                               "open tee.model\n"
                               "summary\n"))
      << out.str();
  for (const char* file : {"tee.model", "tee.step", "tee.png", "imported.png"})
    EXPECT_TRUE(std::filesystem::exists(stage_ / "Work" / file)) << file;
  EXPECT_NE(out.str().find("  part \"Ребро\" at 0 45 10\n    body \"Ребро\": 6 faces, 12 edges, 8 vertices, volume 160000"),
            std::string::npos)
      << out.str();
  // Steps that cannot work fail and say why.
  std::ostringstream failures;
  veltra::Scenario failing(host(), failures);
  EXPECT_FALSE(failing.RunText("import missing.step\n"));
  EXPECT_FALSE(failing.RunText("picture x.png sideways\n"));
  EXPECT_FALSE(failing.RunText("plate Лист 0 10 10\n"));
  EXPECT_NE(failures.str().find("not imported: cannot read the STEP file"), std::string::npos) << failures.str();
}

// What the host writes is readable by all and writable by its owner alone, whatever the umask;
// a STEP file named in Cyrillic that cannot be read is named in the failure.
TEST_F(ModelScenarioTest, WrittenFilesAreNeverWorldWritableAndCyrillicNamesAreReported) {
  const ScopedUmask mask(0);
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunText("document assembly Тавр\n"
                               "plate Основание 200 100 10\n"
                               "save тавр.model\n"
                               "export тавр.step\n"
                               "picture тавр.png shaded iso\n"
                               "document drawing Лист\n"
                               "picture лист\n"))
      << out.str();
  for (const char* file : {"тавр.model", "тавр.step", "тавр.png", "лист.svg", "лист.png"})
    EXPECT_EQ(ModeOf(stage_ / "Work" / file), 0644u) << file;
  std::ostringstream failures;
  veltra::Scenario failing(host(), failures);
  EXPECT_FALSE(failing.RunText("document assembly Импорт\nimport нет такого.step\n"));
  EXPECT_NE(failures.str().find("cannot read the STEP file"), std::string::npos) << failures.str();
  EXPECT_NE(failures.str().find("нет такого.step"), std::string::npos) << failures.str();
}

}  // namespace
}  // namespace seamline::test
