// Designation texts: lengths and masses in the command's units, size labels, numbers and counts
// of identical seams, and the cursor tip of the designation kinds.
#include <functional>

#include "CBaseProcess.h"
#include "CDataMacro.h"
#include "EditingFixture.h"
#include "vtapi/VtTechnicalDemand.h"

namespace seamline::test {
namespace {

// Puts designation macros into a test drawing and checks the texts, counts and cursor tips that
// CBaseProcess derives from them. TextProcess hands out its own parameter block, so a test chooses
// units and decimals by writing to block. The fixture installs application_ as the global
// g_CSeamline and gives process_ the document's views before a test starts. The seam helpers store
// complete records as user data on new macros, and FullText builds the expected text from such a
// macro, so most comparisons need no literal designation.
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
    // The global points at a member of this fixture, so it must be cleared before that member is
    // destroyed with the test.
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
    // This length is what the full tip prints: with unit 3 and one decimal, 1260 * 0.001 = 1.26 is
    // shown as 1.3.
    record.dLwObj = 1260;
    vtapi::IUserParametersPtr(macro)->SetUserData(Bytes(record));
    return macro;
  }
  vtapi::IMacroObjectPtr IdenticalSeams(int number) {
    DesignationSpec spec;
    spec.kind = 2;
    auto macro = Designation(spec);
    ParamMacroObozn record = Record(2, 0);
    // Only the number is set. The designation text and the count have to come from a standard seam
    // that carries the same number.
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
  // The odd start value 7 shows that a unit without a text leaves the caller's factor untouched
  // and doesn't reset it to 1.
  factor = 7;
  EXPECT_TRUE(process_.GetTextUnitsLen(4, factor).empty());
  EXPECT_DOUBLE_EQ(factor, 7);
  // With lEIMassa at 0 the mass is multiplied by 1000, so 0.25 becomes 250.0; with 1 it is printed
  // unscaled, here with two decimals.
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
  // The four valid combinations above must be silent, so that the two messages counted at the end
  // belong to the two failing calls.
  EXPECT_TRUE(MessageTexts().empty());
  // A combination without a label returns the text 30892 and also reports message 30791, once for
  // each call.
  EXPECT_EQ(process_.GetTextMessageRazmer(3, typeParamHFD, false, false, false), Text(30892));
  EXPECT_EQ(process_.GetTextMessageRazmer(1, typeParamHR, false, false, false), Text(30892));
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30791), Text(30791)}));
}

TEST_F(DesignationTextsTest, IdenticalSeamsShowTheFirstSeamOfTheirNumberInViewOrder) {
  auto first = StandardSeam(3, 4, L"5");
  // The second seam has the same number but another count and size. The result must be 4, from the
  // first seam alone, and neither 9 nor the sum 13.
  StandardSeam(3, 9, L"8");
  auto identical = IdenticalSeams(3);
  std::wstring text;
  vtapi::IMacroObjectPtr found;
  EXPECT_EQ(process_.GetOboznWeldStrNumAndIntSumm(text, 3, found), 4);
  EXPECT_EQ(text, FullText(first));
  EXPECT_TRUE(vtapi::IsSameObject(found, first));
  const std::wstring tip = process_.GetTextInfoCursor(identical, false, false);
  EXPECT_NE(tip.find(FullText(first)), std::wstring::npos) << vtapi::WideToUtf8(tip);
  // rfind with start position 0 can match only at the beginning, so this checks that the tip
  // starts with the text 32328.
  EXPECT_EQ(tip.rfind(Text(32328), 0), 0u);
  EXPECT_NE(tip.find(L"№3"), std::wstring::npos);
}

TEST_F(DesignationTextsTest, TwoUnnumberedSeamsGiveNoTextAndNoCount) {
  StandardSeam(0, 2, L"5");
  StandardSeam(0, 3, L"6");
  // The old content must be cleared by the look-up, since a caller would otherwise show it as the
  // designation of seam 0.
  std::wstring text = L"stale";
  vtapi::IMacroObjectPtr found;
  EXPECT_EQ(process_.GetOboznWeldStrNumAndIntSumm(text, 0, found), 0);
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(found);
  auto identical = IdenticalSeams(0);
  EXPECT_NE(process_.GetTextInfoCursor(identical, true, true).find(Text(32329)), std::wstring::npos);
}

