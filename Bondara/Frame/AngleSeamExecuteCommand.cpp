/*
 * Picks the seam variant by the resource id passed to the inherited getProcessOfType.
 */
#include "Frame/AngleSeamExecuteCommand.h"

#include "res/ResourceIds.h"

ProcessBasePtr AngleSeamExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return getProcessOfType(std::move(appMng), IDB_CREATE_ANGLE_WELD);
}
