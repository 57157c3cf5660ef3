#pragma once
// A curve of space over a parameter range.
#include <memory>

#include "kernel/MathConstants.h"
#include "kernel/MbCartPoint3D.h"
#include "kernel/MbFloatPolygon3D.h"
#include "kernel/MbStepData.h"
#include "kernel/MbTypes.h"
#include "kernel/MbVector3D.h"

class MbCurve3D {
 public:
  virtual ~MbCurve3D() = default;
  virtual MbeSpaceType IsA() const { return st_Curve3D; }

  virtual double GetTMin() const = 0;
  virtual double GetTMax() const = 0;
  // The point at t; t outside the range is brought into it.
  virtual void PointOn(double& t, MbCartPoint3D& point) const = 0;
  virtual void FirstDer(double& t, MbVector3D& derivative) const = 0;
  // The length between two parameters.
  virtual double CalculateLength(double t1, double t2) const;
  double GetLength() const { return CalculateLength(GetTMin(), GetTMax()); }
  // Moves t along the curve by the length, towards the end (direction +1) or the start (-1);
  // false when the curve ends first (t then stands at that end).
  virtual bool DistanceAlong(double& t, double length, int direction, double eps = Math::metricPrecision) const;
  // The parameter increment per unit of length (over the whole range).
  double GetParamToUnit() const;
  // The least distance from the point to the curve.
  virtual double DistanceToPoint(const MbCartPoint3D& point) const;
  // The parameter of the curve's point nearest to the point.
  virtual double NearPointProjection(const MbCartPoint3D& point) const;
  MbCartPoint3D GetLimitPoint(int number) const;  // 1 the start, 2 the end
  // The curve as a polyline within the step data's sag.
  virtual void CalculatePolygon(const MbStepData& step, MbFloatPolygon3D& polygon) const;
  virtual std::unique_ptr<MbCurve3D> Duplicate() const = 0;
};
