#include "WeldedJoints/vp_seams_info.h"

#include "res/ResourceIds.h"

SeamsInfoProcess::SeamsInfoProcess(WeldingMngPtr appMng)
    : StubProcess(std::move(appMng), IDS_SEAM_INFO_PROCESS_CAPTION, IDS_SEAM_INFO_PROCESS_HINT) {}
