// The designation dialogs of the weld designation command run 200 in a drawing: the dialog that
// opens by itself at the base point, and the dialog of an edited designation, which decides on
// the command when it closes.
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

class WeldSymbolsDialogTest : public WeldSymbolsTest {
 protected:
  void Click(double x, double y) { host().QueueProcessEvent({Kind::Placement, x, y, 0, false, 0, 0, {}}); }
  void Escape() { host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, vtapi::vtSpecButtonEscape, 0, {}}); }
  size_t DialogsShown(const char* dialog = "QDialogStdHov") {
    size_t shown = 0;
    for (const auto& window : host().Dialogs().Windows()) shown += window.className == dialog;
    return shown;
  }
  void CloseEditedWith(const char* button);
  void CloseSecondClicksDialogWith(const char* button, bool ctrl, size_t placed);
  void ComposeFromThePanelFirst(bool ok);
  void CloseSecondClicksIsoDialogWith(const char* button, bool ctrl, size_t placed);
  void EditIsoDesignationClosing(const std::vector<std::pair<const char*, bool>>& closes);
  void Move(double x, double y) { host().QueueProcessEvent({Kind::Placement, x, y, 0, true, 0, 0, {}}); }
  void Button(int32_t id) { host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, id, 0, {}}); }
  // A new drawing and a panel with the automatic shelf and no designation text, as an earlier
  // run leaves it.
  void NewDrawingWithAutomaticShelf(int32_t kind = 0) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    StoredParts(true, false);
    std::unique_ptr<ParamFunkcLibOboznWeld> record = NewRecord();
    record->stParTab.lIndexTypePolka = 5;
    WriteRecord(*record);
    Settings([kind](ParamLibCommand& p) { p.lIndexTip = kind; });
  }
  // The ISO dialog composes the fillet weld a5 and closes with the button.
  void ComposeIsoFillet(const char* button, bool ctrl = false) {
    host().Dialogs().Expect("QDialogSvHovISO");
    host().Dialogs().ChooseRow("cBox_OboznUp1", 13);
    host().Dialogs().Type("cBox_RazmUp1", L"5");
    host().Dialogs().Click(button, ctrl);
  }
  static std::wstring IsoSizeOf(const vtapi::IMacroObjectPtr& macro) {
    CDataMacro data;
    vtapi::IMacroObjectPtr held = macro;
    data.LoadMacroObozn2D(held);
    return FieldText(data.GetParData()->unOb.stParISO.stPsh1Up.wsOsnRazmer);
  }
  // The standard seam dialog composes "ГОСТ 14771-76 Т1" and closes with the button.
  void ComposeStandardSeam(const char* button, bool ctrl = false) {
    host().Dialogs().Expect("QDialogStdHov");
    host().Dialogs().Choose("standartCBox", L"ГОСТ 14771-76   Дуговая сварка в защитном газе");
    host().Dialogs().Click("tipRButton");
    host().Dialogs().Choose("tipCBox", L"Т1");
    host().Dialogs().Click(button, ctrl);
  }
  // Arrow tip, then the base point left of it: the automatic shelf points away from the tip.
  void PlaceWithTwoClicks(double x) {
    Click(x, 0);
    Move(x - 40, 30);
    Click(x - 40, 30);
  }
  std::vector<vtapi::IMacroObjectPtr> Designations() {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    std::vector<vtapi::IMacroObjectPtr> found;
    vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i) found.push_back(macros->GetItem(i));
    return found;
  }
  static std::wstring TypeOf(const vtapi::IMacroObjectPtr& macro) {
    CDataMacro data;
    vtapi::IMacroObjectPtr held = macro;
    data.LoadMacroObozn2D(held);
    return FieldText(data.GetParData()->unOb.stParGost.wsTip);
  }
  vtapi::IVeltraDocumentPtr drawing_;
  void EditStandardDesignation() {
    vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
    host().SetEditObject(drawing, AddDesignation(drawing, DesignationRecord(0)));
  }
};

TEST_F(WeldSymbolsDialogTest, PlacingOpensTheDialogAtTheBasePointAndKeepsPlacingAfterOkWithCtrl) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Click("okButton", true);
  Click(10, 10);
  Click(40, 20);
  Click(60, 20);
  Escape();
  Run(200);
  EXPECT_EQ(DialogsShown(), 1u) << "the third click goes on placing";
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_TRUE(MessageTexts().empty());
}

