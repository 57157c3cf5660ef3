#include "WeldedJoints/vp_cut_seams.h"

#include "res/ResourceIds.h"

CutSeamsProcess::CutSeamsProcess(WeldingMngPtr appMng)
    : StubProcess(std::move(appMng), IDS_CUT_SEAMS_PROCESS_CAPTION, IDS_CHECK_SEAMS_PROCESS_HINT) {}
