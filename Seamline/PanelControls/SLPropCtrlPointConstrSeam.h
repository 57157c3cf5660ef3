#pragma once
// The placement of a construction element: point edit 30526 and angle edit 30528.
#include "SLPropCtrlBase.h"

class SLPropCtrlPointConstrSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlPointConstrSeam();
  bool CreatePropCtrlPointConstrSeam(CBaseProcess* pProcess, double dAngleDraw);

 private:
  vtapi::IPropertyEditPtr editPoint_;
  vtapi::IPropertyEditPtr editAngle_;
};
