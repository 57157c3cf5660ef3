#include "vp_glued_joint.h"

#include "res/ResourceIds.h"

GluedJointVisualProcess::GluedJointVisualProcess(WeldingMngPtr appMng)
    : StubProcess(std::move(appMng), IDS_GLUING_PROCESS_CAPTION, IDS_WELDING_PROCESS_PARTS_HINT) {}

bool GluedJointVisualProcess::runProcess() {
  m_leaderLineHelper.setHasLeaderObject(true);
  m_leaderLineHelper.setObj2DefaultValue(true);
  m_leaderLineHelper.setHasDesignationType(false);
  m_leaderLineHelper.setHasTextSetupBtn(false);
  m_leaderLineHelper.setHasEditNumberText(true);
  m_leaderLineHelper.setHasContourCheckBox(true);
  m_leaderLineHelper.createLeaderLineControlsTab(pt_Glue, false);
  return StubProcess::runProcess();
}
