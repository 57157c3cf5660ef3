// Editing a designation by its handles and from its context panel, through the host.
#include <fstream>
#include <iterator>

#include "EditingFixture.h"
#include "vtapi/VtLeaderText.h"

namespace seamline::test {
namespace {

constexpr int32_t kShelfFollowsOrigin = 1 << 24;    // lParCom1
constexpr int32_t kClosedNeedsPlainRecord = 1 << 23;  // lParCom1
constexpr uint32_t kArrowRightBit = 1u << 4;        // lParamAll

class HotPointsTest : public EditingTest {
 protected:
  HotPointsTest() { startsWithSettings_ = false; }
  // Starts editing the designation's handles as the host does for the selected object.
  bool Edit(const vtapi::IMacroObjectPtr& macro) {
    Select(macro);
    return host().EditObjectHandles(L"Сварника", vtapi::IVeltraAPIObjectPtr(macro));
  }
  // Reads the handles of a designation without text and sign, as the host does before dragging.
  void ReadHandles() {
    const auto handles = host().HotPoints();
    ASSERT_GE(handles.size(), 2u);
    origin_ = static_cast<int32_t>(handles.size()) - 2;
  }
  void DragOrigin(const Points& path) { host().DragHotPoint(origin_, path); }
  // Ends the host's and the library's hold: the object goes and writes its pending change.
  void EndEditing() {
    host().EndObjectEditing();
    host().RunCommand(L"Сварника", 616);
  }
  int32_t origin_ = 0;
};

TEST_F(HotPointsTest, TwoBranchesGiveTheirPointsOriginRotationTextAndSign) {
  DesignationSpec spec;
  spec.branches = {{{14, -4}, {12, -6}, {10, -8}}, {{24, -5}, {26, -9}}};
  auto macro = Designation(spec);
  LeaderOf(macro)->GetText(vtapi::vtLeaderTextOnBranch)->SetStr(L"2 шва");
  LeaderOf(macro)->SetSignType(vtapi::vtLeaderSignMount);
  ASSERT_TRUE(Edit(macro));
  const auto handles = host().HotPoints();
  ASSERT_EQ(handles.size(), 9u);  // Get(9) is false
  const std::pair<double, double> expected[] = {{10, -8}, {14, -4}, {12, -6}, {26, -9}, {24, -5}, {20, 0}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_DOUBLE_EQ(handles[i].x, expected[i].first) << i;
    EXPECT_DOUBLE_EQ(handles[i].y, expected[i].second) << i;
  }
  double shelfX = 0, shelfY = 0;
  LeaderOf(macro)->GetShelfPoint(shelfX, shelfY);
  EXPECT_EQ(handles[6].cursor, 8000);
  EXPECT_DOUBLE_EQ(handles[6].x, shelfX);
  EXPECT_DOUBLE_EQ(handles[8].x, 20);  // the sign at the knee

  // Without the branch text its handle is the sign's.
  LeaderOf(macro)->GetText(vtapi::vtLeaderTextOnBranch)->SetStr(L"");
  ASSERT_TRUE(Edit(macro));
  EXPECT_EQ(host().HotPoints().size(), 9u);
  LeaderOf(macro)->SetSignType(vtapi::vtLeaderSignNone);
  ASSERT_TRUE(Edit(macro));
  EXPECT_EQ(host().HotPoints().size(), 7u);
}

// The handle of the leader's text (N + 2) stands where the text on the branch is, first at the
// middle of the branch, and drags the text to a point of its own; the drawing saved and opened
// again keeps it there.
TEST_F(HotPointsTest, TheTextHandleMovesTheBranchTextAndTheDrawingKeepsIt) {
  auto macro = Designation({});  // origin (20, 0), arrow at (10, -8)
  LeaderOf(macro)->GetText(vtapi::vtLeaderTextOnBranch)->SetStr(L"№4");
  ASSERT_TRUE(Edit(macro));
  auto handles = host().HotPoints();
  ASSERT_EQ(handles.size(), 4u);  // the arrow, the origin, the rotation and the text
  EXPECT_EQ(std::make_pair(handles[3].x, handles[3].y), std::make_pair(15.0, -4.0));
  EXPECT_TRUE(host().DragHotPoint(3, {{30, 10}, {40, 12}}));
  EndEditing();
  ASSERT_TRUE(Edit(macro));
  handles = host().HotPoints();
  ASSERT_EQ(handles.size(), 4u);
  EXPECT_EQ(std::make_pair(handles[3].x, handles[3].y), std::make_pair(40.0, 12.0));
  EndEditing();

  const auto file = root_ / "moved-text.vcd";
  ASSERT_TRUE(host().SaveDocument(document_, file));
  std::string error;
  auto reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  auto view = vtapi::IVeltraDocument2DPtr(reopened)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  auto macros = vtapi::IDrawingContainerPtr(view)->GetMacroObjects();
  ASSERT_EQ(macros->GetCount(), 1);
  double x = 0, y = 0;
  vtapi::ILeaderTextPointPtr(LeaderOf(macros->GetItem(0)))->GetTextPoint(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(40.0, 12.0));
  // A leader whose text was never moved keeps its file as before: no field of the moved text.
  auto plain = Designation({});
  const auto plainFile = root_ / "plain.vcd";
  vtapi::IDrawingObjectPtr(macro)->Delete();
  ASSERT_TRUE(host().SaveDocument(document_, plainFile));
  std::ifstream in(plainFile, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written.find("textmoved"), std::string::npos);
}

TEST_F(HotPointsTest, OnlyTheSelectedDesignationOfThisLibraryHasHandles) {
  auto macro = Designation({});
  auto other = Designation({});
  Select(other);
  EXPECT_FALSE(host().EditObjectHandles(L"Сварника", vtapi::IVeltraAPIObjectPtr(macro)));
  DesignationSpec rivets;
  rivets.command = 208;
  rivets.kind = kTypeOboznOther;
  auto riveted = Designation(rivets);
  EXPECT_TRUE(Edit(riveted)) << "riveted joints are edited like the other kinds";
  DesignationSpec foreign;
  foreign.command = 205;
  EXPECT_FALSE(Edit(Designation(foreign)));
  EXPECT_TRUE(Edit(macro));
}

TEST_F(HotPointsTest, DraggingTheOriginPastTheArrowTurnsTheShelfWhenTheSettingSaysSo) {
  for (const bool follows : {true, false}) {
    ReloadWithSettings(0, follows ? kShelfFollowsOrigin : 0);
    auto macro = Designation({});  // origin (20, 0), arrow at (10, -8), shelf right
    ASSERT_TRUE(Edit(macro));
    ReadHandles();
    DragOrigin({{12, 0}, {5, 0}});
    EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), follows ? vtapi::vtLSLeft : vtapi::vtLSRight) << follows;
    EXPECT_DOUBLE_EQ(BranchesOf(macro)->GetX0(), 5);
    // The origin is left of the arrow now and the text stands on the left shelf: the joint
    // side flips to the other half arrow; a shelf that stays keeps its arrow.
    EXPECT_EQ(ArrowOf(macro), follows ? vtapi::vtDownHalfArrow : vtapi::vtArrowFull) << follows;
    EndEditing();
    EXPECT_EQ((static_cast<uint32_t>(StoredRecord(macro).lParamAll) & kArrowRightBit) != 0, follows);
  }
}

