// Placing a weld designation end to end: command 200 in a drawing with a seam line, the
// user's clicks (arrow tip, base point, shelf), the dialog that opens by itself, the wheel, and
// the designation macro the drawing keeps afterwards with its record and properties.
#include <QListWidget>

#include <numbers>

#include "WeldSymbolsFixture.h"
#include "WeldGenFunction.h"

#include "vtapi/VtTechnicalDemand.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

constexpr int32_t kBranchAdding = 502;

class WeldSymbolsPlacingTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Seam(0, 0, 420, 0, 1);  // a line of the face-seam style
  }
  // A line of the style in the active view.
  vtapi::ILineSegmentPtr Seam(double x1, double y1, double x2, double y2, int32_t style) {
    return AddLine(View(), x1, y1, x2, y2, style);
  }
  vtapi::IDrawingContainerPtr View() {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    return document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  std::vector<vtapi::IMacroObjectPtr> Designations() {
    std::vector<vtapi::IMacroObjectPtr> found;
    vtapi::IMacroObjectsPtr macros = View()->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i) found.push_back(macros->GetItem(i));
    return found;
  }
  int32_t PlainLeaders() {
    int32_t count = 0;
    for (const vtapi::IDrawingObjectPtr& object : View()->GetObjects())
      count += object->GetDrawingObjectType() == vtapi::vtDrLeader;
    return count;
  }
  // The panel as an earlier run leaves it in the settings file, with the fields the caller
  // changes; the dialog that opens at the base point composes "ГОСТ 14771-76 Т1" and is closed
  // with Ctrl held, so placing goes on.
  void StoredStandardSeam(const std::function<void(TabParWeldAndOther&)>& panel = nullptr) {
    StoredPanel(panel);
    ComposeWithCtrlOk();
  }
  void StoredPanel(const std::function<void(TabParWeldAndOther&)>& panel) {
    StoredParts(true, false);
    std::unique_ptr<ParamFunkcLibOboznWeld> record = NewRecord();
    record->stParTab.lIndexTypeObozn = 0;
    record->stParTab.lIndexTypePolka = 0;
    record->stParTab.dDlina = 30;
    record->stParTab.iStateDlina = 2;
    if (panel) panel(record->stParTab);
    WriteRecord(*record);
  }
  void ComposeWithCtrlOk() {
    host().Dialogs().Expect("QDialogStdHov");
    host().Dialogs().Choose("standartCBox", L"ГОСТ 14771-76   Дуговая сварка в защитном газе");
    host().Dialogs().Click("tipRButton");
    host().Dialogs().Choose("tipCBox", L"Т1");
    host().Dialogs().Click("okButton", true);
  }
  void Click(double x, double y) { host().QueueProcessEvent({Kind::Placement, x, y, 0, false, 0, 0, {}}); }
  void Move(double x, double y) { host().QueueProcessEvent({Kind::Placement, x, y, 0, true, 0, 0, {}}); }
  // A movement that arrives while the one queued before it is handled.
  void MoveWhileHandled(double x, double y) {
    host().QueueProcessEvent({Kind::MoveWhileHandled, x, y, 0, true, 0, 0, {}});
  }
  void Button(int32_t id) { host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, id, 0, {}}); }
  void WheelWithCtrl() { host().QueueProcessEvent({Kind::Wheel, 0, 0, 0, false, 120, 2, {}}); }
  static ParamMacroObozn Record(vtapi::IMacroObjectPtr macro) {
    CDataMacro data;
    data.LoadMacroObozn2D(macro);
    return *data.GetParData();
  }
  vtapi::vtShelfDirectionEnum StoredShelf() {
    const auto made = Designations();
    vtapi::ILeaderPtr leader = made.size() == 1 ? LeaderOf(made.front()) : nullptr;
    return leader ? leader->GetShelfDirection() : vtapi::vtLSNone;
  }
  std::vector<std::wstring> Messages() {
    std::vector<std::wstring> texts;
    for (const veltra::ShownMessage& message : host().Messages()) texts.push_back(message.text);
    return texts;
  }

  vtapi::IVeltraDocumentPtr drawing_;
};

// ---------------------------------------------------------------- end to end with the dialog

TEST_F(WeldSymbolsPlacingTest, ClicksOnASeamLineAndTheDialogsOkStoreTheDesignation) {
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Choose("standartCBox", L"ГОСТ 14771-76   Дуговая сварка в защитном газе");
  host().Dialogs().Click("tipRButton");
  host().Dialogs().Choose("tipCBox", L"Т1");
  host().Dialogs().Click("okButton");
  Click(100, 0);
  Click(100, 30);  // OK ends the command
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  const ParamMacroObozn record = Record(made.front());
  EXPECT_EQ(record.lTypeObozn, 0);
  EXPECT_EQ(FieldText(record.unOb.stParGost.wsStandart), L"ГОСТ 14771-76");
  EXPECT_EQ(FieldText(record.unOb.stParGost.wsTip), L"Т1");
  vtapi::IMacroObjectPtr macro = made.front();
  CDataMacro data;
  data.LoadMacroObozn2D(macro);
  EXPECT_EQ(macro->GetName(), GetNameOboznWeldProperty(0, &data, false));
  vtapi::IBranchsPtr branches = LeaderOf(made.front());
  ASSERT_TRUE(branches);
  ASSERT_EQ(branches->GetCount(), 1);
  double x = 0, y = 0;
  ASSERT_TRUE(branches->GetPoint(0, 0, x, y));
  EXPECT_DOUBLE_EQ(x, 100);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_DOUBLE_EQ(branches->GetY0(), 30) << "the base point at the arrow length";
  EXPECT_EQ(host().BatchStateCalls(drawing_), (std::vector<bool>{true, false}));
  const auto updates = host().DocumentUpdateCalls(drawing_);
  ASSERT_GE(updates.size(), 2u);
  EXPECT_EQ(updates.front(), (std::pair{true, false}));
  EXPECT_EQ(updates.back(), (std::pair{false, true}));
  EXPECT_FALSE(host().ObjectProperties(drawing_, made.front()).empty());
  EXPECT_TRUE(Messages().empty());
}

