// The document designation list and the intelligent mode of command 200 in a drawing: the mode
// is switched on as the command starts, reads the drawing's designations, reports wrong
// numbering and counts, numbers and counts the designation being placed and shows its windows.
#include <QComboBox>
#include <array>

#include "CIntellectWeldSymbols.h"
#include "CParamWeldSymbols.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

constexpr int32_t kIntellectOn = static_cast<int32_t>(0x80000000u);  // lParCom1 bit 31
constexpr int32_t kIntellectAtStart = 1 << 1;                          // lParCom2
constexpr int32_t kNoWaitMessage = 1 << 6;                             // lParCom2
constexpr int32_t kCountBigger = 1 << 0;                               // lParCom2

struct Designation {
  int32_t kind = 0;
  std::wstring standard;  // the identity text of kinds 0 and 1
  int32_t number = 0;
  int32_t seams = 1;
  int32_t storedCount = 0;
};

class WeldSymbolsIntellectTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Settings([](ParamLibCommand& p) {
      p.lSostavControlOboznHov = 0;  // the identity text is the standard's name alone
      p.iIdAutoCreateOboznHov = slRegimAuto;
      p.lParCom1 |= kIntellectOn;
      p.lParCom2 |= kIntellectAtStart;
    });
  }

  static ParamMacroObozn Record(const Designation& d) {
    ParamMacroObozn record = DesignationRecord(d.kind);
    record.iCountHov = d.seams;
    if (d.kind == 0) {
      Put(record.unOb.stParGost.wsStandart, d.standard.c_str());
      record.unOb.stParGost.iNumHov = d.number;
      record.unOb.stParGost.iSummHov = d.storedCount;
    } else if (d.kind == 1) {
      Put(record.unOb.stParNoGost.wsTip, d.standard.c_str());
      record.unOb.stParNoGost.iNumHov = d.number;
      record.unOb.stParNoGost.iSummHov = d.storedCount;
    } else if (d.kind == 2) {
      record.unOb.stParOdHov.iNumHov = d.number;
    }
    return record;
  }
  std::vector<vtapi::IMacroObjectPtr> Draw(const std::vector<Designation>& designations) {
    std::vector<vtapi::IMacroObjectPtr> made;
    for (const Designation& d : designations) made.push_back(AddDesignation(drawing_, Record(d)));
    return made;
  }
  static ParamMacroObozn Stored(vtapi::IMacroObjectPtr macro) {
    CDataMacro data;
    data.LoadMacroObozn2D(macro);
    return *data.GetParData();
  }
  // Command 200 with the mode switched on at its start.
  CIntellectWeldSymbols* Start(const std::vector<Designation>& designations = {}) {
    macros_ = Draw(designations);
    host().ClearMessages();
    EXPECT_TRUE(Prepare(200));
    return Command().GetIntellect();
  }
  // The designation being placed: a phantom leader with that many branches.
  void Place(int32_t branches) {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    vtapi::ISymbols2DContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    vtapi::IBaseLeaderPtr leader = view->GetLeaders()->Add(vtapi::vtDrLeader);
    vtapi::IBranchsPtr tree = leader;
    tree->SetX0(50);
    tree->SetY0(50);
    for (int32_t b = 0; b < branches; ++b) tree->AddBranch(30 + 5 * b, 30);
    Command().SetPhantomLeader(leader);
    Command().SetTypeRunCursor(4);
  }
  std::wstring Messages() {
    std::wstring all;
    for (const veltra::ShownMessage& message : host().Messages()) all += message.text + L"|";
    return all;
  }
  // The text of id in a message; the last line of a list loses its line break and semicolon.
  bool Shows(int32_t id) {
    std::wstring text = Text(id);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L';')) text.pop_back();
    return !text.empty() && Messages().find(text) != std::wstring::npos;
  }

  vtapi::IVeltraDocumentPtr drawing_;
  std::vector<vtapi::IMacroObjectPtr> macros_;
};

