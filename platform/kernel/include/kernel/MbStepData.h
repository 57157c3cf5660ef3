#pragma once
// How finely a shape is turned into polylines and triangles.
#include "kernel/MbTypes.h"

class MbStepData {
 public:
  MbStepData(MbeStepType type, double sag) : type_(type), sag_(sag) {}
  MbeStepType GetStepType() const { return type_; }
  double GetSag() const { return sag_; }

 private:
  MbeStepType type_;
  double sag_;
};
