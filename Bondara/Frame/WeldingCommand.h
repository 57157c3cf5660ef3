#pragma once
// The base of the table's command objects: a run builds an application manager on the active
// document and the command's process on it, and starts the process.
#include "Frame/Command.h"
#include "Frame/WeldingProcessBase.h"

class WeldingCommand : public Command {
 public:
  ~WeldingCommand() override;
  CommandResult run() override;
  virtual ProcessBasePtr getProcess(WeldingMngPtr appMng) = 0;
  virtual WeldingMngPtr createAppMngr(vtapi::IVeltraDocumentPtr document);
};
