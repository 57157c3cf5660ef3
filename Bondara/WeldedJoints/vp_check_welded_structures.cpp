#include "WeldedJoints/vp_check_welded_structures.h"

#include "res/ResourceIds.h"

CheckSeamsProcess::CheckSeamsProcess(WeldingMngPtr appMng)
    : StubProcess(std::move(appMng), IDS_CHECK_SEAMS_PROCESS_CAPTION, IDS_CHECK_SEAMS_PROCESS_HINT) {}
