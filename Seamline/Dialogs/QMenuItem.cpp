/*
 * Fills an edit menu in the constructor, group by group, for either a line edit or a text field.
 * Whether an item is enabled is worked out once, from the editor's selection, text, undo state and
 * the clipboard at that moment, so a menu object describes the editor as it was when built.
 * Triggered actions go straight to the slots of the editor or the dialog, and the menu keeps no
 * pointer to either.
 */
#include "QMenuItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>

#include "SLHelpers.h"

namespace {

constexpr int kDefaultTextFieldLimit = 32;

// The clipboard's text, when it fits into an editor of that length limit.
QString PasteableText(int limit) {
  // An empty result stands both for a clipboard without text and for a text that is too long, so
  // callers need to test just for emptiness to set the state of the paste item.
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QString text = clipboard ? clipboard->text() : QString();
  return text.size() < limit ? text : QString();
}

// slMenuEditMaxDop belongs to both groups: such a menu gets the insertion items at the top and the
// value-list items at the bottom.
bool IsMaxMenu(slMenuEditItem type) { return type == slMenuEditMax || type == slMenuEditMaxDop; }
bool IsListMenu(slMenuEditItem type) { return type == slMenuEditMaxDop || type == slMenuEditDop; }

}  // namespace

// Without a dialog the menu consists of the editing items alone, whatever typeMenu asks for,
// because the other two groups connect to dialog slots. The menu is created without a parent, so
// its creator has to see to its deletion.
QMenuItem::QMenuItem(QLineEdit* lineEdit, QTextEdit* textEdit, slMenuEditItem typeMenu, QDialogBase* pDialog)
    : QMenu(nullptr) {
  if (pDialog && IsMaxMenu(typeMenu)) AddInsertionItems(pDialog, textEdit != nullptr);
  AddEditingItems(lineEdit, textEdit, pDialog);
  if (pDialog && IsListMenu(typeMenu)) AddValueListItems(pDialog);
}

// A null icon gives a text-only item, and UnknownKey leaves the item without a shortcut.
QAction* QMenuItem::AddItem(const char* icon, int textId, QKeySequence::StandardKey key, bool enabled) {
  QAction* action = icon ? addAction(QIcon(QString::fromLatin1(icon)), QLoadStr(textId)) : addAction(QLoadStr(textId));
  if (key != QKeySequence::UnknownKey) action->setShortcut(QKeySequence(key));
  action->setEnabled(enabled);
  return action;
}

void QMenuItem::AddInsertionItems(QDialogBase* dialog, bool textField) {
  const auto add = [&](const char* icon, int textId, void (QDialogBase::*slot)()) {
    QAction* action = AddItem(icon, textId, QKeySequence::UnknownKey, true);
    // The action carries as its data whether the menu was opened for a text field (true) or not
    // (false).
    action->setData(textField);
    connect(action, &QAction::triggered, dialog, slot);
  };
  add(":/images/res/SpZnak.png", 32181, &QDialogBase::OnAddSpecZnak);
  add(":/images/res/Simbol.png", 32182, &QDialogBase::OnAddSimbol);
  add(":/images/res/SetText.png", 32183, &QDialogBase::OnAddText);
  add(nullptr, 32184, &QDialogBase::OnAddSpecText);
  addSeparator();
}

