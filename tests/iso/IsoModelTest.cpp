// The ISO designation model: symbol names, the one-line name and the checks of its values.
#include "IsoFixture.h"

namespace seamline::test {
namespace {

using IsoModelTest = IsoTest;

TEST_F(IsoModelTest, SymbolNamesFollowTheTable) {
  // The rows probe the table's edges: 0, -1, 34, 45, 61 and 63 get the general 30008, and some
  // symbols share a name, such as 1 with 21 and 11 with 30.
  const std::pair<int, int> cases[] = {
      {0, 30008},  {1, 30329},  {11, 30339}, {12, 30003}, {13, 30004}, {14, 30340}, {17, 30343}, {18, 30005},
      {20, 30007}, {21, 30329}, {22, 30331}, {30, 30339}, {31, 30340}, {32, 30341}, {33, 30343}, {34, 30008},
      {45, 30008}, {46, 31435}, {47, 31435}, {48, 31436}, {49, 31436}, {50, 31437}, {51, 30342}, {52, 31438},
      {53, 31438}, {54, 31439}, {55, 31439}, {56, 31440}, {60, 31444}, {61, 30008}, {63, 30008}, {-1, 30008}};
  for (const auto& [symbol, id] : cases) EXPECT_EQ(CTextOboznSvHovISO::GetIdNameSvHovISO(symbol), id) << symbol;
}

TEST_F(IsoModelTest, OneLineNameComesFromTheFirstSeamOrTheIdentificationLine) {
  CTextOboznSvHovISO model;
  EXPECT_EQ(model.GetOboznTextImeHablon(false), Text(30009));
  // With nothing above the line the lower seam gives the name; once the upper one has a symbol, it
  // takes over.
  model.m_CParamHov1Down = Seam(21);
  EXPECT_EQ(model.GetOboznTextImeHablon(false), Text(30329));
  model.m_CParamHov1Up = Seam(51);
  model.m_iDopZnakIdentifLine = 63;  // the divider names nothing
  EXPECT_EQ(model.GetOboznTextImeHablon(false), Text(30342));
  // A symbol on the identification line outranks both seams. Symbol 14 there still yields the
  // general 30009, although the table has 30340 for it.
  model.m_iDopZnakIdentifLine = 13;
  EXPECT_EQ(model.GetOboznTextImeHablon(false), Text(30004));
  model.m_iDopZnakIdentifLine = 14;
  EXPECT_EQ(model.GetOboznTextImeHablon(false), Text(30009));

  model.m_iDopZnakIdentifLine = 0;
  const std::wstring full = model.GetOboznTextImeHablon(false);
  const std::wstring shortName = model.GetOboznTextImeHablon(true);
  // The length of the text resource isn't fixed here, so both outcomes are covered: 21 characters
  // stay whole, while 22 are cut to 21 plus three dots, 24 in all.
  if (full.size() > 21)
    EXPECT_EQ(shortName, full.substr(0, 21) + L"...");
  else
    EXPECT_EQ(shortName, full);
}

TEST_F(IsoModelTest, FractionsNeedInches) {
  CTextOboznSvHovISO model;
  // The fraction stands in the main size, which is refused until m_bDuim is set.
  model.m_CParamHov1Up = Seam(3, L"1/2");
  EXPECT_FALSE(model.AnalizDuim());
  model.m_bDuim = true;
  EXPECT_TRUE(model.AnalizDuim());
  model.m_bDuim = false;
  model.m_CParamHov1Up = Seam(3, L"5", L"1/2");  // element counts are not checked
  EXPECT_TRUE(model.AnalizDuim());
  // The fraction is now the pitch of the second lower seam, which shows that the check goes beyond
  // the first seam and its main size.
  model.m_CParamHov2Down = Seam(22, L"", L"", L"", L"3/4");
  EXPECT_FALSE(model.AnalizDuim());
  // Clears the pitch so that the next refusal can come from m_sAngl_widthDown alone.
  model.m_CParamHov2Down.Init();
  model.m_sAngl_widthDown = L"1/8";
  EXPECT_FALSE(model.AnalizDuim());
}

TEST_F(IsoModelTest, SeamCheck) {
  struct Case {
    const wchar_t *count, *length, *pitch;
    bool staggered, passes;
  };
  // Count and pitch need each other and a length, while a length may stand alone and an empty seam
  // passes. A staggered seam needs the three together: a bare length of 50 passes normally but
  // fails when staggered.
  const Case cases[] = {
      {L"", L"50", L"", false, true},   {L"", L"", L"", false, true},      {L"2", L"50", L"", false, false},
      {L"2", L"50", L"100", false, true}, {L"", L"50", L"100", false, false}, {L"2", L"", L"100", false, false},
      {L"", L"50", L"", true, false},   {L"2", L"50", L"100", true, true},
  };
  for (const Case& c : cases) {
    CParamOboznSvHovISO seam = Seam(10, L"", c.count, c.length, c.pitch);
    seam.m_bUglHov = c.staggered;
    EXPECT_EQ(seam.AnalizDataParam(), c.passes) << c.count << "|" << c.length << "|" << c.pitch;
    CTextOboznSvHovISO model;
    // The seam is put in the last of the four places, so the model must reach that far to give the
    // seam's own verdict.
    model.m_CParamHov2Down = seam;
    EXPECT_EQ(model.AnalizDataParam(), c.passes);
  }
}

TEST_F(IsoModelTest, SingleSeamLengthTest) {
  CTextOboznSvHovISO model;
  // Starts at a value no count can have, so the checks prove that the call wrote it.
  int count = -1;
  model.m_CParamHov1Up = Seam(10, L"5", L"", L"50");
  model.m_CParamHov1Down = Seam(29);
  // A length is given, but two seams have symbols, and the test is for a single one.
  EXPECT_FALSE(model.IsLenSvHovObozn(true, &count));
  EXPECT_EQ(count, 2);

  model.Init();
  model.m_CParamHov2Up = Seam(10);                        // alone, judged by seam 1 below
  model.m_CParamHov1Down.m_sDlinaHov = L"40";            // no symbol: not counted
  EXPECT_TRUE(model.IsLenSvHovObozn(true, &count));
  EXPECT_EQ(count, 1);
  // An element count on the seam that is judged turns the answer to false although one symbol is
  // still counted. The count pointer may be null.
  model.m_CParamHov1Down.m_sNElemHov = L"3";
  EXPECT_FALSE(model.IsLenSvHovObozn(false, nullptr));
  model.m_CParamHov2Up.m_sDlinaHov = L"";
  model.m_CParamHov1Down.m_sDlinaHov = L"";
  EXPECT_FALSE(model.IsLenSvHovObozn(true, nullptr));

  model.Init();
  model.m_iDopZnakIdentifLine = 12;  // an identification-line symbol counts as seam 1 above
  EXPECT_TRUE(model.IsLenSvHovObozn(false, &count));
  EXPECT_EQ(count, 1);
  // The divider is not counted as a seam, so the model is back to none and the count is written as
  // 0.
  model.m_iDopZnakIdentifLine = 63;
  EXPECT_FALSE(model.IsLenSvHovObozn(false, &count));
  EXPECT_EQ(count, 0);
}

TEST_F(IsoModelTest, InitCopyAndSecondSeams) {
  CTextOboznSvHovISO model;
  EXPECT_TRUE(model.m_bZnHerohUp);
  EXPECT_TRUE(model.m_bZnHerohDown);
  // Sets the type for both sides; the checks after Init expect it to outlast the reset, unlike
  // seams and tail text.
  model.SetZnTypeZnHerh(2);
  model.m_CParamHov1Up = Seam(3, L"5");
  model.m_sSposob_TT = L"111";
  // Called for its side effect: it stores the name in sTextImeHablon_, which Init must keep and
  // CopyOboznTextDataISO must not overwrite.
  model.GetOboznTextImeHablon(false);
  const std::wstring name = model.sTextImeHablon_;
  model.Init();
  EXPECT_EQ(model.m_iTypeZnHerohUp, 2);
  EXPECT_EQ(model.m_iTypeZnHerohDown, 2);
  EXPECT_EQ(model.sTextImeHablon_, name);
  EXPECT_FALSE(model.m_CParamHov1Up.IsSymbol());
  EXPECT_TRUE(model.m_sSposob_TT.empty());

  CTextOboznSvHovISO other;
  other.m_CParamHov2Down = Seam(22, L"4");
  other.sTextImeHablon_ = L"other";
  model.CopyOboznTextDataISO(other);
  EXPECT_EQ(model.m_CParamHov2Down.m_sOsnRazmer, L"4");
  EXPECT_EQ(model.sTextImeHablon_, name);
  // Copying a model onto itself must not clear the data before it is read.
  model.CopyOboznTextDataISO(model);
  EXPECT_EQ(model.m_CParamHov2Down.m_iOsnZnak, 22);

  EXPECT_FALSE(model.IsInput2UpDownHov());  // one reference line
  // The second line alone doesn't open the second seams. The model still has the copied second
  // lower seam, and that doesn't help either: something must stand on the first line.
  model.m_iLineNoteOption = slISOLineNoteLeveled;
  EXPECT_FALSE(model.IsInput2UpDownHov());
  model.m_CParamHov1Down = Seam(29);
  EXPECT_TRUE(model.IsInput2UpDownHov());
  model.m_CParamHov1Down.Init();
  // The divider counts as no symbol on the identification line, so the second seams stay closed;
  // symbol 18 opens them.
  model.m_iDopZnakIdentifLine = 63;
  EXPECT_TRUE(model.IsNoDopZnakIdentifLine());
  EXPECT_FALSE(model.IsInput2UpDownHov());
  model.m_iDopZnakIdentifLine = 18;
  EXPECT_TRUE(model.IsInput2UpDownHov());
}

}  // namespace
}  // namespace seamline::test
