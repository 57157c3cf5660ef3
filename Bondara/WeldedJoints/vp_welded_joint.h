#pragma once
// The welded-joint process: so far it runs with the caption of its seam type and its leader-line tab, and ends.
#include "Frame/StubProcess.h"
#include "WeldData/LeaderLineControlsHelper.h"
#include "molvane/WeldingEnums.h"

class WeldedJointVisualProcess : public StubProcess {
 public:
  explicit WeldedJointVisualProcess(WeldingMngPtr appMng);

  // Builds the panel's leader-line tab, then runs.
  bool runProcess() override;

  // The seam-type buttons set the seam type; Enter and Esc end the process.
  bool OnButtonClick(int32_t id) override;
  std::wstring getProcessName() const override;
  WeldingSeamTypeEnum getSeamType() const { return m_seamType; }

 private:
  LeaderLineControlsHelper m_leaderLineHelper{getProcessTool()};
  WeldingSeamTypeEnum m_seamType = WeldingSeamTypeEnum::All;
};
