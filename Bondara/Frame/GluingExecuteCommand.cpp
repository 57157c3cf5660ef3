/*
 * Supplies the two objects a gluing run needs, the GluingMng first and then the process that takes
 * it over.
 */
#include "Frame/GluingExecuteCommand.h"

#include "Glue/vp_glued_joint.h"
#include "Frame/GluingMng.h"

ProcessBasePtr GluingExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<GluedJointVisualProcess>(std::move(appMng));
}

WeldingMngPtr GluingExecuteCommand::createAppMngr(vtapi::IVeltraDocumentPtr document) {
  return std::make_shared<GluingMng>(std::move(document));
}
