#pragma once
// The options of the 3D-to-2D conversion: recalculate seam length and mass, and pick
// designations lying in associative views.
#include "SLPropCtrlBase.h"

class SLPropCtrlParamSeam3DTo2D : public SLPropCtrlBase {
 public:
  SLPropCtrlParamSeam3DTo2D() = default;
  ~SLPropCtrlParamSeam3DTo2D();

  bool CreatePropCtrlParamSeam3DTo2D(CBaseProcess* pProcess, bool bSelectAssocativView, const bool bCalculate);

 private:
  vtapi::IPropertyCheckBoxPtr checkBoxCalk_;
  vtapi::IPropertyCheckBoxPtr checkBoxClear_;
};
