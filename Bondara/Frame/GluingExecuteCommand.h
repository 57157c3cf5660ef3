#pragma once
// Commands 18 and 993: the glued-joint process, on a manager with the glued joints' own work folder.
#include "Frame/WeldingCommand.h"

class GluingExecuteCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
  WeldingMngPtr createAppMngr(vtapi::IVeltraDocumentPtr document) override;
};
