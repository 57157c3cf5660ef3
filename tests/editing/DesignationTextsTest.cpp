// Designation texts: lengths and masses in the command's units, size labels, numbers and counts
// of identical seams, and the cursor tip of the designation kinds.
#include "CBaseProcess.h"
#include "CDataMacro.h"
#include "EditingFixture.h"

namespace seamline::test {
namespace {

class TextProcess : public CBaseProcess {
 public:
  TabParWeldAndOther* GetTabPar() override { return &block; }
  TabParWeldAndOther block{};
};

class DesignationTextsTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    g_CSeamline = &application_;
    application_.InitParamSeamline();
    process_.SetViewsDoc(vtapi::IVeltraDocument2DPtr(document_)->GetViewsAndLayersManager()->GetViews());
  }
  void TearDown() override {
    g_CSeamline = nullptr;
    EditingTest::TearDown();
  }
  // A standard seam with a number, a count and a size that tells it apart.
  vtapi::IMacroObjectPtr StandardSeam(int number, int count, const wchar_t* size) {
    auto macro = Designation({});
    ParamMacroObozn record = Record(0, 0);
    wcscpy(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
    wcscpy(record.unOb.stParGost.wsParam, size);
    record.unOb.stParGost.iNumHov = number;
    record.unOb.stParGost.iSummHov = count;
    record.dLwObj = 1260;
    vtapi::IUserParametersPtr(macro)->SetUserData(Bytes(record));
    return macro;
  }
  vtapi::IMacroObjectPtr IdenticalSeams(int number) {
    DesignationSpec spec;
    spec.kind = 2;
    auto macro = Designation(spec);
    ParamMacroObozn record = Record(2, 0);
    record.unOb.stParOdHov.iNumHov = number;
    vtapi::IUserParametersPtr(macro)->SetUserData(Bytes(record));
    return macro;
  }
  static std::wstring FullText(vtapi::IMacroObjectPtr& macro) {
    CDataMacro data;
    data.LoadMacroObozn2D(macro);
    std::wstring text;
    data.GetStringFullOboznWeld(text, nullptr, true, false);
    return text;
  }

  CSeamline application_;
  TextProcess process_;
};

TEST_F(DesignationTextsTest, LengthsAndMassesInTheCommandsUnits) {
  process_.block.lZnComma = 1;
  double factor = 1;
  const std::wstring metres = process_.GetTextUnitsLen(3, factor);
  EXPECT_EQ(metres, Text(30824));
  EXPECT_DOUBLE_EQ(factor, 0.001);
  EXPECT_EQ(process_.GetFormatTextZnCommaAndUnits(metres.c_str(), 1260 * factor), L"1.3 " + Text(30824));
  factor = 7;
  EXPECT_TRUE(process_.GetTextUnitsLen(4, factor).empty());
  EXPECT_DOUBLE_EQ(factor, 7);
  EXPECT_EQ(process_.GetTextMassa(0.25), L"250.0 " + Text(30177));
  process_.block.lEIMassa = 1;
  process_.block.lZnComma = 2;
  EXPECT_EQ(process_.GetTextMassa(0.25), L"0.25 " + Text(30180));
  // A unit text is appended, never read as a pattern.
  EXPECT_EQ(process_.GetFormatTextZnCommaAndUnits(L"{}%s", 12.5), L"12.50 {}%s");
}

TEST_F(DesignationTextsTest, SizeLabelsAndTheirError) {
  EXPECT_EQ(process_.GetTextMessageRazmer(1, typeParamHF, true, false, false), Text(30792));
  EXPECT_EQ(process_.GetTextMessageRazmer(1, typeParamHF, false, false, false), Text(30794));
  EXPECT_EQ(process_.GetTextMessageRazmer(2, typeParamHO, false, true, true), Text(31081));
  EXPECT_EQ(process_.GetTextMessageRazmer(4, typeParamHF, false, true, true), Text(31098));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(process_.GetTextMessageRazmer(3, typeParamHFD, false, false, false), Text(30892));
  EXPECT_EQ(process_.GetTextMessageRazmer(1, typeParamHR, false, false, false), Text(30892));
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30791), Text(30791)}));
}

