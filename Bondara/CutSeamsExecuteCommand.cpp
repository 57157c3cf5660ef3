/*
 * Gives every getProcess call a new cutting process and moves the manager pointer into it.
 */
#include "CutSeamsExecuteCommand.h"

#include "vp_cut_seams.h"

ProcessBasePtr CutSeamsExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<CutSeamsProcess>(std::move(appMng));
}