TEST_F(HotPointsTest, AnAcuteFirstBranchHoldsTheShelfUntilTwoMovesFoundItOpen) {
  ReloadWithSettings(0, kShelfFollowsOrigin);
  DesignationSpec spec;
  spec.origin = {0, 0};  // the branch leaves the right shelf at an acute angle
  auto macro = Designation(spec);
  ASSERT_TRUE(Edit(macro));
  ReadHandles();
  DragOrigin({{20, 0}, {5, 0}});  // the second move finds it open once: not yet
  EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), vtapi::vtLSRight);
  DragOrigin({{25, 0}, {6, 0}});  // open again: the shelf follows
  EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), vtapi::vtLSLeft);
}

TEST_F(HotPointsTest, BranchPointsAndRotationHandleMoveTheLeader) {
  DesignationSpec spec;
  spec.branches = {{{14, -4}, {10, -8}}};
  auto macro = Designation(spec);
  ASSERT_TRUE(Edit(macro));
  EXPECT_TRUE(host().DragHotPoint(1, {{15, -3}}));  // the intermediate point
  EXPECT_TRUE(host().DragHotPoint(0, {{9, -9}}));   // the end
  double x = 0, y = 0;
  BranchesOf(macro)->GetPoint(0, 0, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(15.0, -3.0));
  BranchesOf(macro)->GetPoint(0, 1, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(9.0, -9.0));
  EXPECT_TRUE(host().DragHotPoint(3, {{20, 30}}));  // rotation: above the origin
  EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), vtapi::vtLSUp);
  EXPECT_FALSE(host().DragHotPoint(7, {{0, 0}}));  // no such handle
}

