/*
 * Picks the butt variant of the shared welded-joint process.
 */
#include "Frame/JointSeamExecuteCommand.h"

#include "res/ResourceIds.h"

ProcessBasePtr JointSeamExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return getProcessOfType(std::move(appMng), IDB_CREATE_BUTT_WELD);
}
