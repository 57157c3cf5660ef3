// Insertion of the host's special signs, symbols and texts into the pending field.
#include <QLineEdit>

#include "DialogFixture.h"

namespace seamline::test {
namespace {

using CB = QDialogBase::slTypeComboBox;

class InsertionTest : public DialogTest {
 protected:
  // Opens the combo box's edit menu and chooses the item of that text id.
  void ChooseInComboMenu(TestDialog& dialog, int textId) {
    dialogs().QueueMenuChoice(Wide(Q(textId)));
    dialog.ContextMenuCB(CB::slCBNoStText, QPoint(1, 1), false, slMenuEditMax);
  }
  void ChooseInTextMenu(TestDialog& dialog, int textId) {
    dialogs().QueueMenuChoice(Wide(Q(textId)));
    dialog.ContextMenuTE(QDialogBase::slTEKategText, QPoint(1, 1));
  }
  static void ExpectNothingPending(TestDialog& dialog) {
    EXPECT_EQ(dialog.PendingComboBox(), CB::slCBNull);
    EXPECT_EQ(dialog.PendingTextEdit(), QDialogBase::slTENull);
  }
};

TEST_F(InsertionTest, SignsSymbolsAndTextsGoIntoTheComboBox) {
  TestDialog dialog;
  dialogs().QueueSignChoice({true, 176, L""});
  ChooseInComboMenu(dialog, 32181);
  EXPECT_EQ(dialog.combo->currentText(), "@+176~");
  ExpectNothingPending(dialog);

  dialog.combo->setEditText("");
  dialogs().QueueSignChoice({true, 65, L"Symbol"});
  ChooseInComboMenu(dialog, 32182);
  EXPECT_EQ(dialog.combo->currentText(), "^(Symbol)+65~");

  dialog.combo->setEditText("");
  dialogs().QueueTextChoice(L"по контуру");
  ChooseInComboMenu(dialog, 32183);
  EXPECT_EQ(dialog.combo->currentText(), "по контуру");

  dialogs().QueueSpecialTextChoice(true, L"!");
  ChooseInComboMenu(dialog, 32184);
  EXPECT_EQ(dialog.combo->currentText(), "по контуру!");
  ExpectNothingPending(dialog);

  const auto& calls = dialogs().UtilityCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, "sign");
  EXPECT_TRUE(calls[0].parentIsMainWindow);
  EXPECT_EQ(calls[1].kind, "symbol");
  EXPECT_EQ(calls[2].kind, "text");
  EXPECT_EQ(calls[2].caption, Text(32271));
  EXPECT_EQ(calls[3].kind, "special-text");
  EXPECT_FALSE(calls[3].parentIsMainWindow);  // the special text opens over the calling dialog
}

TEST_F(InsertionTest, CancelledOrUnusableChoicesInsertNothingAndClearThePendingFields) {
  TestDialog dialog;
  dialog.combo->setEditText("x");
  ChooseInComboMenu(dialog, 32181);  // nothing queued: the choice is cancelled
  dialogs().QueueSignChoice({true, -1, L""});
  ChooseInComboMenu(dialog, 32181);
  dialogs().QueueSignChoice({true, 65, L""});
  ChooseInComboMenu(dialog, 32182);
  dialogs().QueueTextChoice(L"");
  ChooseInComboMenu(dialog, 32183);
  EXPECT_EQ(dialog.combo->currentText(), "x");
  ExpectNothingPending(dialog);

  // A following reload from the same menu finds no combo box.
  dialog.combo->addItem("kept");
  dialog.OnUpdateListParam();
  EXPECT_GE(dialog.combo->findText("kept"), 0);
}

TEST_F(InsertionTest, APendingTextFieldWinsAndAFullLineEditReceivesNothing) {
  TestDialog dialog;
  // The combo's menu closed without a choice leaves the combo pending.
  dialog.ContextMenuCB(CB::slCBNum, QPoint(1, 1), false, slMenuEditMax);
  ASSERT_EQ(dialog.PendingComboBox(), CB::slCBNum);
  dialogs().QueueSignChoice({true, 216, L""});
  ChooseInTextMenu(dialog, 32181);
  EXPECT_EQ(dialog.text->toPlainText(), "@+216~");
  EXPECT_EQ(dialog.combo->currentText(), "");
  ExpectNothingPending(dialog);

  dialog.combo->lineEdit()->setMaxLength(4);
  dialog.combo->setEditText("1234");
  dialogs().QueueSignChoice({true, 176, L""});
  ChooseInComboMenu(dialog, 32181);
  EXPECT_EQ(dialog.combo->currentText(), "1234");
  ExpectNothingPending(dialog);
}

}  // namespace
}  // namespace seamline::test
