#include "SLCommandObjects.h"

#include "CBaseProcess.h"
#include "CWeldSymbols.h"
#include "CWeldSymbols3DTo2D.h"
#include "CWeldSymbolsInfo.h"
#include "OtherJointCommands.h"
#include "Settings/QDialogSetting.h"
#include "SLHelpers.h"

namespace {

CBaseProcess* CreateCommandObject(slCommandObject kind) {
  switch (kind) {
    case slCommandObject::WeldSymbols: return new CWeldSymbols;
    case slCommandObject::WeldSymbolsInfo: return new CWeldSymbolsInfo;
    case slCommandObject::WeldSymbols3DTo2D: return new CWeldSymbols3DTo2D;
    default: return CreateOtherJointCommand(kind);
  }
}

int CheckResultOf(CBaseProcess& command) {
  auto* weldSymbols = dynamic_cast<CWeldSymbols*>(&command);
  return weldSymbols ? weldSymbols->GetErrorCheckObozn() : 0;
}

SLSettingsChoice RunSettingsDialog(int page) {
  SLSettingsChoice choice;
  QDialogSetting dialog(nullptr, page);
  choice.accepted = dialog.exec() == QDialog::Accepted;
  if (choice.accepted) dialog.GetParamHablon(choice.standard, choice.comment, choice.wizardType);
  return choice;
}

}  // namespace

SLCommandObjects DefaultCommandObjects() {
  SLCommandObjects objects;
  objects.create = CreateCommandObject;
  objects.checkResult = CheckResultOf;
  objects.tableRequest = [](CBaseProcess&) { return 228; };
  objects.settingsDialog = RunSettingsDialog;
  return objects;
}

SLCommandObjects& CommandObjects() {
  static SLCommandObjects objects = DefaultCommandObjects();
  return objects;
}

void ShowCommandNotBuilt() { LibMessage(L"В разработке.", vtapi::vtMessageInformation, true); }
