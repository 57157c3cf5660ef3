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
