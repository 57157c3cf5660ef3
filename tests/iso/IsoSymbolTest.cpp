// The symbol graphics: every joint and supplementary symbol above and below the line, the
// values in and on symbols, the fillet's tilted symbol, letters, flag, tail and dashes.
#include <cmath>

#include "IsoFixture.h"
#include "ParamMacroObozn.h"

namespace seamline::test {
namespace {

// Checks the geometry the drawer emits for weld symbols by reading a drawn macro back into
// segments, arcs and texts and comparing coordinates within kEps. Symbol and Dop draw one figure
// into a fresh macro, while tests needing other arguments draw through ann_ and read macro_.
// Mirrored turns an upper figure into the expected lower one and ExpectSame compares the two. The
// last tests draw a whole designation from a model and take its tail from the inner macros.
// Strokes are found by index, so their drawing order is part of what is checked.
class IsoSymbolTest : public IsoTest {
 protected:
  void SetUp() override {
    IsoTest::SetUp();
    // Both members refer to one scratch object, so what a test draws through ann_ is read back
    // from macro_.
    macro_ = Scratch();
    ann_ = macro_;
  }
  // The symbol drawn alone at the origin; height receives what it returns.
  Drawn Symbol(int symbol, bool down, double* height = nullptr, int dop = 0, bool withMacro = false,
               const std::wstring& inside = L"", bool text = false) {
    // A new macro per call keeps figures apart; with a shared one the second reading would also
    // hold the strokes of the first.
    vtapi::IMacroObjectPtr macro = Scratch();
    vtapi::IAnnotativeContainerPtr ann = macro;
    // The drawer gets the macro itself only on request. This changes the result for 52: one
    // segment and one arc without it, two of each and a colouring with it.
    vtapi::IMacroObjectPtr given = withMacro ? macro : nullptr;
    const double h = drawer_->DrawOsnovZnak(given, ann, symbol, dop, down, text, inside, L"");
    if (height) *height = h;
    return Read(macro);
  }
  Drawn Dop(int symbol, bool down, double* height = nullptr) {
    vtapi::IMacroObjectPtr macro = Scratch();
    vtapi::IAnnotativeContainerPtr ann = macro;
    const double h = drawer_->DrawDopZnak(ann, symbol, down);
    if (height) *height = h;
    return Read(macro);
  }
  // Compares by index, so both figures must list their strokes in the same order and direction. A
  // failed ASSERT leaves this helper, not the calling test, and keeps the loops from running past
  // the shorter list. For arcs the centre, radius and sense count, not the end points.
  static void ExpectSame(const Drawn& a, const Drawn& b, const std::string& what) {
    ASSERT_EQ(a.segs.size(), b.segs.size()) << what;
    ASSERT_EQ(a.arcs.size(), b.arcs.size()) << what;
    for (size_t i = 0; i < a.segs.size(); ++i) {
      EXPECT_NEAR(a.segs[i].x1, b.segs[i].x1, kEps) << what << " segment " << i;
      EXPECT_NEAR(a.segs[i].y1, b.segs[i].y1, kEps) << what << " segment " << i;
      EXPECT_NEAR(a.segs[i].x2, b.segs[i].x2, kEps) << what << " segment " << i;
      EXPECT_NEAR(a.segs[i].y2, b.segs[i].y2, kEps) << what << " segment " << i;
    }
    for (size_t i = 0; i < a.arcs.size(); ++i) {
      EXPECT_NEAR(a.arcs[i].xc, b.arcs[i].xc, kEps) << what;
      EXPECT_NEAR(a.arcs[i].yc, b.arcs[i].yc, kEps) << what;
      EXPECT_NEAR(a.arcs[i].r, b.arcs[i].r, kEps) << what;
      EXPECT_EQ(a.arcs[i].clockwise, b.arcs[i].clockwise) << what;
    }
  }
  // The figure mirrored about the line: y negated, arcs turning the other way.
  static Drawn Mirrored(Drawn drawn, size_t fromSeg = 0) {
    // The figure is passed by value, so the caller's stays as it was. Strokes before fromSeg are
    // not turned, which lets callers exempt upright letters; the arc loop has no such limit, so a
    // caller with an arc in a letter restores it afterwards.
    for (size_t i = fromSeg; i < drawn.segs.size(); ++i) {
      drawn.segs[i].y1 = -drawn.segs[i].y1;
      drawn.segs[i].y2 = -drawn.segs[i].y2;
    }
    for (ArcShape& arc : drawn.arcs) {
      arc.yc = -arc.yc;
      arc.y1 = -arc.y1;
      arc.y2 = -arc.y2;
      arc.clockwise = !arc.clockwise;
    }
    return drawn;
  }
  vtapi::IMacroObjectPtr macro_;
  vtapi::IAnnotativeContainerPtr ann_;
};

struct Row {
  int symbol;
  size_t segs, arcs;
  double height;  // in d
  double top;     // highest y of the figure above the line, in d
};

TEST_F(IsoSymbolTest, EveryJointSymbolAboveAndBelowTheLine) {
  // Half of d, for the low symbols; h + 0.2 in the rows therefore means 0.7 d.
  const double h = 0.5;
  const Row rows[] = {
      {1, 2, 2, 1, 1},         {2, 2, 0, 1, 1},         {3, 2, 0, 1, 1},      {4, 2, 0, 1, 1},
      {5, 3, 0, 1, 1},         {6, 2, 0, 1, 1},         {7, 1, 1, 1, 1.5},    {8, 1, 1, 1, 1},
      {9, 1, 1, h, 0.3},       {10, 3, 0, 1, 1},        {11, 3, 0, 1, 0.8},   {12, 0, 1, 1, 1},
      {13, 2, 1, 1, 1},        {14, 3, 0, 1, 1},        {15, 3, 0, 1, 1},     {16, 4, 0, 1, 1},
      {17, 0, 2, h, 0.375},    {18, 2, 0, 1, 0.6},      {19, 2, 0, 1, 0.9},   {20, 4, 2, 1, 0.85},
      {46, 2, 2, 1, 0.6},        {48, 2, 1, 1, 1},        {50, 2, 1, 1, 1},     {52, 1, 1, h, 0.3},
      {54, 3, 0, 1, 1},        {56, 4, 0, h + 0.2, 0.6}, {57, 8, 0, h + 0.2, 0.6}, {58, 12, 1, h + 0.2, 0.6},
      {59, 4, 0, h, 0.5},      {60, 6, 0, 1, 1},        {63, 4, 0, 1, 0.7},
  };
  for (const Row& row : rows) {
    const std::string what = "symbol " + std::to_string(row.symbol);
    double above = 0, below = 0;
    Drawn up = Symbol(row.symbol, false, &above);
    Drawn down = Symbol(row.symbol, true, &below);
    EXPECT_EQ(up.segs.size(), row.segs) << what;
    EXPECT_EQ(up.arcs.size(), row.arcs) << what;
    EXPECT_NEAR(above, row.height * kD, kEps) << what;
    EXPECT_NEAR(below, row.height * kD, kEps) << what;
    double top = 0;
    for (const Seg& seg : up.segs) top = std::max({top, seg.y1, seg.y2});
    for (const ArcShape& arc : up.arcs) {
      // Coinciding ends mean a full circle, which reaches r above its centre. Of an open arc only
      // the centre enters the maximum, not its crown.
      const bool circle = arc.x1 == arc.x2 && arc.y1 == arc.y2;
      top = std::max(top, arc.yc + (circle ? arc.r : 0));
    }
    if (row.symbol != 7 && row.symbol != 9 && row.symbol != 17 && row.symbol != 52) {
      EXPECT_NEAR(top, row.top * kD, kEps) << what;
    }
    // Below the line the figure is mirrored, but the letters M and MR stay upright.
    const size_t letters = row.symbol == 57 ? 4 : (row.symbol == 58 ? 8 : 0);
    // Letter strokes come first in the list, four for 57 and eight for 58, so mirroring starts
    // after them and the loop below moves them instead.
    Drawn expected = Mirrored(up, letters);
    for (size_t i = 0; i < letters; ++i) {
      // A letter 4 * kT high that starts 1 above the line must end 1 below it, so it drops by 1 +
      // 4 * kT + 1. With kT = 0.5 it would go from 1..3 to -3..-1.
      expected.segs[i].y1 -= 2 + 4 * kT;
      expected.segs[i].y2 -= 2 + 4 * kT;
    }
    if (row.symbol == 58) {
      // Mirrored has also turned over the arc that belongs to the letters, so it is rebuilt from
      // the upper figure with the same drop and its old sense.
      expected.arcs[0].yc = up.arcs[0].yc - 2 - 4 * kT;
      expected.arcs[0].clockwise = up.arcs[0].clockwise;
    }
    ExpectSame(down, expected, what + " below");
  }
}

TEST_F(IsoSymbolTest, ImageDownValuesDrawLikeTheirPartners) {
  const std::pair<int, int> pairs[] = {{21, 1},  {22, 3},  {23, 4},  {24, 5},  {25, 6},  {26, 7},  {27, 8},
                                       {28, 9},  {29, 10}, {30, 11}, {31, 14}, {32, 15}, {33, 17}, {47, 46},
                                       {49, 48}, {51, 16}, {53, 52}, {55, 54}};
  for (const auto& [down, up] : pairs)
    for (bool side : {false, true}) ExpectSame(Symbol(down, side), Symbol(up, side), std::to_string(down));
}

TEST_F(IsoSymbolTest, NoSymbolAndUnknownValues) {
  double height = -1;
  // Zero means no symbol: nothing is drawn and the height stays 0 even though text is set. The
  // unknown values below draw nothing either but still report kD; among them 34, 45, 61 and 62 are
  // supplementary values put in the main symbol's place.
  EXPECT_TRUE(Symbol(0, false, &height, 0, false, L"", true).Empty());
  EXPECT_EQ(height, 0);
  for (int value : {34, 45, 61, 62, 70}) {
    EXPECT_TRUE(Symbol(value, false, &height).Empty()) << value;
    EXPECT_NEAR(height, kD, kEps);
  }
  Symbol(9, false, &height, 0, false, L"", true);  // texts beside raise a low symbol
  EXPECT_NEAR(height, kFont + 2, kEps);
}

TEST_F(IsoSymbolTest, SquareButtWallsMoveOutByTheSizeInside) {
  Drawn empty = Symbol(2, false);
  EXPECT_NEAR(empty.segs[1].x1 - empty.segs[0].x1, 2 * kT, kEps);
  Drawn sized = Symbol(2, true, nullptr, 0, false, L"12");
  ASSERT_EQ(sized.texts.size(), 1u);
  EXPECT_EQ(sized.texts[0].text, L"12");
  EXPECT_NEAR(sized.texts[0].y, -3.5 - 2, kEps);  // below the line, font 3.5
  // The walls move apart by exactly the text width, with no margin added: a text 5 wide gives a
  // gap of 2 * kT + 5.
  EXPECT_NEAR(sized.segs[1].x1 - sized.segs[0].x1, 2 * kT + sized.texts[0].width, kEps);
  EXPECT_GT(sized.texts[0].width, 0);
}

TEST_F(IsoSymbolTest, BevelAngleOnTopOfAVRaisesItsHeight) {
  vtapi::IMacroObjectPtr none;
  // Called directly because Symbol passes an empty angle text.
  const double height = drawer_->DrawOsnovZnak(none, ann_, 3, 0, false, true, L"", L"60@+1~");
  Drawn drawn = Read(macro_);
  ASSERT_EQ(drawn.texts.size(), 1u);
  const double p = 3.0 / 2;
  EXPECT_NEAR(drawn.texts[0].y, kD - p, kEps);
  // The angle starts 1.5 below the top of the V, so it adds its height less 1.5. The base is the
  // larger of kD and kFont + 2 because text is true. With kD = 10, font 3.5 and a text 4 high the
  // result would be 10 + 4 - 1.5 = 12.5.
  EXPECT_NEAR(height, std::max(kD, kFont + 2) + drawn.texts[0].height - p, kEps);
}

TEST_F(IsoSymbolTest, BackingStripBelowKeepsItsLetterUpright) {
  Drawn drawn = Symbol(57, true);
  double low = 0, high = -100;
  // Strokes from 4 on are the strip, the first four its letter. high starts at -100 because the
  // letter lies wholly below zero, and a start at 0 would win the maximum.
  for (size_t i = 4; i < drawn.segs.size(); ++i) low = std::min({low, drawn.segs[i].y1, drawn.segs[i].y2});
  EXPECT_NEAR(low, -(0.5 * kD + 1), kEps);
  low = 0;
  for (size_t i = 0; i < 4; ++i) {
    low = std::min({low, drawn.segs[i].y1, drawn.segs[i].y2});
    high = std::max({high, drawn.segs[i].y1, drawn.segs[i].y2});
  }
  EXPECT_NEAR(low, -1 - 4 * kT, kEps);
  EXPECT_NEAR(high, -1, kEps);
  EXPECT_NEAR(drawn.segs[2].y2, -1, kEps);  // the strokes rise from the middle to the top
  EXPECT_NEAR(drawn.segs[2].y1, -1 - 2 * kT, kEps);
}

TEST_F(IsoSymbolTest, FilletCarriesItsSupplementarySymbolOnTheSlope) {
  double height = 0;
  Drawn drawn = Symbol(10, false, &height, 36);
  EXPECT_NEAR(height, kD + 0.5 * kD * kCos45, kEps);
  ASSERT_EQ(drawn.arcs.size(), 1u);
  // The middle of the slope, (0, 0.5 * kD), moved 2 * kT outwards at right angles to it; at 45
  // degrees each axis takes 2 * kT * kCos45 of that.
  const double ox = 2 * kT * kCos45, oy = 0.5 * kD + 2 * kT * kCos45;
  auto turned = [&](double x, double y, double& tx, double& ty) {  // by -45 degrees, then to the slope
    // Sine and cosine of 45 degrees are equal, so kCos45 serves as both. The left end (-a, 0)
    // lands at about (ox - 0.707 a, oy + 0.707 a), which is up the slope.
    tx = ox + x * kCos45 + y * kCos45;
    ty = oy - x * kCos45 + y * kCos45;
  };
  double cx = 0, cy = 0, sx = 0, sy = 0;
  // The centre lies on the fillet's side of the chord, so a clockwise arc from the upper end
  // bulges away from the fillet.
  turned(0, -2.6667 * kT, cx, cy);
  turned(-0.5 * kD, 0, sx, sy);
  EXPECT_NEAR(drawn.arcs[0].xc, cx, kEps);
  EXPECT_NEAR(drawn.arcs[0].yc, cy, kEps);
  EXPECT_NEAR(drawn.arcs[0].x1, sx, kEps);
  EXPECT_NEAR(drawn.arcs[0].y1, sy, kEps);
  EXPECT_TRUE(drawn.arcs[0].clockwise);

  // The added height does not follow the supplementary symbol's own: 34 alone is 2 * kT high, yet
  // it raises the fillet as much as 36 does.
  Symbol(10, false, &height, 34);
  EXPECT_NEAR(height, kD + 0.5 * kD * kCos45, kEps);
  Drawn below = Symbol(29, true, &height, 37);
  ASSERT_EQ(below.arcs.size(), 1u);  // on the lower slope, turned the other way
  EXPECT_NEAR(below.arcs[0].xc, cx, kEps);
  EXPECT_NEAR(below.arcs[0].yc, -cy, kEps);
  EXPECT_FALSE(below.arcs[0].clockwise);
}

TEST_F(IsoSymbolTest, SupplementarySymbols) {
  struct DopRow {
    int symbol;
    size_t segs, arcs;
    double height;
  };
  const DopRow rows[] = {{34, 1, 0, 2 * kT}, {36, 0, 1, 0.5 * kD}, {38, 0, 1, 0.5 * kD}, {40, 1, 2, 0.5 * kD},
                         {42, 7, 0, 0.5 * kD}, {44, 11, 1, 0.5 * kD}, {61, 3, 0, 0.5 * kD}};
  for (const DopRow& row : rows) {
    // A row holds for its value and the next one, so 34 also covers 35.
    for (int value : {row.symbol, row.symbol + 1}) {
      double above = 0, below = 0;
      Drawn up = Dop(value, false, &above);
      Drawn down = Dop(value, true, &below);
      EXPECT_EQ(up.segs.size(), row.segs) << value;
      EXPECT_EQ(up.arcs.size(), row.arcs) << value;
      EXPECT_NEAR(above, row.height, kEps) << value;
      EXPECT_NEAR(below, row.height, kEps) << value;
      const size_t letters = row.symbol == 42 ? 4 : (row.symbol == 44 ? 8 : 0);
      Drawn expected = Mirrored(up, letters);
      for (size_t i = 0; i < letters; ++i) {
        // These letters stand right on the line, so they drop by their height alone, without the
        // extra 2 needed for 57 and 58.
        expected.segs[i].y1 -= 4 * kT;
        expected.segs[i].y2 -= 4 * kT;
      }
      if (row.symbol == 44) {
        expected.arcs[0].yc = up.arcs[0].yc - 4 * kT;
        expected.arcs[0].clockwise = up.arcs[0].clockwise;
      }
      ExpectSame(down, expected, "supplementary " + std::to_string(value));
    }
  }
  double height = -1;
  EXPECT_TRUE(Dop(0, false, &height).Empty());
  EXPECT_EQ(height, 0);
  // 1 is a main symbol, unknown here: nothing is drawn, but half of d is still reported as the
  // height.
  EXPECT_TRUE(Dop(1, false, &height).Empty());
  EXPECT_NEAR(height, 0.5 * kD, kEps);
  Drawn flat = Dop(34, false);
  EXPECT_NEAR(flat.segs[0].x2 - flat.segs[0].x1, kD, kEps);
}

TEST_F(IsoSymbolTest, CamberRootIsFilledInItsMacro) {
  Drawn filled = Symbol(52, false, nullptr, 0, true);
  EXPECT_EQ(filled.colourings, 1);
  EXPECT_EQ(filled.segs.size(), 2u);
  EXPECT_EQ(filled.arcs.size(), 2u);
}

TEST_F(IsoSymbolTest, StaggeredSignFormsAZAcrossTheLine) {
  // Both halves go into one macro at x = 3, the upper first, so strokes 0 and 1 are above the line
  // and 2 and 3 below it.
  drawer_->DrawZnakUglHov(ann_, 3, false);
  drawer_->DrawZnakUglHov(ann_, 3, true);
  Drawn drawn = Read(macro_);
  ASSERT_EQ(drawn.segs.size(), 4u);
  EXPECT_NEAR(drawn.segs[0].x1, 3 - 2 * kT, kEps);
  EXPECT_NEAR(drawn.segs[0].y1, kD, kEps);
  EXPECT_NEAR(drawn.segs[1].x2, 3 + 0.5 * kD, kEps);
  EXPECT_NEAR(drawn.segs[2].x1, 3 - 0.5 * kD, kEps);
  EXPECT_NEAR(drawn.segs[2].y1, -kD, kEps);
  EXPECT_NEAR(drawn.segs[3].x2, 3 - 0.5 * kD, kEps);
}

TEST_F(IsoSymbolTest, IdentificationLineDashes) {
  struct Case {
    double line;
    int dashes;
    double step;
  };
  // L = line - 1 - 1 - 2.5 on a bare designation.
  const Case cases[] = {{14.5, 3, 5}, {7, 1, 0}, {8.5, 1, 0}, {4.5, 0, 0}, {4, 0, 0}};
  for (const Case& c : cases) {
    Lib().l_p_x_ISO = c.line;
    CTextOboznSvHovISO model;
    model.m_iIdentifLine = slISOIdentifLineUp;
    // Without a seam the tail is the first inner macro; with one, as in SiteWeldFlag, it is the
    // second.
    Drawn tail = Read(InnerMacros(Draw(model))[0]);
    std::vector<Seg> dashes;
    for (const Seg& seg : tail.segs)
      if (std::fabs(seg.y1 - 2) < kEps && std::fabs(seg.y2 - 2) < kEps) dashes.push_back(seg);
    ASSERT_EQ(static_cast<int>(dashes.size()), c.dashes) << c.line;
    if (dashes.empty()) continue;
    EXPECT_NEAR(dashes[0].x1, 1, kEps);
    EXPECT_NEAR(dashes[0].x2 - dashes[0].x1, 2.5, kEps);
    if (c.dashes > 1) {
      EXPECT_NEAR(dashes[1].x1 - dashes[0].x1, c.step, kEps);
      EXPECT_NEAR(dashes.back().x2, c.line - 1, kEps);
    }
  }
  Lib().l_p_x_ISO = 14.5;
  CTextOboznSvHovISO model;
  model.m_iIdentifLine = slISOIdentifLineDown;
  Drawn tail = Read(InnerMacros(Draw(model, vtapi::vtLSRight, 0, true))[0]);
  for (const Seg& seg : tail.segs)
    if (std::fabs(seg.y1 + 2) < kEps) {
      EXPECT_GE(seg.x1, 1 + 2 - kEps);  // after the all-around circle
    }
}

TEST_F(IsoSymbolTest, TailTextIsCentredAndFramed) {
  for (bool two : {false, true}) {
    CTextOboznSvHovISO model;
    model.m_sSposob_TT = two ? L"111\nISO 5817-B" : L"111";
    model.m_bRamkaSposob_TT = true;
    Drawn tail = Read(InnerMacros(Draw(model))[0]);
    ASSERT_EQ(tail.texts.size(), 1u);
    const TextShape& text = tail.texts[0];
    if (!two) {
      EXPECT_NEAR(text.y, -kFont / 2, kEps);
    } else {
      EXPECT_GT(text.height, kFont + 2 + 0.5);
      // With several lines y is reckoned down from the top of the centred block: a text 10 high in
      // font 3.5 gets 5 - 3.5 - 1 = 0.5.
      EXPECT_NEAR(text.y, text.height / 2 - kFont - 1, kEps);
    }
    ASSERT_EQ(tail.segs.size(), 6u);
    // The frame keeps 2 clear of the text on each side, hence half the height plus 2 here and the
    // width plus 4 below.
    const double a = text.height / 2 + 2;
    EXPECT_NEAR(tail.segs[0].y2, a, kEps);
    EXPECT_NEAR(tail.segs[2].x2 - tail.segs[2].x1, text.width + 2 * 2, kEps);
    EXPECT_NEAR(tail.segs[2].x1, 15 + 5, kEps);
    EXPECT_NEAR(tail.segs[4].y2, -a, kEps);
  }
}

TEST_F(IsoSymbolTest, SiteWeldFlag) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(3);
  Drawn tail = Read(InnerMacros(Draw(model, vtapi::vtLSRight, 1))[1]);
  ASSERT_GE(tail.segs.size(), 3u);
  // A pole from 0 to 8 and a pennant whose edges run from (0, 3) to the tip (6, 5) and back to (0,
  // 7). They must be the tail's first three strokes.
  const Seg expected[] = {{0, 0, 0, 8}, {0, 3, 6, 5}, {6, 5, 0, 7}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(tail.segs[i].x1, expected[i].x1, kEps) << i;
    EXPECT_NEAR(tail.segs[i].y1, expected[i].y1, kEps) << i;
    EXPECT_NEAR(tail.segs[i].x2, expected[i].x2, kEps) << i;
    EXPECT_NEAR(tail.segs[i].y2, expected[i].y2, kEps) << i;
  }
  EXPECT_EQ(tail.colourings, 1);

  Drawn below = Read(InnerMacros(Draw(model, vtapi::vtLSLeft, 2))[1]);
  // On a left shelf the designation's y runs down the sheet: the flag still hangs below.
  EXPECT_NEAR(below.segs[0].y2, 8, kEps);
  EXPECT_NEAR(below.segs[1].y1, 3, kEps);

  model.m_iLineNoteOption = slISOLineNoteLeveled;
  model.m_CParamHov2Up = Seam(3);
  Drawn upper = Read(InnerMacros(Draw(model, vtapi::vtLSRight, 1))[1]);
  // The upper line lies above the first seam by its height kD and a gap of 2, and the whole flag
  // moves up with it.
  EXPECT_NEAR(upper.segs[0].y1, kD + 2, kEps);  // at the start of the upper line
  EXPECT_NEAR(upper.segs[0].y2, kD + 2 + 8, kEps);
}

}  // namespace
}  // namespace seamline::test