TEST_F(HotPointsTest, TheWheelTurnsTheShelfOnlyWithTheModifier) {
  auto macro = Designation({});
  ASSERT_TRUE(Edit(macro));
  EXPECT_EQ(host().FrameEventOwners(document_), std::vector<std::wstring>{L"Сварника"});
  EXPECT_TRUE(host().MouseWheel(document_, 120, false, false));
  EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), vtapi::vtLSRight);
  EXPECT_EQ(host().HostCommandsRun().size(), 0u);
  const auto before = host().HostCommandsRun();
  EXPECT_TRUE(host().MouseWheel(document_, 120, false, true));
  EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), vtapi::vtLSUp);
  EXPECT_EQ(vtapi::ISelectionManagerPtr(document_)->GetCount(), 0);
  host().MouseWheel(document_, -120, false, true);
  EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), vtapi::vtLSRight);
  auto expected = before;
  expected.insert(expected.end(), {{35719, true}, {35719, true}});
  EXPECT_EQ(host().HostCommandsRun(), expected);
  EndEditing();
  EXPECT_TRUE(host().FrameEventOwners(document_).empty());  // the object ended its subscription
}

TEST_F(HotPointsTest, ArrowSideTogglesAndTheirCheckMarks) {
  auto macro = Designation({});
  ASSERT_TRUE(Edit(macro));
  EXPECT_TRUE(Checked(600));  // the arrow is on the left side
  EXPECT_FALSE(Checked(601));
  const auto before = DataOf(macro);
  host().RunCommand(L"Сварника", 600);
  EXPECT_EQ(DataOf(macro), before);  // already there: nothing changes
  EXPECT_EQ(ArrowOf(macro), vtapi::vtArrowFull);
  EXPECT_FALSE(Checked(600));  // the context command ended the library's hold

  Select(macro);
  host().RunCommand(L"Сварника", 601);
  EXPECT_EQ(ArrowOf(macro), vtapi::vtDownHalfArrow);
  EXPECT_NE(static_cast<uint32_t>(StoredRecord(macro).lParamAll) & kArrowRightBit, 0u);
  ASSERT_TRUE(Edit(macro));
  EXPECT_TRUE(Checked(601));
  EXPECT_TRUE(Checked(605));  // the text stands on the shelf
}

