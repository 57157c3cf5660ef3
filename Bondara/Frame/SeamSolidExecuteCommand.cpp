/*
 * Hands the manager it receives to a new seam-to-solid process.
 */
#include "Frame/SeamSolidExecuteCommand.h"

#include "WeldedJoints/vp_seam_to_solid.h"

ProcessBasePtr SeamSolidExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<SeamToSolidProcess>(std::move(appMng));
}
