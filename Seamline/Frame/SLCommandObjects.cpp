#include "SLCommandObjects.h"

#include "CBaseProcess.h"

SLCommandObjects DefaultCommandObjects() {
  SLCommandObjects objects;
  objects.create = [](slCommandObject) -> CBaseProcess* { return nullptr; };
  objects.checkResult = [](CBaseProcess&) { return 0; };
  objects.tableRequest = [](CBaseProcess&) { return 228; };
  return objects;
}

SLCommandObjects& CommandObjects() {
  static SLCommandObjects objects = DefaultCommandObjects();
  return objects;
}
