// Insertion of the host's special signs, symbols and texts into the pending field of a dialog.
#include <QLineEdit>
#include <QTextEdit>

#include "DialogHostScope.h"
#include "QDialogBase.h"
#include "SLHelpers.h"

namespace {

// The sign-choice parameter object of the dialogs utility, set up for signs or symbols.
vtapi::ISymbolOrSpecSignDialogParamPtr NewSignParam(const vtapi::IApplicationDialogsUtilsPtr& utils, bool signs) {
  // A missing utility gives an empty pointer, which ChooseSign treats in the same way as a
  // cancelled choice.
  if (!utils) return nullptr;
  vtapi::ISymbolOrSpecSignDialogParamPtr param = utils->GetParamStruct(vtapi::kSymbolOrSpecSignDialogParamKind);
  if (param) param->SetSpecialSigns(signs);
  return param;
}

// Runs the sign or symbol choice; the chosen parameter object, or an empty one when cancelled.
vtapi::ISymbolOrSpecSignDialogParamPtr ChooseSign(bool signs) {
  vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils();
  vtapi::ISymbolOrSpecSignDialogParamPtr param = NewSignParam(utils, signs);
  // The same object serves as input and output: the code and font name are read from param once
  // the choice returns.
  if (!param || !utils->ChoiceSymbolOrSpecSign(GetMainWindowHandle(), vtapi::IAPIObjectPtr(param))) return nullptr;
  // A negative code counts as no choice, so the callers need to test only the returned pointer.
  if (param->GetCode() < 0) return nullptr;
  return param;
}

QString QOfWide(const std::wstring& text) { return QString::fromStdWString(text); }

}  // namespace

// A pending text field takes precedence: once its kind is set, the combo box is not tried, even if
// the dialog has no such text field. The text goes in at the cursor and replaces a selection.
void QDialogBase::InsertIntoPendingField(const QString& text) {
  if (m_typeTETmp != slTENull) {
    if (QTextEdit* textEdit = GetTextEdit(m_typeTETmp)) textEdit->insertPlainText(text);
    return;
  }
  if (m_typeCBTmp == slCBNull) return;
  if (QLineEdit* lineEdit = GetLineEditCB(GetWidgetCB(m_typeCBTmp), false)) lineEdit->insert(text);
}

// Runs at the end of each insertion action, also after a cancelled choice, so that a later action
// cannot write into a field left over from an earlier menu.
void QDialogBase::ClearPendingFields() {
  m_typeTETmp = slTENull;
  m_typeCBTmp = slCBNull;
}

void QDialogBase::SetStrTextEditOrComboBox(QString& text) { InsertIntoPendingField(text); }

void QDialogBase::OnAddSpecZnak() {
  // The sign is stored as markup around its code: code 35 is inserted as "@+35~".
  if (vtapi::ISymbolOrSpecSignDialogParamPtr sign = ChooseSign(true))
    InsertIntoPendingField(QStringLiteral("@+%1~").arg(sign->GetCode()));
  ClearPendingFields();
}

void QDialogBase::OnAddSimbol() {
  vtapi::ISymbolOrSpecSignDialogParamPtr symbol = ChooseSign(false);
  // A symbol is identified by font and code together, so one without a font name is dropped. Font
  // "Arial" with code 176 is inserted as "^(Arial)+176~".
  if (symbol && !symbol->GetFontName().empty())
    InsertIntoPendingField(QStringLiteral("^(%1)+%2~").arg(QOfWide(symbol->GetFontName())).arg(symbol->GetCode()));
  ClearPendingFields();
}

void QDialogBase::OnAddText() {
  const std::wstring caption = LoadStr(32271);
  if (vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils()) {
    const std::wstring text = utils->ChoiceText(GetMainWindowHandle(), caption);
    // An empty result inserts nothing, so a selection in the field is not wiped.
    if (!text.empty()) InsertIntoPendingField(QOfWide(text));
  }
  ClearPendingFields();
}

void QDialogBase::OnAddSpecText() {
  std::wstring text;
  vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils();
  if (utils && utils->ChoiceSpecialText(static_cast<uintptr_t>(winId()), text) && !text.empty())
    InsertIntoPendingField(QOfWide(text));
  ClearPendingFields();
}
