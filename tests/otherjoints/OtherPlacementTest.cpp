// Placing other-joint designations with the cursor through the host: the input steps, the
// shelf direction rules, the arrow length against the view scale, the wheel and the leader.
#include <cmath>
#include <string>
#include <vector>

#include "CConnectOther.h"
#include "CDataMacro.h"
#include "OtherCommandFixture.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

// Drives the command through the queued clicks, moves and panel commands of the base class, then
// reads the result back from the drawing. Each test queues its input first; RunAndEscape or
// RunAndPrint then plays it.
class OtherPlacementTest : public OtherCommandTest {
 protected:
  // A soldered joint with a text on the shelf.
  void SolderingText() {
    // A field with text is what gives the designation a shelf. With both shelf texts empty the
    // second click creates the leader without one, so the direction rules have nothing to act on.
    Value(32108, L"ГОСТ 21931-76");
    Value(32062, L"ПОС 61");
  }
  // 30187 is the group of shelf direction buttons: 30190 is the quadrant rule, 30932 left or
  // right, 30191 left and 30193 up.
  void Direction(int32_t button) { Command(30187, button); }
  // The only designation of the drawing, with its record.
  struct Placed {
    vtapi::IMacroObjectPtr macro;
    vtapi::ILeaderPtr leader;
    ParamMacroObozn record{};
    int32_t command = 0;
  };
  // Expects exactly one designation in the drawing. Otherwise the test fails and the result has a
  // null leader, so callers assert the leader before they use it. A test that places several must
  // delete each one before the next call.
  Placed Only() {
    Placed placed;
    const auto macros = Macros(drawing_);
    EXPECT_EQ(macros.size(), 1u);
    // EXPECT_EQ records a failure but goes on, so this return keeps front() from being called on
    // an empty list.
    if (macros.size() != 1) return placed;
    placed.macro = macros.front();
    placed.leader = LeaderOf(placed.macro);
    CDataMacro holder;
    EXPECT_EQ(holder.LoadMacroObozn2D(placed.macro), kTypeOboznOther);
    // Copied by value, because the holder ends with this method.
    placed.record = *holder.GetParData();
    placed.command = vtapi::IUserParametersPtr(placed.macro)->GetCommandNumber();
    return placed;
  }
  // Gives the point where the branch leaves the shelf, not the arrow point: with an arrow at (0,
  // 0) and a length of 30 along X it is (30, 0).
  static void Origin(const vtapi::ILeaderPtr& leader, double& x, double& y) {
    vtapi::IBranchsPtr branches = leader;
    x = branches->GetX0();
    y = branches->GetY0();
  }
};

TEST_F(OtherPlacementTest, WithoutShelfTextsTheSecondClickCreatesEvenForTheQuadrantRule) {
  Direction(30190);
  Click(10, 10);
  Click(40, 50);
  RunAndEscape(207);
  const Placed placed = Only();
  ASSERT_TRUE(placed.leader);
  EXPECT_EQ(placed.leader->GetShelfDirection(), vtapi::vtLSNone);
  EXPECT_EQ(placed.command, 207);
  EXPECT_EQ(placed.record.lIndexTypePolka, 0);
  EXPECT_EQ(placed.record.iCountHov, 1);
  EXPECT_NEAR(placed.record.dDlina, 30, 1e-9);
  double x = 0, y = 0;
  Origin(placed.leader, x, y);
  EXPECT_NEAR(x, 10 + 18, 1e-6);  // 30 along (30, 40)
  EXPECT_NEAR(y, 10 + 24, 1e-6);
}

TEST_F(OtherPlacementTest, QuadrantRuleTakesAThirdClickAndFollowsTheCursor) {
  struct Case {
    double x, y;
    bool enter;  // Enter after the move instead of a third click
    vtapi::vtShelfDirectionEnum shelf;
  };
  // The shelf starts at (30, 0): the arrow point at 0, 0, the second click along the X axis.
  for (const Case& c : {Case{80, 5, false, vtapi::vtLSRight}, Case{0, 10, false, vtapi::vtLSLeft},
                        Case{31, 40, true, vtapi::vtLSUp}, Case{29, -40, true, vtapi::vtLSDown}}) {
    SolderingText();
    Direction(30190);
    Click(0, 0);
    // With the length fixed at 30 this click gives only the direction, so the shelf starts at x =
    // 30 and not at 10.
    Click(10, 0);
    // The larger offset from the shelf start decides. (80, 5) is 50 across and 5 up, so right; (0,
    // 10) is 30 back and 10 up, so left; (31, 40) is 1 across and 40 up, so up.
    Move(c.x, c.y);
    if (c.enter) {
      Enter();
    } else {
      Click(c.x, c.y);
    }
    RunAndEscape(206);
    const Placed placed = Only();
    ASSERT_TRUE(placed.leader);
    EXPECT_EQ(placed.leader->GetShelfDirection(), c.shelf) << c.x << " " << c.y;
    EXPECT_EQ(placed.record.lIndexTypePolka, CSeamline::GetIndexShelfDirection(c.shelf));
    // Leaves the drawing empty for the next case, as Only() accepts one designation.
    vtapi::IDocument2DOperationsPtr(drawing_)->DeleteObjects({vtapi::IDrawingObjectPtr(placed.macro)});
  }
}

