// The text block: size texts in columns, inch marks, the point text, symbol widths, the
// fillet's and the staggered seam's room, identification lines, stacked reference lines
// and the notes.
#include <algorithm>
#include <cmath>

#include "IsoFixture.h"

namespace seamline::test {
namespace {

// Checks where the text block puts its texts and symbols and how the strings are composed. Block
// draws a model and reads the first inner macro, Find picks a text by its exact string, and Apex
// locates a V by the line it stands on. Tests often change one field of the model, draw again and
// compare the two results. Expected positions add up column by column from measured text widths,
// kD and small fixed gaps, so a changed gap shows up in several tests.
class IsoTextTest : public IsoTest {
 protected:
  Drawn Block(CTextOboznSvHovISO& model, vtapi::vtShelfDirectionEnum direction = vtapi::vtLSRight, int mont = 0) {
    return Read(InnerMacros(Draw(model, direction, mont))[0]);
  }
  static const TextShape* Find(const Drawn& drawn, const std::wstring& text) {
    // Returns the first exact match, formatting codes included, or null. The pointer refers into
    // drawn, so it may be used on a temporary block only within the same expression.
    for (const TextShape& shape : drawn.texts)
      if (shape.text == text) return &shape;
    return nullptr;
  }
  // x of the apex of a V symbol (the segment pair that meets on its line).
  static double Apex(const Drawn& drawn, double y) {
    // The stroke must start on the line and end kD above or below it, so one search serves both
    // sides: with kD = 10 and y = 2 it accepts ends at 12 and -8. NAN for no match makes a
    // comparison by EXPECT_NEAR fail.
    for (const Seg& seg : drawn.segs)
      if (std::fabs(seg.y1 - y) < kEps && std::fabs(std::fabs(seg.y2 - y) - kD) < kEps) return seg.x1;
    return NAN;
  }
};

TEST_F(IsoTextTest, VSeamTextsStandInThreeColumns) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(3, L"5", L"2", L"50", L"100");
  Drawn block = Block(model);
  ASSERT_EQ(block.texts.size(), 3u);
  EXPECT_EQ(block.texts[0].text, L"5");
  EXPECT_EQ(block.texts[1].text, L"2@+4~50");
  EXPECT_EQ(block.texts[2].text, L"(100)");
  // Offset of the symbol's centre from the block's start: the size text, a gap of 1 and half the
  // V's width. The leading 2 in the checks is the margin before the first column.
  const double x1 = Width(L"5") + 0.5 * kD + 1;
  EXPECT_NEAR(block.texts[0].x, 2, kEps);
  EXPECT_NEAR(block.texts[1].x, 2 + x1 + 0.5 * kD + 1, kEps);
  // The third column follows the second with no gap, while the second stands 1 clear of the
  // symbol.
  EXPECT_NEAR(block.texts[2].x, block.texts[1].x + Width(L"2@+4~50"), kEps);
  for (const TextShape& text : block.texts) EXPECT_NEAR(text.y, 2, kEps);
  EXPECT_NEAR(Apex(block, 0), 2 + x1, kEps);
  EXPECT_LT(block.texts[0].x + block.texts[0].width, 2 + x1 - 0.5 * kD);
  EXPECT_GT(block.texts[1].x, 2 + x1 + 0.5 * kD);
  // The reported length is that of the last drawing and closes with a margin of 2, like the one at
  // the start.
  EXPECT_NEAR(drawer_->GetLengthShelfISO(), 2 + x1 + 0.5 * kD + 1 + Width(L"2@+4~50") + Width(L"(100)") + 2, kEps);

