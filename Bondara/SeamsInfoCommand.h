#pragma once
// Command 3: the seam information process.
#include "WeldingCommand.h"

class SeamsInfoCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
