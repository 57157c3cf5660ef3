#pragma once
// Commands 16 and 996: the process that turns seams into solids.
#include "Frame/WeldingExecuteCommand.h"

class SeamSolidExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
