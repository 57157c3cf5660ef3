#include "SLCommandObjects.h"

#include "CBaseProcess.h"
#include "CWeldSymbols.h"
#include "CWeldSymbols3DTo2D.h"
#include "CWeldSymbolsInfo.h"
#include "OtherJointCommands.h"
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

}  // namespace

SLCommandObjects DefaultCommandObjects() {
  SLCommandObjects objects;
  objects.create = CreateCommandObject;
  objects.checkResult = CheckResultOf;
  objects.tableRequest = [](CBaseProcess&) { return 228; };
  return objects;
}

SLCommandObjects& CommandObjects() {
  static SLCommandObjects objects = DefaultCommandObjects();
  return objects;
}

void ShowCommandNotBuilt() { LibMessage(L"В разработке.", vtapi::vtMessageInformation, true); }
