/*
 * Holds three double coordinates, zero by default; shifts and differences go through MbVector3D,
 * which is only declared here, so code that uses them needs its full definition.
 */
#pragma once
// A point of space.
class MbMatrix3D;
class MbVector3D;

class MbCartPoint3D {
 public:
  double x = 0, y = 0, z = 0;

  MbCartPoint3D() = default;
  MbCartPoint3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

  double DistanceToPoint(const MbCartPoint3D& other) const;
  // Every coordinate within eps of the other's.
  bool IsSame(const MbCartPoint3D& other, double eps) const;
  void Move(const MbVector3D& to);
  void Transform(const MbMatrix3D& matrix);
  MbCartPoint3D operator+(const MbVector3D& to) const;
  MbVector3D operator-(const MbCartPoint3D& from) const;
  // Exact comparison with no tolerance: x of 0 and 1e-9 differ here, while IsSame with an eps of
  // 1e-7 accepts them.
  bool operator==(const MbCartPoint3D&) const = default;
};
