// The texts above and below the leader shelf: the designation part from the standard to the
// depth, its separators, the sizes on or under the shelf and the two-level method.
#include <functional>

#include "DesignationFixture.h"

namespace seamline::test {
namespace {

const std::wstring kGost = L"ГОСТ 5264-80";

// One row of the table: setUp changes a fresh one-sided leg model, and main is the text expected
// on the main side of the shelf.
struct ShelfCase {
  const char* name;
  std::function<void(CTextOboznSvHov&)> setUp;
  std::wstring main;
};

// A two-sided fillet seam whose back leg is set on the shelf in the mode.
std::function<void(CTextOboznSvHov&)> BackLeg(int32_t mode) {
  // The mode is captured by value because the returned function runs after BackLeg has ended.
  return [mode](CTextOboznSvHov& m) {
    m.m_sTip = L"Т3";
    m.m_lTypeParam = 0x22;
    m.m_sParamObor = L"6";
    m.iTypeRazmObozn_ = mode;
  };
}

class ShelfTextTest : public DesignationTest {};

TEST_F(ShelfTextTest, DesignationPartOfTheMainText) {
  const ShelfCase cases[] = {
      {"leg face size", [](CTextOboznSvHov&) {}, L"ГОСТ 5264-80-Т1-@+34~5"},
      {"size sign before a size that is no leg",
       [](CTextOboznSvHov& m) {
         // Kind 1 is no leg, so the @+34~ sign disappears and m_bZnakDim puts @+2~ in its place.
         m.m_lTypeParam = 1;
         m.m_bZnakDim = true;
       },
       L"ГОСТ 5264-80-Т1-@+2~5"},
      {"variant and additional leg",
       [](CTextOboznSvHov& m) {
         m.m_sIsp = L"А";
         // The third hexadecimal digit is the kind of the additional size: 0x202 makes the face
         // size and m_sParamDop legs, and leaves the back size without a kind.
         m.m_lTypeParam = 0x202;
         m.m_sParamDop = L"3";
       },
       L"ГОСТ 5264-80-Т1-А-@+34~5-@+34~3"},
      {"a length without pitch ends without a dash", [](CTextOboznSvHov& m) { m.m_sLhov = L"50"; },
       L"ГОСТ 5264-80-Т1-@+34~5-50"},
      {"chain pitch and degree signs",
       [](CTextOboznSvHov& m) {
         m.m_sLhov = L"50";
         // Each degree flag adds @+1~ after its own number, m_bAnglL after the length and m_bAnglH
         // after the pitch.
         m.m_bAnglL = m.m_bAnglH = m.m_bZnakHag = true;
         m.m_sHag = L"100";
       },
       L"ГОСТ 5264-80-Т1-@+34~5-50@+1~@+15~100@+1~"},
      {"staggered pitch",
       [](CTextOboznSvHov& m) {
         m.m_sLhov = L"50";
         m.m_bZnakHagH = true;
         m.m_sHag = L"100";
       },
       L"ГОСТ 5264-80-Т1-@+34~5-50@+39~100"},
      {"a pitch without sign follows the length",
       [](CTextOboznSvHov& m) {
         // Only a pitch sign separates the two numbers, so without one 50 and 100 run together as
         // 50100.
         m.m_sLhov = L"50";
         m.m_sHag = L"100";
       },
       L"ГОСТ 5264-80-Т1-@+34~5-50100"},
      {"overlap and depth",
       [](CTextOboznSvHov& m) {
         // The percent sign is added by the code; the field holds only the number.
         m.m_sOverlap = L"30";
         m.m_sDepth = L"2";
       },
       L"ГОСТ 5264-80-Т1-@+34~5-30%-2"},
      {"filter bits put spaces after standard, type and method",
       [](CTextOboznSvHov& m) {
         m.m_sStandart = kStandardSpaces;
         m.m_sSposob = L"РД";
       },
       L"СТП 1-01 Т1 РД @+34~5"},
      {"filter bit 0x200 puts the sign before the length in place of the dash",
       [](CTextOboznSvHov& m) {
         m.m_sStandart = kStandardLengthSign;
         m.m_sLhov = L"100";
       },
       L"СТП 2-02-Т1-@+34~5@+4~100"},
      {"size kind 4 puts the sign before the length",
       [](CTextOboznSvHov& m) {
         m.m_lTypeParam = 4;
         m.m_sLhov = L"100";
       },
       L"ГОСТ 5264-80-Т1-5@+4~100"},
      {"a type beginning with a space is left out with its separator", [](CTextOboznSvHov& m) { m.m_sTip = L" Т1"; },
       L"ГОСТ 5264-80-@+34~5"},
      {"trailing spaces of the type are removed", [](CTextOboznSvHov& m) { m.m_sTip = L"Т1  "; },
       L"ГОСТ 5264-80-Т1-@+34~5"},
      {"no sizes: no double dash before the length",
       [](CTextOboznSvHov& m) {
         // The dash after the type also serves the length, since the empty size brings none of its
         // own.
         m.m_sParam.clear();
         m.m_sLhov = L"100";
       },
       L"ГОСТ 5264-80-Т1-100"},
      {"fraction at full height", BackLeg(slShowObFractionFullHeight),
       L"ГОСТ 5264-80-Т3-$bl@+34~5; @+84~6$"},
      {"fraction at small height", BackLeg(slShowObFractionSmollHeight),
       L"ГОСТ 5264-80-Т3-$bs@+34~5; @+84~6$"},
      {"sizes through the divider",
       [](CTextOboznSvHov& m) {
         BackLeg(slShowObThroughDivider)(m);
         m.sSymbolRazd_ = L"/";
       },
       L"ГОСТ 5264-80-Т3-@+34~5/@+84~6"},
  };
  for (const ShelfCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new model for each row, so no setting leaks from one case into the next.
    CTextOboznSvHov model = Model(kGost, L"Т1", 2, L"5");
    c.setUp(model);
    bool empty = true;
    EXPECT_EQ(model.GetOboznTextUp(false, &empty, true), c.main);
    EXPECT_FALSE(empty);
    EXPECT_EQ(model.GetOboznTextDown(false, &empty, false), L"");
    // A first argument of true swaps the sides: the main text moves under the shelf and the upper
    // text becomes empty. In each pair the call with a last argument of true comes first and the
    // one with false second; keep that order in new checks.
    EXPECT_EQ(model.GetOboznTextDown(true, &empty, true), c.main);
    EXPECT_EQ(model.GetOboznTextUp(true, &empty, false), L"");
  }
}

TEST_F(ShelfTextTest, BackSizeStandsUnderTheFaceSize) {
  CTextOboznSvHov model = Model(kGost, L"Т3", 0x22, L"5");
  model.m_sParamObor = L"6";
  // "ГОСТ 5264-80-Т3-" measures 15 letters and a space: 95, reached with 19 spaces.
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), L"ГОСТ 5264-80-Т3-@+34~5");
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, false), Spaces(19) + L"@+84~6");
  EXPECT_EQ(model.GetOboznTextUp(true, nullptr, true), Spaces(19) + L"@+84~6");

  // A special sign measures 10, so the back size is 10 + 36 = 46 wide and the face size 10 + 6 =
  // 16. The gap of 30 is filled with six spaces of 5, which makes the reinforcement sign start
  // beyond the wider text.
  model.m_sParamObor = L"123456";  // the second text is the wider one: the main text is padded
  model.m_CDopZnHer.m_bUsHvUp = true;
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), L"ГОСТ 5264-80-Т3-@+34~5" + Spaces(6) + L"@+35~");
}

