#include "vp_glued_joint.h"

#include "res/ResourceIds.h"

GluedJointVisualProcess::GluedJointVisualProcess(WeldingMngPtr appMng)
    : StubProcess(std::move(appMng), IDS_GLUING_PROCESS_CAPTION, IDS_WELDING_PROCESS_PARTS_HINT) {}
