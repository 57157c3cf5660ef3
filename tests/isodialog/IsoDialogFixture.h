#pragma once
// Fixture of the ISO designation dialog tests: the weld designation command of an ISO kind in
// a drawing, the dialog opened on it, and the user's choices played on its controls.
#include <QComboBox>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "CWeldSymbols.h"
#include "DialogFixture.h"
#include "QComboBoxSL.h"
#include "QDialogSvHovISO.h"

namespace seamline::test {

class IsoDialogTest : public DialogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The dialog on the command's record, shown, so that its rules apply as for the user.
  std::unique_ptr<QDialogSvHovISO> Open();
  CTextOboznSvHovISO& Record() { return command_->GetTextISO(); }
  template <typename T = QWidget>
  static T* Find(QDialogSvHovISO& dialog, const char* name) {
    return dialog.findChild<T*>(QString::fromLatin1(name));
  }
  static QComboBox* Combo(QDialogSvHovISO& dialog, const char* name) { return Find<QComboBox>(dialog, name); }
  static QComboBoxSL* Field(QDialogSvHovISO& dialog, const char* name) { return Find<QComboBoxSL>(dialog, name); }
  static QPushButton* Button(QDialogSvHovISO& dialog, const char* name) { return Find<QPushButton>(dialog, name); }
  // The user picks an entry of a list, as the host's player does.
  static void Choose(QComboBox* combo, int row);
  // The user types a text into an editable field, replacing what it held.
  static void TypeText(QComboBox* combo, const QString& text);
  // Every text drawn in a container and the macros inside it.
  static std::vector<std::wstring> Texts(const vtapi::IAPIObjectPtr& container);
  static std::vector<QString> Items(QComboBox* combo);

  std::unique_ptr<CWeldSymbols> command_;
};

}  // namespace seamline::test