TEST_F(WeldSymbolsIntellectTest, DocumentListNumbersAndTheEditedDesignation) {
  Settings([](ParamLibCommand& p) { p.lParCom2 &= ~kIntellectAtStart; });
  Start({{0, L"A", 3}, {0, L"B", 7}, {3, L"", 0}, {3, L"", 0}, {2, L"", 5}});
  ASSERT_TRUE(Command().CreateParamWeldSymbols());
  CParamWeldSymbols& list = *Command().GetParamWeldSymbols();
  EXPECT_EQ(list.Entries().size(), 5u);
  EXPECT_EQ(list.GetNewNumberWeld(true), 8);
  EXPECT_EQ(list.GetNewNumberWeld(false), 7);
  ParamWeldSymbol found;
  EXPECT_EQ(list.GetSeamSizeNumWeld(7, L"", &found), 1);
  EXPECT_EQ(found.iNumHov, 7);
  EXPECT_EQ(list.GetSeamSizeNumWeld(0, L"", nullptr), 2);  // simplified ones of every number
  EXPECT_EQ(list.GetSeamSizeNumWeld(5, L"", nullptr), 1);
  EXPECT_EQ(list.GetSeamSizeNumWeld(3, L"no such name", nullptr), 0);
  EXPECT_FALSE(list.CopyParamWeldSymbol(true, 5, &found));
  EXPECT_TRUE(list.CopyParamWeldSymbol(true, 4, &found));
  EXPECT_EQ(found.iTypeObozn, 2);
  ParamMacroObozn record{};
  EXPECT_TRUE(list.GetParamOboznList(0, list.Entries()[0].wsOboznList, &record));
  EXPECT_EQ(record.unOb.stParGost.iNumHov, 3);
  EXPECT_FALSE(list.GetParamOboznList(1, list.Entries()[0].wsOboznList, &record));

  // An empty drawing numbers from 1; the edited designation makes the count negative.
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  Start();
  ASSERT_TRUE(Command().CreateParamWeldSymbols());
  EXPECT_EQ(Command().GetParamWeldSymbols()->GetNewNumberWeld(true), 1);
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  macros_ = Draw({{0, L"A", 4}});
  host().SetEditObject(drawing_, macros_[0]);
  ASSERT_TRUE(Prepare(200));
  ASSERT_TRUE(Command().CreateParamWeldSymbols());
  EXPECT_EQ(Command().GetParamWeldSymbols()->GetSeamSizeNumWeld(4, L"", nullptr), -1);
}

TEST_F(WeldSymbolsIntellectTest, ModeNeedsTheLibrarySwitch) {
  SetBits(&ParamLibCommand::lParCom1, kIntellectOn, false);
  EXPECT_EQ(Start({{0, L"A", 1}}), nullptr);
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(WeldSymbolsIntellectTest, StartCheckReportsWrongNumbering) {
  struct Case {
    const char* name;
    std::vector<Designation> designations;
    int32_t regime;
    std::vector<int32_t> texts;  // empty: the mode starts
  };
  const std::vector<Case> cases = {
      {"equal texts, numbers 2 and 5", {{0, L"A", 2}, {0, L"A", 5}}, slRegimAuto, {31151, 31153, 31155}},
      {"different texts, both 4", {{0, L"A", 4}, {0, L"B", 4}}, slRegimAuto, {31151, 30904, 31155}},
      {"different texts, both unnumbered", {{0, L"A", 0}, {0, L"B", 0}}, slRegimAuto, {}},
      {"equal texts and numbers", {{0, L"A", 3}, {0, L"A", 3}}, slRegimAuto, {31175, 31177}},
      {"equal texts and numbers, on creation", {{0, L"A", 3, 1, 2}, {0, L"A", 3, 1, 2}}, slRegimCreate, {}},
      {"standard and non-standard both 6", {{0, L"A", 6}, {1, L"B", 6}}, slRegimAuto, {31152}},
      {"unnumbered beside numbered identical seams", {{3, L"", 0}, {2, L"", 2}, {0, L"A", 2}}, slRegimAuto, {31040}},
      {"damaged huge number", {{0, L"A", 2000000000}, {0, L"B", -5}}, slRegimAuto, {}},
  };
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Settings([&](ParamLibCommand& p) {
      p.iIdAutoCreateOboznHov = c.regime;
      p.lParCom1 |= kIntellectOn;
    });
    CIntellectWeldSymbols* mode = Start(c.designations);
    EXPECT_EQ(mode != nullptr, c.texts.empty()) << c.name;
    for (int32_t id : c.texts) EXPECT_TRUE(Shows(id)) << c.name << " " << id;
    if (!c.texts.empty()) {
      EXPECT_EQ(host().Messages().front().type, vtapi::vtMessageWarning) << c.name;
    }
  }
}

