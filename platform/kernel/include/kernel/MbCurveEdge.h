#pragma once
// The edge of a body: its curve between two vertices, and the faces on its two sides when they
// are known.
#include <memory>

#include "kernel/MbCurve3D.h"
#include "kernel/MbFace.h"

class MbCurveEdge {
 public:
  explicit MbCurveEdge(std::shared_ptr<const MbCurve3D> curve, std::shared_ptr<const MbFace> facePlus = nullptr,
                       std::shared_ptr<const MbFace> faceMinus = nullptr)
      : curve_(std::move(curve)), facePlus_(std::move(facePlus)), faceMinus_(std::move(faceMinus)) {}
  MbeSpaceType IsA() const { return tt_CurveEdge; }
  const MbCurve3D& GetCurve() const { return *curve_; }
  std::shared_ptr<const MbCurve3D> GetCurvePtr() const { return curve_; }
  MbCartPoint3D GetBegVertex() const { return curve_->GetLimitPoint(1); }
  MbCartPoint3D GetEndVertex() const { return curve_->GetLimitPoint(2); }
  // The faces on the plus and minus sides; null when not known.
  const std::shared_ptr<const MbFace>& GetFacePlus() const { return facePlus_; }
  const std::shared_ptr<const MbFace>& GetFaceMinus() const { return faceMinus_; }

 private:
  std::shared_ptr<const MbCurve3D> curve_;
  std::shared_ptr<const MbFace> facePlus_, faceMinus_;
};
