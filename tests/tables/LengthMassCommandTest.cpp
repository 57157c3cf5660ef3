// The length-and-mass command (204) run through the host on the example drawing: the analysis,
// the property lists, the totals per number and what Enter writes into records and properties.
#include <filesystem>

#include "FileModes.h"
#include "QDialogBaseParam.h"
#include "Settings/QDialogSetting.h"

#include "LengthMassFixture.h"

namespace seamline::test {
namespace {

constexpr vtapi::NumericId kLengthTotal = 213980853038ull;
constexpr vtapi::NumericId kMassTotal = 220614527190ull;
constexpr vtapi::NumericId kDocumentMass = 307894634301ull;

bool Has(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

class LengthMassCommandTest : public LengthMassTest {
 protected:
  void SetUp() override {
    LengthMassTest::SetUp();
    CommandDefaults();
  }
  // Yes to the analysis and to the property lists.
  void GoOn() {
    AnswerBox("yes");
    AnswerBox("yes");
  }
  static const ParGost& Standard(const ParamMacroObozn& record) { return record.unOb.stParGost; }
};

TEST_F(LengthMassCommandTest, TheAnalysisListsTheNumberFaultsAndZeroCountsAndNoEndsSilently) {
  PlaceExample();
  AnswerBox("no");
  Run(204);
  const std::wstring text = Box(0);
  EXPECT_EQ(text.rfind(Text(31981), 0), 0u) << "the heading comes first";
  for (int id : {31975, 31976, 31978}) EXPECT_TRUE(Has(text, fmt::format(fmt::runtime(Text(id)), 1))) << id;
  EXPECT_TRUE(Has(text, Text(31985) + L"№5"));
  EXPECT_TRUE(Has(text, Text(31980) + L"№7"));
  EXPECT_TRUE(Has(text, fmt::format(fmt::runtime(Text(31991)), 1)));  // the simplified one's object length
  for (int id : {31977, 31979, 31986, 31990, 31992, 31993, 31994, 31995}) {
    const std::wstring part = Text(id).substr(0, Text(id).find(L"{}"));
    EXPECT_FALSE(Has(text, part)) << id;
  }
  EXPECT_TRUE(Has(text, Text(31982) + Text(31983)));
  EXPECT_TRUE(host().ProcessesRun().empty());
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(LengthMassCommandTest, ADrawingWithoutDesignationsOnlySaysSo) {
  Run(204);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30474)});
  EXPECT_TRUE(host().ProcessesRun().empty());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(LengthMassCommandTest, TwentyFiveDuplicateNumbersBreakAfterTheNinthAndNineteenth) {
  ArrayNumObozLsM numbers;
  for (int32_t n = 1; n <= 25; ++n) numbers.push_back(n);
  const std::wstring text = CCalculeWeldLenMass::GetFormatStrNumHov(numbers, 31985, 8, 10);
  EXPECT_TRUE(Has(text, L"№9,\n   №10, "));
  EXPECT_TRUE(Has(text, L"№19,\n   №20, "));
  EXPECT_TRUE(Has(text, L"№8, №9"));
  EXPECT_EQ(text.substr(text.size() - 5), L", №25");
  EXPECT_EQ(CCalculeWeldLenMass::GetFormatStrNumHov({}, 31985, 8, 10), Text(31985).substr(0, Text(31985).find_last_not_of(L' ') + 1));
}

TEST_F(LengthMassCommandTest, EnterWritesTheTotalsOfEachNumberAndTheDocumentMass) {
  const Example e = PlaceExample();
  GoOn();
  Value(31987, L"1");
  Button(kEnter);
  Run(204);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_TRUE(Has(Box(1), Text(31998)));
  EXPECT_TRUE(Has(Box(1), Text(32001)));

  const ParamMacroObozn one = Stored(e.one);
  EXPECT_DOUBLE_EQ(Standard(one).dLwSeamSumm, 1500);
  EXPECT_NEAR(Standard(one).dMassSumm, 0.2355, 1e-12);
  auto values = Values(vtapi::IAPIObjectPtr(e.one));
  EXPECT_NEAR(Number(values[kLengthTotal]), 1.5, 1e-12);
  EXPECT_NEAR(Number(values[kMassTotal]), 0.2355, 1e-12);
  EXPECT_DOUBLE_EQ(Standard(Stored(e.five)).dLwSeamSumm, 250);
  EXPECT_DOUBLE_EQ(Standard(Stored(e.fiveAgain)).dLwSeamSumm, 200);
  EXPECT_NEAR(Standard(Stored(e.fiveAgain)).dMassSumm, 0.03, 1e-12);
  const ParamMacroObozn manual = Stored(e.manual);
  EXPECT_DOUBLE_EQ(manual.unOb.stParNoGost.dLwSeamSumm, 250);  // the simplified seam joins it
  EXPECT_NEAR(manual.unOb.stParNoGost.dMassSumm, 0.5157, 1e-12);
  // No. 7 has no designation of its own: in no total and not in the document mass.
  const auto documentValues = Values(vtapi::IAPIObjectPtr(drawing_));
  ASSERT_TRUE(documentValues.count(kDocumentMass));
  EXPECT_NEAR(Number(documentValues.at(kDocumentMass)), 0.2355 + 0.05 + 0.03 + 0.5157, 1e-12);
  EXPECT_FALSE(Values(vtapi::IAPIObjectPtr(e.seven)).count(kLengthTotal));
  // The lists took the two totals, and the settings file keeps them.
  for (const uint64_t* list : {Library().uIdSvObSt, Library().uIdSvObNoSt}) {
    EXPECT_EQ(list[0], kLengthTotal);
    EXPECT_EQ(list[1], kMassTotal);
    EXPECT_EQ(list[2], 0u);
  }
  ParamLibCommand saved{};
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&saved, sizeof saved, false, 2, L"Seamline.cfg"));
  EXPECT_EQ(saved.uIdSvObNoSt[1], kMassTotal);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{});

  // A second run finds both lists complete and asks nothing about them.
  boxes_.clear();
  AnswerBox("yes");
  Button(kEscape);
  Run(204);
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(Has(Box(0), Text(31981)));
}

