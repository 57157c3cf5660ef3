#pragma once
// Command 4: the check of welded structures.
#include "Frame/WeldingCommand.h"

class CheckSeamsCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};
