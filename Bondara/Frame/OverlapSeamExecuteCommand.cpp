/*
 * Picks the lap variant of the shared welded-joint process.
 */
#include "Frame/OverlapSeamExecuteCommand.h"

#include "res/ResourceIds.h"

ProcessBasePtr OverlapSeamExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return getProcessOfType(std::move(appMng), IDB_CREATE_OVERLAPPING_WELD);
}
