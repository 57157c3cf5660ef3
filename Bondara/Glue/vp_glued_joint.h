#pragma once
// The glued-joint process: so far it runs with its caption and ends.
#include "Frame/StubProcess.h"

class GluedJointVisualProcess : public StubProcess {
 public:
  explicit GluedJointVisualProcess(WeldingMngPtr appMng);
};
