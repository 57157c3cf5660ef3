// Counts of identical seams and sums per seam number over a drawing's designations, and the
// rewrite of the properties (219) and seam-table texts (218) of all designations.
#include "WeldGenFunction.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

constexpr vtapi::NumericId kTableText = 300469453720ull;
constexpr int32_t kDifferentNumberIsError = 1 << 30;  // lParCom2

class WeldSymbolsCountsTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    SetBits(&ParamLibCommand::lParCom2, kDifferentNumberIsError, false);
  }
  // A designation of the drawing: kinds 0 and 1 without standard are identical to each other.
  vtapi::IMacroObjectPtr Add(int32_t kind, int number, int count) {
    return AddNumberedDesignation(drawing_, kind, number, count);
  }
  static CDataMacro Reference(int number) {
    CDataMacro reference;
    *reference.GetParData() = DesignationRecord(0);
    reference.GetParData()->unOb.stParGost.iNumHov = number;
    return reference;
  }
  struct Count {
    int result;
    int error;
  };
  Count CountInDialog(int number) {
    CDataMacro reference = Reference(number);
    Count count{0, 99};
    count.result = Command().GetCountWeldNum(true, number, reference, &count.error);
    return count;
  }
  std::map<vtapi::NumericId, std::string> Values(const vtapi::IAPIObjectPtr& object) {
    std::map<vtapi::NumericId, std::string> values;
    for (const auto& [id, text] : host().ObjectProperties(drawing_, object)) values[id] = text;
    return values;
  }
  static int32_t StoredComposition(const vtapi::IMacroObjectPtr& macro) {
    CDataMacro data;
    vtapi::IMacroObjectPtr held = macro;
    data.LoadMacroObozn2D(held);
    return data.GetParData()->lSostavTextTabl;
  }
  vtapi::IVeltraDocumentPtr drawing_;
};

// ---------------------------------------------------------------- counts

TEST_F(WeldSymbolsCountsTest, UnnumberedIdenticalSeamsCountOnlyForNumberNought) {
  Add(2, 0, 3);
  Add(2, 4, 2);
  Add(0, 4, 1);
  ASSERT_TRUE(Prepare(200));
  const Count nought = CountInDialog(0);
  EXPECT_EQ(nought.result, 3);
  EXPECT_EQ(nought.error, -1);  // the identical designation No. 4 was met
  // Number 4: the identical designation's own seam and the two of the identical-seam one.
  const Count four = CountInDialog(4);
  EXPECT_EQ(four.result, 3);
  EXPECT_EQ(four.error, 0);
}

TEST_F(WeldSymbolsCountsTest, ADifferentNumberIsANoteOrAnErrorByTheSettings) {
  Add(0, 3, 1);
  Add(2, 3, 2);
  Add(0, 5, 1);
  ASSERT_TRUE(Prepare(200));
  const Count note = CountInDialog(3);
  EXPECT_EQ(note.result, 3);
  EXPECT_EQ(note.error, -1);
  SetBits(&ParamLibCommand::lParCom2, kDifferentNumberIsError, true);
  ASSERT_TRUE(Prepare(200));
  const Count error = CountInDialog(3);
  EXPECT_EQ(error.result, -1);
  EXPECT_EQ(error.error, 1);
}

TEST_F(WeldSymbolsCountsTest, ASimplifiedDesignationPreventsCountingANumber) {
  Add(3, 0, 4);
  Add(0, 2, 1);
  ASSERT_TRUE(Prepare(200));
  const Count count = CountInDialog(2);
  EXPECT_EQ(count.result, -1);
  EXPECT_EQ(count.error, 2);
}

TEST_F(WeldSymbolsCountsTest, TheDesignationOnTheCursorCountsItsFinishedBranches) {
  vtapi::IMacroObjectPtr placed = Add(0, 0, 0);
  vtapi::IBranchsPtr branches = LeaderOf(placed);
  for (int i = 0; i < 3; ++i) branches->AddBranch(10.0 * i, 0);
  ASSERT_TRUE(Prepare(200));
  Command().SetPhantomLeader(vtapi::IBaseLeaderPtr(LeaderOf(placed)));
  vtapi::IUserParametersPtr(placed)->SetUserData({});  // the walk no longer sees it as a designation
  CDataMacro reference = Reference(3);
  int error = 0;
  EXPECT_EQ(Command().GetCountWeldNum(false, 3, reference, &error), 2);
  EXPECT_EQ(error, 3);  // only the designation's own seams
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::wstring>{fmt::format(fmt::runtime(Text(31064)), 3, 2) + L"\n" + Text(31253)}));
}

TEST_F(WeldSymbolsCountsTest, SumsOfANumberAddTheCountedSeamsAndNameTheDisagreements) {
  ParamMacroObozn other = DesignationRecord(2);
  other.unOb.stParOdHov.iNumHov = 6;
  other.iCountHov = 2;
  other.iMassMethod = 2;
  other.dMassPerMeterOfSeam = 0.2;
  other.dLwObj = other.dLwSeam = 100;
  other.dSeamMass = 0.02;
  AddDesignation(drawing_, other);
  ASSERT_TRUE(Prepare(200));
  CDataMacro reference = Reference(6);
  ParamMacroObozn& ref = *reference.GetParData();
  ref.iMassMethod = 2;
  ref.dMassPerMeterOfSeam = 0.1;
  double length = 0, mass = 0;
  const int disagreements = Command().GetCalculateLenAndMassWeldNum(true, 6, reference, &length, &mass);
  EXPECT_EQ(disagreements, 0x4);
  EXPECT_DOUBLE_EQ(length, 100);
  EXPECT_DOUBLE_EQ(mass, 0.02);
}

