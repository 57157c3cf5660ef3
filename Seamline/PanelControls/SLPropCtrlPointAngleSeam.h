#pragma once
// The point (31840), length (31842) and angle (31841) of a seam image. Never created, so its
// call does nothing.
#include "SLPropCtrlBase.h"

class SLPropCtrlPointAngleSeam : public SLPropCtrlBase {
 public:
  void VisiblePointAngleSeam(bool) {}
};
