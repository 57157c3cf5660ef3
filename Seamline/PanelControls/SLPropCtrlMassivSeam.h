#pragma once
// The array of seam images (group 31835: steps 31836 and 31838, counts 31837 and 31839, each with
// its fix state). The command never creates it: its calls do nothing and the getters leave
// their outputs as they were.
#include <cstdint>

#include "SLPropCtrlBase.h"
#include "Tables/TabParamWeldSeam.h"

class SLPropCtrlMassivSeam : public SLPropCtrlBase {
 public:
  void VisibleMultiButtonMassivSeam(const TabParamWeldSeam&) {}
  void GetStepX(double&) const {}
  void GetStepY(double&) const {}
  void GetCountX(int32_t&) const {}
  void GetCountY(int32_t&) const {}
  void SetFixStepX(bool) {}
  void SetFixStepY(bool) {}
  void SetFixCountX(bool) {}
  void SetFixCountY(bool) {}
};
