#pragma once
// An affine transformation of space as a 4x4 matrix acting on row vectors: a point p becomes
// p * M, the translation stands in the last row (elements 12, 13, 14 of the flat list).
#include <array>
#include <cstddef>

class MbCartPoint3D;
class MbVector3D;

class MbMatrix3D {
 public:
  MbMatrix3D();  // identity
  static MbMatrix3D Translation(const MbVector3D& to);
  // Rotation about the axis through the point, by the angle in radians.
  static MbMatrix3D Rotation(const MbCartPoint3D& point, const MbVector3D& axis, double angle);

  double El(int row, int column) const { return el_[static_cast<std::size_t>(row * 4 + column)]; }
  void SetEl(int row, int column, double value) { el_[static_cast<std::size_t>(row * 4 + column)] = value; }
  const std::array<double, 16>& Elements() const { return el_; }
  static MbMatrix3D FromElements(const std::array<double, 16>& elements);
  bool IsIdentity(double eps) const;

  // This transformation followed by the other.
  MbMatrix3D operator*(const MbMatrix3D& then) const;
  // The inverse of an affine matrix; the identity when it cannot be inverted.
  MbMatrix3D Inverted() const;
  bool operator==(const MbMatrix3D&) const = default;

 private:
  std::array<double, 16> el_;
};
