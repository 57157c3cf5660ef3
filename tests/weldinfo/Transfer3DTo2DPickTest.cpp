// Picking designations for the 3D-to-2D conversion: which qualify, pointing, rectangle, view
// and document picks, associative views and the highlight under the cursor.
#include "WeldInfoFixture.h"

namespace seamline::test {
namespace {

// Checks how the 3D-to-2D command gathers its picks before anything is converted. SetUp puts three
// designations side by side, one made in 3D, one made from 3D and one plain, so a test can tell
// which of them a pick takes. The kind looked for and the associative-view option filter the pick,
// whether it is made by pointing, rectangle, view or document. Results show in the pick list, the
// highlights, the prompt and the text at the cursor. Most tests call the handlers of a prepared
// command; two queue steps and run it.
class Transfer3DTo2DPickTest : public WeldInfoTest {
 protected:
  void SetUp() override {
    // The base creates the drawing that Place needs, so it goes first.
    WeldInfoTest::SetUp();
    made3D_ = Place(Record(0, 0, slCreateWeld3D), 50, 50);
    madeFrom3D_ = Place(Record(1, 0, slCreateWeld2DLM3D), 150, 50);
    plain_ = Place(Record(0), 250, 50);
  }
  // A projected view at x 500 of the sheet holding a designation made in 3D at (30, 30) of it.
  vtapi::IMacroObjectPtr InAssociativeView() {
    // Kept in a member so that a test can add more designations to the view. A point of the view
    // lies 500 further right on the sheet, so (30, 30) is clicked at (530, 30).
    associativeView_ = View(2, vtapi::vt_Projected, 500);
    return Place(Record(0, 0, slCreateWeld3D), 30, 30, {{20, 20}}, associativeView_);
  }
  static void ClickAt(CWeldSymbols3DTo2D& command, double x, double y) { command.OnPlacementChangedHandler(x, y, 0, false); }
  static void MoveTo(CWeldSymbols3DTo2D& command, double x, double y) { command.OnPlacementChangedHandler(x, y, 0, true); }
  static void SetFind(CWeldSymbols3DTo2D& command, int index) {
    SLPropCtrlBase panel;
    panel.InitPropCtrlBase(&command);
    // Index 0 looks for designations made in 3D, 1 for those made from 3D, and 2 for both.
    panel.GetControlList(31340)->SetCurrentIndex(index);
    command.OnChangeControlValue(panel.GetControl(31340));
  }
  static void SetCheck(CWeldSymbols3DTo2D& command, int32_t id, bool on) {
    SLPropCtrlBase panel;
    panel.InitPropCtrlBase(&command);
    panel.SetCheckBox(id, on);
    command.OnChangeControlValue(panel.GetControl(id));
  }
  bool Picked(const CWeldSymbols3DTo2D& command, const vtapi::IMacroObjectPtr& macro) {
    const auto& picked = command.GetPicked();
    // Asks whether both refer to the same drawing object instead of comparing the pointers.
    return std::any_of(picked.begin(), picked.end(), [&](const auto& item) { return vtapi::IsSameObject(item, macro); });
  }
  std::wstring Prompt(int id, bool picked) {
    // The prompt has one slot, filled with text 31369 once something is picked and left empty
    // otherwise.
    return fmt::format(fmt::runtime(Text(id)), picked ? Text(31369) : std::wstring());
  }