// ---------------------------------------------------------------- 219 and 218

TEST_F(WeldSymbolsCountsTest, PropertiesOfADrawingWithoutDesignationsOnlyWarn) {
  Run(219);
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30474)}));
  EXPECT_TRUE(host().InterfaceSwitchCalls().empty());
}

TEST_F(WeldSymbolsCountsTest, PropertiesAreRewrittenUnderTheNoticeAndTheHostCommandFollows) {
  struct Case {
    bool quiet;
    bool hostCommand;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    const vtapi::IMacroObjectPtr standard = Add(0, 2, 1);
    const vtapi::IMacroObjectPtr iso = AddDesignation(drawing_, DesignationRecord(4));
    SetBits(&ParamLibCommand::lParCom, 1 << 16, c.quiet);
    host().SetHostCommandAvailable(35751, c.hostCommand);
    host().ClearMessages();
    const size_t windows = host().Dialogs().Windows().size();
    const size_t switches = host().InterfaceSwitchCalls().size();
    const size_t commands = host().HostCommandsRun().size();
    Run(219);
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30473)})) << c.quiet;
    EXPECT_EQ(Values(standard).count(134784853542ull), 1u);
    EXPECT_EQ(Values(iso).at(134784853542ull), "4");
    size_t notices = 0;
    for (size_t i = windows; i < host().Dialogs().Windows().size(); ++i)
      notices += host().Dialogs().Windows()[i].className == "QDialogMessage";
    EXPECT_EQ(notices, c.quiet ? 0u : 1u);
    EXPECT_EQ(host().InterfaceSwitchCalls().size() - switches, c.quiet ? 0u : 2u);
    const bool ran = host().HostCommandsRun().size() > commands &&
                     host().HostCommandsRun().back() == std::pair<int32_t, bool>{35751, true};
    EXPECT_EQ(ran, c.hostCommand);
    const std::string create = "create " + ToUtf8(Text(32219)) + "|" + ToUtf8(Text(30012));
    const std::vector<std::string> progress = host().ProgressBarCalls();
    EXPECT_NE(std::ranges::find(progress, create), progress.end());
  }
}

TEST_F(WeldSymbolsCountsTest, TableTextsAreRewrittenOnlyWhereTheCompositionChanged) {
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  ParamMacroObozn current = DesignationRecord(0);
  Put(current.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
  current.lSostavTextTabl = settings.lSostavTabGost;
  ParamMacroObozn outdated = current;
  outdated.lSostavTextTabl = settings.lSostavTabGost + 1;
  const vtapi::IMacroObjectPtr kept = AddDesignation(drawing_, current);
  const vtapi::IMacroObjectPtr renewed = AddDesignation(drawing_, outdated);
  ParamMacroObozn identical = DesignationRecord(2);
  identical.lSostavTextTabl = 12345;
  const vtapi::IMacroObjectPtr skipped = AddDesignation(drawing_, identical);
  Run(218);
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30013)}));
  EXPECT_EQ(Values(kept).count(kTableText), 0u);
  ASSERT_EQ(Values(renewed).count(kTableText), 1u);
  EXPECT_NE(Values(renewed).at(kTableText).find("ГОСТ 5264-80"), std::string::npos) << Values(renewed).at(kTableText);
  EXPECT_EQ(StoredComposition(renewed), settings.lSostavTabGost);
  EXPECT_EQ(StoredComposition(skipped), 12345);
}

TEST_F(WeldSymbolsCountsTest, ATableTextWhoseRecordCannotBeWrittenBackIsAFailure) {
  ParamMacroObozn outdated = DesignationRecord(1);
  outdated.lSostavTextTabl = g_CSeamline->GetParLib().lSostavTabNoGost + 1;
  AddDesignation(drawing_, outdated);
  host().SetMacroUserDataLimit(100);
  Run(218);
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30021), Text(30014)}));
}

TEST_F(WeldSymbolsCountsTest, NumberAndCountUpdatesWriteTheirProperties) {
  const vtapi::IMacroObjectPtr macro = Add(0, 1, 2);
  ASSERT_TRUE(Prepare(200));
  vtapi::IMacroObjectPtr held = macro;
  EXPECT_EQ(Command().UpdateNumOboznWeld(held, 7), 0);
  EXPECT_EQ(Command().UpdateCountOboznWeld(held, 3), 0);
  const auto values = Values(macro);
  EXPECT_EQ(values.at(163553665343ull), "7");
  EXPECT_EQ(values.at(241637990644ull), "\"№7\"");
  EXPECT_EQ(values.at(265534874050ull), "\"7\"");
  EXPECT_EQ(values.at(123329257641ull), "3");
}

}  // namespace
}  // namespace seamline::test
