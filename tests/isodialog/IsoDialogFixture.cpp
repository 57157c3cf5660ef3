/*
 * Creates a drawing and a weld designation command of kind 4, opens the ISO dialog on that command
 * and plays user input on its controls. SetUp has to run before Open or Record, as both use
 * command_, and a dialog from Open has to be gone before TearDown drops the command. Choose and
 * TypeText act on the controls, while Texts and Items read back what was drawn or listed.
 */
#include "IsoDialogFixture.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "SLEntry.h"

namespace seamline::test {

void IsoDialogTest::SetUp() {
  DialogTest::SetUp();
  host().CreateDocument(vtapi::vtDocumentDrawing);
  g_CSeamline->SetCommandId(200);
  g_CSeamline->InitParamSeamline();
  command_ = std::make_unique<CWeldSymbols>();
  command_->GetTabPar()->lIndexTypeObozn = 4;
}

void IsoDialogTest::TearDown() {
  command_.reset();
  DialogTest::TearDown();
}

std::unique_ptr<QDialogSvHovISO> IsoDialogTest::Open() {
  auto dialog = std::make_unique<QDialogSvHovISO>(nullptr, command_.get());
  dialog->setWindowModality(Qt::NonModal);  // driven by the test itself, not by the host's script
  dialog->show();
  dialog->activateWindow();  // the focus follows the user's clicks in an active window
  QCoreApplication::processEvents();
  return dialog;
}

void IsoDialogTest::Choose(QComboBox* combo, int row) {
  // In Qt setCurrentIndex does not emit activated or textActivated, which are kept for choices by
  // the user, so both are sent by hand.
  combo->setCurrentIndex(row);
  emit combo->activated(row);
  emit combo->textActivated(combo->itemText(row));
}

void IsoDialogTest::TypeText(QComboBox* combo, const QString& text) {
  combo->lineEdit()->clear();
  // insert() applies the field's validator, which setText() would bypass.
  combo->lineEdit()->insert(text);
}

std::vector<std::wstring> IsoDialogTest::Texts(const vtapi::IAPIObjectPtr& container) {
  std::vector<std::wstring> texts;
  vtapi::IDrawingContainerPtr objects = container;
  // An object that is no drawing container yields an empty list.
  if (!objects) return texts;
  for (const auto& object : objects->GetObjects()) {
    const auto type = object->GetDrawingObjectType();
    if (type == vtapi::vtDrAnnDrawingText || type == vtapi::vtDrDrawingText)
      texts.push_back(vtapi::ITextPtr(object)->GetStr());
    if (type == vtapi::vtDrMacro)
      for (const std::wstring& inner : Texts(object)) texts.push_back(inner);
  }
  return texts;
}

std::vector<QString> IsoDialogTest::Items(QComboBox* combo) {
  std::vector<QString> items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i));
  return items;
}

}  // namespace seamline::test
