// Editing the points of a designation's leader inside a command.
#include "CBaseProcess.h"
#include "CEditPointLeader.h"
#include "EditingFixture.h"

namespace seamline::test {
namespace {

// Takes the place of the command's process for the editor and only counts the length updates it is
// asked for. The delete test reads that count to tell a real branch deletion from a refused one.
class LengthWatchingProcess : public CBaseProcess {
 public:
  void UpdateObjArrayLenEditLeader() override { ++updates; }
  int updates = 0;
};

class LeaderPointEditingTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    // The global points at a member of this fixture, so TearDown has to null it before the member
    // is destroyed.
    g_CSeamline = &application_;
    application_.InitParamSeamline();
  }
  void TearDown() override {
    g_CSeamline = nullptr;
    EditingTest::TearDown();
  }
  // Each call makes a new editor on the macro's leader, but all editors of a test share process_,
  // so its update count adds up across them.
  std::unique_ptr<CEditPointLeader> Editor(const vtapi::IMacroObjectPtr& macro) {
    vtapi::IViewPtr view = ActiveView();
    vtapi::IBaseLeaderPtr leader = LeaderOf(macro);
    return std::make_unique<CEditPointLeader>(view, leader, 1.0, &process_);
  }
  // Reads the points back from the leader itself, not from the editor's list, so a test sees what
  // was really written. The origin is kept apart from the branch and is not among them.
  static Points BranchPoints(const vtapi::IMacroObjectPtr& macro, int32_t branch) {
    Points points;
    auto branches = BranchesOf(macro);
    for (int32_t i = 0; i < branches->GetPointCount(branch); ++i) {
      double x = 0, y = 0;
      branches->GetPoint(branch, i, x, y);
      points.emplace_back(x, y);
    }
    return points;
  }

  CSeamline application_;
  LengthWatchingProcess process_;
};

TEST_F(LeaderPointEditingTest, AClickWithinOneAndAHalfUnitsPicksAPoint) {
  auto macro = Designation({});  // origin (20, 0), end (10, -8)
  auto editor = Editor(macro);
  // The point is 1.4 off on both axes, nearly 2 in a straight line, and is still picked: the
  // tolerance applies to each axis separately. The miss below shows that the limit of 1.5 itself
  // is excluded.
  EXPECT_TRUE(editor->SelectPoint(11.4, -6.6, true));
  EXPECT_EQ(editor->GetSelIndex(), 1);  // the end
  EXPECT_FALSE(editor->SelectPoint(11.5, -8, true));  // 1.5 away is outside
  EXPECT_TRUE(editor->SelectPoint(20.5, 0.5, true));
  EXPECT_EQ(editor->GetSelIndex(), -1);  // the origin
  // With 2 as the sixth argument the tolerance halves to 0.75: offsets of 0.7 are inside, 0.75 is
  // already outside.
  CPointLeader scaled(0, 0, CPointLeader::kPoint, 10, 10, 2, 1);
  EXPECT_TRUE(scaled.IsSelPoint(10.7, 9.3));
  EXPECT_FALSE(scaled.IsSelPoint(10.75, 10));
}

TEST_F(LeaderPointEditingTest, DraggingASegmentMiddleInsertsThePointAndTheSelectionFollowsIt) {
  DesignationSpec spec;
  spec.branches = {{{14, -4}, {10, -8}}};  // P0, P1
  auto macro = Designation(spec);
  auto editor = Editor(macro);
  // Segment middles share one index list with the real points. Here 2 is the middle of P0-P1, and
  // the first move turns it into a point of the branch.
  editor->CallBeckProcStatic(12, -6);  // the middle of P0-P1
  ASSERT_EQ(editor->GetSelIndex(), 2);
  EXPECT_TRUE(editor->CallBeckProcDynamic(16, -9, false, false));
  EXPECT_EQ(BranchPoints(macro, 0), (Points{{14, -4}, {16, -9}, {10, -8}}));
  editor->CallBeckProcDynamic(16, -9, true, false);  // the points are rebuilt at the next move
  // The inserted point gets an index of its own, so the selection must step from 2 to 3. If it
  // stayed on 2 the next move would drag a middle and insert a fourth point.
  ASSERT_EQ(editor->GetSelIndex(), 3);
  const CPointLeader& selected = editor->GetPoints()[3];
  EXPECT_EQ(std::make_pair(selected.X_, selected.Y_), std::make_pair(16.0, -9.0));
  EXPECT_TRUE(editor->CallBeckProcDynamic(17, -10, false, false));
  EXPECT_EQ(BranchPoints(macro, 0), (Points{{14, -4}, {17, -10}, {10, -8}}));
}

