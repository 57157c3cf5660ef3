/*
 * Serves the MbCurve3D interface from two end points held by value and fixed at construction.
 * Length, stepping, projection and polygon have overrides here, while DistanceToPoint stays the
 * base's.
 */
#pragma once
// A straight segment between two points, parameter 0 at the first and 1 at the second.
#include "kernel/MbCurve3D.h"

class MbLineSegment3D final : public MbCurve3D {
 public:
  MbLineSegment3D(const MbCartPoint3D& point1, const MbCartPoint3D& point2) : point1_(point1), point2_(point2) {}

  double GetTMin() const override { return 0; }
  // The range is 1 wide whatever the length, so a segment 8 long has 1/8 = 0.125 of parameter per
  // unit.
  double GetTMax() const override { return 1; }
  void PointOn(double& t, MbCartPoint3D& point) const override;
  void FirstDer(double& t, MbVector3D& derivative) const override;
  double CalculateLength(double t1, double t2) const override;
  // Default arguments follow the static type of the call, so eps must repeat the base's default.
  bool DistanceAlong(double& t, double length, int direction, double eps = Math::metricPrecision) const override;
  double NearPointProjection(const MbCartPoint3D& point) const override;
  void CalculatePolygon(const MbStepData& step, MbFloatPolygon3D& polygon) const override;
  std::unique_ptr<MbCurve3D> Duplicate() const override;
  const MbCartPoint3D& GetPoint1() const { return point1_; }
  const MbCartPoint3D& GetPoint2() const { return point2_; }

 private:
  MbCartPoint3D point1_, point2_;
};