  // The mark goes on the main size, the length and, inside its brackets, the pitch; the count
  // before the length gets none.
  model.m_bDuim = true;
  block = Block(model);
  EXPECT_EQ(block.texts[0].text, L"5''");
  EXPECT_EQ(block.texts[1].text, L"2@+4~50''");
  EXPECT_EQ(block.texts[2].text, L"(100'')");
}

TEST_F(IsoTextTest, TextFormats) {
  CDrawOboznSvHovISO& d = *drawer_;
  // The first argument selects the prefix letter. The mark follows each number rather than the
  // whole text, so 10z5 gets two and 4a gets it before the letter. Empty input gets neither prefix
  // nor mark.
  EXPECT_EQ(d.GetTextOsnRazmerHov(4, L"10z5", true, nullptr), L"s10''z5''");
  EXPECT_EQ(d.GetTextOsnRazmerHov(1, L"6", true, nullptr), L"z6''");
  EXPECT_EQ(d.GetTextOsnRazmerHov(3, L"4a", true, nullptr), L"s4''a");
  EXPECT_EQ(d.GetTextOsnRazmerHov(2, L"5", false, nullptr), L"a5");
  EXPECT_EQ(d.GetTextOsnRazmerHov(5, L"", true, nullptr), L"");
  double width = 100;
  d.GetTextOsnRazmerHov(2, L"5", false, &width);
  EXPECT_EQ(width, 100);  // a running maximum
  width = 0;
  d.GetTextOsnRazmerHov(2, L"5", false, &width);
  EXPECT_NEAR(width, Width(L"a5"), kEps);
  // With one part missing the other stands alone, without the code that joins them. A lone first
  // part does take the inch mark, unlike the count in 2@+4~50.
  EXPECT_EQ(d.GetTextRazmerHovLeft(L"", L"50", false, nullptr), L"50");
  EXPECT_EQ(d.GetTextRazmerHovLeft(L"3", L"", true, nullptr), L"3''");
  EXPECT_EQ(d.GetTextRazmerHovLeft(L"", L"", true, nullptr), L"");
  EXPECT_EQ(d.GetTextRazmerHovRight(L"", true, nullptr), L"");
  CTextOboznSvHovISO model;
  model.m_wcPoitStart = L'A';
  model.m_wcPoitEnd = L'B';
  EXPECT_EQ(d.GetTextPointHov(&model, nullptr), L"A@+1024~B");
  // The arrow type changes only the code between the two letters.
  model.m_iTypeStrelka = slTypeStrelkaL;
  EXPECT_EQ(d.GetTextPointHov(&model, nullptr), L"A@+1026~B");
  // As an angle the text gets its own code even with inches on; as a width it gets the inch mark.
  EXPECT_EQ(CDrawOboznSvHovISO::GetTextAnglWidth(L"60", true, true), L"60@+1~");
  EXPECT_EQ(CDrawOboznSvHovISO::GetTextAnglWidth(L"2", false, true), L"2''");
  EXPECT_EQ(CDrawOboznSvHovISO::GetTextAnglWidth(L"", true, true), L"");
  EXPECT_EQ(CDrawOboznSvHovISO::GetTextHeroh(L"", 0, true, true), L"");
  EXPECT_EQ(CDrawOboznSvHovISO::GetTextHeroh(L"Ra6,3", 0, false, true), L"Ra6,3");
  EXPECT_EQ(CDrawOboznSvHovISO::GetTextHeroh(L"Ra6,3", 1, true, true), L"@+172~ Ra6,3@$");
  // The line break appears between two filled parts whatever the last argument is. With an empty
  // first part that argument decides whether the break stays, and two empty parts give an empty
  // text.
  EXPECT_EQ(d.GetHastTextISO(L"", L"b", nullptr, false), L"b");
  EXPECT_EQ(d.GetHastTextISO(L"", L"b", nullptr, true), L"\nb");
  EXPECT_EQ(d.GetHastTextISO(L"a", L"b", nullptr, false), L"a\nb");
  EXPECT_EQ(d.GetHastTextISO(L"", L"", nullptr, true), L"");
}

TEST_F(IsoTextTest, PointTextFollowsThePitch) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(10, L"4", L"2", L"50", L"100");
  model.m_bPointHov = true;
  model.m_wcPoitStart = L'A';
  model.m_wcPoitEnd = L'B';
  // The point text is appended to the pitch after a space; the next case, with no pitch, shows it
  // alone.
  EXPECT_TRUE(Find(Block(model), L"(100) A@+1024~B"));
  model.m_CParamHov1Up = Seam(0);
  model.m_CParamHov1Down = Seam(29);
  EXPECT_TRUE(Find(Block(model), L"A@+1024~B"));
  // A symbol in seam 2 draws the point text to that seam, so it now follows the pitch 80.
  model.m_CParamHov2Down = Seam(29, L"", L"", L"", L"80");
  EXPECT_TRUE(Find(Block(model), L"(80) A@+1024~B"));
  // The setting ties the text to seam 1 again, which has no pitch here, so it stands alone.
  Lib().lParCom4 |= 0x20;  // with seam 1 even when seam 2 has a symbol
  EXPECT_TRUE(Find(Block(model), L"A@+1024~B"));
}

