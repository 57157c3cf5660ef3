// The check of welded structures as the user runs it on the welded frame the build writes:
// plates A, B, C and D; joints weld A to B and B to C; D has none.
#include <filesystem>
#include <sstream>

#include "ModelLookup.h"
#include "WeldingFixture.h"
#include "vtapi/VtText.h"
#include "veltra/Scenario.h"

namespace bondara::test {
namespace {

class CheckSeamsProcessTest : public BondaraHostTest {
 protected:
  void SetUp() override {
    BondaraHostTest::SetUp();
    Install(seamline::test::BondaraKind::Real);
    ASSERT_TRUE(LoadBondara());
    std::wstring error;
    document_ = host().OpenModel(seamline::test::BuildStage() / "Libs" / "Bondara" / "Examples" / "welded-frame.model", error);
    ASSERT_TRUE(document_) << vtapi::WideToUtf8(error);
    ASSERT_TRUE(Run("command Bondara 4\n")) << out_.str();
  }
  void TearDown() override {
    host().EndProcess3D();
    BondaraHostTest::TearDown();
  }

  bool Run(const std::string& steps) {
    out_.str("");
    veltra::Scenario scenario(host(), out_);
    return scenario.RunText(steps);
  }
  // The printed panel line of the control.
  std::string Control(const std::string& kind, int id) {
    Run("print\n");
    const std::string text = out_.str();
    const size_t at = text.find(kind + " " + std::to_string(id) + " ");
    if (at == std::string::npos) return "(none)";
    return text.substr(at, text.find('\n', at) - at);
  }
  std::string Rows() {
    const std::string grid = Control("grid", 10200);
    const size_t at = grid.find("rows=");
    return at == std::string::npos ? grid : grid.substr(at);
  }
  std::string Objects() {
    const std::string list = Control("edit-list", 10184);
    const size_t at = list.find("items=");
    if (at == std::string::npos) return "";
    return list.substr(at, list.find(']', at) - at + 1);
  }
  std::string Highlights() {
    Run("highlights\n");
    return out_.str();
  }

  static constexpr const char* kPickA = "pick 150 50 10 0 0 -1\n";
  static constexpr const char* kPickB = "pick 450 50 10 0 0 -1\n";
  static constexpr const char* kPickC = "pick 750 50 10 0 0 -1\n";
  static constexpr const char* kPickSeamBC = "pick 600 50 10 0 0 -1\n";
  static constexpr const char* kRecalculate = "control 10206 10206\n";
  std::ostringstream out_;
  vtapi::IVeltraDocumentPtr document_;
};

TEST_F(CheckSeamsProcessTest, TheLinkShowsOnlyWhileResultsAreOutOfDateAndTheGridStaysEmptyUntilThen) {
  EXPECT_NE(Control("switcher", 10404).find("position=2 label=\"Полный\""), std::string::npos);
  EXPECT_NE(Control("link-button", 10206), "(none)");
  EXPECT_EQ(Rows(), "rows=[(\"№\" \"Объект\")]");
  ASSERT_TRUE(Run(kRecalculate));
  EXPECT_EQ(Control("link-button", 10206), "(none)");
  EXPECT_EQ(Rows(), "rows=[(\"№\" \"Объект\"), (\"1\" \"D\")]");
  ASSERT_TRUE(Run("value 10400 1\n"));
  EXPECT_NE(Control("link-button", 10206), "(none)");
}

TEST_F(CheckSeamsProcessTest, ModesOneToThreeKeepTheChosenPartsAndTheSeamModeEmptiesThem) {
  ASSERT_TRUE(Run(std::string("value 10190 Детали, сваренные с выбранными\n") + kPickB + kRecalculate));
  EXPECT_EQ(Objects(), "items=[\"B\"]");
  EXPECT_EQ(Rows(), "rows=[(\"№\" \"Объект\"), (\"1\" \"C\"), (\"2\" \"A\")]");
  // The same mode again changes nothing: the results stay up to date.
  ASSERT_TRUE(Run("value 10190 Детали, сваренные с выбранными\n"));
  EXPECT_EQ(Control("link-button", 10206), "(none)");
  ASSERT_TRUE(Run("value 10190 Швы выбранных деталей\n"));
  EXPECT_EQ(Objects(), "items=[\"B\"]");
  ASSERT_TRUE(Run(kRecalculate));
  EXPECT_EQ(Rows(), "rows=[(\"№\" \"Объект\"), (\"1\" \"Соединение B-C / B-C\"), (\"2\" \"Соединение A-B / A-B\")]");
  ASSERT_TRUE(Run("value 10190 Детали выбранных швов\n"));
  EXPECT_EQ(Objects(), "");
  // Only seams are taken now; a plate is refused.
  ASSERT_TRUE(Run(kPickA));
  EXPECT_NE(out_.str().find("not taken"), std::string::npos) << out_.str();
  ASSERT_TRUE(Run(std::string(kPickSeamBC) + kRecalculate));
  EXPECT_EQ(Objects(), "items=[\"B-C\"]");
  EXPECT_EQ(Rows(), "rows=[(\"№\" \"Объект\"), (\"1\" \"C\"), (\"2\" \"B\")]");
  ASSERT_TRUE(Run("value 10190 Несваренные детали\n"));
  EXPECT_EQ(Objects(), "");
}

TEST_F(CheckSeamsProcessTest, PickingAPartTwiceRemovesItAndButtonTwoRemovesTheSelectedRows) {
  ASSERT_TRUE(Run(std::string(kPickA) + kPickA));
  EXPECT_EQ(Objects(), "");
  ASSERT_TRUE(Run(std::string(kPickA) + kPickB + kPickC));
  // Descending identifier text: C (69), A (5), B (37).
  EXPECT_EQ(Objects(), "items=[\"C\", \"A\", \"B\"]");
  ASSERT_TRUE(Run("select 10184 0\nselect-add 10184 2\ncontrol 10184 2\n"));
  EXPECT_EQ(Objects(), "items=[\"A\"]");
}

TEST_F(CheckSeamsProcessTest, OnlyTheCurrentDataRowTakesTheCurrentRowColour) {
  ASSERT_TRUE(Run(std::string("value 10190 Детали, сваренные с выбранными\n") + kRecalculate));
  EXPECT_EQ(Rows(), "rows=[(\"№\" \"Объект\"), (\"1\" \"C\"), (\"2\" \"A\"), (\"3\" \"B\")]");
  std::string highlights = Highlights();
  EXPECT_EQ(highlights.find("set 1 "), std::string::npos) << highlights;
  ASSERT_TRUE(Run("select 10200 3\n"));
  highlights = Highlights();
  EXPECT_NE(highlights.find("set 1 part 37 \"B\""), std::string::npos) << highlights;
  EXPECT_EQ(highlights.find("set 1 part 69"), std::string::npos) << highlights;
}

TEST_F(CheckSeamsProcessTest, EscapeEndsWithCancelAndLeavesTheModelAsItWas) {
  ASSERT_TRUE(Run("summary\n"));
  const std::string before = out_.str();
  ASSERT_TRUE(Run(std::string(kPickB) + kRecalculate + "escape\n"));
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_EQ(Highlights().find("set "), std::string::npos);
  ASSERT_TRUE(Run("summary\n"));
  EXPECT_EQ(out_.str(), before);
}

}  // namespace
}  // namespace bondara::test
