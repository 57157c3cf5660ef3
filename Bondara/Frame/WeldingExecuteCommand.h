#pragma once
// Commands 998 and 999: the welded-joint process without a preset seam type.
#include "Frame/WeldingCommand.h"

class WeldingExecuteCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;

 protected:
  // The welded-joint process with its seam type preset as by that seam-type button.
  static ProcessBasePtr getProcessOfType(WeldingMngPtr appMng, int32_t seamTypeButton);
};