TEST_F(LengthMassCommandTest, AFullPropertyListIsLeftAsItIsWithAWarning) {
  PlaceExample();
  Settings([](ParamLibCommand& p) {
    for (uint64_t& id : p.uIdSvObSt) id = 1;
    p.uIdSvObNoSt[0] = kLengthTotal;
  });
  GoOn();
  Button(kEscape);
  Run(204);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_TRUE(Has(Box(1), Text(31998)));
  EXPECT_TRUE(Has(Box(1), Text(32001)));  // one of the two is missing there
  EXPECT_EQ(Library().uIdSvObSt[59], 1u);
  EXPECT_EQ(Library().uIdSvObNoSt[0], kLengthTotal);
  EXPECT_EQ(Library().uIdSvObNoSt[1], kMassTotal);
  EXPECT_EQ(Library().uIdSvObNoSt[2], 0u);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(36060)});
}

TEST_F(LengthMassCommandTest, CancelToThePropertyListsEndsAndNoChangesNothing) {
  PlaceExample();
  AnswerBox("yes");
  AnswerBox("cancel");
  Run(204);
  EXPECT_TRUE(host().ProcessesRun().empty());
  AnswerBox("yes");
  AnswerBox("no");
  Button(kEscape);
  Run(204);
  EXPECT_EQ(host().ProcessesRun().size(), 1u);
  EXPECT_EQ(Library().uIdSvObSt[0], 0u);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(LengthMassCommandTest, AnUncheckedNumberIsNotWrittenButStaysInTheDocumentMass) {
  const Example e = PlaceExample();
  GoOn();
  Value(31988, L"0");
  Value(31987, L"1");
  Button(kEnter);  // nothing checked yet
  veltra::ProcessEvent check;
  check.kind = veltra::ProcessEvent::Kind::CheckItem;
  check.id = 31989;
  check.value = L"1";
  for (int32_t item : {0, 2, 3}) {  // №1, №7 and the unnumbered item; not №5
    check.buttonId = item;
    host().QueueProcessEvent(check);
  }
  Print();
  Button(kEnter);
  Run(204);
  EXPECT_EQ(CountMessages(32030), 1u);
  const std::vector<std::string> prints = Prints();
  ASSERT_FALSE(prints.empty());
  EXPECT_TRUE(Contains(prints.back(), "№5")) << "the process stayed after the warning";
  EXPECT_DOUBLE_EQ(Standard(Stored(e.five)).dLwSeamSumm, 0);
  EXPECT_FALSE(Values(vtapi::IAPIObjectPtr(e.five)).count(kMassTotal));
  EXPECT_DOUBLE_EQ(Standard(Stored(e.one)).dLwSeamSumm, 1500);
  const auto documentValues = Values(vtapi::IAPIObjectPtr(drawing_));
  EXPECT_NEAR(Number(documentValues.at(kDocumentMass)), 0.2355 + 0.05 + 0.03 + 0.5157, 1e-12);
}

TEST_F(LengthMassCommandTest, OnlySimplifiedDesignationsGiveNoTotalAndNoMass) {
  Place(Seam(3, 0, 1, 250, 0.0157), 0, 0);
  Place(Seam(3, 0, 1, 100, 0.01), 0, 20);
  GoOn();
  Value(31987, L"1");
  Button(kEnter);
  Run(204);
  EXPECT_TRUE(Has(Box(0), Text(31979)));
  EXPECT_DOUBLE_EQ(Number(Values(vtapi::IAPIObjectPtr(drawing_)).at(kDocumentMass)), 0);
}

TEST_F(LengthMassCommandTest, TheOptionsFileIsKeptOnlyWithItsSettingsBit) {
  PlaceExample();
  const std::filesystem::path file = GetPathLibConfigFile(L"WeldLenMass.cfg");
  SetBits(&ParamLibCommand::lParCom3, 1 << 11, false);
  GoOn();
  Button(kEscape);
  Run(204);
  EXPECT_FALSE(std::filesystem::exists(file));
  SetBits(&ParamLibCommand::lParCom3, 1 << 11, true);
  GoOn();
  Value(31987, L"1");
  Button(kEscape);
  Run(204);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 8u);
  TableTabParamLM stored{};
  ASSERT_TRUE(LoadRecordFileConfig(stored, L"WeldLenMass.cfg"));
  EXPECT_TRUE(stored.bCalculeAll);
  EXPECT_TRUE(stored.bCalculeDocMass);
}