// After a designation of the drawing was deleted or changed by hand the mode reads the drawing
// again, and may find its numbering wrong now.
TEST_F(WeldSymbolsIntellectTest, RecreatedModeReadsTheDrawingAgain) {
  ASSERT_TRUE(Start({{0, L"A", 2}}));
  AddDesignation(drawing_, Record({0, L"A", 5}));
  Command().RecreateIntellect();
  EXPECT_EQ(Command().GetIntellect(), nullptr);
  EXPECT_TRUE(Shows(31153));
}

TEST_F(WeldSymbolsIntellectTest, EmptyDrawingKeepsTheFirstNumber) {
  CIntellectWeldSymbols* mode = Start();
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->GetNumMax(), -1);
  EXPECT_EQ(mode->NumTableSize(), 0);
  Command().SetNumHov(3);
  EXPECT_EQ(mode->GetNextNum(), 3);
}

TEST_F(WeldSymbolsIntellectTest, NextFreeNumber) {
  CIntellectWeldSymbols* mode = Start({{0, L"A", 1}, {0, L"B", 2}, {0, L"C", 4}});
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->GetNumMax(), 4);
  struct Case {
    int32_t given, number, next;
  };
  for (const Case& c : {Case{-1, 1, 3}, Case{-1, 5, 5}, Case{4, 2, 0}, Case{4, 4, 5}}) {
    mode->SetNumHovIntellect(c.given);
    Command().SetNumHov(c.number);
    EXPECT_EQ(mode->GetNextNum(), c.next) << c.given << " " << c.number;
  }
}

TEST_F(WeldSymbolsIntellectTest, IdenticalDesignationTakesTheNumberAndCountFollows) {
  ASSERT_TRUE(Start({{0, L"A", 3}, {0, L"B", 1}}));
  Tab().lIndexTypeObozn = 0;
  Command().GetTextSt().m_sStandart = L"A";
  Command().SetNumHov(0);
  Place(1);
  Command().SetTextOboznahenie(false, true);
  EXPECT_EQ(Command().GetNumHov(), 3);
  EXPECT_EQ(Tab().lIndexTypeObozn, 2);  // an identical-seam designation now
  EXPECT_TRUE(Shows(31194));
  ASSERT_TRUE(Command().GetLeader());  // the phantom is back at the cursor

  Command().AutoCreateOboznWeld();
  const ParamMacroObozn standard = Stored(macros_[0]);
  EXPECT_EQ(standard.unOb.stParGost.iSummHov, 2);  // its own seam and the new one
  EXPECT_EQ(Command().GetIntellect()->GetArrayIntellectData(2)->size(), 1u);
  EXPECT_EQ(Command().GetParamWeldSymbols()->Entries().size(), 3u);
}

TEST_F(WeldSymbolsIntellectTest, KindFollowsTheDrawing) {
  struct Case {
    const char* name;
    std::vector<Designation> designations;
    int32_t placed, becomes, text;
  };
  const std::vector<Case> cases = {
      {"simplified beside numbered identical seams", {{2, L"", 2}, {0, L"A", 2, 1, 2}}, 3, 2, 31198},
      {"standard beside simplified and standard", {{3, L"", 0}, {0, L"A", 0}}, 0, 3, 31196},
      {"non-standard beside simplified and standard", {{3, L"", 0}, {0, L"A", 0}}, 1, 3, 31197},
  };
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    SetBits(&ParamLibCommand::lParCom1, kIntellectOn, true);
    ASSERT_TRUE(Start(c.designations)) << c.name;
    host().ClearMessages();
    Tab().lIndexTypeObozn = c.placed;
    Command().GetTextSt().m_sStandart = L"Z";
    Command().GetTextNoSt().m_sTip = L"Z";
    Place(1);
    Command().SetTextOboznahenie(false, true);
    EXPECT_EQ(Tab().lIndexTypeObozn, c.becomes) << c.name;
    EXPECT_TRUE(Shows(c.text)) << c.name;
  }
}