TEST_F(ShelfTextTest, TwoLevelMethod) {
  CTextOboznSvHov model = Model(L"ГОСТ 14771-76", L"Т1", 0, L"");
  model.m_sSposob = L"abc/de";
  model.bSposobParam_ = true;
  // Centred under "abc": 101 + (18 - 12 - 5) / 2, one space further with the texts swapped.
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), L"ГОСТ 14771-76-Т1-abc");
  // The offset is 101.5, and at 5 per space that gives 20 whole spaces.
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, false), Spaces(20) + L"de");
  EXPECT_EQ(model.GetOboznTextUp(true, nullptr, true), Spaces(21) + L"de");
  EXPECT_EQ(model.GetOboznTextDown(true, nullptr, false), L"ГОСТ 14771-76-Т1-abc");

  // A fraction or a divider keeps both levels in the main text, so nothing remains for the other
  // side of the shelf.
  model.iTypeRazmObozn_ = slShowObFractionFullHeight;
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), L"ГОСТ 14771-76-Т1-$blabc; de$");
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, false), L"");
  model.iTypeRazmObozn_ = slShowObThroughDivider;
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), L"ГОСТ 14771-76-Т1-abc/de");
  model.iTypeRazmObozn_ = slShowObOverUnderShelf;
  // Without bSposobParam_ the slash is ordinary text, even in the mode that would otherwise set
  // the halves over and under the shelf.
  model.bSposobParam_ = false;
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), L"ГОСТ 14771-76-Т1-abc/de");
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, false), L"");
}

