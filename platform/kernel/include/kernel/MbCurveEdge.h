#pragma once
// The edge of a body: its curve between two vertices.
#include <memory>

#include "kernel/MbCurve3D.h"

class MbCurveEdge {
 public:
  explicit MbCurveEdge(std::shared_ptr<const MbCurve3D> curve) : curve_(std::move(curve)) {}
  MbeSpaceType IsA() const { return tt_CurveEdge; }
  const MbCurve3D& GetCurve() const { return *curve_; }
  std::shared_ptr<const MbCurve3D> GetCurvePtr() const { return curve_; }
  MbCartPoint3D GetBegVertex() const { return curve_->GetLimitPoint(1); }
  MbCartPoint3D GetEndVertex() const { return curve_->GetLimitPoint(2); }

 private:
  std::shared_ptr<const MbCurve3D> curve_;
};
