// The edit context menu by editor state and menu kind, and the table-cell editors.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <map>

#include "DialogFixture.h"
#include "QEditItemDelegate.h"
#include "QIntValidatorSL.h"
#include "QLineEditItem.h"
#include "QMenuItem.h"

namespace seamline::test {
namespace {

// Checks which items the edit context menu offers, which of them are enabled, and how the
// table-cell editors limit and correct their input. The menu reads the editor and the clipboard
// when it is constructed, so each state gets a new QMenuItem. Items are identified by their
// resource text, looked up by id. The cell editors come from a delegate whose range has to be set
// before createEditor.
class EditMenuTest : public DialogTest {
 protected:
  // Text of each item of the menu (separators left out) and whether it is enabled.
  std::vector<std::pair<std::wstring, bool>> Items(QMenu& menu) {
    std::vector<std::pair<std::wstring, bool>> items;
    for (QAction* action : menu.actions())
      if (!action->isSeparator()) items.emplace_back(Wide(action->text()), action->isEnabled());
    return items;
  }
  // A missing item records a failure as well as returning false, so an EXPECT_FALSE cannot pass
  // merely because the item is absent.
  bool Enabled(QMenu& menu, int textId) {
    for (const auto& [text, enabled] : Items(menu))
      if (text == Text(textId)) return enabled;
    ADD_FAILURE() << "no item " << textId;
    return false;
  }
  std::vector<std::wstring> Texts(std::initializer_list<int> ids) {
    std::vector<std::wstring> texts;
    for (int id : ids) texts.push_back(Text(id));
    return texts;
  }
  std::vector<std::wstring> TextsOf(QMenu& menu) {
    std::vector<std::wstring> texts;
    for (const auto& item : Items(menu)) texts.push_back(item.first);
    return texts;
  }
};

TEST_F(EditMenuTest, ItemsFollowTheMenuKindAndTheDialog) {
  TestDialog dialog;
  QLineEdit edit;
  // The order counts, since the lists are compared element by element; 32178 stands before 32177.
  const auto editing = Texts({32171, 32172, 32173, 32174, 32175, 32176, 32178, 32177});
  const auto insertion = Texts({32181, 32182, 32183, 32184});
  const auto lists = Texts({32179, 32180});
  const auto joined = [](std::initializer_list<std::vector<std::wstring>> parts) {
    std::vector<std::wstring> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    slMenuEditItem kind;
    bool withDialog;
    std::vector<std::wstring> expected;
  };
  // Insertion items come before the editing ones and the list items after them. Without a dialog
  // both kinds tested shrink to the editing items.
  for (const Case& c : {Case{slMenuEditMin, true, editing}, Case{slMenuEditMax, true, joined({insertion, editing})},
                        Case{slMenuEditMaxDop, true, joined({insertion, editing, lists})},
                        Case{slMenuEditDop, true, joined({editing, lists})}, Case{slMenuEditMaxDop, false, editing},
                        Case{slMenuEditMax, false, editing}}) {
    QMenuItem menu(&edit, nullptr, c.kind, c.withDialog ? &dialog : nullptr);
    EXPECT_EQ(TextsOf(menu), c.expected) << c.kind << c.withDialog;
  }
}

TEST_F(EditMenuTest, EditingItemsFollowTheEditorAndLeaveTheClipboardAlone) {
  QLineEdit edit;
  edit.setMaxLength(5);
  edit.setText("abc");
  QClipboard* clipboard = QApplication::clipboard();
  struct Case {
    QString clipboard;
    bool paste;
  };
  // Paste needs a non-empty clipboard shorter than the maximum length of 5: four characters pass,
  // five do not. The text already in the editor is not counted, as "abc" plus "1234" would make
  // seven.
  for (const Case& c : {Case{"123456", false}, Case{"12345", false}, Case{"1234", true}, Case{"", false}}) {
    clipboard->setText(c.clipboard);
    QMenuItem menu(&edit, nullptr, slMenuEditMin, nullptr);
    EXPECT_EQ(Enabled(menu, 32175), c.paste) << c.clipboard.toStdString();
    // Building the menu must only look at the clipboard, not change it.
    EXPECT_EQ(clipboard->text(), c.clipboard);
  }

  edit.setCursorPosition(3);
  {
    QMenuItem menu(&edit, nullptr, slMenuEditMin, nullptr);
    EXPECT_FALSE(Enabled(menu, 32176));  // cursor at the end, nothing selected
    EXPECT_FALSE(Enabled(menu, 32173));
    EXPECT_TRUE(Enabled(menu, 32178));
    EXPECT_TRUE(Enabled(menu, 32177));
  }
  edit.setSelection(3, -2);  // selected before the cursor, which stays at the end
  {
    QMenuItem menu(&edit, nullptr, slMenuEditMin, nullptr);
    EXPECT_TRUE(Enabled(menu, 32176));
    EXPECT_TRUE(Enabled(menu, 32173));
    EXPECT_TRUE(Enabled(menu, 32174));
  }
  // These two items were enabled above with text and no selection; an empty editor turns them off.
  edit.clear();
  {
    QMenuItem menu(&edit, nullptr, slMenuEditMin, nullptr);
    EXPECT_FALSE(Enabled(menu, 32178));
    EXPECT_FALSE(Enabled(menu, 32177));
  }

  // A text field of a dialog without a length of its own takes 32 characters.
  TestDialog dialog;
  // The same strict comparison with the limit of 32: a clipboard of 31 characters can be pasted,
  // one of 32 cannot.
  for (const Case& c : {Case{QString(32, 'x'), false}, Case{QString(31, 'x'), true}}) {
    clipboard->setText(c.clipboard);
    QMenuItem menu(nullptr, dialog.text, slMenuEditMax, &dialog);
    EXPECT_EQ(Enabled(menu, 32175), c.paste) << c.clipboard.size();
  }
}

TEST_F(EditMenuTest, ChosenItemsActOnTheEditor) {
  TestDialog dialog;
  dialog.combo->setEditText("12,5");
  dialog.combo->lineEdit()->selectAll();
  // The choice is queued by its text before the menu opens, so that the host can answer the menu
  // when ContextMenuCB shows it.
  dialogs().QueueMenuChoice(Wide(Q(32178)));
  dialog.ContextMenuCB(QDialogBase::slCBNum, QPoint(2, 2), false, slMenuEditMin);
  EXPECT_EQ(dialog.combo->currentText(), "");
  EXPECT_EQ(dialog.PendingComboBox(), QDialogBase::slCBNum);  // the editing items leave it pending
}

TEST_F(EditMenuTest, CellEditorsTakeTheirRangeLengthAndLeavingCheck) {
  QStandardItemModel model(1, 1);
  model.setData(model.index(0, 0), 42);
  // Sends the focus-out event directly, so the leaving check runs without a visible window or real
  // focus.
  const auto leave = [](QLineEdit* editor) {
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(editor, &focusOut);
  };

  QEditItemDelegate integers(nullptr, slTypeValueTextInt, 10, slMenuEditMin, nullptr);
  // The upper bound sets the length: 999 has three digits, so maxLength is 3 although the
  // constructor was given 10.
  integers.SetRangeInt(0, 999);
  // Created without a parent, so the test owns the editor and must delete it.
  std::unique_ptr<QWidget> widget(integers.createEditor(nullptr, QStyleOptionViewItem(), model.index(0, 0)));
  auto* editor = qobject_cast<QLineEditItem*>(widget.get());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->maxLength(), 3);
  // validate() takes the text and the position by reference and needs variables. 1500 is above 999
  // and therefore invalid.
  QString typed = "1500";
  int position = 4;
  EXPECT_EQ(editor->validator()->validate(typed, position), QValidator::Invalid);
  integers.setEditorData(editor, model.index(0, 0));
  EXPECT_EQ(editor->text(), "42");
  // Zero is the lower bound and stays. An empty field also stays empty on leaving instead of being
  // filled with the minimum.
  editor->setText("0");
  leave(editor);
  EXPECT_EQ(editor->text(), "0");
  editor->setText("");
  leave(editor);
  EXPECT_EQ(editor->text(), "");
  // The cell held the integer 42; writing back stores the text, so code reading the model must
  // expect a string even from an integer editor.
  editor->setText("77");
  integers.setModelData(editor, &model, model.index(0, 0));
  EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole).typeId(), QMetaType::QString);

  QEditItemDelegate decimals(nullptr, slTypeValueTextDouble, 20, slMenuEditMin, nullptr);
  decimals.SetRangeDouble(0.01, 10000, 2);
  std::unique_ptr<QWidget> decimalWidget(decimals.createEditor(nullptr, QStyleOptionViewItem(), model.index(0, 0)));
  auto* decimalEditor = qobject_cast<QLineEditItem*>(decimalWidget.get());
  EXPECT_EQ(decimalEditor->maxLength(), 12);
  // Below the minimum of 0.01, so leaving replaces it with that minimum, written with a decimal
  // comma.
  decimalEditor->setText("0");
  leave(decimalEditor);
  EXPECT_EQ(decimalEditor->text(), "0,01");
  // Above the maximum the correction comes at once, with no focus change: 20000 turns into
  // 10000,00 as soon as the text is set.
  decimalEditor->setText("20000");
  EXPECT_EQ(decimalEditor->text(), "10000,00");

  // A decimal editor without a maximum checks nothing beyond its validator.
  QEditItemDelegate unbounded(nullptr, slTypeValueDouble, 6, slMenuEditMin, nullptr);
  // A maximum of 0 means no limit. Leaving then neither clamps the value nor reformats it, so "0"
  // does not become "0,00".
  unbounded.SetRangeDouble(0, 0, 2);
  std::unique_ptr<QWidget> unboundedWidget(unbounded.createEditor(nullptr, QStyleOptionViewItem(), model.index(0, 0)));
  auto* unboundedEditor = qobject_cast<QLineEditItem*>(unboundedWidget.get());
  unboundedEditor->setText("0");
  leave(unboundedEditor);
  EXPECT_EQ(unboundedEditor->text(), "0");
}

}  // namespace
}  // namespace seamline::test