// With Ctrl held the cancelled dialog keeps the command; the second cancel ends it.
TEST_F(WeldSymbolsDialogTest, CancellingThePlacingDialogWarnsAndWithCtrlTheNextClickOpensItAgain) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Click("cancelButton", true);
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Click("cancelButton");
  Click(10, 10);
  Click(40, 20);
  Click(40, 20);
  Run(200);
  EXPECT_EQ(DialogsShown(), 2u);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30252), Text(30252)}));
}

// The dialog that opens by itself at the second click: OK places the designation with the
// automatic shelf and ends the command, Cancel ends it with nothing placed, and with Ctrl held
// OK places it and the command goes on to the next designation. A second placement follows.
void WeldSymbolsDialogTest::CloseSecondClicksDialogWith(const char* button, bool ctrl, size_t placed) {
  NewDrawingWithAutomaticShelf();
  ComposeStandardSeam(button, ctrl);
  PlaceWithTwoClicks(100);
  PlaceWithTwoClicks(300);
  Escape();
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(DialogsShown(), 1u);
  const auto made = Designations();
  ASSERT_EQ(made.size(), placed);
  for (const vtapi::IMacroObjectPtr& macro : made) {
    EXPECT_EQ(TypeOf(macro), L"Т1");
    EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), vtapi::vtLSLeft) << "away from the arrow tip";
  }
  EXPECT_EQ(MessageTexts(), placed == 0 ? std::vector<std::wstring>{Text(30252)} : std::vector<std::wstring>{});
}

TEST_F(WeldSymbolsDialogTest, OkOfTheSecondClicksDialogPlacesAndEndsTheCommand) {
  CloseSecondClicksDialogWith("okButton", false, 1);
}
TEST_F(WeldSymbolsDialogTest, CancelOfTheSecondClicksDialogEndsTheCommand) {
  CloseSecondClicksDialogWith("cancelButton", false, 0);
}
TEST_F(WeldSymbolsDialogTest, OkOfTheSecondClicksDialogWithCtrlPlacesAndGoesOn) {
  CloseSecondClicksDialogWith("okButton", true, 2);
}

// The panel's text button (503) before anything is placed: OK hands the composed texts to the
// command, which goes on, so that the two clicks place the designation without a dialog;
// Cancel keeps the command with the texts it had, and the second click asks for them.
void WeldSymbolsDialogTest::ComposeFromThePanelFirst(bool ok) {
  NewDrawingWithAutomaticShelf();
  if (!ok) {
    host().Dialogs().Expect("QDialogStdHov");
    host().Dialogs().Click("cancelButton");
  }
  ComposeStandardSeam("okButton");  // from the panel, or after Cancel at the second click
  Button(503);
  PlaceWithTwoClicks(100);
  Escape();
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(DialogsShown(), ok ? 1u : 2u);
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(TypeOf(made.front()), L"Т1");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(WeldSymbolsDialogTest, OkOfThePanelsDialogHandsTheTextsToThePlacing) { ComposeFromThePanelFirst(true); }
TEST_F(WeldSymbolsDialogTest, CancelOfThePanelsDialogKeepsTheCommand) { ComposeFromThePanelFirst(false); }

// The dialog that closes the command leaves the second click unplayed: no second dialog.
void WeldSymbolsDialogTest::CloseEditedWith(const char* button) {
  EditStandardDesignation();
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Click(button);
  Click(10, 10);
  Click(10, 10);
  Run(200);
  EXPECT_EQ(DialogsShown(), 1u) << button;
  EXPECT_TRUE(MessageTexts().empty()) << button;
}

TEST_F(WeldSymbolsDialogTest, OkOfAnEditedDesignationEndsTheCommand) { CloseEditedWith("okButton"); }
TEST_F(WeldSymbolsDialogTest, CancelOfAnEditedDesignationEndsTheCommand) { CloseEditedWith("cancelButton"); }

TEST_F(WeldSymbolsDialogTest, WithCtrlHeldTheEditedDesignationKeepsTheCommandAndReopensWhatWasWritten) {
  EditStandardDesignation();
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Type("numCBox", L"5");
  host().Dialogs().Click("okButton", true);
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Print("numCBox");
  host().Dialogs().Click("cancelButton", true);
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Click("cancelButton");
  Click(10, 10);
  Click(10, 10);
  Click(10, 10);
  Run(200);
  EXPECT_EQ(DialogsShown(), 3u);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(host().Dialogs().Printed(), std::vector<std::wstring>{L"5"}) << "the number written back on OK";
}

// The ISO dialog decides on Ctrl of its closing click as the seam dialogs do. At the second click
// of a designation whose record draws nothing: OK places it and ends the command, Ctrl+OK places
// it and the command goes on to the next one (placed with the texts composed), Cancel ends the
// command with nothing placed, Ctrl+Cancel keeps it and the next click asks again (cancelled).
void WeldSymbolsDialogTest::CloseSecondClicksIsoDialogWith(const char* button, bool ctrl, size_t placed) {
  const bool askedAgain = ctrl && std::string(button) == "cancelButton";
  NewDrawingWithAutomaticShelf(4);
  ComposeIsoFillet(button, ctrl);
  if (askedAgain) ComposeIsoFillet("cancelButton");
  PlaceWithTwoClicks(100);
  PlaceWithTwoClicks(300);
  Escape();
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(DialogsShown("QDialogSvHovISO"), askedAgain ? 2u : 1u);
  const auto made = Designations();
  ASSERT_EQ(made.size(), placed);
  for (const vtapi::IMacroObjectPtr& macro : made) EXPECT_EQ(IsoSizeOf(macro), L"5");
  const size_t warnings = placed > 0 ? 0 : (askedAgain ? 2 : 1);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>(warnings, Text(30252)));
}