// The kind buttons the drawing's designations leave open.
TEST_F(WeldSymbolsIntellectTest, KindButtonsFollowTheDrawing) {
  struct Case {
    const char* name;
    std::vector<Designation> designations;
    bool standardEnabled, simplifiedEnabled;
  };
  const std::vector<Case> cases = {
      {"one unnumbered standard designation", {{0, L"A", 0}}, true, true},
      {"one numbered standard designation", {{0, L"A", 1}}, true, false},  // numbers 0 and 1 in the table
      {"numbered identical seams", {{2, L"", 2}, {0, L"A", 2, 1, 2}}, true, false},
      {"simplified beside a standard designation", {{3, L"", 0}, {0, L"A", 0}}, false, true},
  };
  auto enabled = [this](int32_t button) {
    const std::string kinds = host().ControlText(31133);
    const size_t at = kinds.find("button " + std::to_string(button) + "(");
    return at != std::string::npos && kinds.substr(at, kinds.find(')', at) - at).find("disabled") == std::string::npos;
  };
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    SetBits(&ParamLibCommand::lParCom1, kIntellectOn, true);
    ASSERT_TRUE(Start(c.designations)) << c.name;
    EXPECT_EQ(enabled(31134), c.standardEnabled) << c.name << " " << host().ControlText(31133);
    EXPECT_EQ(enabled(31137), c.standardEnabled) << c.name;
    EXPECT_EQ(enabled(31141), c.simplifiedEnabled) << c.name;
  }
}

TEST_F(WeldSymbolsIntellectTest, WindowsOfTheMode) {
  Settings([](ParamLibCommand& p) { p.lParCom2 &= ~kIntellectAtStart; });
  host().Dialogs().SetScreen({0, 0, 800, 600});
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  Start({{0, L"A", 1}});
  Tab().bShowWndIAMessage = true;
  Tab().xInfo = 1500;
  Tab().yInfo = 100;
  g_CSeamline->GetParLib().lParCom1 |= kIntellectOn;
  ASSERT_TRUE(Command().CreateDeleteIntellect(true, false));
  ASSERT_TRUE(Command().GetIntellect());
  const std::vector<veltra::OpenWindow> open = host().Dialogs().OpenModelessWindows();
  ASSERT_EQ(open.size(), 1u);  // the wait message is gone, the information window stays
  EXPECT_EQ(open[0].title, Text(32342));
  EXPECT_EQ(open[0].x, 0);
  EXPECT_EQ(open[0].y, 100);
  EXPECT_FALSE(open[0].text.empty());
  bool waitShown = false;
  for (const veltra::ShownWindow& window : host().Dialogs().Windows())
    waitShown = waitShown || (window.className == "QDialogMessage" && !window.modal);
  EXPECT_TRUE(waitShown);
  ASSERT_TRUE(Command().CreateDeleteIntellect(false, false));
  EXPECT_TRUE(host().Dialogs().OpenModelessWindows().empty());
  EXPECT_EQ(Tab().xInfo, 0);
}

TEST_F(WeldSymbolsIntellectTest, StartCheckOfStoredCounts) {
  struct Case {
    const char* name;
    Designation designation;
    bool accept;
    int32_t storedAfter;
    bool modeOn;
  };
  const std::vector<Case> cases = {
      {"two seams, count stored, accepted", {0, L"A", 3, 2, 2}, true, 0, true},
      {"two seams, count stored, declined", {0, L"A", 3, 2, 2}, false, 2, false},
      {"one seam, count stored, accepted", {0, L"A", 3, 1, 1}, true, 1, true},
  };
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    SetBits(&ParamLibCommand::lParCom1, kIntellectOn, true);
    std::wstring asked;
    AnswerQuestion(c.accept, &asked);
    EXPECT_EQ(Start({c.designation}) != nullptr, c.modeOn) << c.name;
    EXPECT_EQ(asked, Text(31256)) << c.name;
    EXPECT_EQ(Stored(macros_[0]).unOb.stParGost.iSummHov, c.storedAfter) << c.name;
    if (!c.accept) {
      EXPECT_TRUE(host().Messages().empty()) << c.name;
    }
  }

  // A two-seam designation with no stored count is not listed.
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  SetBits(&ParamLibCommand::lParCom1, kIntellectOn, true);
  EXPECT_TRUE(Start({{0, L"A", 3, 2, 0}}));
  EXPECT_EQ(QuestionsShown(), 3u);
}

