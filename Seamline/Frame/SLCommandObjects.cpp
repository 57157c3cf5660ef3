#include "SLCommandObjects.h"

#include "CBaseProcess.h"
#include "OtherJointCommands.h"

SLCommandObjects DefaultCommandObjects() {
  SLCommandObjects objects;
  objects.create = [](slCommandObject kind) -> CBaseProcess* { return CreateOtherJointCommand(kind); };
  objects.checkResult = [](CBaseProcess&) { return 0; };
  objects.tableRequest = [](CBaseProcess&) { return 228; };
  return objects;
}

SLCommandObjects& CommandObjects() {
  static SLCommandObjects objects = DefaultCommandObjects();
  return objects;
}
