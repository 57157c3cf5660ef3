#pragma once
// The size-editing tools of tab 30673: the switcher between the construction element and loose
// sizes (31313), the size kinds of radio 30674, the clear-area option (31670) and the push
// buttons of 30818 (a curve by points, the two ends of the editing).
#include "SLPropCtrlBase.h"

class SLPropCtrlEditConstrSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlEditConstrSeam();
  bool CreatePropCtrlEditConstrSeam(CBaseProcess* pProcess, bool bEditSizes, bool bEditConstr, bool bRunClerArea);
  // Whether the size kind checked must give way to 30675.
  bool IsClearConturNoStandatWeldSefm(bool bEditNoConstr);

 private:
  vtapi::IPropertyCheckBoxPtr checkMacro_;
  vtapi::IPropertyMultiButtonPtr multiButtonEditSizes_;
  vtapi::IPropertyMultiButtonPtr multiButtonServisSizes_;
  vtapi::IPropertyCheckBoxPtr clerAreaCheck_;
};
