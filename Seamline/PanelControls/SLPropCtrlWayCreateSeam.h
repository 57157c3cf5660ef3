#pragma once
// How seam images are placed (check multi-button 31823: by point 31824, along objects 31825,
// direction 31826/31827, array 31828, array along an axis 31829). Never created: its calls do
// nothing, and the record's placing flags stay as they are.
#include "SLPropCtrlBase.h"
#include "Tables/TabParamWeldSeam.h"

class SLPropCtrlWayCreateSeam : public SLPropCtrlBase {
 public:
  void VisibleMultiButtonWayCreateSeam(int) {}
  void SetCreatePointObj(TabParamWeldSeam&) {}
  void SteNapravlToObj(bool) {}
};