TEST_F(WeldSymbolsIntellectTest, SharedNumberOnCreationIsAnErrorWithoutQuestion) {
  Settings([](ParamLibCommand& p) { p.iIdAutoCreateOboznHov = slRegimCreate; });
  ASSERT_TRUE(Start({{0, L"A", 5, 1, 1}, {0, L"A", 5, 1, 1}}));
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageError);
  std::wstring heading = Text(31188);
  heading.erase(0, heading.find_first_not_of(L'\n'));  // the message starts without line breaks
  EXPECT_EQ(host().Messages()[0].text, heading + L"№5, №5");
  EXPECT_EQ(QuestionsShown(), 0u);
}

TEST_F(WeldSymbolsIntellectTest, CountOfTheDesignationBeingPlaced) {
  for (bool bigger : {true, false}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    SetBits(&ParamLibCommand::lParCom1, kIntellectOn, true);
    SetBits(&ParamLibCommand::lParCom2, kCountBigger, bigger);
    CIntellectWeldSymbols* mode = Start({{0, L"A", 6}});
    ASSERT_TRUE(mode);
    Place(3);
    Command().SetSummHov(0);
    mode->SetNumHovIntellect(9);
    Command().SetTypeRunCursor(4);
    EXPECT_TRUE(mode->CountHovAuto());
    EXPECT_EQ(Command().GetSummHov(), bigger ? 3 : 0) << bigger;
    EXPECT_EQ(mode->GetMessageCount(), L" (3)") << bigger;
  }
}

TEST_F(WeldSymbolsIntellectTest, IdenticalSeamsUpdateTheStoredCount) {
  ASSERT_TRUE(Start({{0, L"A", 2, 1, 3}, {2, L"", 2, 2}}));
  EXPECT_EQ(QuestionsShown(), 0u);
  Tab().lIndexTypeObozn = 2;
  Command().SetNumHov(2);
  Place(3);  // the branch that followed the cursor goes when the designation is made
  Command().AutoCreateOboznWeld();
  EXPECT_EQ(Stored(macros_[0]).unOb.stParGost.iSummHov, 5);
  EXPECT_EQ(QuestionsShown(), 0u);

  // A designation the mode did not read is reported.
  host().ClearMessages();
  CIntellectWeldSymbols* mode = Command().GetIntellect();
  ASSERT_TRUE(mode);
  vtapi::IMacroObjectPtr stranger = AddDesignation(drawing_, Record({0, L"B", 7}));
  EXPECT_TRUE(mode->UpdateCountToObWeld(stranger, 3));
  mode->MessageIntellect(false);
  EXPECT_TRUE(Shows(30590));
}

TEST_F(WeldSymbolsIntellectTest, ALargerStoredTotalIsAskedAndTheAnswerKeptForTheNumberWhenChosen) {
  SetBits(&ParamLibCommand::lParCom2, kCountBigger, true);
  CIntellectWeldSymbols* mode = Start({{0, L"A", 12, 1, 6}, {2, L"", 12, 2}});
  ASSERT_TRUE(mode);
  mode->SetNumHovIntellect(12);
  Place(1);
  auto questions = [this] {
    size_t shown = 0;
    for (const veltra::ShownWindow& window : host().Dialogs().Windows()) shown += window.className == "QDialogSetAllHov";
    return shown;
  };
  // Cancel: nothing changes, and the update answers false.
  host().Dialogs().Expect("QDialogSetAllHov");
  host().Dialogs().Click("cancelButton");
  EXPECT_FALSE(mode->UpdateCountToObWeld(macros_[0], 4));
  EXPECT_EQ(Stored(macros_[0]).unOb.stParGost.iSummHov, 6);
  // Added to the stored total, and for the designations of this number from now on.
  host().Dialogs().Expect("QDialogSetAllHov");
  host().Dialogs().Check("radioButton_3", true);
  host().Dialogs().Click("linkButton_1");
  EXPECT_TRUE(mode->UpdateCountToObWeld(macros_[0], 4));
  EXPECT_EQ(Stored(macros_[0]).unOb.stParGost.iSummHov, 7);
  EXPECT_TRUE(mode->UpdateCountToObWeld(macros_[0], 4));
  EXPECT_EQ(Stored(macros_[0]).unOb.stParGost.iSummHov, 8);
  EXPECT_EQ(questions(), 2u);
}