// The seam-table composition chosen on its settings page: a designation placed afterwards carries
// it in its record and its table text; a composition chosen later is what 218 rewrites it with.
TEST_F(WeldSymbolsPlacingTest, TheTableCompositionOfTheSettingsReachesThePlacedDesignation) {
  constexpr vtapi::NumericId kSeamTableTextProperty = 300469453720ull;
  const auto compose = [this](std::vector<int> ticked) {
    LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
    host().Dialogs().Expect("QDialogSetting");
    host().Dialogs().Click("radioButton_1");
    host().Dialogs().Call([ticked](QWidget& window) {
      auto* list = window.findChild<QListWidget*>("listWidget");
      for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(std::ranges::count(ticked, row) ? Qt::Checked : Qt::Unchecked);
    });
    host().Dialogs().Click("okButton");
    g_CSeamline->ExecuteCommandSettings(1706);
  };
  const auto tableText = [this](const vtapi::IMacroObjectPtr& macro) {
    for (const auto& [id, text] : host().ObjectProperties(drawing_, macro))
      if (id == kSeamTableTextProperty) return text;
    return std::string();
  };
  compose({0, 1, 4});  // the standard, the joint type, the sizes
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Choose("standartCBox", L"ГОСТ 14771-76   Дуговая сварка в защитном газе");
  host().Dialogs().Click("tipRButton");
  host().Dialogs().Choose("tipCBox", L"Т1");
  host().Dialogs().Click("okButton");
  Click(100, 0);
  Click(100, 30);
  Run(200);
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(Record(made.front()).lSostavTextTabl, 0x13);
  const std::string placed = tableText(made.front());
  EXPECT_NE(placed.find("ГОСТ 14771-76"), std::string::npos) << placed;
  EXPECT_NE(placed.find("Т1"), std::string::npos) << placed;

  compose({1});  // the joint type alone
  Run(218);
  EXPECT_EQ(Record(made.front()).lSostavTextTabl, 0x2);
  const std::string rewritten = tableText(made.front());
  EXPECT_NE(rewritten.find("Т1"), std::string::npos) << rewritten;
  EXPECT_EQ(rewritten.find("ГОСТ 14771-76"), std::string::npos) << rewritten;
}

TEST_F(WeldSymbolsPlacingTest, WithCtrlHeldTheDialogsOkGoesOnPlacingAndTheShelfClickCreates) {
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Choose("standartCBox", L"ГОСТ 14771-76   Дуговая сварка в защитном газе");
  host().Dialogs().Click("okButton", true);
  Click(100, 0);
  Click(100, 30);
  Click(120, 40);
  Button(kEscape);
  Run(200);
  ASSERT_EQ(Designations().size(), 1u);
  EXPECT_EQ(StoredShelf(), vtapi::vtLSRight);
}

// The text an earlier run left in the settings file: the leader has it at the second click, so
// no dialog opens and the designation is stored with it.
TEST_F(WeldSymbolsPlacingTest, TheTextOfTheSettingsFileIsPlacedWithoutADialog) {
  StoredParts(true, true);
  std::unique_ptr<ParamFunkcLibOboznWeld> record = NewRecord();
  record->stParTab.lIndexTypePolka = 2;
  record->stParTab.dDlina = 30;
  record->stParTab.iStateDlina = 2;
  Put(record->stParSt.unOb.stParGost.wsStandart, L"ГОСТ 14771-76");
  Put(record->stParSt.unOb.stParGost.wsTip, L"Т1");
  WriteRecord(*record);
  Click(100, 0);
  Click(100, 30);
  Button(kEscape);
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  const ParamMacroObozn stored = Record(made.front());
  EXPECT_EQ(FieldText(stored.unOb.stParGost.wsStandart), L"ГОСТ 14771-76");
  EXPECT_EQ(FieldText(stored.unOb.stParGost.wsTip), L"Т1");
  EXPECT_EQ(StoredShelf(), vtapi::vtLSRight);
  EXPECT_TRUE(Messages().empty());
}

