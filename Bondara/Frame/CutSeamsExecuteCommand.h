#pragma once
// Command 17: the process that cuts seams out of the welded parts.
#include "Frame/WeldingExecuteCommand.h"

class CutSeamsExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
