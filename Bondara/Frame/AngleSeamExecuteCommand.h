#pragma once
// Command 6: the welded-joint process with corner seams.
#include "Frame/WeldingExecuteCommand.h"

class AngleSeamExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
