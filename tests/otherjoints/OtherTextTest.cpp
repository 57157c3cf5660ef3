// The text model of other-joint designations: number, size, upper and lower texts, the entry
// list and the pitch signs, for the running command and library settings.
#include <string>

#include "OtherJointsFixture.h"

namespace seamline::test {
namespace {

constexpr int32_t kLengthAndStep = 1 << 25;  // lParCom3: soldering given by length and pitch

using OtherTextTest = OtherJointsTest;

// A soldered joint typed in entry 4 with its three sizes.
CTextOtherConnect Soldered(double thickness, double width, double length) {
  CTextOtherConnect model;
  // The model takes over the settings of the command here. A test that wants other settings must
  // therefore call Command before Soldered, or call this method again afterwards.
  model.SetParamTextOtherConnect();
  model.SetObozn(L"ПОС 61", slNumTmp);
  model.SetThickness(thickness, slNumTmp);
  model.SetWHhov(width, slNumTmp);
  model.SetLhov(length, slNumTmp);
  return model;
}

TEST_F(OtherTextTest, NumberTextOnlyForAPositiveNumber) {
  CTextOtherConnect model;
  model.SetNum(0);
  EXPECT_EQ(model.GetTextNum(), L"");
  model.SetNum(12);
  EXPECT_EQ(model.GetTextNum(), L"№12");
  model.SetNum(-3);
  EXPECT_EQ(model.GetTextNum(), L"");
}

TEST_F(OtherTextTest, SolderingSizeIsThicknessWidthAndLength) {
  const CTextOtherConnect model = Soldered(0.5, 3, 10);
  // With true the sizes are joined by a control sequence of the drawing text, with false by a
  // plain x. In both forms the decimal point becomes a comma, so 0.5 is written 0,5.
  EXPECT_EQ(model.GetStrRazmer(slNumTmp, true), L"0,5@+4~3@+4~10");
  EXPECT_EQ(model.GetStrRazmer(slNumTmp, false), L"0,5x3x10");
  EXPECT_EQ(model.GetTextUp(), L"ПОС 61 0,5@+4~3@+4~10");
  EXPECT_EQ(model.GetTextDown(), L"");  // soldering without pitch: the sizes go up
  // A soldering size is all or nothing: with the width 0 the thickness and length are not written
  // either. The two lines after the lower-text check ask for entries outside 0 to 4 and must get
  // an empty text as well.
  EXPECT_EQ(Soldered(0.5, 0, 10).GetStrRazmer(slNumTmp, true), L"");
  EXPECT_EQ(model.GetStrRazmer(static_cast<slNumOtherHov>(5), true), L"");
  EXPECT_EQ(model.GetStrRazmer(slNumDel, true), L"");
}

TEST_F(OtherTextTest, NumbersLoseTrailingZerosOnly) {
  // Zeros are cut only behind the decimal point: 100.00 becomes 100 and not 1. The point stays a
  // point here; the comma seen in the sizes is not made by this function.
  EXPECT_EQ(CTextOtherConnect::GetStrFormat(L"{:0.2f}", 100.0), L"100");
  EXPECT_EQ(CTextOtherConnect::GetStrFormat(L"{:0.3f}", 0.125), L"0.125");
  EXPECT_EQ(CTextOtherConnect::GetStrFormat(L"{:0.2f}", 2.50), L"2.5");
}

TEST_F(OtherTextTest, TireBetweenEntryAndSize) {
  // The last argument is what changes the blank between entry and size into a hyphen; entry and
  // sizes are written as before.
  Command(206, 0, 1);
  EXPECT_EQ(Soldered(1, 2, 3).GetTextUp(), L"ПОС 61-1@+4~2@+4~3");
}

TEST_F(OtherTextTest, SolderingByLengthAndPitch) {
  Command(206, kLengthAndStep);
  // In this mode the width field carries the pitch, so 30 and 4 are read as length and pitch. The
  // thickness 0 does not empty the size as it does in the three-size form, and the size moves to
  // the lower text.
  CTextOtherConnect model = Soldered(0, 4, 30);
  EXPECT_EQ(model.GetTextDown(), L"30@+15~4");
  model.SetZnakHagH(true);
  EXPECT_EQ(model.GetStrRazmer(slNumTmp, false), L"30Z4");
  // Without a pitch the sign goes too, and the length 30 stands alone.
  model.SetWHhov(0, slNumTmp);
  EXPECT_EQ(model.GetTextDown(), L"30");
  EXPECT_EQ(model.GetTextUp(), L"ПОС 61");
}

TEST_F(OtherTextTest, CountAndLengthOfOtherKinds) {
  Command(209);
  CTextOtherConnect model;
  model.SetParamTextOtherConnect();
  model.SetCount(4);
  model.SetLen(25.5);
  EXPECT_EQ(model.GetStrRazmer(slNumTmp, false), L"4x25,5");
  EXPECT_EQ(model.GetTextDown(), L"4@+4~25,5");
  // Bit 27 moves the size from the lower text to the upper one. The model keeps the settings it
  // took last, so it has to take them again after the command has changed. No entry text was set,
  // so the upper text is the size by itself.
  Command(209, 1 << 27);
  model.SetParamTextOtherConnect();
  EXPECT_EQ(model.GetTextDown(), L"");
  EXPECT_EQ(model.GetTextUp(), L"4@+4~25,5");
}

TEST_F(OtherTextTest, UpperTextTakesTheStoredEntriesOrTheTypedOne) {
  Command(207);
  CTextOtherConnect model;
  model.SetObozn(L"БФ-2", slNumTmp);
  // Entry 0 decides. While it is empty the typed entry is used, and the БФ-4 in entry 1 is passed
  // over; once it has a text, the stored entries are joined with blanks and the typed one is left
  // out.
  model.SetObozn(L"", slNum0);
  model.SetObozn(L"БФ-4", slNum1);
  EXPECT_EQ(model.GetTextUp(), L"БФ-2");
  model.SetObozn(L"Клей А", slNum0);
  EXPECT_EQ(model.GetTextUp(), L"Клей А БФ-4");
}

TEST_F(OtherTextTest, HiddenStandardStaysInTheShortText) {
  Command(207);
  CTextOtherConnect model;
  model.SetObozn(L"БФ-2", slNumTmp);
  model.SetStandart(L"ГОСТ 12172-74");
  EXPECT_EQ(model.GetTextUp(), L"БФ-2 ГОСТ 12172-74");
  // Going by the results, true takes the standard out of the upper text, contrary to what the name
  // suggests.
  model.SetShowStandart(true);
  EXPECT_EQ(model.GetTextUp(), L"БФ-2");
  EXPECT_EQ(model.GetTextUpNoFull(), L"БФ-2 ГОСТ 12172-74");
  // Asked again because GetTextUpNoFull must not leave the standard switched on in the model.
  EXPECT_EQ(model.GetTextUp(), L"БФ-2");
}

TEST_F(OtherTextTest, RoughnessByItsSignKind) {
  Command(207);
  CTextOtherConnect model;
  model.SetObozn(L"БФ-2", slNumTmp);
  model.SetHeroh(L"Rz 20");
  EXPECT_EQ(model.GetTextUp(), L"БФ-2@+172~ Rz 20@$");
  model.SetTypeZnHeroh(2);
  EXPECT_EQ(model.GetHerohText(), L"@+364~ Rz 20@$");
  // Kind 3 means no roughness at all: the text Rz 20 is still stored, but neither the sign nor the
  // text is written.
  model.SetTypeZnHeroh(3);
  EXPECT_EQ(model.GetHerohText(), L"");
  EXPECT_EQ(model.GetTextUp(), L"БФ-2");
  Command(207, 0, 2);
  model.SetParamTextOtherConnect();
  // The kind must be set back from 3, or there would be no roughness in the text to compare.
  model.SetTypeZnHeroh(0);
  EXPECT_EQ(model.GetTextUp(), L"БФ-2 @+171~ Rz 20@$");
}

TEST_F(OtherTextTest, RequirementReferenceLeadsTheUpperText) {
  Command(207);
  CTextOtherConnect model;
  model.SetObozn(L"БФ-2", slNumTmp);
  model.SetNumTT(3);
  // The expected start is cut from the text resource, so the test follows its wording; the number
  // 3 comes directly after those two characters.
  EXPECT_EQ(model.GetTextUp(), Text(32070).substr(0, 2) + L"3 БФ-2");
}

TEST_F(OtherTextTest, TextsThatDoNotFitAreNotStored) {
  CTextOtherConnect model;
  model.SetObozn(L"ПОС 61", slNumTmp);
  // The field has 64 places including the terminator, so 63 characters are the longest text that
  // fits. A longer one is refused whole and the earlier entry stays; it is not shortened.
  model.SetObozn(std::wstring(64, L'x').c_str(), slNumTmp);
  EXPECT_EQ(model.GetObozn(slNumTmp), L"ПОС 61");
  model.SetObozn(std::wstring(63, L'x').c_str(), slNumTmp);
  EXPECT_EQ(model.GetObozn(slNumTmp), std::wstring(63, L'x'));
  model.SetStandart(std::wstring(32, L's').c_str());
  EXPECT_EQ(model.GetStandart(), L"");
  // A null text does more than empty the entry it is given for: the call names entry 0, yet the 63
  // characters in the typed entry are gone too.
  model.SetObozn(nullptr, slNum0);
  EXPECT_EQ(model.GetObozn(slNumTmp), L"");
}

TEST_F(OtherTextTest, CursorHintInPlainSigns) {
  CTextOtherConnect model = Soldered(1, 2, 3);
  model.SetNum(5);
  EXPECT_EQ(model.GetStrInfoCursor(), L"№5\nПОС 61 1x2x3\n");
  // The hint uses plain signs for its sizes. This check shows that asking for it does not change
  // how the model writes its drawing text later.
  EXPECT_EQ(model.GetTextUp(), L"ПОС 61 1@+4~2@+4~3");
}

// Entries of a model: their texts 0 to 3.
std::wstring Entries(const CTextOtherConnect& model) {
  std::wstring texts;
  for (int entry = slNum0; entry <= slNum3; ++entry) {
    // The bar after each text keeps empty entries visible, so a gap and a shortened list give
    // different strings.
    texts += model.GetObozn(static_cast<slNumOtherHov>(entry)) + L"|";
  }
  return texts;
}

// Four full entries and a typed N with thickness 7, so that any insertion has to push an entry
// out.
CTextOtherConnect FourEntries() {
  CTextOtherConnect model;
  model.SetObozn(L"A", slNum0);
  model.SetObozn(L"B", slNum1);
  model.SetObozn(L"C", slNum2);
  model.SetObozn(L"D", slNum3);
  model.SetObozn(L"N", slNumTmp);
  model.SetThickness(7, slNumTmp);
  return model;
}

TEST_F(OtherTextTest, AddingEntriesByGridRow) {
  struct Case {
    int sel, count;
    bool above;
    bool result;
    std::wstring entries;
  };
  // Row 0 is the grid header, so row n shows entry n - 1, and the count of 4 includes the header.
  // For row 3 with above set, N takes the place of entry 2, C moves to entry 3 and D falls out: A,
  // B, N, C. Row -1 means no selection and is refused.
  const Case cases[] = {
      {-1, 4, false, false, L"A|B|C|D|"},
      {3, 4, false, true, L"A|B|C|D|"},  // below the last row: nothing
      {1, 4, false, true, L"A|N|B|C|"},  // below row 1: entry 3 dropped
      {1, 4, true, true, L"N|A|B|C|"},
      {0, 4, true, true, L"N|A|B|C|"},   // header row, above: at the top
      {3, 4, true, true, L"A|B|N|C|"},
  };
  for (const Case& c : cases) {
    CTextOtherConnect model = FourEntries();
    EXPECT_EQ(model.AddParam(c.sel, c.count, c.above), c.result) << c.sel << " " << c.above;
    EXPECT_EQ(Entries(model), c.entries) << c.sel << " " << c.above;
  }
  CTextOtherConnect first;
  first.SetObozn(L"N", slNumTmp);
  first.SetThickness(7, slNumTmp);
  EXPECT_TRUE(first.AddParam(0, 0, true));
  EXPECT_EQ(Entries(first), L"N||||");
  // The sizes travel with the text; an insertion that copied the text alone would leave 0 here.
  EXPECT_EQ(first.GetData().dThickness[0], 7);
}

TEST_F(OtherTextTest, DeletingEntriesByGridRow) {
  CTextOtherConnect model = FourEntries();
  // The header row cannot be deleted. Row 2 is entry 1, so B goes and C and D move up; a row past
  // the end changes nothing but still reports success.
  EXPECT_FALSE(model.DeleteParam(0));
  EXPECT_TRUE(model.DeleteParam(2));
  EXPECT_EQ(Entries(model), L"A|C|D||");
  EXPECT_TRUE(model.DeleteParam(7));
  EXPECT_EQ(Entries(model), L"A|C|D||");
  // Row -1 clears all four stored entries, while the typed entry, which is not a grid row, keeps
  // its text.
  EXPECT_TRUE(model.DeleteParam(-1));
  EXPECT_EQ(Entries(model), L"||||");
  EXPECT_EQ(model.GetObozn(slNumTmp), L"N");
}

TEST_F(OtherTextTest, PitchSignsKeepExactlyOne) {
  CTextOtherConnect model;
  model.SetLhov(30, slNumTmp);
  model.SetWHhov(4, slNumTmp);
  model.SetZnakHag(true);
  model.SetZnakHagH(true);
  // The argument is the id of the control just used, and 0 stands for none. With both signs set
  // and no control to decide, the first one wins; 30303 and 30301 then each switch their own sign
  // on and the other off.
  model.AnalizZnHag(0);
  EXPECT_TRUE(model.GetData().bZnakHag);
  EXPECT_FALSE(model.GetData().bZnakHagH);
  model.AnalizZnHag(30303);
  EXPECT_FALSE(model.GetData().bZnakHag);
  EXPECT_TRUE(model.GetData().bZnakHagH);
  model.AnalizZnHag(30301);
  EXPECT_TRUE(model.GetData().bZnakHag);
  EXPECT_FALSE(model.GetData().bZnakHagH);
  model.SetZnakHag(false);
  // Neither sign is set but the pitch is 4, so the first sign is switched on by itself. With the
  // pitch at 0 below, both go off: the rule of one sign holds only while there is a pitch.
  model.AnalizZnHag(0);
  EXPECT_TRUE(model.GetData().bZnakHag);
  model.SetWHhov(0, slNumTmp);
  model.AnalizZnHag(0);
  EXPECT_FALSE(model.GetData().bZnakHag);
  EXPECT_FALSE(model.GetData().bZnakHagH);
}

}  // namespace
}  // namespace seamline::test
