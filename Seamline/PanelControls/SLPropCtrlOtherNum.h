#pragma once
// The joint-number spin edit of the other-joint panel.
#include "SLPropCtrlBase.h"

class SLPropCtrlOtherNum : public SLPropCtrlBase {
 public:
  SLPropCtrlOtherNum() = default;
  ~SLPropCtrlOtherNum() { spinEditNumHov_ = nullptr; }

  bool CreatePropCtrlOtherNum(CBaseProcess* pProcess, int iNum);
  void ClearParam();

 private:
  vtapi::IPropertySpinEditPtr spinEditNumHov_;
};