TEST_F(DesignationTextsTest, IdenticalSeamsShowTheFirstSeamOfTheirNumberInViewOrder) {
  auto first = StandardSeam(3, 4, L"5");
  StandardSeam(3, 9, L"8");
  auto identical = IdenticalSeams(3);
  std::wstring text;
  vtapi::IMacroObjectPtr found;
  EXPECT_EQ(process_.GetOboznWeldStrNumAndIntSumm(text, 3, found), 4);
  EXPECT_EQ(text, FullText(first));
  EXPECT_TRUE(vtapi::IsSameObject(found, first));
  const std::wstring tip = process_.GetTextInfoCursor(identical, false, false);
  EXPECT_NE(tip.find(FullText(first)), std::wstring::npos) << vtapi::WideToUtf8(tip);
  EXPECT_EQ(tip.rfind(Text(32328), 0), 0u);
  EXPECT_NE(tip.find(L"№3"), std::wstring::npos);
}

TEST_F(DesignationTextsTest, TwoUnnumberedSeamsGiveNoTextAndNoCount) {
  StandardSeam(0, 2, L"5");
  StandardSeam(0, 3, L"6");
  std::wstring text = L"stale";
  vtapi::IMacroObjectPtr found;
  EXPECT_EQ(process_.GetOboznWeldStrNumAndIntSumm(text, 0, found), 0);
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(found);
  auto identical = IdenticalSeams(0);
  EXPECT_NE(process_.GetTextInfoCursor(identical, true, true).find(Text(32329)), std::wstring::npos);
}

TEST_F(DesignationTextsTest, TheTipOfEveryKind) {
  process_.block.lEILen = 3;
  process_.block.lZnComma = 1;
  auto standard = StandardSeam(1, 2, L"5");
  const std::wstring shortTip = process_.GetTextInfoCursor(standard, false, false);
  EXPECT_NE(shortTip.find(FullText(standard)), std::wstring::npos);
  EXPECT_EQ(shortTip.find(Text(31126)), std::wstring::npos);  // lengths only in full mode
  const std::wstring fullTip = process_.GetTextInfoCursor(standard, true, true);
  EXPECT_NE(fullTip.find(Text(31126) + L" 1.3 " + Text(30824)), std::wstring::npos) << vtapi::WideToUtf8(fullTip);
  EXPECT_NE(fullTip.find(Text(30891) + L" " + Text(30809)), std::wstring::npos);  // no pitch given
  for (const int32_t kind : {1, 3, 4, 5}) {
    DesignationSpec spec;
    spec.kind = kind;
    auto macro = Designation(spec);
    EXPECT_FALSE(process_.GetTextInfoCursor(macro, true, true).empty()) << kind;
  }
  DesignationSpec other;
  other.kind = kTypeOboznOther;
  other.command = 206;
  auto glued = Designation(other);
  EXPECT_EQ(process_.GetTextInfoCursor(glued, false, false), L"");
  vtapi::IMacroObjectPtr plain = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects()->Add(0);
  EXPECT_EQ(process_.GetTextInfoCursor(plain, false, false), L"");
  EXPECT_NE(process_.GetTextInfoCursor(plain, true, true).find(Text(31126) + L" 0.0 "), std::wstring::npos);
}

TEST_F(DesignationTextsTest, TheCursorTipFollowsTheDesignationUnderTheCursor) {
  process_.m_process = vtapi::IVeltraDocument2DPtr(document_)->NewProcess(vtapi::vtProcess2DCursor);
  ASSERT_TRUE(process_.m_process);
  auto standard = StandardSeam(1, 2, L"5");  // its leader from (20, 0) to (10, -8)
  process_.SetInfoCursorObozn(20, 0, false);
  EXPECT_TRUE(process_.m_process->GetCursorText().empty());  // the settings ask for no tip
  application_.GetParLib().lParCom |= 1 << 18;
  process_.SetInfoCursorObozn(20, 0, false);
  EXPECT_EQ(process_.m_process->GetCursorText(), process_.GetTextInfoCursor(standard, false, false));
  EXPECT_TRUE(vtapi::IsSameObject(process_.macroCursorInfo_, standard));
  process_.SetInfoCursorObozn(200, 200, false);
  EXPECT_TRUE(process_.m_process->GetCursorText().empty());
  EXPECT_FALSE(process_.macroCursorInfo_);
}

}  // namespace
}  // namespace seamline::test