// The seams of a number are kept between the look-ups of one process; what changed the
// drawing's designations in between shows in the next look-up.
TEST_F(DesignationTextsTest, TheSeamOfANumberFollowsTheDrawingBetweenLookUps) {
  using Op = veltra::Host::EditOperation;
  using Seams = std::vector<vtapi::IMacroObjectPtr>;
  // This change goes through the library's own load and save. A failing ASSERT inside the lambda
  // leaves only the lambda, not the whole test.
  const auto renumber = [](vtapi::IMacroObjectPtr macro, int number) {
    CDataMacro data;
    ASSERT_EQ(data.LoadMacroObozn2D(macro), 0);
    data.GetParData()->unOb.stParGost.iNumHov = number;
    ASSERT_TRUE(data.SaveMacroObozn2D(macro, nullptr, 0, 0, 0, 0, nullptr));
  };
  // This change bypasses the library: the host edits the current selection, so the process has to
  // notice it without having made it. The offset {5, 0} matters for the move.
  const auto hostEdit = [this](const vtapi::IMacroObjectPtr& macro, Op operation) {
    Select(macro);
    ASSERT_TRUE(host().EditSelection(document_, operation, {5, 0}));
  };
  struct Case {
    const char* change;
    std::function<void(Seams&)> apply;
    int expected;  // the seam found, -1 for none
  };
  // Every case starts with the seam numbers 5, 3, 3 at indexes 0, 1, 2, and index 1 is found
  // first. Giving index 0 the number 3 puts it in front, so 0 is expected; taking the number from
  // index 1, or deleting it, leaves 2. A move or a later addition changes nothing in the order, so
  // 1 stays.
  const Case cases[] = {
      {"an earlier seam renumbered by the library", [&](Seams& s) { renumber(s[0], 3); }, 0},
      {"the found seam renumbered by the library", [&](Seams& s) { renumber(s[1], 7); }, 2},
      {"the found seam deleted by the host", [&](Seams& s) { hostEdit(s[1], Op::Delete); }, 2},
      {"the found seam moved by the host", [&](Seams& s) { hostEdit(s[1], Op::Move); }, 1},
      {"a seam of the number added after the others", [&](Seams&) { StandardSeam(3, 2, L"9"); }, 1},
      {"both seams of the number deleted by the host",
       [&](Seams& s) {
         hostEdit(s[1], Op::Delete);
         hostEdit(s[2], Op::Delete);
       },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TextProcess process;  // each case from its first look-up on
    process.SetViewsDoc(vtapi::IVeltraDocument2DPtr(document_)->GetViewsAndLayersManager()->GetViews());
    Seams seams{StandardSeam(5, 1, L"6"), StandardSeam(3, 4, L"5"), StandardSeam(3, 9, L"8")};
    std::wstring text;
    vtapi::IMacroObjectPtr found;
    // This first look-up fills what the process keeps between calls. Without it the change below
    // would be seen simply because nothing had been kept yet.
    ASSERT_EQ(process.GetOboznWeldStrNumAndIntSumm(text, 3, found), 4);
    ASSERT_TRUE(vtapi::IsSameObject(found, seams[1]));
    c.apply(seams);
    // Both outputs are emptied so that results left from the first look-up can't satisfy the
    // checks.
    text.clear();
    found = nullptr;
    const int count = process.GetOboznWeldStrNumAndIntSumm(text, 3, found);
    if (c.expected < 0) {
      EXPECT_EQ(count, 0);
      EXPECT_FALSE(found);
    } else {
      auto& expected = seams[static_cast<size_t>(c.expected)];
      EXPECT_TRUE(vtapi::IsSameObject(found, expected));
      EXPECT_EQ(text, FullText(expected));
    }
    // The cases share one drawing, so every macro is selected and deleted at the end. A leftover
    // seam with number 3 would otherwise come first in the next case.
    vtapi::ISelectionManagerPtr selection = document_;
    selection->Clear();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i) selection->Select(macros->GetItem(i));
    if (macros->GetCount() > 0) {
      ASSERT_TRUE(host().EditSelection(document_, Op::Delete));
    }
  }
}