// With the reference option on, a stored designation opens the reference dialog, which writes
// its requirement item; the option goes off afterwards. Without it no dialog opens.
TEST_F(WeldSymbolsPlacingTest, AStoredDesignationOpensTheReferenceDialogWhenAsked) {
  for (const bool reference : {true, false}) {
    SCOPED_TRACE(reference);
    StoredParts(true, true);
    std::unique_ptr<ParamFunkcLibOboznWeld> record = NewRecord();
    record->stParTab.lIndexTypePolka = 2;
    Put(record->stParSt.unOb.stParGost.wsStandart, L"ГОСТ 14771-76");
    Put(record->stParSt.unOb.stParGost.wsTip, L"Т1");
    WriteRecord(*record);
    const size_t shown = host().Dialogs().Windows().size();
    if (reference) {
      host().Dialogs().Expect("QDialogSsTT");
      host().Dialogs().QueueTextEdit(true, L"Швы # контролировать");
      host().Dialogs().Click("textButton");
      host().Dialogs().Click("okButton");
      host().QueueProcessEvent({Kind::ControlCommand, 0, 0, 0, false, 30226, 30227, {}});  // the reference button
    }
    Click(100, 0);
    Click(100, 30);
    Button(kEscape);
    Run(200);
    EXPECT_FALSE(host().Dialogs().HasPendingScripts());
    const auto& windows = host().Dialogs().Windows();
    const bool opened = std::any_of(windows.begin() + static_cast<std::ptrdiff_t>(shown), windows.end(),
                                    [](const veltra::ShownWindow& w) { return w.className == "QDialogSsTT"; });
    EXPECT_EQ(opened, reference);
    vtapi::ITextPtr requirements = vtapi::ITechnicalDemandPtr(drawing_)->GetText();
    EXPECT_EQ(requirements->GetLineCount(), 1);
    EXPECT_NE(requirements->GetStr().find(L"ГОСТ 14771-76"), std::wstring::npos);
    EXPECT_FALSE(ReadRecord()->stParTab.bCreateSsilka);
  }
}

// A non-standard designation asks for its reference when the library says so, the command's
// option off.
TEST_F(WeldSymbolsPlacingTest, ANonStandardDesignationAsksForItsReferenceByTheLibrarySetting) {
  Settings([](ParamLibCommand& p) {
    p.lIndexTip = 1;
    p.lParCom2 |= 0x20000;
  });
  host().Dialogs().Expect("QDialogNoStdHov");
  host().Dialogs().Check("gostCBox", false);
  host().Dialogs().Choose("tipCBox", L"\u0422" L"1");
  host().Dialogs().Type("razUpSCBox", L"5");
  host().Dialogs().Click("okButton");
  host().Dialogs().Expect("QDialogSsTT");
  host().Dialogs().Click("cancelButton");
  Click(100, 0);
  Click(100, 30);
  Click(120, 30);
  Button(kEscape);
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  ASSERT_EQ(Designations().size(), 1u);
  EXPECT_EQ(vtapi::ITechnicalDemandPtr(drawing_)->GetText()->GetLineCount(), 0);  // cancelled: nothing left
}

// The non-standard seam dialog is not there: the base point counts as a cancelled dialog, so it
// warns and the next click is the base point again.
// The non-standard kind: two clicks open its dialog, where a double-sided tee Т1 welded by ИП
// gets a face leg of 5 and a reverse leg of 4, 100 long; OK returns to placing and the shelf
// click stores the designation.
TEST_F(WeldSymbolsPlacingTest, TheNonStandardKindIsPlacedThroughItsDialog) {
  Settings([](ParamLibCommand& p) { p.lIndexTip = 1; });
  host().Dialogs().Expect("QDialogNoStdHov");
  host().Dialogs().Check("gostCBox", false);
  host().Dialogs().Choose("tipCBox", L"\u0422" L"1");
  host().Dialogs().Choose("sposobCBox", L"\u0418\u041F");
  host().Dialogs().Check("hov2CBox", true);
  host().Dialogs().Click("katetPButton");
  host().Dialogs().Click("katetDownButton");
  host().Dialogs().Type("razUpSCBox", L"5");
  host().Dialogs().Type("razDownSCBox", L"4");
  host().Dialogs().Type("lenCBox", L"100");
  host().Dialogs().Click("okButton");
  Click(100, 0);
  Click(100, 30);
  Click(120, 30);
  Button(kEscape);
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : std::string(Messages().front().begin(), Messages().front().end()));
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  const ParamMacroObozn record = Record(made.front());
  const ParNoGost& part = record.unOb.stParNoGost;
  EXPECT_EQ(record.lTypeObozn, 1);
  EXPECT_EQ(FieldText(part.wsTip), L"\u0422" L"1");
  EXPECT_EQ(FieldText(part.wsSposob), L"\u0418\u041F");
  EXPECT_EQ(FieldText(part.wsParam), L"5");
  EXPECT_EQ(FieldText(part.wsParamObor), L"4");
  EXPECT_EQ(FieldText(part.wsLhov), L"100");
  EXPECT_EQ(part.lTypeParam, 34);
  const ParamTipVariable& v = part.stPTV;
  EXPECT_EQ(FieldText(v.parF1[0]), L"k/k1");
  EXPECT_EQ(FieldText(v.parF1[1]), L"5/5");
  EXPECT_EQ(FieldText(v.parF2[0]), L"gk");
  EXPECT_EQ(FieldText(v.parO1[0]), L"k2/k3");
  EXPECT_EQ(FieldText(v.parO1[1]), L"4/4");
  EXPECT_EQ(FieldText(v.parO2[0]), L"gk1");
  std::unique_ptr<ParamFunkcLibOboznWeld> stored = ReadRecord();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->stParTab.iGostNoStHov, 0);
  // The leader carries the text model's texts of the record.
  CDataMacro data;
  vtapi::IMacroObjectPtr macro = made.front();
  data.LoadMacroObozn2D(macro);
  CTextOboznSvHov model;
  data.GetParamNoStdHov(&model);
  vtapi::ILeaderPtr leader = LeaderOf(made.front());
  ASSERT_TRUE(leader);
  const std::wstring shelf = leader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr() + L"|" +
                             leader->GetText(vtapi::vtLeaderTextUnderShelf)->GetStr();
  EXPECT_EQ(shelf, model.GetOboznTextUp(false, nullptr, true) + L"|" + model.GetOboznTextDown(false, nullptr, true));
}

