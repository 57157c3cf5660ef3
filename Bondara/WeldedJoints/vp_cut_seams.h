#pragma once
// The process that cuts seams out of the welded parts: so far it runs with its caption and ends.
#include "Frame/StubProcess.h"

class CutSeamsProcess : public StubProcess {
 public:
  explicit CutSeamsProcess(WeldingMngPtr appMng);
};
