#pragma once
// The orientation of a construction element: the new base point (30523 with 30524) and the
// mirrors about the horizontal (30519) and the vertical (30521) axis, multi-button 30518.
#include "SLPropCtrlBase.h"

class SLPropCtrlOrientConstrSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlOrientConstrSeam();
  bool CreatePropCtrlOrientConstrSeam(CBaseProcess* pProcess, bool bXX, bool bYY);

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonOrientGraf_;
  vtapi::IPropertyMultiButtonPtr multiButtonBasePoint_;
};
