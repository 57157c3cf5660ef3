// Drawing an ISO designation: the temporary macro, the reference line, the start gap of the
// text block, the shelf directions, the divider's gap and the hand-over of the macro.
#include <cmath>

#include "IsoFixture.h"

namespace seamline::test {
namespace {

class IsoDrawingTest : public IsoTest {
 protected:
  // One seam above the line with the main size 5 is enough to produce a text, a symbol and the
  // reference line, so a test adds just the fields it looks at.
  static CTextOboznSvHovISO VSeam() {
    CTextOboznSvHovISO model;
    model.m_CParamHov1Up = Seam(slISOButt2EdgHov, L"5");
    return model;
  }
  // The designation macro's own segments (the reference lines).
  Drawn Lines(const vtapi::IMacroObjectPtr& macro) { return Read(macro, false); }
};

TEST_F(IsoDrawingTest, NothingIsDrawnBeforeBinding) {
  CDrawOboznSvHovISO unbound;
  CTextOboznSvHovISO model = VSeam();
  vtapi::IMacroObjectPtr none;
  vtapi::IViewPtr view;
  // CreateTmpMacroISO was not called, so the drawer has no document to draw into and must return
  // without making a macro.
  unbound.DrawISO(&model, 0, 0, 0, false, none, view);
  EXPECT_TRUE(ViewMacros().empty());
  EXPECT_FALSE(unbound.GetMacroISO());

  CDrawOboznSvHovISO commandless;
  // A document without a command isn't enough either: the drawer stays unready and the view stays
  // empty.
  commandless.CreateTmpMacroISO(drawing2D_, nullptr);
  commandless.DrawISO(&model, 0, 0, 0, false, none, view);
  EXPECT_TRUE(ViewMacros().empty());
  EXPECT_FALSE(commandless.IsReadyISO());
}

TEST_F(IsoDrawingTest, RedrawingLeavesOneDesignationMacroInItsOrder) {
  CTextOboznSvHovISO model = VSeam();
  model.m_sSposob_TT = L"111";
  Draw(model);
  // The drawer still holds the first macro here and must replace it, not add a second one to the
  // view.
  Draw(model);
  ASSERT_EQ(ViewMacros().size(), 1u);
  vtapi::IDrawingContainerPtr macro = drawer_->GetMacroISO();
  ASSERT_TRUE(macro);
  EXPECT_TRUE(vtapi::IsSameObject(macro, ViewMacros()[0]));
  // Other tests lean on this order: they take InnerMacros(macro)[0] as the texts and symbols, and
  // the last segment read as the reference line.
  const auto objects = macro->GetObjects();
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0]->GetDrawingObjectType(), vtapi::vtDrMacro);  // texts and symbols
  EXPECT_EQ(objects[1]->GetDrawingObjectType(), vtapi::vtDrMacro);  // tail
  EXPECT_EQ(objects[2]->GetDrawingObjectType(), vtapi::vtDrAnnLineSeg);
  EXPECT_FALSE(Read(objects[0]).texts.empty());
  EXPECT_EQ(Read(objects[1]).texts.size(), 1u);
  EXPECT_TRUE(drawer_->IsReadyISO());
}

TEST_F(IsoDrawingTest, BareDesignationHasTheForkAtTheEndOfItsLine) {
  CTextOboznSvHovISO model;
  Drawn drawn = Read(Draw(model));
  ASSERT_EQ(drawn.segs.size(), 3u);
  // The fork's two strokes are expected ahead of the line. With no symbol the line is 15 long, and
  // the strokes run from its end 5 along and 5 to either side.
  const Seg expected[] = {{15, 0, 20, 5}, {15, 0, 20, -5}, {0, 0, 15, 0}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(drawn.segs[i].x1, expected[i].x1, kEps);
    EXPECT_NEAR(drawn.segs[i].y1, expected[i].y1, kEps);
    EXPECT_NEAR(drawn.segs[i].x2, expected[i].x2, kEps);
    EXPECT_NEAR(drawn.segs[i].y2, expected[i].y2, kEps);
  }
  EXPECT_TRUE(drawn.texts.empty());
}

TEST_F(IsoDrawingTest, TailWithoutSymbolKeepsTheLineAndHasNoBareFork) {
  CTextOboznSvHovISO model;
  model.m_sSposob_TT = L"135";
  Drawn drawn = Read(Draw(model));
  ASSERT_EQ(drawn.texts.size(), 1u);
  // The line's 15, the fork's 5 and a clearance of 2 put the text at 22; half its height below the
  // line centres it there.
  EXPECT_NEAR(drawn.texts[0].x, 15 + 5 + 2, kEps);
  EXPECT_NEAR(drawn.texts[0].y, -kFont / 2, kEps);
  // With a tail text the fork opens to fit it: half the height 5 plus 2 gives 4.5 in place of the
  // bare fork's 5.
  const double a = kFont / 2 + 2;
  ASSERT_EQ(drawn.segs.size(), 3u);
  EXPECT_NEAR(drawn.segs[0].x2, 20, kEps);
  EXPECT_NEAR(drawn.segs[0].y2, a, kEps);
  EXPECT_NEAR(drawn.segs[1].y2, -a, kEps);
  EXPECT_NEAR(drawn.segs[2].x2, 15, kEps);
}