TEST_F(WeldSymbolsPlacingTest, CancellingTheDialogWarnsAndEndsTheCommandUnlessCtrlWasHeld) {
  for (const bool ctrl : {false, true}) {
    host().ClearMessages();
    host().Dialogs().Expect("QDialogStdHov");
    host().Dialogs().Click("cancelButton", ctrl);
    if (ctrl) {
      host().Dialogs().Expect("QDialogStdHov");
      host().Dialogs().Click("cancelButton");
    }
    Click(100, 0);
    Click(100, 30);
    if (ctrl) Click(100, 30);  // the cancel without Ctrl ends the command
    Run(200);
    EXPECT_FALSE(host().Dialogs().HasPendingScripts()) << ctrl;
    EXPECT_EQ(Messages(), std::vector<std::wstring>(ctrl ? 2 : 1, Text(30252))) << ctrl;
    EXPECT_TRUE(Designations().empty()) << ctrl;
  }
}

// ---------------------------------------------------------------- the shelf

TEST_F(WeldSymbolsPlacingTest, TheThirdClickTurnsTheShelfByItsOffsetFromTheBasePoint) {
  struct Case {
    double dx, dy;
    vtapi::vtShelfDirectionEnum shelf;
  };
  for (const Case& c : {Case{20, 10, vtapi::vtLSRight}, Case{10, 10, vtapi::vtLSUp}, Case{-20, 10, vtapi::vtLSLeft},
                        Case{5, -10, vtapi::vtLSDown}}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Seam(0, 0, 420, 0, 1);
    StoredStandardSeam();
    Click(100, 0);
    Click(100, 50);  // the base point lies 30 above the tip
    Click(100 + c.dx, 30 + c.dy);
    Button(kEscape);
    Run(200);
    EXPECT_EQ(StoredShelf(), c.shelf) << c.dx << " " << c.dy;
  }
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
}

TEST_F(WeldSymbolsPlacingTest, AnAutomaticShelfPointsAwayFromTheArrowTip) {
  for (const auto& [baseX, shelf] : {std::pair{60.0, vtapi::vtLSLeft}, std::pair{140.0, vtapi::vtLSRight}}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Seam(0, 0, 420, 0, 1);
    StoredStandardSeam([](TabParWeldAndOther& t) { t.lIndexTypePolka = 5; });
    Click(100, 0);
    Move(baseX, 30);
    Click(baseX, 30);  // the second click creates it
    Button(kEscape);
    Run(200);
    EXPECT_EQ(StoredShelf(), shelf) << baseX;
  }
}

// With the arrow side chosen by the user (lParCom bit 4) the placed half arrow is the upper one
// for bStrelka, the lower one without, swapped when the arrow tip lies left of the base point;
// the handles of the placed designation keep it.
TEST_F(WeldSymbolsPlacingTest, TheUsersArrowSideStaysWhenThePlacedDesignationIsEdited) {
  SetBits(&ParamLibCommand::lParCom, 1 << 4, true);
  struct Case {
    double baseX;
    bool strelka;
    vtapi::vtArrowTypeEnum arrow;
  };
  for (const Case& c : {Case{140, true, vtapi::vtDownHalfArrow}, Case{60, true, vtapi::vtUpHalfArrow},
                        Case{140, false, vtapi::vtUpHalfArrow}, Case{60, false, vtapi::vtDownHalfArrow}}) {
    const std::string label = std::to_string(c.baseX) + (c.strelka ? " bStrelka" : "");
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Seam(0, 0, 420, 0, 1);
    StoredStandardSeam([&](TabParWeldAndOther& t) {
      t.lIndexTypePolka = 5;
      t.bStrelka = c.strelka;
    });
    Click(100, 0);
    Move(c.baseX, 30);
    Click(c.baseX, 30);
    Button(kEscape);
    Run(200);
    const auto made = Designations();
    ASSERT_EQ(made.size(), 1u) << label;
    vtapi::IBaseLeaderPtr leader = LeaderOf(made.front());
    EXPECT_EQ(leader->GetArrowType(), c.arrow) << label << ": placed";
    // The host's handles: the origin follows the branch point; moved a little up.
    vtapi::ISelectionManagerPtr selection = drawing_;
    selection->Clear();
    selection->Select(made.front());
    ASSERT_TRUE(host().EditObjectHandles(kSeamlineDisplayName, vtapi::IVeltraAPIObjectPtr(made.front()))) << label;
    ASSERT_TRUE(host().DragHotPoint(1, {{c.baseX, 35}})) << label;
    EXPECT_EQ(leader->GetArrowType(), c.arrow) << label << ": edited";
    host().EndObjectEditing();
  }
}