  vtapi::IMacroObjectPtr made3D_, madeFrom3D_, plain_;
  vtapi::IViewPtr associativeView_;
};

TEST_F(Transfer3DTo2DPickTest, WhichDesignationsQualifyByTheKindLookedFor) {
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  struct Case {
    int find;
    bool made3D, madeFrom3D;
  };
  for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
    SetFind(*command, c.find);
    // Starts from values the checks do not expect, so the call has to write both results.
    slCreationDesignation created = slCreateWeldError;
    bool normalView = false;
    EXPECT_EQ(command->IsWeldSeamObozn3DOr2D3D(vtapi::IAPIObjectPtr(made3D_), &created, &normalView), c.made3D);
    // The origin is reported even when the kind looked for makes the answer false, as for index 1
    // here.
    EXPECT_EQ(created, slCreateWeld3D);
    EXPECT_TRUE(normalView);
    // Both results are optional; null leaves them out.
    EXPECT_EQ(command->IsWeldSeamObozn3DOr2D3D(vtapi::IAPIObjectPtr(madeFrom3D_), nullptr, nullptr), c.madeFrom3D);
    EXPECT_FALSE(command->IsWeldSeamObozn3DOr2D3D(vtapi::IAPIObjectPtr(plain_), &created, nullptr));
    // A plain designation qualifies for none of the three kinds, but its origin is still given.
    EXPECT_EQ(created, slCreateWeld2D);
  }
  vtapi::IAPIObjectPtr line = Line(0, 0, 10, 0, 1);
  EXPECT_FALSE(command->IsWeldSeamObozn3DOr2D3D(line, nullptr, nullptr));
}

TEST_F(Transfer3DTo2DPickTest, PointingTogglesAndEnterIsEnabledOnlyWithPicks) {
  // Pressed before anything is picked, so the button is still disabled. The first click then
  // picks, the second on the same place takes the pick back, and each print records the state in
  // between.
  Button(1);
  Click(50, 50);
  Print();
  Click(50, 50);
  Print();
  Button(1);
  Run(223);
  // The transcript is searched as a whole, so this shows that at least one press was refused; the
  // absence of messages below shows that neither press converted anything.
  EXPECT_TRUE(Refused(1));
  const auto prints = Prints();
  ASSERT_EQ(prints.size(), 2u);
  EXPECT_TRUE(Contains(prints[0], "  special 1\n")) << prints[0];
  EXPECT_TRUE(Contains(prints[0], "prompt \"" + ToUtf8(Prompt(31354, true)) + "\"")) << prints[0];
  EXPECT_TRUE(Contains(prints[1], "  special 1 disabled\n")) << prints[1];
  EXPECT_TRUE(Contains(prints[1], "prompt \"" + ToUtf8(Prompt(31354, false)) + "\"")) << prints[1];
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
}

TEST_F(Transfer3DTo2DPickTest, ADesignationMadeIn3DIsNoPickWhenOnlyTheOnesMadeFromItAreLookedFor) {
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  SetFind(*command, slFind2DLM3D);
  ClickAt(*command, 150, 50);
  EXPECT_TRUE(Picked(*command, madeFrom3D_));
  EXPECT_TRUE(host().IsHighlighted(drawing_, madeFrom3D_));
  ClickAt(*command, 50, 50);
  // A click on a designation of the wrong kind empties the earlier pick, as a click on empty space
  // does.
  EXPECT_TRUE(command->GetPicked().empty());
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
  // The text has two parts. The first gives the origin, 31365 for made in 3D and 31366 for made
  // from 3D; the second gives the view, 31367 for an associative one and 31368 otherwise. It
  // appears even where the designation cannot be picked.
  EXPECT_EQ(host().Process2D().cursorText, Text(31365) + Text(31368));
}

TEST_F(Transfer3DTo2DPickTest, AssociativeViewsArePickedOnlyWithTheirOptionAndDroppedWhenItGoesOff) {
  vtapi::IMacroObjectPtr inView = InAssociativeView();
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  MoveTo(*command, 530, 30);
  // With the option off the designation is described at the cursor but not highlighted.
  EXPECT_FALSE(host().IsHighlighted(drawing_, inView));
  EXPECT_EQ(host().Process2D().cursorText, Text(31365) + Text(31367));
  ClickAt(*command, 530, 30);
  EXPECT_TRUE(command->GetPicked().empty());
  SetCheck(*command, 31339, true);
  ClickAt(*command, 530, 30);
  ClickAt(*command, 50, 50);
  ASSERT_EQ(command->GetPicked().size(), 2u);
  // Switching the option off filters the existing pick: the designation in the view goes with its
  // highlight, the one outside stays.
  SetCheck(*command, 31339, false);
  ASSERT_EQ(command->GetPicked().size(), 1u);
  EXPECT_TRUE(Picked(*command, made3D_));
  EXPECT_FALSE(host().IsHighlighted(drawing_, inView));
  EXPECT_TRUE(host().IsHighlighted(drawing_, made3D_));
}

TEST_F(Transfer3DTo2DPickTest, RectangleTakesItsCornersInAnyOrder) {
  struct Corners {
    double x1, y1, x2, y2;
  };
  // The second corner lies above right, below left and below right of the first. Each rectangle
  // encloses all three designations.
  for (const Corners& c : {Corners{0, 0, 300, 100}, Corners{300, 100, 0, 0}, Corners{0, 100, 300, 0}}) {
    // A new command for each order, so the pick starts empty and the count of 2 belongs to this
    // rectangle alone.
    auto command = Prepared<CWeldSymbols3DTo2D>(223);
    SetFind(*command, slFind3DAnd2DLM3D);
    command->OnControlCommand(nullptr, 31335);
    EXPECT_EQ(host().Process2D().prompt, Prompt(31357, false));
    EXPECT_EQ(host().Process2D().cursor, vtapi::vtCursorDefault);
    ClickAt(*command, c.x1, c.y1);
    // The first corner starts the rubber rectangle and becomes its fixed point.
    EXPECT_EQ(host().Process2D().phantom, vtapi::vtRectanglePhantom);
    EXPECT_EQ(host().Process2D().firstX, c.x1);
    EXPECT_EQ(host().Process2D().prompt, Prompt(31358, false));
    ClickAt(*command, c.x2, c.y2);
    EXPECT_EQ(host().Process2D().phantom, vtapi::vtUnknownPhantom);
    // After the second corner the command asks for a first corner again, so another rectangle can
    // follow.
    EXPECT_EQ(host().Process2D().prompt, Prompt(31357, true));
    EXPECT_EQ(command->GetPicked().size(), 2u) << c.x1 << " " << c.y1;
    // The plain designation lies inside the rectangle too, and is passed over.
    EXPECT_FALSE(Picked(*command, plain_));
    EXPECT_TRUE(MessageTexts().empty());
    command.reset();
  }
}

TEST_F(Transfer3DTo2DPickTest, RectangleOrViewWithoutAQualifyingDesignationWarns) {
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  command->OnControlCommand(nullptr, 31335);
  ClickAt(*command, 400, 400);
  // Nothing stands between (400, 400) and (500, 500); the warning comes once, when the second
  // corner closes the rectangle.
  ClickAt(*command, 500, 500);
  EXPECT_TRUE(command->GetPicked().empty());
  EXPECT_EQ(CountMessages(31359), 1u);
  // A view whose only designation is a plain 2D one.
  command->OnControlCommand(nullptr, 31336);
  EXPECT_EQ(host().Process2D().prompt, Prompt(31356, false));
  EXPECT_EQ(host().Process2D().cursor, vtapi::vtCursorSelect);
  ClickAt(*command, 250, 50);
  EXPECT_TRUE(command->GetPicked().empty());
}

TEST_F(Transfer3DTo2DPickTest, ViewAndDocumentPicks) {
  vtapi::IMacroObjectPtr inView = InAssociativeView();
  Place(Record(4, 0, slCreateWeld3D), 80, 20, {{70, 10}}, associativeView_);
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  // Has to precede the view pick, which would otherwise leave out designations in an associative
  // view.
  SetCheck(*command, 31339, true);
  command->OnControlCommand(nullptr, 31336);
  ClickAt(*command, 530, 30);
  // The click points at one designation, but the whole view is taken, with the one at (80, 20) as
  // well.
  EXPECT_EQ(command->GetPicked().size(), 2u);
  EXPECT_TRUE(associativeView_->IsCurrent());
  SetFind(*command, slFind3DAnd2DLM3D);
  // Changing the kind looked for empties the pick, so no designation chosen under the old kind
  // remains.
  EXPECT_TRUE(command->GetPicked().empty());
  command->OnControlCommand(nullptr, 31337);
  // Two in the drawing's own view and two in the projected one; the plain one is left out.
  EXPECT_EQ(command->GetPicked().size(), 4u);
  EXPECT_EQ(host().HighlightedCount(drawing_), 4);
  // A document pick needs no further pointing, so the command returns to picking single
  // designations and checks that button again.
  EXPECT_EQ(command->GetTypeSelect(), slSelectUkaz);
  EXPECT_TRUE(Contains(host().ControlText(31333), ToUtf8(L"\"" + Text(31334) + L"\" checked")));
  EXPECT_TRUE(MessageTexts().empty());
  // A click on empty space empties the pick.
  ClickAt(*command, 900, 900);
  EXPECT_TRUE(command->GetPicked().empty());
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
}

TEST_F(Transfer3DTo2DPickTest, DocumentWithNothingMadeIn3DPicksNothing) {
  // The plain designation remains, so the drawing is not empty and it is the filter that finds
  // nothing.
  for (const vtapi::IMacroObjectPtr& macro : {made3D_, madeFrom3D_}) vtapi::IDrawingObjectPtr(macro)->Delete();
  Command(31333, 31337);
  Print();
  Run(223);
  EXPECT_EQ(CountMessages(31359), 1u);
  const auto prints = Prints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_TRUE(Contains(prints[0], "  special 1 disabled\n")) << prints[0];
}

TEST_F(Transfer3DTo2DPickTest, TheHighlightUnderTheCursorFollowsItButLeavesPicksAlone) {
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  SetFind(*command, slFind3DAnd2DLM3D);
  MoveTo(*command, 50, 50);
  EXPECT_TRUE(host().IsHighlighted(drawing_, made3D_));
  // Moving straight from one designation to the next has to take the first highlight off as it
  // sets the second.
  MoveTo(*command, 150, 50);
  EXPECT_FALSE(host().IsHighlighted(drawing_, made3D_));
  EXPECT_TRUE(host().IsHighlighted(drawing_, madeFrom3D_));
  EXPECT_EQ(host().Process2D().cursorText, Text(31366) + Text(31368));
  MoveTo(*command, 900, 900);
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
  EXPECT_TRUE(host().Process2D().cursorText.empty());
  ClickAt(*command, 50, 50);
  // Passing over a picked designation and off it again must not remove its highlight, which now
  // belongs to the pick.
  MoveTo(*command, 50, 50);
  MoveTo(*command, 900, 900);
  EXPECT_TRUE(host().IsHighlighted(drawing_, made3D_));
  EXPECT_TRUE(Picked(*command, made3D_));
}

}  // namespace
}  // namespace seamline::test