TEST_F(ShelfTextTest, HiddenAndEmptyDesignations) {
  CTextOboznSvHov hidden = Model(kGost, L"Т1", 2, L"5");
  hidden.m_bNoShowObozn = true;
  bool empty = false;
  // The hide flags count only when a pointer for the empty result is passed. With nullptr the same
  // model yields its full text, as the last check of this block and the pair further down show.
  hidden.CreateStrText(false, &empty);
  EXPECT_TRUE(empty);
  EXPECT_EQ(hidden.sTextInfoUp_, L"");
  EXPECT_EQ(hidden.sTextInfoDown_, L"");
  EXPECT_EQ(hidden.GetOboznTextUp(false, nullptr, true), L"ГОСТ 5264-80-Т1-@+34~5");  // the full text

  hidden.m_bNoShowObozn = false;
  hidden.m_bNoShowStandart = hidden.m_bNoShowSposob = true;
  hidden.m_sSposob = L"РД";
  EXPECT_EQ(hidden.GetOboznTextUp(false, &empty, true), L"Т1-@+34~5");
  EXPECT_EQ(hidden.GetOboznTextUp(false, nullptr, true), L"ГОСТ 5264-80-Т1-РД-@+34~5");

  CTextOboznSvHov noStandard;
  noStandard.m_bEmptyNoStHov = true;
  // The non-standard flag leaves a single space instead of nothing, and the text is then not
  // reported as empty.
  EXPECT_EQ(noStandard.GetOboznTextUp(false, &empty, true), L" ");
  EXPECT_FALSE(empty);
  EXPECT_EQ(noStandard.sTextInfoDown_, L"");
  noStandard.m_bEmptyNoStHov = false;
  EXPECT_EQ(noStandard.GetOboznTextUp(false, &empty, true), L"");
}

TEST_F(ShelfTextTest, WithoutAnActiveDrawingTextsAreNotPadded) {
  CTextOboznSvHov model = Model(kGost, L"Т3", 0x22, L"5");
  model.m_sParamObor = L"6";
  model.m_CDopZnHer.m_bNapDown = true;
  // The new part becomes the active document in place of the drawing. The back size and the lower
  // sign then come without leading spaces, where the drawing would give 19.
  host().CreateDocument(vtapi::vtDocumentPart);
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), L"ГОСТ 5264-80-Т3-@+34~5");
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, false), L"@+84~6@+38~");
}

}  // namespace
}  // namespace seamline::test