// The cursor tip of a designation under the cursor goes when the cursor leaves it: the host
// shows the cleared tip.
TEST_F(WeldSymbolsPlacingTest, TheTipOfADesignationGoesWhenTheCursorLeavesIt) {
  StoredStandardSeam([](TabParWeldAndOther& t) { t.lIndexTypePolka = 5; });
  Click(100, 0);
  Move(140, 30);
  Click(140, 30);
  Button(kEscape);
  Run(200);
  ASSERT_EQ(Designations().size(), 1u);
  SetBits(&ParamLibCommand::lParCom, 1 << 18, true);  // the tip of the designation at the cursor
  std::wstring over, away;
  Move(120, 15);  // on the leader
  At([&](CWeldSymbols&) { over = host().CursorText(); });
  Move(300, 200);
  At([&](CWeldSymbols&) { away = host().CursorText(); });
  Button(kEscape);
  Run(200);
  EXPECT_FALSE(over.empty());
  EXPECT_TRUE(away.empty()) << vtapi::WideToUtf8(away);
}

// In an associative view the seam side (lParCom2 bit 10) is read from the curve of the view's
// object under the arrow tip: a line of the back-seam style puts the designation under the
// shelf.
TEST_F(WeldSymbolsPlacingTest, InAnAssociativeViewTheSeamSideComesFromTheCurveAtTheArrowTip) {
  SetBits(&ParamLibCommand::lParCom2, 1 << 10, true);
  veltra::ViewSpec spec;
  spec.number = 2;
  spec.type = vtapi::vt_Arbitrary;
  vtapi::IViewPtr view = host().AddView(drawing_, spec);
  vtapi::IMacroObjectPtr part = vtapi::IDrawingContainerPtr(view)->GetMacroObjects()->Add(0);
  AddLine(vtapi::IDrawingContainerPtr(part), 0, 50, 200, 50, 4);  // the back side of a seam
  vtapi::IDrawingObjectPtr(part)->Update();
  StoredStandardSeam([](TabParWeldAndOther& t) { t.lIndexTypePolka = 5; });
  bool below = false;
  Click(100, 50);
  At([&](CWeldSymbols& c) { below = c.GetTabPar()->bOboznUpDown; });
  Button(kEscape);
  Run(200);
  EXPECT_TRUE(below);
}

TEST_F(WeldSymbolsPlacingTest, WhileTheAngleIsAcuteTheAutomaticShelfStays) {
  StoredPanel([](TabParWeldAndOther& t) { t.lIndexTypePolka = 5; });
  ASSERT_TRUE(Prepare(200));
  double x = 100, y = 0;
  ASSERT_TRUE(Command().SetStartParamCursor(x, y));
  Command().SetDlinaStrelki(60, 30);
  vtapi::ILeaderPtr leader = Command().GetLeader();
  leader->SetShelfDirection(vtapi::vtLSRight);
  Command().SetAcuteAngle(1);
  EXPECT_FALSE(Command().SetNapravleniePolkaAutoPlus(60, 30)) << "tip right of the base, shelf right: acute";
  EXPECT_EQ(leader->GetShelfDirection(), vtapi::vtLSRight);
  EXPECT_EQ(Command().GetAcuteAngle(), 1);
  leader->SetShelfDirection(vtapi::vtLSLeft);  // no longer acute: 1 steps to 2, then 0
  EXPECT_FALSE(Command().SetNapravleniePolkaAutoPlus(60, 30));
  EXPECT_EQ(Command().GetAcuteAngle(), 2);
  EXPECT_TRUE(Command().SetNapravleniePolkaAutoPlus(60, 30));
  EXPECT_EQ(Command().GetAcuteAngle(), 0);
  EXPECT_EQ(leader->GetShelfDirection(), vtapi::vtLSLeft);
}

TEST_F(WeldSymbolsPlacingTest, FourWheelTurnsWhileEditingPointsReturnToTheFirstDirection) {
  struct Case {
    int turns;
    vtapi::vtShelfDirectionEnum shelf;
    int32_t index;
  };
  for (const Case& c : {Case{1, vtapi::vtLSUp, 3}, Case{2, vtapi::vtLSLeft, 1}, Case{4, vtapi::vtLSRight, 2}}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Seam(0, 0, 420, 0, 1);
    StoredStandardSeam([](TabParWeldAndOther& t) {
      t.lIndexTypePolka = 2;
      t.bEditPoint = true;
    });
    Click(100, 0);
    Click(130, 30);  // point editing starts
    for (int i = 0; i < c.turns; ++i) WheelWithCtrl();
    Button(kEnter);
    Button(kEscape);
    Run(200);
    EXPECT_EQ(StoredShelf(), c.shelf) << c.turns;
    const auto made = Designations();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Record(made.front()).lIndexTypePolka, c.index) << c.turns;
  }
}

TEST_F(WeldSymbolsPlacingTest, TheCursorMovedByAWheelTurnGivesAMovementThatRedrawsTheLeader) {
  StoredStandardSeam([](TabParWeldAndOther& t) {
    t.lIndexTypePolka = 2;
    t.bEditPoint = true;
  });
  Click(100, 0);
  Click(130, 30);  // point editing starts: the shelf right, the arrow tip left of the base point
  vtapi::vtArrowTypeEnum before = vtapi::vtArrow, after = vtapi::vtArrow;
  At([&](CWeldSymbols& w) { before = vtapi::IBaseLeaderPtr(w.GetLeader())->GetArrowType(); });
  WheelWithCtrl();
  WheelWithCtrl();  // the shelf turns up, then left
  At([&](CWeldSymbols& w) { after = vtapi::IBaseLeaderPtr(w.GetLeader())->GetArrowType(); });
  Button(kEscape);
  Run(200);
  EXPECT_EQ(before, vtapi::vtUpHalfArrow);
  EXPECT_EQ(after, vtapi::vtDownHalfArrow) << "the movement redrew the leader with the arrow of a left shelf";
}