TEST_F(HotPointsTest, TextSideAndMountingToggles) {
  auto macro = Designation({});
  LeaderOf(macro)->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(L"под полкой");
  Select(macro);
  host().RunCommand(L"Сварника", 606);
  EXPECT_EQ(LeaderOf(macro)->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"под полкой");
  EXPECT_EQ(LeaderOf(macro)->GetText(vtapi::vtLeaderTextUnderShelf)->GetStr(), L"Т1-Δ5");
  EXPECT_NE(static_cast<uint32_t>(StoredRecord(macro).lParamAll) & (1u << 5), 0u);
  Select(macro);
  host().RunCommand(L"Сварника", 602);
  EXPECT_EQ(LeaderOf(macro)->GetSignType(), vtapi::vtLeaderSignMount);
  EXPECT_NE(static_cast<uint32_t>(StoredRecord(macro).lParamAll) & (1u << 1), 0u);
  EXPECT_EQ(vtapi::ISelectionManagerPtr(document_)->GetCount(), 0);  // the toggle empties the selection
}

TEST_F(HotPointsTest, CrampSignsOfABracketJointReachItsLeader) {
  DesignationSpec spec;
  spec.kind = -2;
  spec.command = 210;
  auto macro = Designation(spec);
  Select(macro);
  host().RunCommand(L"Сварника", 622);
  EXPECT_EQ(LeaderOf(macro)->GetSignType(), vtapi::vtLcornerCrampSign);
  ASSERT_TRUE(Edit(macro));
  EXPECT_TRUE(Checked(622));
  EXPECT_FALSE(Checked(621));
  Select(macro);
  host().RunCommand(L"Сварника", 621);
  EXPECT_EQ(LeaderOf(macro)->GetSignType(), vtapi::vtLCrampSign);
  ASSERT_TRUE(Edit(macro));
  EXPECT_TRUE(Checked(621));
}

