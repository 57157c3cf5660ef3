#pragma once
// The side and all-round buttons of the other-joint panel.
#include "SLPropCtrlBase.h"

class SLPropCtrlOtherParam : public SLPropCtrlBase {
 public:
  bool CreatePropCtrlOtherParam(CBaseProcess* pProcess);
};
