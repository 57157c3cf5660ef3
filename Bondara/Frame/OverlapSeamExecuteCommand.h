#pragma once
// Command 8: the welded-joint process with lap seams.
#include "Frame/WeldingExecuteCommand.h"

class OverlapSeamExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
