#pragma once
// The service buttons of the weld-info panel: designation analysis, designation properties,
// the library settings and the removal of every highlight (disabled until something is
// highlighted).
#include "SLPropCtrlBase.h"

class SLPropCtrlServisInfo : public SLPropCtrlBase {
 public:
  SLPropCtrlServisInfo() = default;
  ~SLPropCtrlServisInfo();

  bool CreatePropCtrlServisInfo(CBaseProcess* pProcess);

 private:
  vtapi::IPropertyMultiButtonPtr multiButton_;
};