// Requirement lines go at the end of the drawing's requirements, an empty one as one space,
// after the host's preparing commands when the first of them is available.
TEST_F(DesignationTextsTest, RequirementLinesFollowTheHostsPreparingCommands) {
  const auto requirements = [this] { return vtapi::ITechnicalDemandPtr(document_)->GetText(); };
  // The host's record of commands only grows during the test, so the caller remembers its size and
  // gets back just the command numbers added since.
  const auto commandsAfter = [this](size_t before) {
    const auto& run = host().HostCommandsRun();
    std::vector<int32_t> commands;
    for (size_t i = before; i < run.size(); ++i) commands.push_back(run[i].first);
    return commands;
  };
  std::vector<std::wstring> lines{L"Швы по ГОСТ 5264-80", L"", L"not asked for"};
  size_t before = host().HostCommandsRun().size();
  // The count of 2 cuts the vector short, and its third line must not reach the drawing.
  process_.CreateItemTT(lines, 2);
  EXPECT_EQ(commandsAfter(before), (std::vector<int32_t>{10207, 32405, 32407}));
  vtapi::ITextPtr text = requirements();
  ASSERT_EQ(text->GetLineCount(), 2);
  EXPECT_EQ(text->GetLine(0)->GetStr(), lines[0]);
  EXPECT_EQ(text->GetLine(1)->GetStr(), L" ");
  EXPECT_TRUE(text->GetLine(1)->GetOption());

  // Only the first command is made unavailable, yet none of the three may run; the lines are still
  // added.
  host().SetHostCommandAvailable(10207, false);
  before = host().HostCommandsRun().size();
  process_.CreateItemTT(lines, 9);  // no more lines than the vector holds
  EXPECT_TRUE(commandsAfter(before).empty());
  text = requirements();
  // The requested 9 is limited to the vector's 3 lines, which follow the 2 already there: 2 + 3 =
  // 5, with the last line at index 4.
  ASSERT_EQ(text->GetLineCount(), 5);
  EXPECT_EQ(text->GetLine(4)->GetStr(), lines[2]);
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
  // For these kinds it is enough that the tip has some text; kinds 0 and 2 are compared in detail
  // with the standard and the identical seams.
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
  // A bare macro has no designation data. Its short tip is empty, while the full tip still prints
  // a length, as 0.0.
  vtapi::IMacroObjectPtr plain = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects()->Add(0);
  EXPECT_EQ(process_.GetTextInfoCursor(plain, false, false), L"");
  EXPECT_NE(process_.GetTextInfoCursor(plain, true, true).find(Text(31126) + L" 0.0 "), std::wstring::npos);
}

TEST_F(DesignationTextsTest, TheCursorTipFollowsTheDesignationUnderTheCursor) {
  process_.m_process = vtapi::IVeltraDocument2DPtr(document_)->NewProcess(vtapi::vtProcess2DCursor);
  ASSERT_TRUE(process_.m_process);
  auto standard = StandardSeam(1, 2, L"5");  // its leader from (20, 0) to (10, -8)
  // The point lies on the leader's end, so the empty text can only come from the setting and not
  // from a missed designation. The same call succeeds once bit 18 of lParCom is set.
  process_.SetInfoCursorObozn(20, 0, false);
  EXPECT_TRUE(process_.m_process->GetCursorText().empty());  // the settings ask for no tip
  application_.GetParLib().lParCom |= 1 << 18;
  process_.SetInfoCursorObozn(20, 0, false);
  EXPECT_EQ(process_.m_process->GetCursorText(), process_.GetTextInfoCursor(standard, false, false));
  EXPECT_TRUE(vtapi::IsSameObject(process_.macroCursorInfo_, standard));
  // Away from any designation both the cursor text and macroCursorInfo_ must be reset, so that the
  // seam shown before is not kept as the current one.
  process_.SetInfoCursorObozn(200, 200, false);
  EXPECT_TRUE(process_.m_process->GetCursorText().empty());
  EXPECT_FALSE(process_.macroCursorInfo_);
}

}  // namespace
}  // namespace seamline::test