TEST_F(IsoTextTest, SymbolWidths) {
  struct Case {
    int up1, up2, down1, down2, ident;
    double dx;
  };
  // The widest symbol present decides, including the one on the identification line: 2 and 16 need
  // 0.5 d, and adding 12 there makes it 1 d. The value 17 counts as 1.5 d above the line but 1 d
  // below, where its partner 33 is the one that takes 1.5 d.
  const Case cases[] = {
      {2, 16, 2, 51, 0, 0.5},  {2, 0, 0, 0, 0, 0.5},   {16, 0, 51, 0, 0, 0.5}, {2, 16, 2, 51, 12, 1},
      {3, 0, 0, 0, 0, 1},      {13, 0, 0, 0, 0, 1.5},  {0, 0, 0, 13, 0, 1.5},  {17, 0, 0, 0, 0, 1.5},
      {0, 0, 33, 0, 0, 1.5},   {0, 0, 17, 0, 0, 1},    {2, 0, 0, 0, 63, 1.5},  {0, 0, 0, 0, 13, 1.5},
  };
  for (const Case& c : cases) {
    CTextOboznSvHovISO model;
    model.m_CParamHov1Up.m_iOsnZnak = c.up1;
    model.m_CParamHov2Up.m_iOsnZnak = c.up2;
    model.m_CParamHov1Down.m_iOsnZnak = c.down1;
    model.m_CParamHov2Down.m_iOsnZnak = c.down2;
    model.m_iDopZnakIdentifLine = c.ident;
    EXPECT_NEAR(drawer_->GetDXZnak(&model), c.dx * kD, kEps) << c.up1 << " " << c.up2 << " " << c.down1;
  }
}

TEST_F(IsoTextTest, MainSizeInsideTheSymbol) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(2, L"4");
  model.m_CParamHov1Up.m_bSetRazmOsnZnak = true;
  Drawn block = Block(model);
  ASSERT_EQ(block.texts.size(), 1u);
  EXPECT_EQ(block.texts[0].text, L"4");
  // The size has left the first column, so a quarter of d stands in for it. With kD = 10 this is 1
  // + 2.5 + 2.5 = 6, and the centre lies at 8.
  const double x1 = 1 + 0.25 * kD + 0.25 * kD;  // z + 0.25 d + DX/2
  EXPECT_NEAR(block.texts[0].x, 2 + x1, kEps);  // centred in the symbol
  EXPECT_NEAR((block.segs[0].x1 + block.segs[1].x1) / 2, 2 + x1, kEps);
}

TEST_F(IsoTextTest, FilletWithATiltedSymbolMovesTheRightColumns) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(10, L"4", L"2", L"50");
  const double plain = Find(Block(model), L"2@+4~50")->x;
  model.m_iDopZnakUp = 38;
  // The room is the same 0.5 * kD * kCos45 by which a supplementary symbol raises the fillet; with
  // kD = 10 the column moves about 3.54.
  EXPECT_NEAR(Find(Block(model), L"2@+4~50")->x - plain, 0.5 * kD * kCos45, kEps);
  model.m_iDopZnakUp = 36;  // a convex one needs no room
  EXPECT_NEAR(Find(Block(model), L"2@+4~50")->x, plain, kEps);
}

TEST_F(IsoTextTest, TheSupplementarySymbolGoesToTheOuterSeamOnly) {
  // Seam 1 a fillet, seam 2 a V: the concave symbol is drawn once, over the V, and the V stands
  // on the fillet's own height.
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(10);
  model.m_CParamHov2Up = Seam(3);
  model.m_bSvHov2Up = true;
  model.m_iDopZnakUp = 38;
  const Drawn block = Block(model);
  // Neither a fillet nor a V has arcs of its own, so the arc count equals the number of concave
  // symbols drawn.
  ASSERT_EQ(block.arcs.size(), 1u) << "drawn once";
  EXPECT_NEAR(block.arcs[0].r, 5.6667 * kT, kEps);
  const double v = kD + 2;  // the fillet's height and the gap between the seams
  EXPECT_FALSE(std::isnan(Apex(block, v))) << "the V stands right over the fillet";
  // The centre lies one radius above the arc's lowest point, which is 2 over the top of the V.
  // With kD = 10 that point is at 12 + 10 + 2 = 24.
  EXPECT_NEAR(block.arcs[0].yc, v + kD + 2 + 5.6667 * kT, kEps) << "upright over the V";

  // Seam 2 a fillet too: it carries the symbol on its slope, the inner fillet none.
  model.m_CParamHov2Up = Seam(10);
  const Drawn fillets = Block(model);
  ASSERT_EQ(fillets.arcs.size(), 1u);
  EXPECT_GT(fillets.arcs[0].yc, v) << "on the outer fillet";
}