// ---------------------------------------------------------------- through the host's panel and clicks

// Command 200 run by the host on the drawing with the mode on: the panel keeps the standard
// seam "ГОСТ 14771-76 Т1" without a number, the shelf follows a click, branches are added.
class WeldSymbolsIntellectRunTest : public WeldSymbolsIntellectTest {
 protected:
  using Kind = veltra::ProcessEvent::Kind;

  vtapi::IDrawingContainerPtr View() {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    return document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  void StoredStandardSeam(int32_t kind) {
    StoredParts(true, true);
    std::unique_ptr<ParamFunkcLibOboznWeld> record = NewRecord();
    record->stParTab.lIndexTypeObozn = kind;
    record->stParTab.lIndexTypePolka = 0;
    record->stParTab.bOtvetvl = true;
    record->stParTab.dDlina = 30;
    record->stParTab.iStateDlina = 2;
    Put(record->stParSt.unOb.stParGost.wsStandart, L"ГОСТ 14771-76");
    Put(record->stParSt.unOb.stParGost.wsTip, L"Т1");
    WriteRecord(*record);
  }
  void Click(double x, double y) { host().QueueProcessEvent({Kind::Placement, x, y, 0, false, 0, 0, {}}); }
  void Move(double x, double y) { host().QueueProcessEvent({Kind::Placement, x, y, 0, true, 0, 0, {}}); }
  void Button(int32_t id) { host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, id, 0, {}}); }
  void KindButton(int32_t id) { host().QueueProcessEvent({Kind::ControlCommand, 0, 0, 0, false, 31133, id, {}}); }
  // The number the mode has proposed by this point, then taken off again so the next event
  // shows whether it proposes it anew.
  void NumberProposed(std::vector<int32_t>& numbers) {
    At([&numbers](CWeldSymbols& command) {
      numbers.push_back(command.GetNumHov());
      command.SetNumHov(0);
    });
  }
};

// Buttons 5 (a new designation) and 501 (point editing) and the clicks of the base point, the
// shelf and a branch each let the mode number the designation as placed so far: the drawing's
// identical standard seam has number 3.
TEST_F(WeldSymbolsIntellectRunTest, PanelButtonsAndPlacingClicksNumberTheDesignation) {
  Settings([](ParamLibCommand& p) { p.iIdAutoCreateOboznHov = slRegimCreate; });
  AddLine(View(), 0, 0, 420, 0, 1);
  macros_ = Draw({{0, L"ГОСТ 14771-76", 3}});
  StoredStandardSeam(0);
  std::vector<int32_t> numbers;
  NumberProposed(numbers);  // the mode's start
  Click(100, 0);            // the arrow tip: the mode waits for the base point
  NumberProposed(numbers);
  Button(5);
  NumberProposed(numbers);
  Click(100, 0);
  Button(502);     // branches are added after the shelf
  NumberProposed(numbers);
  Click(100, 30);  // the base point
  NumberProposed(numbers);
  Click(120, 40);  // the shelf
  NumberProposed(numbers);
  Click(160, 0);  // a branch
  NumberProposed(numbers);
  Button(501);  // point editing on
  NumberProposed(numbers);
  Button(501);  // and off again
  NumberProposed(numbers);
  Button(kEscape);
  Button(kEscape);
  Run(200);
  EXPECT_EQ(numbers, (std::vector<int32_t>{3, 0, 3, 0, 3, 3, 3, 3, 3}));
}

