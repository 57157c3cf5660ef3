#pragma once
// Command 3: the seam information process.
#include "Frame/WeldingCommand.h"

class SeamsInfoCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
