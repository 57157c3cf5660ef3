#pragma once
// The leader-line tab every joint's panel shares: whether a 2D designation is made, where its
// leader is placed, which kind of designation it is and its text; for glued joints also a
// number and the leader by the contour. The helper only makes the controls; the owning process
// handles their values and events.
#include <cstdint>

#include "hlp22/ProcessTool.h"

enum ProcessControlType : int32_t { pt_Welding = 0, pt_Glue = 1 };

class LeaderLineControlsHelper {
 public:
  explicit LeaderLineControlsHelper(hlp22::ProcessTool& processTool) : m_processTool(processTool) {}

  // The switches matter only before the tab is made.
  void setHasLeaderObject(bool value) { m_hasLeaderObject = value; }
  void setObj2DefaultValue(bool value) { m_obj2DefaultValue = value; }
  void setHasDesignationType(bool value) { m_hasDesignationType = value; }
  void setHasTextSetupBtn(bool value) { m_hasTextSetupBtn = value; }
  void setHasEditNumberText(bool value) { m_hasEditNumberText = value; }
  void setHasContourCheckBox(bool value) { m_hasContourCheckBox = value; }

  // visible is the host's display flag of the new tab.
  void createLeaderLineControlsTab(ProcessControlType type, bool visible);

 private:
  void createPlacingGroup();
  void createDesignationTypeButtons();
  void createParamsGroup(ProcessControlType type);

  hlp22::ProcessTool& m_processTool;
  bool m_hasLeaderObject = false;
  bool m_obj2DefaultValue = false;
  bool m_hasDesignationType = true;
  bool m_hasTextSetupBtn = true;
  bool m_hasEditNumberText = false;
  bool m_hasContourCheckBox = false;
};