TEST_F(IsoDrawingTest, TextBlockStartsAfterTheGapAndTheLineEndsTwoAfterIt) {
  struct Case {
    int mont;
    bool kontur;
    int variant;
    double gap;
  };
  const Case cases[] = {{0, false, 0, 2}, {1, false, 0, 6}, {2, false, 0, 6}, {0, true, 0, 6}, {0, false, 2, 6},
                        {0, false, 1, 2}};
  // Width(L"5") is 3 at height 5, so the block is 3 + 5 + 1 + 5 + 2.5 = 16.5 wide; the line is
  // then 20.5 long after a gap of 2 and 24.5 after a gap of 6.
  const double block = Width(L"5") + 0.5 * kD + 1 + 0.5 * kD + 0.25 * kD;  // X1 and the right part
  for (const Case& c : cases) {
    CTextOboznSvHovISO model = VSeam();
    model.m_iLineNoteOption = c.variant;
    vtapi::IMacroObjectPtr macro = Draw(model, vtapi::vtLSRight, c.mont, c.kontur);
    Drawn drawn = Read(macro);
    ASSERT_FALSE(drawn.texts.empty());
    EXPECT_NEAR(drawn.texts[0].x, c.gap, kEps) << c.mont << c.kontur << c.variant;
    EXPECT_NEAR(drawn.texts[0].y, 2, kEps);
    EXPECT_NEAR(drawer_->GetLengthShelfISO(), c.gap + block + 2, kEps);
    const Seg line = Lines(macro).segs.back();
    EXPECT_NEAR(line.x1, 0, kEps);
    EXPECT_NEAR(line.x2, c.gap + block + 2, kEps);
  }
}

TEST_F(IsoDrawingTest, ShelfDirectionsTurnTheLineButTextsReadAcrossOrUp) {
  struct Case {
    vtapi::vtShelfDirectionEnum direction;
    double textAngle;
  };
  const Case cases[] = {{vtapi::vtLSRight, 0}, {vtapi::vtLSLeft, 0}, {vtapi::vtLSUp, 90}, {vtapi::vtLSDown, 90}};
  for (const Case& c : cases) {
    CTextOboznSvHovISO model = VSeam();
    model.m_sSposob_TT = L"111";
    vtapi::IMacroObjectPtr macro = Draw(model, c.direction);
    const double length = drawer_->GetLengthShelfISO();
    // Read turns the coordinates back by the shelf's angle, so one expectation, a line along
    // positive x from the origin, serves the four directions.
    const Seg line = Lines(macro).segs.back();
    EXPECT_NEAR(line.x1, 0, kEps) << c.direction;
    EXPECT_NEAR(line.y1, 0, kEps);
    EXPECT_NEAR(line.x2, length, kEps);
    EXPECT_NEAR(line.y2, 0, kEps);
    Drawn drawn = Read(macro);
    // Angles, unlike coordinates, are read as they stand in the view, hence 90 for both upright
    // shelves.
    for (const TextShape& text : drawn.texts) EXPECT_NEAR(text.angle, c.textAngle, kEps) << c.direction;
    // The block lies between the gap and the gap plus its width, from the start of the line.
    const TextShape& main = drawn.texts.front();
    // Taking off the gap of 2 at the start and the 2 after the block leaves the block's own width.
    const double block = length - 2 - 2;
    const bool against = c.direction == vtapi::vtLSLeft || c.direction == vtapi::vtLSDown;
    // On a left or down shelf the text reads towards the start of the line, so its anchor lies at
    // the block's far end.
    EXPECT_NEAR(main.x, against ? 2 + block : 2, kEps) << c.direction;
    // The symbol stands above the line as the sheet shows it (to the left of an upright one).
    const double vy = against ? -1 : 1;
    // The symbol is recognised by a segment that ends one symbol height, 10, from the line. The
    // local system is turned by 180 degrees for a left shelf, which makes the sheet's upper side
    // negative there.
    bool above = false;
    for (const Seg& seg : drawn.segs)
      if (std::fabs(seg.y2 - vy * kD) < kEps) above = true;
    EXPECT_TRUE(above) << c.direction;
    // The tail's text stands past the fork and reads like the block.
    const TextShape& tail = drawn.texts.back();
    EXPECT_EQ(tail.text, L"111");
    EXPECT_NEAR(tail.x, length + 5 + 2, kEps) << c.direction;
    // Right alignment makes a text that reads against the line extend away from the fork instead
    // of back over it.
    EXPECT_EQ(tail.align, against ? vtapi::vtAlRight : vtapi::vtAlLeft);
  }
}

