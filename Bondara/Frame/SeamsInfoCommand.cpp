/*
 * Hands the manager it receives to a new seam-information process.
 */
#include "Frame/SeamsInfoCommand.h"

#include "WeldedJoints/vp_seams_info.h"

ProcessBasePtr SeamsInfoCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<SeamsInfoProcess>(std::move(appMng));
}
