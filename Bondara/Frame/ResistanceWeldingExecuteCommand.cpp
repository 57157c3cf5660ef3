/*
 * Joins the resistance-joint process to a plain WeldingMng, the same manager type that the base
 * command creates by default.
 */
#include "Frame/ResistanceWeldingExecuteCommand.h"

#include "Resistance/vp_resistance_joint.h"

ProcessBasePtr ResistanceWeldingExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<ResistanceJointVisualProcess>(std::move(appMng));
}

WeldingMngPtr ResistanceWeldingExecuteCommand::createAppMngr(vtapi::IVeltraDocumentPtr document) {
  return std::make_shared<WeldingMng>(std::move(document));
}
