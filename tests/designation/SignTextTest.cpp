// Auxiliary signs, roughness and the identical-seam text: their columns on both sides of the
// shelf, their glyphs by side, and the short text of the designation panel.
#include "CTextDopZnSvHov.h"
#include "DesignationFixture.h"

namespace seamline::test {
namespace {

// Builds a designation model whose main text measures 111, sets the auxiliary signs, roughness and
// identical-seam text on its m_CDopZnHer member, and compares the strings produced for the two
// sides of the shelf. GetOboznTextUp and GetOboznTextDown take the swap flag first. In each
// aligned pair the side with the main text is built before the other, whose leading spaces must
// then reach the same columns. Alignment is by measured width, not by character count: a space is
// 5 wide at the normal width factor. The last tests work on CTextDopZnSvHov alone, for the short
// panel text, the space filling and the copy.
class SignTextTest : public DesignationTest {
 protected:
  // "ГОСТ 5264-80-Т1-@+34~5" measures 111.
  CTextOboznSvHov Fillet() { return Model(L"ГОСТ 5264-80", L"Т1", 2, L"5"); }
  static constexpr const wchar_t* kFillet = L"ГОСТ 5264-80-Т1-@+34~5";
};

// What is written follows the field, which glyph is used follows the side of the shelf. Rz20 from
// m_sHerohUp takes sign 172 above the shelf, and 360 once swapping moves it below.
TEST_F(SignTextTest, SignAndRoughnessColumnsLineUpOnBothSides) {
  CTextOboznSvHov model = Fillet();
  CTextDopZnSvHov& signs = model.m_CDopZnHer;
  signs.m_bUsHvUp = signs.m_bNapDown = true;
  signs.SetAttrSpaceDopZnTypeZnHerh(0, 1);
  signs.m_sHerohUp = L"Rz20";
  signs.m_sHerohDown = L"Ra6,3";
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), std::wstring(kFillet) + L"@+35~@+172~ Rz20@$");
  // 22 spaces (110) reach the sign column at 111; the roughness column (121) is reached too.
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, false), Spaces(22) + L"@+38~@+360~ Ra6,3@$");

  // Swapped: the main text stands below the shelf and takes the lower glyphs.
  EXPECT_EQ(model.GetOboznTextDown(true, nullptr, true), std::wstring(kFillet) + L"@+36~@+360~ Rz20@$");
  EXPECT_EQ(model.GetOboznTextUp(true, nullptr, false), Spaces(22) + L"@+37~@+172~ Ra6,3@$");

  // Each space flag puts one space before its sign, so the sign column moves from 111 to 116. The
  // lower line then needs 23 spaces (115). The changed setting replaces only the lower sign, 360
  // by 459; the upper one stays 172.
  seamline_->GetParLib().lParCom4 = 0x10;  // national-standard roughness signs below the shelf
  signs.lAttrSpaceDopZn_ = kSpaceBeforeZnak | kSpaceBeforeHeroh;
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), std::wstring(kFillet) + L" @+35~ @+172~ Rz20@$");
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, false), Spaces(23) + L"@+38~ @+459~ Ra6,3@$");
}

TEST_F(SignTextTest, LowerOpenLineShiftsTheUpperSigns) {
  CTextOboznSvHov model = Fillet();
  CTextDopZnSvHov& signs = model.m_CDopZnHer;
  signs.m_bNoZamDown = signs.m_bUsHvDown = signs.m_bUsHvUp = true;
  // The upper reinforcement goes past the open-line sign (10 × 1.08): two spaces.
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), std::wstring(kFillet) + Spaces(2) + L"@+35~");
  // The lower line starts its open-line sign at column 111, and that sign is 10.8 wide. The two
  // spaces above (10) bring the upper reinforcement sign over the lower one to within a fraction
  // of a space.
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, false), Spaces(22) + L"@+40~@+36~");

  signs.m_bNoZamUp = true;  // open line on both sides: no shift
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), std::wstring(kFillet) + L"@+40~@+35~");
}

TEST_F(SignTextTest, RoughnessWithoutItsSignFlagAndHiddenParts) {
  CTextOboznSvHov model = Fillet();
  CTextDopZnSvHov& signs = model.m_CDopZnHer;
  signs.m_sHerohUp = L"Rz20";
  signs.m_bZnHerohUp = false;
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), std::wstring(kFillet) + L"Rz20");

  signs.m_bUsHvUp = true;
  // The hide flags count in the call that passes a pointer for the second argument. With nullptr
  // the same flags are set and both parts are still written.
  signs.m_bNoShowZnak = signs.m_bNoShowHeroh = true;
  bool empty = true;
  EXPECT_EQ(model.GetOboznTextUp(false, &empty, true), kFillet);
  EXPECT_EQ(model.GetOboznTextUp(false, nullptr, true), std::wstring(kFillet) + L"@+35~Rz20");
}

