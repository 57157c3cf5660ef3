#include "vp_resistance_joint.h"

#include "res/ResourceIds.h"

ResistanceJointVisualProcess::ResistanceJointVisualProcess(WeldingMngPtr appMng)
    : StubProcess(std::move(appMng), IDS_RESISTANCE_PROCESS_CAPTION, IDS_WELDING_PROCESS_PARTS_HINT) {}

bool ResistanceJointVisualProcess::runProcess() {
  m_leaderLineHelper.createLeaderLineControlsTab(pt_Welding, true);
  return StubProcess::runProcess();
}
