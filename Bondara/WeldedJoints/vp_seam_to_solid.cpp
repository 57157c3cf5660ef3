#include "WeldedJoints/vp_seam_to_solid.h"

#include "res/ResourceIds.h"

SeamToSolidProcess::SeamToSolidProcess(WeldingMngPtr appMng)
    : StubProcess(std::move(appMng), IDS_SEAM_TO_SOLID_PROCESS_CAPTION, IDS_CHECK_SEAMS_PROCESS_HINT) {}
