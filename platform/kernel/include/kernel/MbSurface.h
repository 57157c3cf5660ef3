#pragma once
// A surface of space over a rectangle of parameters u, v.
#include <memory>

#include "kernel/MbCartPoint3D.h"
#include "kernel/MbTypes.h"
#include "kernel/MbVector3D.h"

class MbSurface {
 public:
  struct Data;
  explicit MbSurface(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  MbeSpaceType IsA() const { return st_Surface; }
  double GetUMin() const;
  double GetUMax() const;
  double GetVMin() const;
  double GetVMax() const;
  void PointOn(double u, double v, MbCartPoint3D& point) const;
  // The unit normal of the surface itself (the cross product of the u and v derivatives).
  void Normal(double u, double v, MbVector3D& normal) const;
  double DistanceToPoint(const MbCartPoint3D& point) const;
  const Data& GetData() const { return *data_; }

 private:
  std::shared_ptr<const Data> data_;
};