TEST_F(WeldSymbolsDialogTest, OkOfTheSecondClicksIsoDialogPlacesAndEndsTheCommand) {
  CloseSecondClicksIsoDialogWith("okButton", false, 1);
}
TEST_F(WeldSymbolsDialogTest, OkOfTheSecondClicksIsoDialogWithCtrlPlacesAndGoesOn) {
  CloseSecondClicksIsoDialogWith("okButton", true, 2);
}
TEST_F(WeldSymbolsDialogTest, CancelOfTheSecondClicksIsoDialogEndsTheCommand) {
  CloseSecondClicksIsoDialogWith("cancelButton", false, 0);
}
TEST_F(WeldSymbolsDialogTest, CancelOfTheSecondClicksIsoDialogWithCtrlKeepsTheCommand) {
  CloseSecondClicksIsoDialogWith("cancelButton", true, 0);
}

// An edited ISO designation: without Ctrl its dialog's OK or Cancel ends the command (the clicks
// after it are not played); with Ctrl held the command stays on it and the next click opens the
// dialog again on what OK wrote back.
void WeldSymbolsDialogTest::EditIsoDesignationClosing(const std::vector<std::pair<const char*, bool>>& closes) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  host().SetEditObject(drawing, AddDesignation(drawing, DesignationRecord(4)));
  ComposeIsoFillet(closes.front().first, closes.front().second);
  for (size_t i = 1; i < closes.size(); ++i) {
    host().Dialogs().Expect("QDialogSvHovISO");
    host().Dialogs().Print("cBox_RazmUp1");
    host().Dialogs().Click(closes[i].first, closes[i].second);
  }
  for (int click = 0; click < 3; ++click) Click(10, 10);
  Run(200);
  EXPECT_EQ(DialogsShown("QDialogSvHovISO"), closes.size());
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(host().Dialogs().Printed(), std::vector<std::wstring>(closes.size() - 1, L"5"));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(WeldSymbolsDialogTest, OkOfAnEditedIsoDesignationEndsTheCommand) { EditIsoDesignationClosing({{"okButton", false}}); }
TEST_F(WeldSymbolsDialogTest, CancelOfAnEditedIsoDesignationEndsTheCommand) {
  EditIsoDesignationClosing({{"cancelButton", false}});
}
TEST_F(WeldSymbolsDialogTest, WithCtrlHeldAnEditedIsoDesignationKeepsTheCommand) {
  EditIsoDesignationClosing({{"okButton", true}, {"cancelButton", true}, {"cancelButton", false}});
}

// The panel's text button (503) composes the ISO designation first: the two clicks place it as
// composed, and its dialog does not open again.
TEST_F(WeldSymbolsDialogTest, AnIsoDesignationComposedFromThePanelIsPlacedWithTwoClicks) {
  NewDrawingWithAutomaticShelf(4);
  ComposeIsoFillet("okButton");
  Button(503);
  PlaceWithTwoClicks(100);
  Escape();
  Run(200);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(DialogsShown("QDialogSvHovISO"), 1u);
  const auto made = Designations();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(IsoSizeOf(made.front()), L"5");
  EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
}  // namespace seamline::test