// ---------------------------------------------------------------- movements while one is handled

// A movement that arrives while a movement callback works (the host delivers it inside the
// callback's first update of the leader) is dropped: the point is where the outer one put it.
TEST_F(WeldSymbolsPlacingTest, AMovementArrivingWhileAMovementIsHandledIsDropped) {
  struct Case {
    const char* movement;
    std::function<void()> before;  // the run up to the movement
    bool basePoint;                // the point moved: the base point, else the last branch end
    double x, y, nestedX, nestedY, expectedX, expectedY;
  };
  const std::vector<Case> cases = {
      {"placing, base point",
       [this] {
         StoredPanel(nullptr);
         Click(100, 0);
       },
       true, 100, 60, 200, 0, 100, 30},  // the base point at the arrow length towards the cursor
      {"point editing",
       [this] {
         StoredStandardSeam([](TabParWeldAndOther& t) {
           t.lIndexTypePolka = 2;
           t.bEditPoint = true;
         });
         Click(100, 0);
         Click(130, 30);  // point editing starts
         Click(100, 0);   // takes the arrow tip
         Move(100, 0);
       },
       false, 110, -10, 150, -40, 110, -10},
      {"branch adding while editing",
       [this] {
         StoredStandardSeam([](TabParWeldAndOther& t) { t.lIndexTypePolka = 2; });
         Click(100, 0);
         Click(130, 30);
         Button(kEscape);
         Run(200);
         ASSERT_EQ(Designations().size(), 1u);
         host().SetEditObject(drawing_, Designations().front());
         Button(kBranchAdding);
       },
       false, 200, 10, 250, 40, 200, 10},
  };
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Seam(0, 0, 420, 0, 1);
    c.before();
    const size_t nested = host().NestedMovements().size();
    Move(c.x, c.y);
    MoveWhileHandled(c.nestedX, c.nestedY);
    double x = -1, y = -1;
    At([&](CWeldSymbols& w) {
      vtapi::IBranchsPtr branches = w.GetBranchs2D();
      if (!branches || branches->GetCount() < 1) return;
      if (c.basePoint) {
        x = branches->GetX0();
        y = branches->GetY0();
        return;
      }
      const int32_t last = branches->GetCount() - 1;
      branches->GetPoint(last, branches->GetPointCount(last) - 1, x, y);
    });
    Button(kEscape);
    Run(200);
    EXPECT_EQ(host().NestedMovements().size(), nested + 1) << c.movement;
    EXPECT_NEAR(x, c.expectedX, 1e-6) << c.movement;
    EXPECT_NEAR(y, c.expectedY, 1e-6) << c.movement;
  }
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
}

// ---------------------------------------------------------------- the leader at the first click

TEST_F(WeldSymbolsPlacingTest, TheFirstClickBuildsTheLeaderWithTheArrowOfTheKind) {
  struct Case {
    int32_t kind;
    bool lowerArrow;
    vtapi::vtArrowTypeEnum arrow;
  };
  for (const Case& c : {Case{4, false, vtapi::vtArrow}, Case{5, true, vtapi::vtArrow},
                        Case{0, true, vtapi::vtDownHalfArrow}, Case{0, false, vtapi::vtUpHalfArrow}}) {
    ASSERT_TRUE(Prepare(200));
    Tab().lIndexTypeObozn = c.kind;
    Tab().bStrelka = c.lowerArrow;
    double x = 100, y = 0;
    ASSERT_TRUE(Command().SetStartParamCursor(x, y)) << c.kind;
    ASSERT_TRUE(Command().m_createMacro) << c.kind;
    vtapi::IBaseLeaderPtr leader = Command().GetLeader();
    EXPECT_EQ(leader->GetArrowType(), c.arrow) << c.kind << c.lowerArrow;
    EXPECT_EQ(Command().GetTypeRunCursor(), 0);
  }
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 6;  // a template that is not chosen
  double x = 100, y = 0;
  EXPECT_FALSE(Command().SetStartParamCursor(x, y));
}

TEST_F(WeldSymbolsPlacingTest, LeaderLineOnlyModeLeavesAPlainLeaderForNationalKindsOnly) {
  struct Case {
    int32_t kind;
    size_t macros;
    int32_t leaders;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{3, 0, 1}, Case{4, 1, 0}}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    Seam(0, 0, 420, 0, 1);
    ASSERT_TRUE(Prepare(200));
    Tab().lIndexTypeObozn = c.kind;
    Tab().bCreateLineVin = true;
    Tab().lIndexTypePolka = 2;
    Command().GetTextSt().m_sTip = L"Т1";
    Command().GetTextISO().m_CParamHov1Up.m_iOsnZnak = 1;
    double x = 100, y = 0;
    ASSERT_TRUE(Command().SetStartParamCursor(x, y)) << c.kind;
    EXPECT_EQ(static_cast<bool>(Command().m_createMacro), c.macros == 1) << c.kind;
    Command().SetTypeRunCursor(3);
    EXPECT_TRUE(Command().Create2DMacroOboznWeld()) << c.kind;
    Command().ClearBaseLeader();
    EXPECT_EQ(Designations().size(), c.macros) << c.kind;
    EXPECT_EQ(PlainLeaders(), c.leaders) << c.kind;
    EXPECT_EQ(host().BatchStateCalls(drawing_).size(), c.macros == 1 ? 2u : 0u) << c.kind;
  }
}

