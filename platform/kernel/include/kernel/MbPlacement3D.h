#pragma once
// A local coordinate system: origin and three unit axes.
#include "kernel/MbCartPoint3D.h"
#include "kernel/MbMatrix3D.h"
#include "kernel/MbVector3D.h"

class MbPlacement3D {
 public:
  MbPlacement3D();  // the global system
  // Z along axisZ, X along the part of axisX at right angles to it.
  MbPlacement3D(const MbCartPoint3D& origin, const MbVector3D& axisZ, const MbVector3D& axisX);

  const MbCartPoint3D& GetOrigin() const { return origin_; }
  const MbVector3D& GetAxisX() const { return axisX_; }
  const MbVector3D& GetAxisY() const { return axisY_; }
  const MbVector3D& GetAxisZ() const { return axisZ_; }
  void SetOrigin(const MbCartPoint3D& origin) { origin_ = origin; }

  // Turns Z (and Y with it, so the system stays right-handed) the other way.
  void AxisZInvert();
  void Move(const MbVector3D& to);
  void Rotate(const MbCartPoint3D& point, const MbVector3D& axis, double angle);
  void Transform(const MbMatrix3D& matrix);
  // Local to global: a local point times this matrix is the global point.
  MbMatrix3D GetMatrixFrom() const;
  // Global to local.
  MbMatrix3D GetMatrixInto() const;
  static MbPlacement3D FromMatrix(const MbMatrix3D& matrix);
  MbCartPoint3D PointOn(double u, double v, double w = 0) const;
  bool operator==(const MbPlacement3D&) const = default;

 private:
  MbCartPoint3D origin_;
  MbVector3D axisX_, axisY_, axisZ_;
};
