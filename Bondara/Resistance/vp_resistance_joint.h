#pragma once
// The resistance (spot) welding process: so far it runs with its caption and ends.
#include "Frame/StubProcess.h"

class ResistanceJointVisualProcess : public StubProcess {
 public:
  explicit ResistanceJointVisualProcess(WeldingMngPtr appMng);
};
