/*
 * Picks the tee variant of the shared welded-joint process.
 */
#include "Frame/TeeSeamExecuteCommand.h"

#include "res/ResourceIds.h"

ProcessBasePtr TeeSeamExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return getProcessOfType(std::move(appMng), IDB_CREATE_TEE_WELD);
}
