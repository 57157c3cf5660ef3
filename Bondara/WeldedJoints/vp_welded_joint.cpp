#include "WeldedJoints/vp_welded_joint.h"

#include "Frame/LibraryHelpers.h"
#include "res/ResourceIds.h"

namespace {

struct SeamTypeButton {
  int32_t button;
  WeldingSeamTypeEnum type;
  int caption;
};

constexpr SeamTypeButton kSeamTypeButtons[] = {
    {IDB_CREATE_BUTT_WELD, WeldingSeamTypeEnum::Joint, IDS_BUTT_PROCESS_CAPTION},
    {IDB_CREATE_ANGLE_WELD, WeldingSeamTypeEnum::Angle, IDS_ANGLE_PROCESS_CAPTION},
    {IDB_CREATE_TEE_WELD, WeldingSeamTypeEnum::Tee, IDS_TEE_PROCESS_CAPTION},
    {IDB_CREATE_OVERLAPPING_WELD, WeldingSeamTypeEnum::Overlap, IDS_OVERLAPPING_PROCESS_CAPTION},
};

}  // namespace

WeldedJointVisualProcess::WeldedJointVisualProcess(WeldingMngPtr appMng)
    : StubProcess(std::move(appMng), IDS_WELDING_PROCESS_CAPTION, IDS_WELDING_PROCESS_PARTS_HINT) {}

bool WeldedJointVisualProcess::OnButtonClick(int32_t id) {
  for (const SeamTypeButton& button : kSeamTypeButtons) {
    if (button.button != id) continue;
    m_seamType = button.type;
    return true;
  }
  return StubProcess::OnButtonClick(id);
}

std::wstring WeldedJointVisualProcess::getProcessName() const {
  for (const SeamTypeButton& button : kSeamTypeButtons)
    if (button.type == m_seamType) return LoadString(button.caption);
  return StubProcess::getProcessName();
}

bool WeldedJointVisualProcess::runProcess() {
  m_leaderLineHelper.createLeaderLineControlsTab(pt_Welding, false);
  return StubProcess::runProcess();
}