TEST_F(IsoTextTest, StaggeredSeamGetsTheZBetweenItsColumns) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(10, L"4", L"2", L"50", L"100");
  model.m_CParamHov1Down = Seam(29, L"4", L"2", L"50", L"100");
  const Drawn plain = Block(model);
  model.m_CParamHov1Up.m_bUglHov = model.m_CParamHov1Down.m_bUglHov = true;
  const Drawn staggered = Block(model);
  const TextShape* left = Find(staggered, L"2@+4~50");
  EXPECT_NEAR(Find(staggered, L"(100)")->x - Find(plain, L"(100)")->x, kD, kEps);
  // The sign takes a strip kD wide between the second and third columns, and its centre is half of
  // that past the end of the second text.
  const double xc = left->x + Width(L"2@+4~50") + 0.5 * kD;
  int z = 0;
  for (const Seg& seg : staggered.segs)
    if (std::fabs(seg.x1 - xc) < kEps && std::fabs(seg.y1) < kEps) ++z;
  EXPECT_EQ(z, 2);  // the two strokes from the line, one up and one down
}

TEST_F(IsoTextTest, IdentificationLineRaisesTheUpperSide) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(3, L"5");
  model.m_CParamHov1Down = Seam(22, L"6");
  model.m_iIdentifLine = slISOIdentifLineUp;
  Drawn block = Block(model);
  // The normal base of 2 above the line plus a raise of 2 for the identification line; the lower
  // text keeps its place.
  EXPECT_NEAR(Find(block, L"5")->y, 2 + 2, kEps);
  EXPECT_NEAR(Find(block, L"6")->y, -kD, kEps);
  EXPECT_FALSE(std::isnan(Apex(block, 2)));
  model.m_iIdentifLine = 0;
  model.m_iDopZnakIdentifLine = 63;  // the divider moves both sides away
  block = Block(model);
  EXPECT_NEAR(Find(block, L"5")->y, 4, kEps);
  EXPECT_NEAR(Find(block, L"6")->y, -kD - 2, kEps);
}

TEST_F(IsoTextTest, TextsOfASeamBelowWithoutSymbolStandUnderTheLine) {
  CTextOboznSvHovISO model;
  model.m_iDopZnakIdentifLine = 63;
  model.m_CParamHov1Down.m_sDlinaHov = L"50";
  model.m_iDopZnakDown = 0;
  model.m_sHerohDown = L"Ra3,2";
  Drawn block = Block(model);
  const TextShape* length = Find(block, L"50");
  ASSERT_TRUE(length);
  // The divider pushes the lower side down by 2, so the top edge of the text, not only its base,
  // must be under -2.
  EXPECT_LE(length->y + length->height, -2 + kEps);
  const TextShape* note = Find(block, CDrawOboznSvHovISO::GetTextHeroh(L"Ra3,2", 0, true, false));
  ASSERT_TRUE(note);
  EXPECT_LT(note->y + note->height, length->y);
}