TEST_F(HotPointsTest, AClosedSeamIsRefusedForARecordThatForbidsIt) {
  ReloadWithSettings(0, kClosedNeedsPlainRecord);
  DesignationSpec spec;
  spec.paramAll = 1u << 16;
  auto blocked = Designation(spec);
  Select(blocked);
  host().RunCommand(L"Сварника", 603);
  EXPECT_FALSE(LeaderOf(blocked)->GetAllRound());
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_EQ(MessageTexts().back(), Text(31739));

  host().ClearMessages();
  auto plain = Designation({});
  Select(plain);
  host().RunCommand(L"Сварника", 603);
  EXPECT_TRUE(LeaderOf(plain)->GetAllRound());
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(HotPointsTest, ContextCommandsWithoutASelectedDesignationChangeNothing) {
  auto macro = Designation({});
  const auto before = DataOf(macro);
  host().RunCommand(L"Сварника", 601);
  EXPECT_EQ(ArrowOf(macro), vtapi::vtArrowFull);
  EXPECT_EQ(DataOf(macro), before);
  EXPECT_FALSE(host().QueryCommandState(L"Сварника", 601).enable);
}

// A designation of each other-joint kind, placed by its command with a joint number, is edited by
// its handles: the arrow tip, the shelf's start, the rotation handle (the shelf turned left) and
// the number's text handle move in the host; the sign handle is there exactly for the kinds with a
// sign. The record is written again when editing ends, and the saved drawing opens with the moved
// leader.
TEST_F(HotPointsTest, APlacedOtherJointDesignationIsEditedByItsPoints) {
  for (const uint32_t command : {206u, 207u, 208u, 209u, 210u}) {
    host().QueueProcessEvent(veltra::ProcessEvent::Kind::ControlValue, 32060, 0, L"3");
    host().QueueClick(0, 0, false);
    host().QueueClick(20, 10, false);
    host().QueueProcessEvent(veltra::ProcessEvent::Kind::ButtonClick, vtapi::vtSpecButtonEscape, 0, {});
    ASSERT_TRUE(host().RunCommand(L"Сварника", command));
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects();
    ASSERT_GE(macros->GetCount(), 1) << command;
    vtapi::IMacroObjectPtr macro = macros->GetItem(macros->GetCount() - 1);
    ASSERT_EQ(vtapi::IUserParametersPtr(macro)->GetCommandNumber(), static_cast<int32_t>(command));
    ASSERT_EQ(LeaderOf(macro)->GetText(vtapi::vtLeaderTextOnBranch)->GetStr(), L"№3");
    const std::vector<uint8_t> placed = DataOf(macro);
    ASSERT_TRUE(Edit(macro)) << command;
    // Tip, origin, rotation, text and, with a sign, the sign.
    const size_t withSign = command == 208 ? 0 : 1;
    const auto handles = host().HotPoints();
    ASSERT_EQ(handles.size(), 4u + withSign) << command;
    EXPECT_DOUBLE_EQ(handles[0].x, 0) << "the arrow tip first";
    origin_ = 1;
    EXPECT_TRUE(host().DragHotPoint(0, {{-4, -6}, {-5, -7}}));
    DragOrigin({{25, 12}});
    EXPECT_TRUE(host().DragHotPoint(2, {{10, 12}}));  // the rotation handle left of the origin
    EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), vtapi::vtLSLeft) << command;
    EXPECT_TRUE(host().DragHotPoint(3, {{12, 2}}));
    EndEditing();
    double x = 0, y = 0;
    BranchesOf(macro)->GetPoint(0, 0, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(-5.0, -7.0)) << command;
    EXPECT_DOUBLE_EQ(BranchesOf(macro)->GetX0(), 25) << command;
    EXPECT_EQ(StoredRecord(macro).lTypeObozn, kTypeOboznOther) << command;
    EXPECT_EQ(StoredRecord(macro).lIndexTypePolka, 1) << command << ": the record's shelf is the left one";
    EXPECT_EQ(DataOf(macro).size(), placed.size()) << "the record is kept whole";

    const std::filesystem::path file = root_ / ("edited-" + std::to_string(command) + ".vcd");
    ASSERT_TRUE(host().SaveDocument(document_, file));
    std::string error;
    vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
    ASSERT_TRUE(reopened) << error;
    vtapi::IMacroObjectsPtr again = vtapi::IDrawingContainerPtr(
        vtapi::IVeltraDocument2DPtr(reopened)->GetViewsAndLayersManager()->GetViews()->GetActiveView())->GetMacroObjects();
    vtapi::IMacroObjectPtr kept = again->GetItem(again->GetCount() - 1);
    BranchesOf(kept)->GetPoint(0, 0, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(-5.0, -7.0)) << command;
    EXPECT_DOUBLE_EQ(BranchesOf(kept)->GetX0(), 25) << command;
    EXPECT_EQ(LeaderOf(kept)->GetShelfDirection(), vtapi::vtLSLeft) << command;
    vtapi::ILeaderTextPointPtr text = vtapi::IBaseLeaderPtr(LeaderOf(kept));
    ASSERT_TRUE(text);
    text->GetTextPoint(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(12.0, 2.0)) << command << ": the number where it was dragged";
    EXPECT_EQ(DataOf(kept), DataOf(macro)) << command;
    reopened->Close(vtapi::vtDoNotSaveChanges);
    document_->Activate();
  }
}

TEST_F(HotPointsTest, TheHostKeepsItsObjectAfterTheLibraryLetsGo) {
  auto macro = Designation({});
  ASSERT_TRUE(Edit(macro));
  host().RunCommand(L"Сварника", 616);  // a context command ends the library's hold
  EXPECT_EQ(host().HostCommandsRun().back(), std::make_pair(35728, true));
  EXPECT_TRUE(host().IsEditingHandles());
  EXPECT_EQ(host().HotPoints().size(), 3u);  // still answers: origin, end and rotation handle
  EXPECT_TRUE(host().DragHotPoint(1, {{22, 1}}));
  host().EndObjectEditing();
  EXPECT_TRUE(host().FrameEventOwners(document_).empty());
  EXPECT_DOUBLE_EQ(BranchesOf(macro)->GetX0(), 22);
}

}  // namespace
}  // namespace seamline::test