TEST_F(LeaderPointEditingTest, TheOriginMovesAndTheBranchPointsStay) {
  DesignationSpec spec;
  spec.branches = {{{14, -4}, {10, -8}}};
  auto macro = Designation(spec);
  auto editor = Editor(macro);
  editor->CallBeckProcStatic(20, 0);
  EXPECT_TRUE(editor->CallBeckProcDynamic(25, 2, false, false));
  // The leader keeps its origin outside the branches, so moving it changes X0 and leaves the
  // branch coordinates as they were.
  EXPECT_DOUBLE_EQ(BranchesOf(macro)->GetX0(), 25);
  EXPECT_EQ(BranchPoints(macro, 0), (Points{{14, -4}, {10, -8}}));
  editor->CallBeckProcStatic(25, 2);  // the second click ends the drag
  // -3 means nothing is selected; it has to differ from -1, which stands for the origin.
  EXPECT_EQ(editor->GetSelIndex(), -3);
  EXPECT_FALSE(editor->CallBeckProcDynamic(30, 2, false, false));
}

TEST_F(LeaderPointEditingTest, DeleteRemovesABranchOnlyWhenAnotherIsLeft) {
  auto single = Designation({});
  auto editor = Editor(single);
  editor->SelectPoint(10, -8, true);
  // The key counts as handled even when the deletion is refused, so the result does not tell
  // whether anything was removed.
  EXPECT_TRUE(editor->DownKeyDel());
  EXPECT_EQ(BranchesOf(single)->GetCount(), 1);
  editor.reset();

  DesignationSpec spec;
  spec.branches = {{{10, -8}}, {{30, -8}}};
  auto two = Designation(spec);
  editor = Editor(two);
  editor->SelectPoint(30, -8, true);
  EXPECT_TRUE(editor->DownKeyDel());
  ASSERT_EQ(BranchesOf(two)->GetCount(), 1);
  EXPECT_EQ(BranchPoints(two, 0), (Points{{10, -8}}));
  // One update for both editors so far: deleting the branch reports, refusing to delete the last
  // one does not.
  EXPECT_EQ(process_.updates, 1);

  DesignationSpec bent;
  bent.branches = {{{14, -4}, {10, -8}}};
  auto three = Designation(bent);
  editor = Editor(three);
  // An intermediate point can go even from the only branch, because the branch still has its end.
  editor->SelectPoint(14, -4, true);
  editor->DownKeyDel();
  EXPECT_EQ(BranchPoints(three, 0), (Points{{10, -8}}));
}

TEST_F(LeaderPointEditingTest, SnappingIsOffWhileTheEditorExists) {
  auto macro = Designation({});
  ASSERT_TRUE(host().IsHostCommandChecked(35748));
  auto editor = Editor(macro);
  EXPECT_FALSE(host().IsHostCommandChecked(35748));
  EXPECT_EQ(host().FrameEventOwners(document_), std::vector<std::wstring>{L"Сварника"});
  // Taken just before the editor goes, so that the count below shows exactly one refresh from its
  // destructor.
  const int refreshes = host().FrameRefreshCount(document_);
  editor.reset();
  EXPECT_TRUE(host().IsHostCommandChecked(35748));
  EXPECT_TRUE(host().FrameEventOwners(document_).empty());
  EXPECT_EQ(host().FrameRefreshCount(document_), refreshes + 1);

  host().Api().RunHostCommand(35748, true);  // snapping off before: it stays off
  editor = Editor(macro);
  // The destructor puts back the state found at construction; it does not simply switch snapping
  // on.
  editor.reset();
  EXPECT_FALSE(host().IsHostCommandChecked(35748));
}

TEST_F(LeaderPointEditingTest, AMissingLeaderIsReportedOnce) {
  vtapi::IViewPtr view = ActiveView();
  vtapi::IBaseLeaderPtr none;
  CEditPointLeader editor(view, none, 1.0, &process_);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"Error!\nCEditPointLeader::CEditPointLeader"});
  // With no leader the editor still exists and has to take calls: it picks nothing, and Delete
  // answers as it does for a refused deletion.
  EXPECT_FALSE(editor.SelectPoint(0, 0, true));
  EXPECT_TRUE(editor.DownKeyDel());
}

}  // namespace
}  // namespace seamline::test
