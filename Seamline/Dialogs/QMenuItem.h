#pragma once
// The edit context menu of a line edit or a text field: undo, redo, cut, copy, paste, delete,
// clear and select all; on request the dialog's insertion and value-list actions.
#include <QMenu>

#include "QDialogBase.h"

class QLineEdit;
class QTextEdit;

class QMenuItem : public QMenu {
  Q_OBJECT

 public:
  QMenuItem(QLineEdit* lineEdit, QTextEdit* textEdit, slMenuEditItem typeMenu, QDialogBase* pDialog);

 private:
  void AddInsertionItems(QDialogBase* dialog, bool textField);
  void AddEditingItems(QLineEdit* lineEdit, QTextEdit* textEdit, QDialogBase* dialog);
  void AddValueListItems(QDialogBase* dialog);
  QAction* AddItem(const char* icon, int textId, QKeySequence::StandardKey key, bool enabled);
};