void QMenuItem::AddEditingItems(QLineEdit* lineEdit, QTextEdit* textEdit, QDialogBase* dialog) {
  if (lineEdit) {
    const bool selection = lineEdit->hasSelectedText();
    const bool text = !lineEdit->text().isEmpty();
    const bool paste = !PasteableText(lineEdit->maxLength()).isEmpty();
    // QLineEdit::del removes the selection or, without one, the character right of the cursor. In
    // "125" with the cursor at 2 the item is enabled; at 3, the end, 3 < 3 fails and it is
    // disabled.
    const bool deletable = selection || lineEdit->cursorPosition() < lineEdit->text().size();
    connect(AddItem(":/images/res/Undo.png", 32171, QKeySequence::Undo, lineEdit->isUndoAvailable()),
            &QAction::triggered, lineEdit, &QLineEdit::undo);
    connect(AddItem(":/images/res/Redo.png", 32172, QKeySequence::Redo, lineEdit->isRedoAvailable()),
            &QAction::triggered, lineEdit, &QLineEdit::redo);
    addSeparator();
    connect(AddItem(":/images/res/Cute.png", 32173, QKeySequence::Cut, selection), &QAction::triggered, lineEdit,
            &QLineEdit::cut);
    connect(AddItem(":/images/res/Copy.png", 32174, QKeySequence::Copy, selection), &QAction::triggered, lineEdit,
            &QLineEdit::copy);
    connect(AddItem(":/images/res/Paste.png", 32175, QKeySequence::Paste, paste), &QAction::triggered, lineEdit,
            &QLineEdit::paste);
    connect(AddItem(":/images/res/Del.png", 32176, QKeySequence::Delete, deletable), &QAction::triggered, lineEdit,
            &QLineEdit::del);
    connect(AddItem(":/images/res/DelAll.png", 32178, QKeySequence::UnknownKey, text), &QAction::triggered, lineEdit,
            &QLineEdit::clear);
    addSeparator();
    connect(AddItem(nullptr, 32177, QKeySequence::SelectAll, text), &QAction::triggered, lineEdit,
            &QLineEdit::selectAll);
    // A line edit takes precedence: when both editors are passed, the text field gets no editing
    // items.
    return;
  }
  // Each test starts with textEdit, so with no editor at all the items still appear, but disabled.
  const bool selection = textEdit && textEdit->textCursor().hasSelection();
  const bool text = textEdit && !textEdit->toPlainText().isEmpty();
  const bool undoRedo = textEdit && textEdit->document()->isUndoRedoEnabled();
  int limit = textEdit && dialog ? dialog->GetLenTextEdit(textEdit) : 0;
  // No dialog, or a reported length below 1, means no known limit. Leaving 0 here would disable
  // paste for good, since no text has fewer than 0 characters.
  if (limit < 1) limit = kDefaultTextFieldLimit;
  const bool paste = textEdit && !PasteableText(limit).isEmpty();
  QAction* undo = AddItem(":/images/res/Undo.png", 32171, QKeySequence::Undo, undoRedo);
  QAction* redo = AddItem(":/images/res/Redo.png", 32172, QKeySequence::Redo, undoRedo);
  addSeparator();
  QAction* cut = AddItem(":/images/res/Cute.png", 32173, QKeySequence::Cut, selection);
  QAction* copy = AddItem(":/images/res/Copy.png", 32174, QKeySequence::Copy, selection);
  QAction* pasteAction = AddItem(":/images/res/Paste.png", 32175, QKeySequence::Paste, paste);
  QAction* remove = AddItem(":/images/res/Del.png", 32176, QKeySequence::Delete, selection);
  QAction* clear = AddItem(":/images/res/DelAll.png", 32178, QKeySequence::UnknownKey, text);
  addSeparator();
  QAction* selectAll = AddItem(nullptr, 32177, QKeySequence::SelectAll, text);
  // The items have been added by now; without a text field there is nothing to connect them to.
  if (!textEdit) return;
  connect(undo, &QAction::triggered, textEdit, &QTextEdit::undo);
  connect(redo, &QAction::triggered, textEdit, &QTextEdit::redo);
  connect(cut, &QAction::triggered, textEdit, &QTextEdit::cut);
  connect(copy, &QAction::triggered, textEdit, &QTextEdit::copy);
  connect(pasteAction, &QAction::triggered, textEdit, &QTextEdit::paste);
  // The cursor returned is a copy, but it edits the field's own document. Naming textEdit as the
  // context object ends the connection when the field is destroyed, so the captured pointer is not
  // used after that.
  connect(remove, &QAction::triggered, textEdit, [textEdit] { textEdit->textCursor().removeSelectedText(); });
  connect(clear, &QAction::triggered, textEdit, &QTextEdit::clear);
  connect(selectAll, &QAction::triggered, textEdit, &QTextEdit::selectAll);
}

void QMenuItem::AddValueListItems(QDialogBase* dialog) {
  addSeparator();
  connect(AddItem(nullptr, 32179, QKeySequence::UnknownKey, true), &QAction::triggered, dialog,
          &QDialogBase::OnEditListParam);
  connect(AddItem(nullptr, 32180, QKeySequence::UnknownKey, true), &QAction::triggered, dialog,
          &QDialogBase::OnUpdateListParam);
}
