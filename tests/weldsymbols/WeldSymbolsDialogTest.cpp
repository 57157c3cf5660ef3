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
  size_t DialogsShown() {
    size_t shown = 0;
    for (const auto& window : host().Dialogs().Windows()) shown += window.className == "QDialogStdHov";
    return shown;
  }
  void CloseEditedWith(const char* button);
  void CloseSecondClicksDialogWith(const char* button, bool ctrl, size_t placed);
  void ComposeFromThePanelFirst(bool ok);
  void Move(double x, double y) { host().QueueProcessEvent({Kind::Placement, x, y, 0, true, 0, 0, {}}); }
  void Button(int32_t id) { host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, id, 0, {}}); }
  // A new drawing and a panel with the automatic shelf and no designation text, as an earlier
  // run leaves it.
  void NewDrawingWithAutomaticShelf() {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    StoredParts(true, false);
    std::unique_ptr<ParamFunkcLibOboznWeld> record = NewRecord();
    record->stParTab.lIndexTypePolka = 5;
    WriteRecord(*record);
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

}  // namespace
}  // namespace seamline::test
