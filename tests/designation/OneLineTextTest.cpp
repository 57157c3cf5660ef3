// The one-line text of a designation in its eight modes, and the fragment paths.
#include "DesignationFixture.h"

namespace seamline::test {
namespace {

class OneLineTextTest : public DesignationTest {
 protected:
  // A fillet seam with a reinforcement sign and a roughness above the shelf.
  CTextOboznSvHov Fillet() {
    // Kind 2 makes the size a leg, written K5 in the plain modes and @+34~5 in modes 6 and 7.
    CTextOboznSvHov model = Model(L"ГОСТ 5264-80", L"Т1", 2, L"5");
    model.m_CDopZnHer.m_bUsHvUp = true;
    model.m_CDopZnHer.m_iTypeZnHerohUp = 1;
    model.m_CDopZnHer.m_sHerohUp = L"Rz20";
    return model;
  }
};

TEST_F(OneLineTextTest, Modes) {
  CTextOboznSvHov model = Fillet();
  const struct {
    int mode;
    const wchar_t* text;
  } cases[] = {
      {0, L"ГОСТ 5264-80-Т1-K5UV-Rz20"},
      {1, L"ГОСТ 5264-80-Т1"},
      {2, L"ГОСТ 5264-80-Т1-K5UV-..."},
      {3, L"ГОСТ 5264-80-Т1-K5UV-Rz20"},
      {4, L"ГОСТ 5264-80-Т1-K5"},
      {5, L"ГОСТ 5264-80-Т1-K5..."},
      {6, L"ГОСТ 5264-80-Т1-@+34~5@+35~@+172~ Rz20@$"},
      {7, L"ГОСТ 5264-80-Т1-@+34~5@+35~@+172~ Rz20@$"},
  };
  // Mode 2 shows the length limit: "ГОСТ 5264-80-Т1-K5UV-" is exactly 21 characters, so the
  // roughness gives way to "...". In mode 5 the dots stand for the left-out signs instead,
  // whatever the length. Modes 0 and 3 agree here only because nothing is hidden yet.
  for (const auto& c : cases) EXPECT_EQ(model.GetOboznTextImeHablon(c.mode, false), c.text) << c.mode;

  // The hide flags separate the modes: 3 and 7 drop the standard with its dash and the
  // reinforcement sign, while mode 0 still writes everything from the same model.
  model.m_bNoShowStandart = true;
  model.m_CDopZnHer.m_bNoShowZnak = true;
  EXPECT_EQ(model.GetOboznTextImeHablon(3, false), L"Т1-K5V-Rz20");
  EXPECT_EQ(model.GetOboznTextImeHablon(7, false), L"Т1-@+34~5@+172~ Rz20@$");
  EXPECT_EQ(model.GetOboznTextImeHablon(0, false), L"ГОСТ 5264-80-Т1-K5UV-Rz20");
  // With the designation and the roughness hidden too, nothing is left in mode 3, so the
  // identical-seam text takes the place of the whole line.
  model.m_CDopZnHer.m_bNoShowHeroh = true;
  model.m_bNoShowObozn = true;
  model.m_CDopZnHer.m_sText = L"3 шва";
  EXPECT_EQ(model.GetOboznTextImeHablon(3, false), L"3 шва");

  CTextOboznSvHov plain = Model(L"ГОСТ 5264-80", L"Т1", 2, L"5");
  EXPECT_EQ(plain.GetOboznTextImeHablon(5, false), L"ГОСТ 5264-80-Т1-K5");  // no signs: no second "..."
}

TEST_F(OneLineTextTest, CutAfterTwentyOneCharacters) {
  CTextOboznSvHov model;
  // The limit counts the kept characters, not the dots. A text of 21 passes whole, while one of 22
  // loses its last letter and comes out 24 long, longer than it went in.
  model.m_sSposob = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  EXPECT_EQ(model.GetOboznTextImeHablon(2, false), L"ABCDEFGHIJKLMNOPQRSTU...");
  model.m_sSposob = L"ABCDEFGHIJKLMNOPQRSTU";
  EXPECT_EQ(model.GetOboznTextImeHablon(2, false), L"ABCDEFGHIJKLMNOPQRSTU");
  model.m_sSposob = L"ABCDEFGHIJKLMNOPQRSTUV";
  EXPECT_EQ(model.GetOboznTextImeHablon(2, false), L"ABCDEFGHIJKLMNOPQRSTU...");
}

TEST_F(OneLineTextTest, SizesSignsAndSeparators) {
  // Each hexadecimal digit of the kind describes one size, the lowest the face and the next the
  // back, so 0x22 makes both of them legs: K5 and K6.
  CTextOboznSvHov model = Model(L"ГОСТ 5264-80", L"Т3", 0x22, L"5");
  model.m_sParamObor = L"6";
  EXPECT_EQ(model.GetOboznTextImeHablon(0, false), L"ГОСТ 5264-80-Т3-K5|K6");
  EXPECT_EQ(model.GetOboznTextImeHablon(6, false), L"ГОСТ 5264-80-Т3-$bl@+34~5; @+84~6$");
  // The divider setting replaces both the "|" of mode 0 and the $bl...$ fraction of mode 6 with a
  // plain ";".
  model.iTypeRazmTablHov_ = slShowTabThroughDivider;
  EXPECT_EQ(model.GetOboznTextImeHablon(0, false), L"ГОСТ 5264-80-Т3-K5;K6");
  EXPECT_EQ(model.GetOboznTextImeHablon(6, false), L"ГОСТ 5264-80-Т3-@+34~5;@+84~6");

  model.m_sParam.clear();  // a back size without a face size is not written
  model.m_sLhov = L"100";
  model.m_sHag = L"200";
  // The degree sign follows the length and the staggered sign precedes the pitch: 100, °, Z, 200.
  // The pitch sign also takes the place of a dash between the two numbers.
  model.m_bZnakHagH = model.m_bAnglL = true;
  EXPECT_EQ(model.GetOboznTextImeHablon(0, false), L"ГОСТ 5264-80-Т3-100°Z200");
  EXPECT_EQ(model.GetOboznTextImeHablon(6, false), L"ГОСТ 5264-80-Т3-100@+1~@+39~200");

  // This standard turns the separators after the standard, type and method into spaces, but the
  // dash before the length stays.
  CTextOboznSvHov spaces = Model(kStandardSpaces, L"Т1", 2, L"5");
  spaces.m_sSposob = L"РД";
  spaces.m_sLhov = L"100";
  EXPECT_EQ(spaces.GetOboznTextImeHablon(0, false), L"СТП 1-01 Т1 РД K5-100");
  CTextOboznSvHov lengthSign = Model(kStandardLengthSign, L"Т1", 2, L"5");
  lengthSign.m_sLhov = L"100";
  EXPECT_EQ(lengthSign.GetOboznTextImeHablon(0, false), L"СТП 2-02-Т1-K5x100");

  // The method splits at its slash only in the marked-up mode, where abc stands over de in a $bm
  // fraction; mode 0 keeps the text as it was entered.
  CTextOboznSvHov method = Model(L"ГОСТ 14771-76", L"Т1", 0, L"");
  method.m_sSposob = L"abc/de";
  method.bSposobParam_ = true;
  method.iTypeRazmTablHov_ = slShowTabFractionAverageHeight;
  EXPECT_EQ(method.GetOboznTextImeHablon(6, false), L"ГОСТ 14771-76-Т1-$bmabc; de$");
  EXPECT_EQ(method.GetOboznTextImeHablon(0, false), L"ГОСТ 14771-76-Т1-abc/de");
}

TEST_F(OneLineTextTest, SignPartOfBothSides) {
  CTextOboznSvHov model = Model(L"ГОСТ 5264-80", L"Т1", 2, L"5");
  CTextDopZnSvHov& signs = model.m_CDopZnHer;
  // This sign appears only when the second argument is true, hence K5 in one call and K5R in the
  // other.
  signs.m_bNoZamUp = true;
  EXPECT_EQ(model.GetOboznTextImeHablon(0, false), L"ГОСТ 5264-80-Т1-K5");
  EXPECT_EQ(model.GetOboznTextImeHablon(0, true), L"ГОСТ 5264-80-Т1-K5R");
  // Anything below the shelf is appended after " / ", and that separator is absent while the lower
  // side is empty, as in the two checks above.
  signs.m_sHerohDown = L"Ra6,3";
  EXPECT_EQ(model.GetOboznTextImeHablon(0, false), L"ГОСТ 5264-80-Т1-K5 / V Ra6,3");
  signs.m_bNapDown = true;
  model.lAttrSpace_ = kSpaceBeforeZnak | kSpaceBeforeHeroh;
  EXPECT_EQ(model.GetOboznTextImeHablon(0, true), L"ГОСТ 5264-80-Т1-K5 R / N V Ra6,3");
  EXPECT_EQ(model.GetOboznTextImeHablon(6, true), L"ГОСТ 5264-80-Т1-@+34~5 @+40~ / @+38~ @+280~ Ra6,3@$");
}

TEST_F(OneLineTextTest, EmptyTextBecomesTheIdenticalSeamTextThenTheNonStandardText) {
  CTextOboznSvHov model;
  EXPECT_EQ(model.GetOboznTextImeHablon(0, false), L"");
  model.m_bEmptyNoStHov = true;
  EXPECT_EQ(model.GetOboznTextImeHablon(0, false), Text(31266));
  // The identical-seam text wins over the non-standard text although m_bEmptyNoStHov is still set;
  // its two parts are joined by a dash.
  model.m_CDopZnHer.m_sText = L"3 шва";
  model.m_CDopZnHer.m_sLOdHov = L"Б";
  EXPECT_EQ(model.GetOboznTextImeHablon(4, false), L"3 шва-Б");
}

TEST_F(OneLineTextTest, FragmentPaths) {
  CTextOboznSvHov model = Model(L"ГОСТ 5264-80", L"Т1", 2, L"5");
  EXPECT_EQ(model.GetGostAndFrw(0), L"");  // no fragment name
  // Without a fragment name the type stands in, marked by a leading "?".
  EXPECT_EQ(model.GetRazdLibProsmotr(false), L"?Т1");
  model.m_sImeFrw = L"Т1а";
  // A nonzero value becomes the suffix "_2"; zero leaves out the number together with its
  // underscore.
  model.m_iTypeSkos = 2;
  EXPECT_EQ(model.GetGostAndFrw(0), L"ГОСТ 5264-80/Т1а__шов_2.vfg");
  EXPECT_EQ(model.GetGostAndFrw(1), L"ГОСТ 5264-80/Т1а__кромка_2.vfg");
  model.m_iTypeSkos = 0;
  EXPECT_EQ(model.GetGostAndFrw(0), L"ГОСТ 5264-80/Т1а__шов.vfg");
  // Argument -1 builds the name from the type, "Т" before "Т1", and ignores the fragment name.
  // That is why clearing the type below empties this path.
  EXPECT_EQ(model.GetGostAndFrw(-1), L"ГОСТ 5264-80/ТТ1.vfg");
  EXPECT_EQ(model.GetGostAndFrw(2), L"");
  EXPECT_EQ(model.GetRazdLibProsmotr(false), L"Т1а");
  EXPECT_EQ(model.GetRazdLibProsmotr(true), L"ГОСТ 5264-80/Т1а");
  model.m_sTip.clear();
  EXPECT_EQ(model.GetGostAndFrw(-1), L"");

  CTextOboznSvHov noDataBase = Model(kStandardSpaces, L"Т1", 2, L"5");
  noDataBase.m_sImeFrw = L"Т1а";
  // SetUp gives this standard a row in the list databases and nothing more; the path with the
  // standard comes back empty, while the bare fragment name is still returned.
  EXPECT_EQ(noDataBase.GetRazdLibProsmotr(true), L"");
  EXPECT_EQ(noDataBase.GetRazdLibProsmotr(false), L"Т1а");
}

TEST_F(OneLineTextTest, NamesFromDataEnterPathsOnlyAsOneComponent) {
  // The explicit length 3 keeps the embedded null, since construction from the bare literal would
  // stop at "a". The name "a..b" is refused too, though it holds no separator.
  const std::vector<std::wstring> names = {L"../x", L"a/b", L"a\\b", L"..", L"a..b", L"a\x01", std::wstring(L"a\0b", 3)};
  for (const std::wstring& bad : names) {
    SCOPED_TRACE(testing::PrintToString(bad));
    // The bad name goes into one field at a time with the others valid, so an empty result can
    // only come from that field.
    CTextOboznSvHov standard = Model(bad, L"Т1", 2, L"5");
    standard.m_sImeFrw = L"Т1";
    EXPECT_EQ(standard.GetGostAndFrw(0), L"");
    EXPECT_EQ(standard.GetRazdLibProsmotr(true), L"");
    CTextOboznSvHov fragment = Model(L"ГОСТ 5264-80", L"Т1", 2, L"5");
    fragment.m_sImeFrw = bad;
    EXPECT_EQ(fragment.GetGostAndFrw(1), L"");
    EXPECT_EQ(fragment.GetRazdLibProsmotr(false), L"");
    CTextOboznSvHov type = Model(L"ГОСТ 5264-80", bad, 2, L"5");
    type.m_sImeFrw = L"Т1";
    EXPECT_EQ(type.GetGostAndFrw(-1), L"");
    // A bad type does not matter here, because this path is made from the standard and the
    // fragment name alone.
    EXPECT_EQ(type.GetGostAndFrw(0), L"ГОСТ 5264-80/Т1__шов.vfg");
  }
  // Refusal is silent: the caller learns of it only from the empty string.
  EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
}  // namespace seamline::test