TEST_F(OtherPlacementTest, LeftOrRightRuleFlipsAtTheArrowPointsX) {
  struct Case {
    double x;
    vtapi::vtShelfDirectionEnum shelf;
  };
  // The middle case is the tie: a cursor exactly above the arrow point gives right, and only a
  // smaller x gives left. This rule needs no third click.
  for (const Case& c : {Case{-5, vtapi::vtLSLeft}, Case{0, vtapi::vtLSRight}, Case{5, vtapi::vtLSRight}}) {
    SolderingText();
    Direction(30932);
    Click(0, 0);
    Move(c.x, 20);
    Click(c.x, 20);
    RunAndEscape(206);
    const Placed placed = Only();
    ASSERT_TRUE(placed.leader);
    EXPECT_EQ(placed.leader->GetShelfDirection(), c.shelf) << c.x;
    vtapi::IDocument2DOperationsPtr(drawing_)->DeleteObjects({vtapi::IDrawingObjectPtr(placed.macro)});
  }
}

TEST_F(OtherPlacementTest, FixedArrowLengthFollowsTheViewScaleAndIsStoredInSheetUnits) {
  Settings([](ParamLibCommand& s) { s.lParCom3 |= 1 << 21; });  // glue keeps its panel options
  veltra::ViewSpec half;
  half.number = 2;
  half.scale = 0.5;
  host().AddView(drawing_, half);
  Click(0, 0);
  Click(0, 100);
  const std::string panel = RunAndPrint(207);
  // 30 on the sheet at scale 0.5 is 30 / 0.5 = 60 in the view, and the panel shows the view
  // length.
  EXPECT_NE(LineOf(panel, 30184).find("value=60"), std::string::npos) << panel;
  const Placed placed = Only();
  EXPECT_NEAR(placed.record.dDlina, 60, 1e-9);
  ParamFunkcLibOther stored{};
  ASSERT_TRUE(LoadRecordFileConfig(stored, L"ConnectGlue.cfg"));
  // The file holds the sheet length, 60 * 0.5 = 30. If 60 were stored, the next run in this view
  // would start at 120.
  EXPECT_NEAR(stored.stTabPar.dDlina, 30, 1e-9);
}

TEST_F(OtherPlacementTest, AStoredLengthOutOfRangeStartsAtThirty) {
  Settings([](ParamLibCommand& s) { s.lParCom3 |= 1 << 21; });
  ParamFunkcLibOther stored{};
  stored.stTabPar.iStateDlina = vtapi::vtCheckFixed;
  stored.stTabPar.dDlina = 700;
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&stored, sizeof stored, true, 2, L"ConnectGlue.cfg"));
  const std::string panel = RunAndPrint(207);
  // The space after 30 is part of the match, so that a value such as 300 does not pass.
  EXPECT_NE(LineOf(panel, 30184).find("value=30 "), std::string::npos) << panel;
}