TEST_F(WeldSymbolsPlacingTest, ARecordThatCannotBeStoredDestroysTheMacroAndWarns) {
  host().SetMacroUserDataLimit(16);
  StoredStandardSeam([](TabParWeldAndOther& t) { t.lIndexTypePolka = 2; });
  Click(100, 0);
  Click(130, 30);
  Button(kEscape);
  Run(200);
  EXPECT_TRUE(Designations().empty());
  EXPECT_EQ(host().DestroyCalls(drawing_), std::vector<std::string>{"1 4 -7"});
  EXPECT_EQ(host().BatchStateCalls(drawing_), (std::vector<bool>{true, false}));
  EXPECT_EQ(Messages(), std::vector<std::wstring>{Text(30248)});
}

TEST_F(WeldSymbolsPlacingTest, TheShelfIndexIsKeptAcrossThePropertyStep) {
  SetBits(&ParamLibCommand::lParCom, 1 << 15, false);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypePolka = 4;
  Command().GetTextSt().m_sTip = L"Т1";
  double x = 100, y = 0;
  ASSERT_TRUE(Command().SetStartParamCursor(x, y));
  Tab().bCreateSsilka = true;
  EXPECT_TRUE(Command().Create2DMacroOboznWeld());
  EXPECT_EQ(Tab().lIndexTypePolka, 4);
  EXPECT_FALSE(Tab().bCreateSsilka) << "the reference request is used up";
  EXPECT_EQ(Record(Designations().front()).lIndexTypePolka, 4);
}

TEST_F(WeldSymbolsPlacingTest, ThePointEditorsHandlesGrowWithTheScreenWidth) {
  for (const auto& [width, factor] : {std::pair{800, 1.0}, std::pair{801, 1.4}, std::pair{1920, 1.4},
                                      std::pair{1921, 1.8}})
    EXPECT_EQ(CWeldSymbols::HandleSizeFactor(width), factor) << width;
}

// ---------------------------------------------------------------- the seam objects picked

TEST_F(WeldSymbolsPlacingTest, BranchesOnSeamLinesSumTheirLengthsAndWarnOnRepeatsAndOtherStyles) {
  Seam(0, 100, 50, 100, 2);  // a thin line: no seam style
  StoredStandardSeam([](TabParWeldAndOther& t) {
    t.lIndexTypePolka = 2;
    t.bOtvetvl = true;
    t.bCalculLenMassSvHov = true;
  });
  Click(100, 0);
  Click(130, 30);
  Click(200, 0);   // the same line again
  Click(20, 100);  // the thin line
  Button(kEnter);
  Button(kEscape);
  Run(200);
  EXPECT_EQ(Messages(), (std::vector<std::wstring>{Text(31108), Text(31105)}));
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  const double lengthOfObject = Record(made.front()).dLwObj;  // a copy: the record's field is packed
  EXPECT_EQ(lengthOfObject, 470);
}

// The arc of the frame drawing (radius 20, half a turn) and a circle give their lengths as
// the host measures them.
TEST_F(WeldSymbolsPlacingTest, ADesignationOnAnArcOrACircleTakesTheCurvesLength) {
  std::string error;
  drawing_ = host().OpenDocument(std::filesystem::path(SEAMLINE_EXAMPLES_DIR) / "rama.vcd", error);
  ASSERT_TRUE(drawing_) << error;
  StoredStandardSeam([](TabParWeldAndOther& t) {
    t.lIndexTypePolka = 2;
    t.bCalculLenMassSvHov = true;
  });
  Click(120, 20);  // the right end of the arc in the front view
  Click(140, 50);
  Button(kEnter);
  Button(kEscape);
  Run(200);
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? std::wstring() : Messages().front());
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NEAR(Record(made.front()).dLwObj, 20 * std::numbers::pi, 1e-9);
}

TEST_F(WeldSymbolsPlacingTest, ACircleOfASeamStyleGivesItsCircumference) {
  vtapi::ICirclePtr circle = View()->GetCircles()->Add(0);
  ASSERT_TRUE(circle);
  circle->SetXc(200);
  circle->SetYc(200);
  circle->SetRadius(10);
  vtapi::IDrawingObjectPtr object = circle;
  object->SetStyle(1);
  object->Update();
  StoredStandardSeam([](TabParWeldAndOther& t) {
    t.lIndexTypePolka = 2;
    t.bCalculLenMassSvHov = true;
  });
  Click(210, 200);
  Click(240, 230);
  Button(kEnter);
  Button(kEscape);
  Run(200);
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? std::wstring() : Messages().front());
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NEAR(Record(made.front()).dLwObj, 20 * std::numbers::pi, 1e-9);
}