// Renumbering through the number's menu (42205) makes the mode again from the document's new
// numbers: the identical standard seam renumbered from 3 to 8 in the numbering dialog is
// proposed as 8 for the next designation.
TEST_F(WeldSymbolsIntellectRunTest, RenumberingFromTheMenuMakesTheModeAgainFromTheNewNumbers) {
  Settings([](ParamLibCommand& p) { p.iIdAutoCreateOboznHov = slRegimCreate; });
  AddLine(View(), 0, 0, 420, 0, 1);
  macros_ = Draw({{0, L"ГОСТ 14771-76", 3}});
  StoredStandardSeam(0);
  host().Dialogs().Expect("QDialogNumSvHov");
  host().Dialogs().EditCell("tableWidget", 0, 2, L"8");
  host().Dialogs().Key("tableWidget", "enter");
  host().Dialogs().Click("changeButton");
  host().Dialogs().Key({}, "esc");
  std::vector<int32_t> numbers;
  host().QueueProcessEvent({Kind::UserMenuCommand, 0, 0, 0, false, 30203, 42205, {}});
  Click(100, 0);
  Click(100, 30);
  NumberProposed(numbers);
  Button(kEscape);
  Button(kEscape);
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(numbers, std::vector<int32_t>{8});
}

// A kind switch of the mode puts the phantom back at the cursor only when a leader with
// branches was being placed: at the start nothing is placed, after the arrow tip it is.
TEST_F(WeldSymbolsIntellectRunTest, AKindSwitchPutsThePhantomBackOnlyOverBranches) {
  AddLine(View(), 0, 0, 420, 0, 1);
  macros_ = Draw({{3, L"", 0}, {0, L"A", 0}});  // simplified beside standard: the standard kind is closed
  StoredStandardSeam(0);
  struct Seen {
    int32_t kind = -1, step = -1, branches = -1;
  };
  std::vector<Seen> seen;
  const auto look = [&] {
    At([&seen](CWeldSymbols& command) {
      vtapi::IBranchsPtr branches = command.GetBranchs2D();
      seen.push_back({command.GetTypeOboznWeld(), command.GetTypeRunCursor(), branches ? branches->GetCount() : 0});
    });
  };
  look();  // switched to simplified at the start, nothing placed
  At([](CWeldSymbols& command) { command.GetTabPar()->lIndexTypeObozn = 0; });
  Move(100, 0);
  Click(100, 0);  // the arrow tip of a standard designation
  Move(100, 30);
  look();
  Button(501);  // the mode switches the kind again, now over the phantom's branch
  look();
  Button(kEscape);
  Button(kEscape);
  Run(200);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].kind, 3);
  EXPECT_EQ(seen[0].step, 0);
  EXPECT_EQ(seen[1].kind, 0);
  EXPECT_EQ(seen[1].step, 1);
  EXPECT_EQ(seen[2].kind, 3);
  EXPECT_EQ(seen[2].step, 1);
  EXPECT_EQ(seen[0].branches, 0);
  EXPECT_EQ(seen[1].branches, 1);
  EXPECT_EQ(seen[2].branches, 1);
}

