/*
 * Binds the creation of command objects, the queries on them and the opening of their dialogs to
 * entries of one shared table. DefaultCommandObjects fills the table with the functions above it,
 * and CommandObjects hands it out by reference. Replacing an entry through that reference changes
 * what later callers get.
 */
#include "SLCommandObjects.h"

#include "CBaseProcess.h"
#include "CCalculeWeldLenMass.h"
#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "Tables/CConstrWeldSeam.h"
#include "Tables/CWeldSeam.h"
#include "CWeldSymbols.h"
#include "CWeldSymbols3DTo2D.h"
#include "CWeldSymbolsInfo.h"
#include "DialogHostScope.h"
#include "OtherJointCommands.h"
#include "QDialogQuestion.h"
#include "Settings/QDialogSetting.h"
#include "DatabaseEditors/QDialogOpisTypeSvHov.h"
#include "JointSelection/QDialogParTypeSvHov.h"
#include "SLHelpers.h"

namespace {

// The kinds listed here yield a new heap object that this function neither keeps nor deletes, so
// releasing it falls to the receiver. Other kinds are passed on to CreateOtherJointCommand.
CBaseProcess* CreateCommandObject(slCommandObject kind) {
  switch (kind) {
    case slCommandObject::WeldSymbols: return new CWeldSymbols;
    case slCommandObject::WeldSymbolsInfo: return new CWeldSymbolsInfo;
    case slCommandObject::WeldSymbols3DTo2D: return new CWeldSymbols3DTo2D;
    case slCommandObject::CalculeWeldLenMass: return new CCalculeWeldLenMass;
    case slCommandObject::TableWeldSeam: return new CTableWeldSeam;
    // Placing (202), the rewrite of the properties (220) and size editing (221, 614).
    case slCommandObject::ConstrWeldSeam: return new CConstrWeldSeam;
    case slCommandObject::WeldSeam: return new CWeldSeam;
    default: return CreateOtherJointCommand(kind);
  }
}

// Only a weld symbols command carries a check result; other commands report 0.
int CheckResultOf(CBaseProcess& command) {
  auto* weldSymbols = dynamic_cast<CWeldSymbols*>(&command);
  return weldSymbols ? weldSymbols->GetErrorCheckObozn() : 0;
}

// A command that is not a seam table gives 228.
int TableRequestOf(CBaseProcess& command) {
  auto* table = dynamic_cast<CTableWeldSeam*>(&command);
  return table ? static_cast<int>(table->GetIDEditOboz()) : 228;
}

int AskTableQuestion(const SLQuestionTexts& texts) {
  DialogHostScope scope;
  QDialogQuestion dialog(scope.parent());
  // Index 0 sets the question itself, 1 and 2 the two buttons. An empty question comment is passed
  // as null, whereas button comments are passed even when empty.
  dialog.SetTextDialogAndButton(texts.question.c_str(), texts.comment.empty() ? nullptr : texts.comment.c_str(), 0,
                                nullptr);
  dialog.SetTextDialogAndButton(texts.button1.c_str(), texts.comment1.c_str(), 1, nullptr);
  dialog.SetTextDialogAndButton(texts.button2.c_str(), texts.comment2.c_str(), 2, nullptr);
  return scope.exec(dialog) == QDialog::Accepted ? 1 : 0;
}

SLSettingsChoice RunSettingsDialog(int page) {
  SLSettingsChoice choice;
  QDialogSetting dialog(nullptr, page);
  choice.accepted = dialog.exec() == QDialog::Accepted;
  // The template data is read only after acceptance; on cancel the choice keeps its initial
  // values.
  if (choice.accepted) dialog.GetParamHablon(choice.standard, choice.comment, choice.wizardType);
  return choice;
}

bool RunDescribeTypeWizard(std::wstring& standard, std::wstring& type, std::wstring& comment) {
  QDialogOpisTypeSvHov wizard(nullptr, standard, type, comment);
  wizard.exec();
  // The result of exec is ignored: IsCreateRazdel alone decides success, and on failure comment is
  // not assigned here.
  if (!wizard.IsCreateRazdel(standard)) return false;
  comment = wizard.Comment();  // the wizard opens again titled with the new section's process
  return true;
}

void RunTypeVariablesWizard(std::wstring& standard, std::wstring& type, std::wstring& comment) {
  QDialogParTypeSvHov editor(nullptr, standard, type, comment);
  editor.exec();
}

}  // namespace

SLCommandObjects DefaultCommandObjects() {
  SLCommandObjects objects;
  objects.create = CreateCommandObject;
  objects.checkResult = CheckResultOf;
  objects.tableRequest = TableRequestOf;
  objects.question = AskTableQuestion;
  objects.settingsDialog = RunSettingsDialog;
  objects.describeTypeWizard = RunDescribeTypeWizard;
  objects.typeVariablesWizard = RunTypeVariablesWizard;
  return objects;
}

SLCommandObjects& CommandObjects() {
  // Built on the first call, so callers do not depend on the initialization order of globals in
  // other source files.
  static SLCommandObjects objects = DefaultCommandObjects();
  return objects;
}

void ShowCommandNotBuilt() { LibMessage(L"В разработке.", vtapi::vtMessageInformation, true); }