TEST_F(OtherPlacementTest, AVariableLengthOutsideItsRangeLeavesTheShelf) {
  Command(30184, 0);  // the arrow length becomes variable
  Click(0, 0);
  // This move must come first: it sets the last accepted length, 20, which stays when the cursor
  // then goes to 2.
  Move(20, 0);
  Move(2, 0);  // below the least length
  Click(2, 0);
  RunAndEscape(207);
  const Placed placed = Only();
  ASSERT_TRUE(placed.leader);
  double x = 0, y = 0;
  Origin(placed.leader, x, y);
  EXPECT_NEAR(x, 20, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  EXPECT_NEAR(placed.record.dDlina, 20, 1e-9);
  EXPECT_EQ(placed.record.lParamAll & 8, 0);  // not fixed
}

TEST_F(OtherPlacementTest, TheWheelTurnsTheShelfOnlyWhileItsDirectionIsChosen) {
  SolderingText();
  Direction(30191);  // left
  Wheel(120);        // before the first click
  Click(0, 0);
  Wheel(120);        // while the shelf start is placed
  Click(-10, 0);
  RunAndEscape(206);
  EXPECT_EQ(Only().leader->GetShelfDirection(), vtapi::vtLSLeft);
  vtapi::IDocument2DOperationsPtr(drawing_)->DeleteObjects({vtapi::IDrawingObjectPtr(Only().macro)});

  SolderingText();
  Direction(30190);
  Click(0, 0);
  Click(10, 0);   // the quadrant step: the shelf starts to the right
  Wheel(120);     // right turns up
  Wheel(-120, false);  // without Ctrl nothing turns
  // Queued between the wheel and Enter, so the panel is printed while the direction is still being
  // chosen.
  Queue(veltra::ProcessEvent::Kind::PrintPanel);
  Enter();
  RunAndEscape(206);
  const Placed placed = Only();
  EXPECT_EQ(placed.leader->GetShelfDirection(), vtapi::vtLSUp);
  EXPECT_EQ(placed.record.lIndexTypePolka, 3);
  std::string printed;
  // Later entries overwrite earlier ones, which leaves the last panel printed.
  for (const std::string& entry : host().Transcript())
    if (entry.find("  panel ") == 0) printed = entry;
  const std::string buttons = LineOf(printed, 30187);
  const size_t up = buttons.find("button 30193(");
  ASSERT_NE(up, std::string::npos) << printed;
  // Searches only between this button's brackets, so a checked neighbour cannot satisfy the test.
  EXPECT_NE(buttons.substr(up, buttons.find(')', up) - up).find("checked"), std::string::npos) << buttons;
}

TEST_F(OtherPlacementTest, TheLeaderShowsSideAllRoundSignAndTexts) {
  Command(30195, 30198);  // the designation under the shelf: no arrow
  Command(30559, 30172);  // all round
  Command(32057, 32059);  // corner cramp
  Value(32060, L"3");
  Value(32056, L"4");
  Click(0, 0);
  Click(20, 0);
  RunAndEscape(210);
  const Placed placed = Only();
  ASSERT_TRUE(placed.leader);
  EXPECT_EQ(vtapi::IBaseLeaderPtr(placed.leader)->GetArrowType(), vtapi::vtWithoutArrow);
  EXPECT_TRUE(placed.leader->GetAllRound());
  EXPECT_EQ(static_cast<int>(placed.leader->GetSignType()), vtapi::vtLcornerCrampSign);
  // The number typed as 3 is written on the branch with № in front.
  EXPECT_EQ(placed.leader->GetText(vtapi::vtLeaderTextOnBranch)->GetStr(), L"№3");
  EXPECT_NE(placed.record.lParamAll & (1 | 2 | 32), 0);
  vtapi::ITextPtr shelf = placed.leader->GetText(vtapi::vtLeaderTextOnShelf);
  // Alignment belongs to each line of the text, so the lines are checked one by one.
  for (int32_t i = 0; i < shelf->GetLineCount(); ++i) EXPECT_EQ(shelf->GetLine(i)->GetAlign(), vtapi::vtAlCentre);
}

// Every new designation of each kind starts with the roughness sign of the settings, also when
// the command keeps its texts from the run before, which started with another sign.
TEST_F(OtherPlacementTest, ANewDesignationStartsWithTheRoughnessSignOfTheSettings) {
  struct Case {
    uint32_t command;
    int32_t sign;
  };
  const Case cases[] = {{206, 0}, {206, 2}, {207, 2}, {209, 0}, {210, 2}};
  for (const Case& c : cases) {
    // The first run uses a different sign: for 2 it is (2 + 1) % 3 = 0, then 2. A sign carried
    // over with the kept texts would show in the second designation.
    for (const int32_t sign : {(c.sign + 1) % 3, c.sign}) {
      Settings([sign](ParamLibCommand& settings) {
        settings.iTypeOtherZnHerh = sign;
        settings.lParCom3 |= static_cast<int32_t>(0x80000000u);  // the texts are kept between runs
      });
      Click(0, 0);
      Click(20, 10);
      RunAndEscape(c.command);
    }
    const auto macros = Macros(drawing_);
    ASSERT_EQ(macros.size(), 2u);
    std::vector<int32_t> signs;
    for (vtapi::IMacroObjectPtr macro : macros) {
      CDataMacro holder;
      EXPECT_EQ(holder.LoadMacroObozn2D(macro), kTypeOboznOther);
      signs.push_back(holder.GetParData()->unOb.stParOther.iTypeZnHeroh);
      // Both designations go before the next case, which again expects exactly two.
      vtapi::IDrawingObjectPtr(macro)->Delete();
    }
    // The order matters: the first run's designation comes first in the list.
    EXPECT_EQ(signs, (std::vector<int32_t>{(c.sign + 1) % 3, c.sign})) << c.command;
  }
}

TEST_F(OtherPlacementTest, EscapeAfterTheFirstClickLeavesNothing) {
  Click(0, 0);
  RunAndEscape(207);
  EXPECT_TRUE(Macros(drawing_).empty());
}

TEST_F(OtherPlacementTest, LeaderLineModeStoresTheBareLeader) {
  Value(30234, L"1");
  Click(0, 0);
  Click(20, 5);
  RunAndEscape(207);
  EXPECT_TRUE(Macros(drawing_).empty());
  // No designation is made in this mode, so the leader is looked up in the active view itself.
  vtapi::ISymbols2DContainerPtr view =
      vtapi::IVeltraDocument2DPtr(drawing_)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  EXPECT_EQ(view->GetLeaders()->GetCount(), 1);
  EXPECT_TRUE(host().PropertyDescriptions(drawing_).empty());
}

}  // namespace
}  // namespace seamline::test
