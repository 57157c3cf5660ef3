/*
 * Creates the welded-joint process for a command, either untouched or with a seam type chosen
 * beforehand.
 */
#include "Frame/WeldingExecuteCommand.h"

#include "WeldedJoints/vp_welded_joint.h"

ProcessBasePtr WeldingExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<WeldedJointVisualProcess>(std::move(appMng));
}

ProcessBasePtr WeldingExecuteCommand::getProcessOfType(WeldingMngPtr appMng, int32_t seamTypeButton) {
  auto process = std::make_shared<WeldedJointVisualProcess>(std::move(appMng));
  // Replays the button press on the new process, so the preset takes the same route as a click.
  process->OnButtonClick(seamTypeButton);
  return process;
}
