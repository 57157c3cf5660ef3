#pragma once
// The seam information process: so far it runs with its caption and ends.
#include "Frame/StubProcess.h"

class SeamsInfoProcess : public StubProcess {
 public:
  explicit SeamsInfoProcess(WeldingMngPtr appMng);
};
