#pragma once
// Commands 19 and 989: the resistance (spot) welding process.
#include "Frame/WeldingCommand.h"

class ResistanceWeldingExecuteCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
  WeldingMngPtr createAppMngr(vtapi::IVeltraDocumentPtr document) override;
};
