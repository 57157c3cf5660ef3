#pragma once
// The glued-joint process: so far it runs with its caption and its leader-line tab, and ends.
#include "Frame/StubProcess.h"
#include "WeldData/LeaderLineControlsHelper.h"

class GluedJointVisualProcess : public StubProcess {
 public:
  explicit GluedJointVisualProcess(WeldingMngPtr appMng);

  // Builds the panel's leader-line tab, then runs.
  bool runProcess() override;

 private:
  LeaderLineControlsHelper m_leaderLineHelper{getProcessTool()};
};
