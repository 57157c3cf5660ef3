/*
 * Starts each check with a process object of its own, which receives the manager pointer.
 */
#include "Frame/CheckSeamsCommand.h"

#include "WeldedJoints/vp_check_welded_structures.h"

ProcessBasePtr CheckSeamsCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<CheckSeamsProcess>(std::move(appMng));
}
