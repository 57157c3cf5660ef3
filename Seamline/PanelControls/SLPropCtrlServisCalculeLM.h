#pragma once
// The service buttons of the length-and-mass panel: designation analysis, weld information,
// 3D designations to 2D (only in a drawing), designation properties and the property settings.
#include "SLPropCtrlBase.h"

class SLPropCtrlServisCalculeLM : public SLPropCtrlBase {
 public:
  SLPropCtrlServisCalculeLM() = default;

  bool CreatePropCtrlServisCalculeLM(CBaseProcess* pProcess);
};