TEST_F(IsoDrawingTest, DividerLeavesAGapCentredOnItsSymbol) {
  for (auto direction : {vtapi::vtLSRight, vtapi::vtLSLeft}) {
    // A mark at the start widens the first gap from 2 to 6, so the divider moves and the break in
    // the line has to move with it.
    for (int mont : {0, 1}) {
      CTextOboznSvHovISO model;
      model.m_iDopZnakIdentifLine = slISODividerIdentifLine;
      vtapi::IMacroObjectPtr macro = Draw(model, direction, mont);
      Drawn lines = Lines(macro);
      ASSERT_EQ(lines.segs.size(), 2u);
      // The break lies between the end of the first piece and the start of the second; min and max
      // order its edges whichever is farther along.
      const double left = std::min(lines.segs[0].x2, lines.segs[1].x1);
      const double right = std::max(lines.segs[0].x2, lines.segs[1].x1);
      EXPECT_NEAR(right - left, 1.5 * kD, kEps);
      Drawn symbol = Read(InnerMacros(macro)[0]);
      ASSERT_EQ(symbol.segs.size(), 4u);  // the divider's rectangle
      // This takes the rectangle's first segment to be a side along the line; the width check of
      // 15 below would fail for a side across it.
      const double centre = (symbol.segs[0].x1 + symbol.segs[0].x2) / 2;
      EXPECT_NEAR((left + right) / 2, centre, kEps) << direction << mont;
      EXPECT_NEAR(std::fabs(symbol.segs[0].x2 - symbol.segs[0].x1), 1.5 * kD, kEps);
    }
  }
}

TEST_F(IsoDrawingTest, StoringHandsTheMacroOverOrDeletesIt) {
  CTextOboznSvHovISO model = VSeam();
  vtapi::IMacroObjectPtr first = Draw(model);
  // Storing returns the macro and leaves it in the view, while the drawer lets go of it and is no
  // longer ready.
  EXPECT_TRUE(vtapi::IsSameObject(drawer_->StoreTmpMacroISO(nullptr, false, false), first));
  EXPECT_FALSE(drawer_->GetMacroISO());
  EXPECT_FALSE(drawer_->IsReadyISO());
  Draw(model);  // not ready: nothing more is drawn
  EXPECT_EQ(ViewMacros().size(), 1u);

  // With the second argument true the drawer takes the given macro over as the one being edited
  // and highlights it.
  drawer_->StoreTmpMacroISO(first, true, false);
  EXPECT_TRUE(vtapi::IsSameObject(drawer_->GetMacroISO(), first));
  EXPECT_EQ(host().HighlightedCount(drawing_), 1);
  EXPECT_TRUE(vtapi::IsSameObject(drawer_->StoreTmpMacroISO(first, false, false), first));
  // The drawer has to be bound again before it can draw, because storing left it unready.
  drawer_->CreateTmpMacroISO(drawing2D_, &command_);
  drawer_->StoreTmpMacroISO(first, true, false);
  Draw(model);  // replaces the edited designation, shown highlighted
  ASSERT_EQ(ViewMacros().size(), 1u);
  EXPECT_FALSE(vtapi::IsSameObject(ViewMacros()[0], first));
  EXPECT_EQ(host().HighlightedCount(drawing_), 1);
  // With the last argument true the held macro is deleted, not handed over.
  drawer_->StoreTmpMacroISO(nullptr, false, true);
  EXPECT_TRUE(ViewMacros().empty());

  CDrawOboznSvHovISO unbound;
  EXPECT_FALSE(unbound.StoreTmpMacroISO(nullptr, false, true));
  {
    // The inner scope ends the drawer's life while it still holds a macro that was not stored.
    std::unique_ptr<CDrawOboznSvHovISO> drawer = NewDrawer();
    vtapi::IMacroObjectPtr none;
    vtapi::IViewPtr view;
    drawer->DrawISO(&model, 0, 0, 0, false, none, view);
    EXPECT_EQ(ViewMacros().size(), 1u);
  }
  EXPECT_TRUE(ViewMacros().empty());  // the drawer deletes what it still holds
}

TEST_F(IsoDrawingTest, DrawsIntoAGivenMacroAndAViewsScale) {
  vtapi::IMacroObjectPtr outer = Scratch();
  CTextOboznSvHovISO model = VSeam();
  vtapi::IViewPtr view;
  // Set after Scratch, which zeroes both, and equal to the start given to DrawISO, because Read
  // subtracts them.
  x0_ = 10;
  y0_ = 20;
  drawer_->DrawISO(&model, x0_, y0_, 0, false, outer, view);
  ASSERT_EQ(InnerMacros(outer).size(), 1u);
  // The view was passed in empty and is filled in by the drawer.
  EXPECT_TRUE(view);
  const Seg line = Read(InnerMacros(outer)[0], false).segs.back();
  EXPECT_NEAR(line.x1, 0, kEps);
  EXPECT_NEAR(line.y1, 0, kEps);
}

}  // namespace
}  // namespace seamline::test
