#pragma once
// A bounded piece of a surface: the face of a body.
#include <memory>

#include "kernel/MathConstants.h"
#include "kernel/MbFloatGrid.h"
#include "kernel/MbStepData.h"
#include "kernel/MbSurface.h"

class MbFace {
 public:
  struct Data;
  explicit MbFace(std::shared_ptr<const Data> data);

  MbeSpaceType IsA() const { return tt_Face; }
  const MbSurface& GetSurface() const;
  // True when the face's outer side is the side the surface's normal points to.
  bool IsSameSense() const;
  // The parameters of the face's point nearest to the point and the face's outer normal
  // there; false when the face cannot be measured.
  bool NearPointProjection(const MbCartPoint3D& point, double& u, double& v, MbVector3D& normal) const;
  // The face's outer unit normal at u, v.
  void Normal(double u, double v, MbVector3D& normal) const;
  void PointOn(double u, double v, MbCartPoint3D& point) const;
  double DistanceToPoint(const MbCartPoint3D& point) const;
  // The face's bounding box.
  void GetBox(MbCartPoint3D& min, MbCartPoint3D& max) const;
  double Area() const;
  // The same piece of space: the same face, or one of the same area whose points lie on it
  // within eps.
  bool IsSame(const MbFace& other, double eps = Math::deltaMin) const;
  // The face's triangles within the step data's sag, in the face's orientation.
  void CalculateGrid(const MbStepData& step, MbFloatGrid& grid) const;
  const Data& GetData() const { return *data_; }

 private:
  std::shared_ptr<const Data> data_;
  MbSurface surface_;
};
