#pragma once
// Command 7: the welded-joint process with butt seams.
#include "Frame/WeldingExecuteCommand.h"

class JointSeamExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
