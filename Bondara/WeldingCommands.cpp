#include "WeldingCommands.h"

#include "Glue/vp_glued_joint.h"
#include "GluingMng.h"
#include "Resistance/vp_resistance_joint.h"
#include "res/ResourceIds.h"
#include "vp_check_welded_structures.h"
#include "vp_cut_seams.h"
#include "vp_seam_to_solid.h"
#include "vp_seams_info.h"
#include "vp_welded_joint.h"

namespace {

// The welded-joint process with its seam type preset as by the seam-type button.
ProcessBasePtr WeldedJointOfType(WeldingMngPtr appMng, int32_t seamTypeButton) {
  auto process = std::make_shared<WeldedJointVisualProcess>(std::move(appMng));
  process->OnButtonClick(seamTypeButton);
  return process;
}

}  // namespace

ProcessBasePtr SeamsInfoCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<SeamsInfoProcess>(std::move(appMng));
}

ProcessBasePtr CheckSeamsCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<CheckSeamsProcess>(std::move(appMng));
}

ProcessBasePtr WeldingExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<WeldedJointVisualProcess>(std::move(appMng));
}

ProcessBasePtr JointSeamExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return WeldedJointOfType(std::move(appMng), IDB_CREATE_BUTT_WELD);
}

ProcessBasePtr AngleSeamExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return WeldedJointOfType(std::move(appMng), IDB_CREATE_ANGLE_WELD);
}

ProcessBasePtr TeeSeamExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return WeldedJointOfType(std::move(appMng), IDB_CREATE_TEE_WELD);
}

ProcessBasePtr OverlapSeamExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return WeldedJointOfType(std::move(appMng), IDB_CREATE_OVERLAPPING_WELD);
}

ProcessBasePtr SeamSolidExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<SeamToSolidProcess>(std::move(appMng));
}

ProcessBasePtr CutSeamsExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<CutSeamsProcess>(std::move(appMng));
}

ProcessBasePtr GluingExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<GluedJointVisualProcess>(std::move(appMng));
}

WeldingMngPtr GluingExecuteCommand::createAppMngr(vtapi::IVeltraDocumentPtr document) {
  return std::make_shared<GluingMng>(std::move(document));
}

ProcessBasePtr ResistanceWeldingExecuteCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<ResistanceJointVisualProcess>(std::move(appMng));
}

WeldingMngPtr ResistanceWeldingExecuteCommand::createAppMngr(vtapi::IVeltraDocumentPtr document) {
  return std::make_shared<WeldingMng>(std::move(document));
}