TEST_F(IsoTextTest, StackedReferenceLines) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(3);
  model.m_CParamHov2Up = Seam(3);
  model.m_CParamHov1Down = Seam(22);
  model.m_CParamHov2Down = Seam(22);
  model.m_bSvHov2Up = model.m_bSvHov2Down = true;
  // Each step is a V's height and a gap of 2; with kD = 10 the upper lines lie at 12 and 24.
  const double d1 = kD + 2, u1 = kD + 2;
  for (int variant : {1, 2}) {
    model.m_iLineNoteOption = variant;
    vtapi::IMacroObjectPtr macro = Draw(model);
    // Reads the macro without its inner ones, leaving three reference lines and the two strokes
    // that join them.
    Drawn lines = Read(macro, false);
    ASSERT_EQ(lines.segs.size(), 5u) << variant;
    const double length = drawer_->GetLengthShelfISO();
    auto expect = [&](const Seg& seg, double x1, double y1, double x2, double y2) {
      EXPECT_NEAR(seg.x1, x1, kEps) << variant;
      EXPECT_NEAR(seg.y1, y1, kEps) << variant;
      EXPECT_NEAR(seg.x2, x2, kEps) << variant;
      EXPECT_NEAR(seg.y2, y2, kEps) << variant;
    };
    const double up = d1 + u1;
    const bool displaced = variant == 2;
    // Displaced lines shift right by as much as they rise, so the joining strokes run at 45
    // degrees; otherwise the lines start at 0, one above the other.
    const double xu = displaced ? up : 0, xm = displaced ? d1 : 0;
    expect(lines.segs[0], xu, up, xu + length, up);
    expect(lines.segs[1], xu, up, xm, d1);
    expect(lines.segs[2], xm, d1, xm + length, d1);
    expect(lines.segs[3], 0, 0, length, 0);
    expect(lines.segs[4], 0, 0, xm, d1);
    Drawn block = Read(InnerMacros(macro)[0]);
    const double gap = displaced ? 6 : 2;
    const double x1 = 0.25 * kD + 0.5 * kD + 1;
    // Only the middle line has the extra 0.8 * kFont. Displaced, with kD = 10 and font 3.5, x1 is
    // 8.5 and the apexes lie at 14.5 on the base line, 29.3 on the middle one and 38.5 on the top
    // one.
    EXPECT_NEAR(Apex(block, d1), gap + x1 + (displaced ? d1 + 0.8 * kFont : 0), kEps) << variant;
    EXPECT_NEAR(Apex(block, up), gap + x1 + (displaced ? up : 0), kEps) << variant;
    EXPECT_NEAR(Apex(block, 0), gap + x1, kEps) << variant;
  }
}

TEST_F(IsoTextTest, NotesShareTheWiderWidth) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(3, L"5");
  model.m_CParamHov1Down = Seam(22, L"5");
  model.m_sAngl_widthUp = L"60";
  model.m_bAngl_widthUp = true;
  model.m_sHerohDown = L"Rz200";
  Drawn block = Block(model);
  const TextShape* up = Find(block, L"60@+1~");
  const std::wstring roughness = CDrawOboznSvHovISO::GetTextHeroh(L"Rz200", 0, true, false);
  const TextShape* down = Find(block, roughness);
  ASSERT_TRUE(up);
  ASSERT_TRUE(down);
  const double wider = std::max(Width(L"60@+1~"), Width(roughness));
  // Both notes get a box of the wider text's width and are centred in it, so they line up above
  // and below the symbol.
  EXPECT_NEAR(up->box, wider, kEps);
  EXPECT_NEAR(down->box, wider, kEps);
  EXPECT_EQ(up->align, vtapi::vtAlCentre);
  EXPECT_NEAR(up->x, down->x, kEps);
  EXPECT_NEAR(up->y, kD + 2 + 2, kEps);  // H + 4 over a V
  // The lower note's y is at its foot, so the font height is added: with kD = 10 and font 3.5 it
  // is -17.5, and its top is 14 below the line as the upper note's foot is 14 above.
  EXPECT_NEAR(down->y, -(kD + 2 + 2 + kFont), kEps);
}

TEST_F(IsoTextTest, AngleSetForTheSymbolStandsOnIt) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = Seam(3, L"5");
  model.m_sAngl_widthUp = L"60";
  model.m_bAngl_widthUp = true;
  model.m_bSetAngl_widthUp = true;
  model.m_sHerohUp = L"Ra6,3";
  Drawn block = Block(model);
  const TextShape* angle = Find(block, L"60@+1~");
  ASSERT_TRUE(angle);
  // The angle overlaps the top of the V by 1.5 and no longer shares the note's place, so the
  // roughness is placed over it.
  EXPECT_NEAR(angle->y, kD - 3.0 / 2, kEps);
  const TextShape* roughness = Find(block, CDrawOboznSvHovISO::GetTextHeroh(L"Ra6,3", 0, true, true));
  ASSERT_TRUE(roughness);
  EXPECT_NEAR(roughness->x, angle->x, kEps);  // alone, centred on the symbol
  EXPECT_GT(roughness->y, angle->y);
}

}  // namespace
}  // namespace seamline::test
