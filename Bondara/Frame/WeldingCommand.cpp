/*
 * Runs a command in fixed steps, with the manager and process supplied by overridable methods.
 */
#include "Frame/WeldingCommand.h"

#include "hlp22/VeltraAppl.h"

WeldingCommand::~WeldingCommand() = default;

CommandResult WeldingCommand::run() {
  vtapi::IVeltraDocumentPtr document = VeltraAppl::GetActiveVeltraDocument();
  WeldingMngPtr appMng = createAppMngr(document);
  ProcessBasePtr process = getProcess(appMng);
  // From here the process alone holds the manager.
  appMng.reset();
  document = nullptr;
  // Checked left to right: a process that fails init is not run, and a null process gives the same
  // UnknownError.
  if (!process || !process->init() || !process->runProcess()) return CommandResult::UnknownError;
  return CommandResult::Ok;
}

WeldingMngPtr WeldingCommand::createAppMngr(vtapi::IVeltraDocumentPtr document) {
  return std::make_shared<WeldingMng>(std::move(document));
}