// Placing a standard seam identical to the drawing's numbered one: the arrow tip is taken, and
// at the base point the designation becomes an identical-seam one under that number, its
// phantom back at the cursor.
TEST_F(WeldSymbolsIntellectRunTest, AnIdenticalSeamTakesItsTipAndTurnsIdenticalAtTheBasePoint) {
  AddLine(View(), 0, 0, 420, 0, 1);
  macros_ = Draw({{0, L"ГОСТ 14771-76", 3}});
  StoredStandardSeam(0);
  std::vector<std::array<int32_t, 4>> seen;
  const auto look = [&] {
    At([&seen](CWeldSymbols& command) {
      vtapi::IBranchsPtr branches = command.GetBranchs2D();
      seen.push_back({command.GetTypeOboznWeld(), command.GetTypeRunCursor(), branches ? branches->GetCount() : 0,
                      command.GetNumHov()});
    });
  };
  Click(100, 0);
  look();
  Click(100, 30);
  look();
  Button(kEscape);
  Button(kEscape);
  Run(200);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::array<int32_t, 4>{0, 1, 1, 3}));  // numbered as the mode started
  EXPECT_EQ(seen[1], (std::array<int32_t, 4>{2, 1, 1, 3}));
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// A designation identical to one without a number asks whether both become identical seams
// under the next number or the new one a simplified designation.
TEST_F(WeldSymbolsIntellectTest, AnIdenticalDesignationToAnUnnumberedOneAsksTheChoice) {
  struct Case {
    const char* click;
    int32_t kind;         // the kind of the designation being placed afterwards
    int32_t storedNumber;  // the number of the drawing's designation afterwards
  };
  for (const Case& c : {Case{"cancelButton", 0, 0}, Case{"linkButton_1", 2, 1}, Case{"linkButton_2", 3, 0}}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    ASSERT_TRUE(Start({{0, L"A", 0}})) << c.click;
    Tab().lIndexTypeObozn = 0;
    Command().GetTextSt().m_sStandart = L"A";
    Command().SetNumHov(0);
    bool simplifiedOffered = false;
    host().Dialogs().Expect("QDialogOdinUpr");
    host().Dialogs().Call([&simplifiedOffered](QWidget& dialog) {
      simplifiedOffered = dialog.findChild<QWidget*>("linkButton_2")->isVisible();
    });
    host().Dialogs().Click(c.click);
    Place(1);
    Command().SetTextOboznahenie(false, true);
    EXPECT_TRUE(simplifiedOffered) << "the only designation of the drawing may be simplified";
    EXPECT_EQ(Tab().lIndexTypeObozn, c.kind) << c.click;
    EXPECT_EQ(Stored(macros_[0]).unOb.stParGost.iNumHov, c.storedNumber) << c.click;
    EXPECT_TRUE(Command().GetLeader()) << c.click << ": the phantom is back at the cursor";
    if (c.storedNumber == 1) {
      EXPECT_EQ(Command().GetNumHov(), 1);
      EXPECT_EQ(Command().GetIntellect()->GetNumMax(), 1);
    }
    Command().ClearBaseLeader();
  }
}

// While the arrow tip is placed (no branch yet) the mode asks nothing and keeps the leader.
TEST_F(WeldSymbolsIntellectTest, TheArrowTipOfAnIdenticalDesignationKeepsItsLeader) {
  ASSERT_TRUE(Start({{0, L"A", 0}}));
  Tab().lIndexTypeObozn = 0;
  Command().GetTextSt().m_sStandart = L"A";
  Command().SetNumHov(0);
  const size_t shown = host().Dialogs().Windows().size();
  Place(0);
  Command().SetTextOboznahenie(false, true);
  EXPECT_TRUE(Command().GetLeader());
  EXPECT_EQ(host().Dialogs().Windows().size(), shown);
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// Choosing identical seams switches the designation being placed to that kind under the number
// the mode proposed; the kind's dialog then opens on that number, and the next clicks place it.
TEST_F(WeldSymbolsIntellectTest, TheIdenticalChoiceOpensTheIdenticalSeamsDialogOnTheProposedNumber) {
  ASSERT_TRUE(Start({{0, L"A", 0}}));
  Tab().lIndexTypeObozn = 0;
  Command().GetTextSt().m_sStandart = L"A";
  Command().SetNumHov(0);
  host().Dialogs().Expect("QDialogOdinUpr");
  host().Dialogs().Click("linkButton_1");
  Place(1);
  Command().SetTextOboznahenie(false, true);
  ASSERT_EQ(Tab().lIndexTypeObozn, 2);
  QString proposed;
  host().Dialogs().Expect("QDialogOdin");
  host().Dialogs().Call([&proposed](QWidget& dialog) { proposed = dialog.findChild<QComboBox*>("numCBox")->currentText(); });
  host().Dialogs().Click("okButton");
  Command().CreateWindowEditParam();
  EXPECT_EQ(proposed, QStringLiteral("1"));
  const auto& windows = host().Dialogs().Windows();
  EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [](const veltra::ShownWindow& w) { return w.objectName == "QDialogOdin"; }));
  EXPECT_EQ(Command().GetNumHov(), 1);
  for (int click = 0; click < 3 && Command().GetTypeRunCursor() != 0; ++click) Command().CallBeckProcCursorStatic(60 + 10 * click, 60);
  EXPECT_EQ(Command().GetTypeRunCursor(), 0) << "the designation is placed";
}

}  // namespace
}  // namespace seamline::test
