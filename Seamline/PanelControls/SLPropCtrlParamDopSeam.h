#pragma once
// The further options of the seam-image panel (group 30168, check multi-button 30513: spread
// array 31830, host macro 31813, exploded macro 31818). Never created, so its call does nothing.
#include "SLPropCtrlBase.h"

class SLPropCtrlParamDopSeam : public SLPropCtrlBase {
 public:
  void VisibleMultiButtonParamDopSeam(int) {}
};