// With the calculation switched off on the panel, a click collects no object and warns of none.
TEST_F(WeldSymbolsPlacingTest, WithoutTheCalculationAClickCollectsNothing) {
  Seam(0, 100, 50, 100, 2);
  StoredStandardSeam([](TabParWeldAndOther& t) {
    t.lIndexTypePolka = 2;
    t.bOtvetvl = true;
    t.bCalculLenMassSvHov = false;
  });
  Click(100, 0);
  Click(130, 30);
  Click(200, 0);
  Click(20, 100);
  Click(300, 300);  // nothing there
  Button(kEnter);
  Button(kEscape);
  Run(200);
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? std::wstring() : Messages().front());
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  const double objectLength = Record(made.front()).dLwObj;  // a packed field: read, never bound
  EXPECT_EQ(objectLength, 0);
}

TEST_F(WeldSymbolsPlacingTest, IsoLengthInInchesIsElementsTimesLengthAndComparesWithTheGaps) {
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 5;
  Tab().bCalculLenMassSvHov = true;
  CTextOboznSvHovISO& iso = Command().GetTextISO();
  iso.m_bDuim = true;
  iso.m_CParamHov1Up.m_iOsnZnak = 1;
  iso.m_CParamHov1Up.m_sDlinaHov = L"50";
  iso.m_CParamHov1Up.m_sNElemHov = L"3";
  iso.m_CParamHov1Up.m_sHagElemHov = L"100";
  Command().GetArrLenObj().push_back({nullptr, 5000});
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  p.iMassMethod = 2;
  Command().CalculateLengthAndMassMaterialSeam(false);
  EXPECT_DOUBLE_EQ(p.dLwSeam, 3 * 50 * 25.4);
  wchar_t length[8] = {}, pitch[8] = {}, elements[8] = {};
  int32_t seams = 0;
  EXPECT_TRUE(Command().IsLenSvHovObozn(5, true, nullptr, length, pitch, elements, &seams));
  EXPECT_EQ(seams, 1);
  EXPECT_FALSE(Command().IsLenSvHovObozn(5, false, nullptr, length, pitch, elements, &seams)) << "a count is given";
  double stated = 0;
  p.dLwObj = 350 * 25.4;
  EXPECT_EQ(Command().GetStrLenObznAndLenObj(5, length, pitch, elements, &stated), L"Ls(L=Lo)");
  EXPECT_DOUBLE_EQ(stated, 3 * 50 * 25.4);
}

// ---------------------------------------------------------------- the last designations

TEST_F(WeldSymbolsPlacingTest, ALastDesignationEntryWithoutDensitiesTakesThoseOfItsKind) {
  struct Case {
    int32_t kind;
    double density, massPerMeter;
  };
  for (const Case& c : {Case{1, 0.00785, 0.1541}, Case{4, 0.00785, 0.1541}}) {
    ASSERT_TRUE(Prepare(200));
    auto entry = std::make_unique<ParamFunkcLibOboznWeld>();
    ParamMacroObozn& slot = c.kind == 1 ? entry->stParNoSt : entry->stParISO;
    slot = DesignationRecord(c.kind);
    slot.dSection = 12;
    Command().InitParamOboznListLast(c.kind, *entry, true);
    const DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
    EXPECT_EQ(p.dSeamDensity, c.density) << c.kind;
    EXPECT_EQ(p.dMassPerMeterOfSeam, c.massPerMeter) << c.kind;
    EXPECT_EQ(p.iMassMethod, 1) << c.kind;
    EXPECT_EQ(p.dSection, 12) << c.kind;
  }
  // Outside a drawing the physical data stay.
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  Command().GetDataPhysical().dSeamDensity = 0.5;
  auto entry = std::make_unique<ParamFunkcLibOboznWeld>();
  entry->stParNoSt = DesignationRecord(1);
  Command().InitParamOboznListLast(1, *entry, true);
  EXPECT_EQ(Command().GetDataPhysical().dSeamDensity, 0.5);
}

TEST_F(WeldSymbolsPlacingTest, TheNewestEntryOfAKindKeepsOnlyItsRecordAndPhysicalFields) {
  ASSERT_TRUE(Prepare(200));
  Command().GetTextSt().m_sTip = L"Т1";
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  p.iMassMethod = 2;
  p.dSection = 7;
  p.dMassPerMeterOfSeam = 0.2;
  p.dLwSeam = 99;
  ASSERT_TRUE(Command().SaveDataParamCreateWeld(0));
  std::ifstream in(std::filesystem::path(GetPathLibConfigFile(L"WeldList-0_0.cfg")), std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(bytes.size(), 35808u);
  ParamFunkcLibOboznWeld entry{};
  std::memcpy(&entry, bytes.data(), bytes.size());
  EXPECT_EQ(FieldText(entry.stParSt.unOb.stParGost.wsTip), L"Т1");
  EXPECT_EQ(entry.stParSt.iMassMethod, 2);
  EXPECT_EQ(entry.stParSt.dSection, 7);
  EXPECT_EQ(entry.stParSt.lParamDopAll & 0x1f0, 0);
  EXPECT_EQ(entry.stParSt.lParamAll & 0x30000, 0);
  EXPECT_EQ(entry.stDataPhysical.dLwSeam, 0) << "the entry's own physical data stay zero";
  EXPECT_EQ(entry.stParTab.lIndexTypeObozn, 0);
  for (const int32_t kind : {2, 3, 6}) EXPECT_FALSE(Command().SaveDataParamCreateWeld(kind)) << kind;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(GetPathLibConfigFile(L"WeldList-2_0.cfg"))));
}

}  // namespace
}  // namespace seamline::test