// "Yes" to adding the totals changes the settings: when the settings files cannot be written (a
// full disk) each is said once, so the user knows the change is not kept for the next start.
TEST_F(LengthMassCommandTest, TotalsAddedToSettingsThatCannotBeWrittenAreSaid) {
  PlaceExample();
  SetBits(&ParamLibCommand::lParCom3, 1 << 11, true);  // the command's options file is kept too
  const std::filesystem::path settings = GetPathLibConfigFile(L"Seamline.cfg");
  const std::string before = seamline::test::FileBytes(settings);
  GoOn();
  Value(31987, L"1");
  Button(kEscape);
  {
    const FileSizeLimit full(0);
    Run(204);
  }
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{fmt::format(fmt::runtime(Text(32951)), L"Seamline.cfg"),
                                                       fmt::format(fmt::runtime(Text(32951)), L"WeldLenMass.cfg")}));
  EXPECT_EQ(seamline::test::FileBytes(settings), before) << "the file stays as it was";
  EXPECT_FALSE(std::filesystem::exists(GetPathLibConfigFile(L"WeldLenMass.cfg")));
}

TEST_F(LengthMassCommandTest, ShiftWithItsBitWritesAtOnceAndAnAnalysisTextEndsIt) {
  const Example e = PlaceExample();
  SetBits(&ParamLibCommand::lParCom3, 1 << 12, true);
  g_CSeamline->SetDownKey(slPressShift);
  AnswerBox("ok");
  Run(204);
  EXPECT_TRUE(host().ProcessesRun().empty());
  EXPECT_TRUE(Has(Box(0), Text(31984)));
  EXPECT_DOUBLE_EQ(Standard(Stored(e.one)).dLwSeamSumm, 0);

  // Without remarks everything is written at once, without a panel.
  for (const auto& macro : {e.fiveAgain, e.seven, e.simplified, e.iso}) vtapi::IDrawingObjectPtr(macro)->Delete();
  g_CSeamline->SetDownKey(slPressShift);
  AnswerBox("yes");  // the property lists
  Run(204);
  EXPECT_TRUE(host().ProcessesRun().empty());
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_DOUBLE_EQ(Standard(Stored(e.one)).dLwSeamSumm, 1500);
  EXPECT_DOUBLE_EQ(Standard(Stored(e.five)).dLwSeamSumm, 250);
}

TEST_F(LengthMassCommandTest, ServiceButtonsRunTheirCommandAndThenTheCommandAgain) {
  PlaceExample();
  GoOn();
  Command(30818, 30815);
  AnswerBox("no");  // the second run of 204 after the analysis of designations
  Run(204);
  ASSERT_EQ(boxes_.size(), 3u);
  bool analysisShown = false;
  for (const veltra::ShownWindow& window : host().Dialogs().Windows())
    analysisShown = analysisShown || window.className == "QDialogInfo";
  EXPECT_TRUE(analysisShown);

  boxes_.clear();
  AnswerBox("yes");  // the property lists are complete now
  Command(30818, 31973);
  Button(kEscape);  // the weld information
  AnswerBox("no");
  Run(204);
  ASSERT_EQ(host().ProcessesRun().size(), 3u);
  EXPECT_EQ(host().ProcessesRun()[2], Text(31076));
  EXPECT_EQ(boxes_.size(), 2u);
}

// The settings button opens the settings dialog on the property composition of the designations.
TEST_F(LengthMassCommandTest, TheSettingsButtonOpensThePropertyCompositionPage) {
  PlaceExample();
  GoOn();
  QString shown;
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Call([&shown](QWidget& window) {
    if (QDialogBaseParam* page = static_cast<QDialogSetting&>(window).GetPage()) shown = page->objectName();
  });
  host().Dialogs().Reject();
  Command(30818, 31971);
  Button(kEscape);
  Run(204);
  EXPECT_EQ(shown, QStringLiteral("QDialogParam8"));
}

}  // namespace
}  // namespace seamline::test