TEST_F(SignTextTest, IdenticalSeamTextFollowsItsSide) {
  CTextOboznSvHov model = Fillet();
  CTextDopZnSvHov& signs = model.m_CDopZnHer;
  // The trailing spaces are cut before the hyphen and the letter are joined on, which gives
  // "(2)-А".
  signs.m_sText = L"(2)  ";
  signs.m_sLOdHov = L"А";
  signs.m_iTextUpDown = 2;
  EXPECT_EQ(model.GetOboznTextDown(true, nullptr, true), std::wstring(kFillet) + L"(2)-А");
  EXPECT_EQ(model.GetOboznTextUp(true, nullptr, false), L"");
  EXPECT_TRUE(signs.IsShowDopText(true, true));
  EXPECT_FALSE(signs.IsShowDopText(false, true));

  signs.m_iTextUpDown = 0;  // above the shelf: the second text when swapped
  EXPECT_EQ(model.GetOboznTextDown(true, nullptr, true), kFillet);
  EXPECT_EQ(model.GetOboznTextUp(true, nullptr, false), L"(2)-А");
  signs.m_iTextUpDown = 1;
  EXPECT_EQ(model.GetOboznTextDown(false, nullptr, true), L"(2)-А");

  signs.m_sText.clear();
  signs.m_sLOdHov.clear();
  EXPECT_FALSE(signs.IsShowDopText(true, false));
}

TEST_F(SignTextTest, ShortTextOfSignsAndRoughness) {
  CTextDopZnSvHov signs;
  signs.m_sHerohDown = L"Ra6,3";
  EXPECT_EQ(signs.GetTextControl(true, false), L" / V Ra6,3");
  EXPECT_EQ(signs.GetTextControl(true, true), L" / @+280~ Ra6,3@$");

  signs.m_bNoZamUp = signs.m_bUsHvUp = signs.m_bNapDown = true;
  // Kind 1 changes the roughness sign from 280 to 172 above and 360 below. The second argument of
  // GetTextControl chooses between these glyph codes and plain letters.
  signs.SetAttrSpaceDopZnTypeZnHerh(0, 1);
  signs.m_sHerohUp = L"Rz20";
  signs.m_sText = L"2 шва";
  signs.m_iTextUpDown = 1;
  EXPECT_EQ(signs.GetTextControl(true, false), L"RUV-Rz20 / 2 шваNV-Ra6,3");
  // The full text has 24 characters. With a false first argument the first 21 stay and "..."
  // follows.
  EXPECT_EQ(signs.GetTextControl(false, false), L"RUV-Rz20 / 2 шваNV-Ra...");
  signs.m_iTextUpDown = 0;
  EXPECT_EQ(signs.GetTextControl(true, true), L"2 шва@+40~@+35~@+172~ Rz20@$ / @+38~@+360~ Ra6,3@$");

  CTextDopZnSvHov exact;  // 21 characters stay whole
  exact.m_sText = L"123456789012345678901";
  EXPECT_EQ(exact.GetTextControl(false, false), L"123456789012345678901");
}

TEST_F(SignTextTest, SpaceFillingReachesThePositionAndStopsAt512) {
  CTextDopZnSvHov signs;
  std::wstring text;
  signs.AddSpaceStrLen(text, 12.0);  // a third of a space short is near enough
  // Two spaces reach 10 and leave 2 of 12, or 0.4 of a space, so a third is added. For 11.5 the
  // rest is 0.3 of a space and is dropped.
  EXPECT_EQ(text, Spaces(3));
  text.clear();
  signs.AddSpaceStrLen(text, 11.5);
  EXPECT_EQ(text, Spaces(2));
  text = L"ab";
  signs.AddSpaceStrLen(text, 5.0);
  EXPECT_EQ(text, L"ab");
  text = L"x";
  signs.AddSpaceStrLen(text, 1e9);
  EXPECT_EQ(text, L"x" + Spaces(512));

  // Measuring again after the factor changes makes a space 10 wide, so 22 is reached with two
  // spaces and a rest of 0.2.
  signs.m_dksuTextShelf = 2.0;  // the width factor stretches every text
  signs.MeasureReferenceWidths();
  text.clear();
  signs.AddSpaceStrLen(text, 22.0);
  EXPECT_EQ(text, Spaces(2));
}

TEST_F(SignTextTest, CopyLeavesTheMeasuredColumns) {
  CTextOboznSvHov model = Fillet();
  model.m_CDopZnHer.m_bUsHvUp = true;
  model.m_CDopZnHer.m_sHerohDown = L"Ra6,3";
  model.GetOboznTextUp(false, nullptr, true);
  CTextDopZnSvHov copy;
  copy.CopyZnHerohData(model.m_CDopZnHer);
  EXPECT_TRUE(copy.m_bUsHvUp);
  EXPECT_EQ(copy.m_sHerohDown, L"Ra6,3");
  EXPECT_EQ(copy.dLenStrZnUpDown_, 0.0);
  EXPECT_EQ(copy.sTextControl_, L"");
  const double column = model.m_CDopZnHer.dLenStrZnUpDown_;
  // Copying an object onto itself must keep the measured column as well as the data.
  model.m_CDopZnHer.CopyZnHerohData(model.m_CDopZnHer);
  EXPECT_EQ(model.m_CDopZnHer.dLenStrZnUpDown_, column);
  EXPECT_TRUE(model.m_CDopZnHer.m_bUsHvUp);
}

}  // namespace
}  // namespace seamline::test
