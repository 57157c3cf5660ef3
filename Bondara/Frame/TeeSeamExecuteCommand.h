#pragma once
// Command 5: the welded-joint process with tee seams.
#include "Frame/WeldingExecuteCommand.h"

class TeeSeamExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
