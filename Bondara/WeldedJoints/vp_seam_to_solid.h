#pragma once
// The process that turns seams into solids: so far it runs with its caption and ends.
#include "Frame/StubProcess.h"

class SeamToSolidProcess : public StubProcess {
 public:
  explicit SeamToSolidProcess(WeldingMngPtr appMng);
};
