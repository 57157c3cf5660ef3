#pragma once
// How the 3D-to-2D conversion picks designations (pointing, rectangle, view, the whole
// document) and which designations it looks for.
#include <cstdint>

#include "SLPropCtrlBase.h"

class SLPropCtrlSelectSeam3DTo2D : public SLPropCtrlBase {
 public:
  SLPropCtrlSelectSeam3DTo2D() = default;
  ~SLPropCtrlSelectSeam3DTo2D();

  // Pointing is checked whatever way of picking the last run used; item iIndex is current.
  bool CreatePropCtrlSelectSeam3DTo2D(CBaseProcess* pProcess, const int32_t iIndex);

 private:
  vtapi::IPropertyMultiButtonPtr multiButton_;
  vtapi::IPropertyListPtr listStyle_;
};
