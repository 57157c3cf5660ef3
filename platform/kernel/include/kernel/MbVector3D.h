#pragma once
// A vector of space: products, projection, angle, rotation and orthogonality.
#include "kernel/MathConstants.h"

class MbCartPoint3D;
class MbMatrix3D;

class MbVector3D {
 public:
  double x = 0, y = 0, z = 0;

  MbVector3D() = default;
  MbVector3D(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
  MbVector3D(const MbCartPoint3D& from, const MbCartPoint3D& to);

  double Length() const;
  // Makes the length 1; a zero vector stays zero.
  MbVector3D& Normalize();
  MbVector3D& Invert();
  bool IsZero(double eps = Math::LengthEps) const;
  // The angle to the other vector, 0 to pi; 0 when either is zero.
  double Angle(const MbVector3D& other) const;
  // Rotates about the axis direction (right-hand rule) by the angle in radians.
  void Rotate(const MbVector3D& axis, double angle);
  // At right angles to the other within eps (on the cosine of the angle between them).
  bool Orthogonal(const MbVector3D& other, double eps = Math::angleRegion) const;
  bool Colinear(const MbVector3D& other, double eps = Math::angleRegion) const;
  // The part of this vector along the direction.
  MbVector3D ProjectionOn(const MbVector3D& direction) const;
  void Transform(const MbMatrix3D& matrix);
  bool IsSame(const MbVector3D& other, double eps) const;

  // Scalar product |, vector product &.
  double operator|(const MbVector3D& other) const { return x * other.x + y * other.y + z * other.z; }
  MbVector3D operator&(const MbVector3D& other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
  }
  MbVector3D operator+(const MbVector3D& other) const { return {x + other.x, y + other.y, z + other.z}; }
  MbVector3D operator-(const MbVector3D& other) const { return {x - other.x, y - other.y, z - other.z}; }
  MbVector3D operator-() const { return {-x, -y, -z}; }
  MbVector3D operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  bool operator==(const MbVector3D&) const = default;
};
