/*
 * Hands the manager it receives to a new seam-cutting process.
 */
#include "Frame/CutSeamsExecuteCommand.h"

#include "WeldedJoints/vp_cut_seams.h"

ProcessBasePtr CutSeamsExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<CutSeamsProcess>(std::move(appMng));
}
