#include "kernel/MbVector3D.h"

#include <algorithm>
#include <cmath>

#include "kernel/MbCartPoint3D.h"
#include "kernel/MbMatrix3D.h"

MbVector3D::MbVector3D(const MbCartPoint3D& from, const MbCartPoint3D& to)
    : x(to.x - from.x), y(to.y - from.y), z(to.z - from.z) {}

double MbVector3D::Length() const { return std::sqrt(x * x + y * y + z * z); }

MbVector3D& MbVector3D::Normalize() {
  const double length = Length();
  if (length > 0) *this = *this * (1.0 / length);
  return *this;
}

MbVector3D& MbVector3D::Invert() {
  *this = -*this;
  return *this;
}

bool MbVector3D::IsZero(double eps) const { return Length() <= eps; }

double MbVector3D::Angle(const MbVector3D& other) const {
  // atan2 of the two products keeps full precision near 0 and pi.
  const double sine = (*this & other).Length();
  const double cosine = *this | other;
  if (sine == 0 && cosine == 0) return 0;
  return std::atan2(sine, cosine);
}

void MbVector3D::Rotate(const MbVector3D& axis, double angle) {
  MbVector3D unit = axis;
  if (unit.Normalize().IsZero(0)) return;
  // Rodrigues' rotation formula.
  const double c = std::cos(angle), s = std::sin(angle);
  *this = *this * c + (unit & *this) * s + unit * ((unit | *this) * (1 - c));
}

bool MbVector3D::Orthogonal(const MbVector3D& other, double eps) const {
  const double lengths = Length() * other.Length();
  if (lengths == 0) return false;
  return std::fabs((*this | other) / lengths) <= eps;
}

bool MbVector3D::Colinear(const MbVector3D& other, double eps) const {
  const double lengths = Length() * other.Length();
  if (lengths == 0) return false;
  return (*this & other).Length() / lengths <= eps;
}

MbVector3D MbVector3D::ProjectionOn(const MbVector3D& direction) const {
  const double square = direction | direction;
  if (square == 0) return {};
  return direction * ((*this | direction) / square);
}

void MbVector3D::Transform(const MbMatrix3D& m) {
  const double vx = x, vy = y, vz = z;
  x = vx * m.El(0, 0) + vy * m.El(1, 0) + vz * m.El(2, 0);
  y = vx * m.El(0, 1) + vy * m.El(1, 1) + vz * m.El(2, 1);
  z = vx * m.El(0, 2) + vy * m.El(1, 2) + vz * m.El(2, 2);
}

bool MbVector3D::IsSame(const MbVector3D& other, double eps) const {
  return std::fabs(x - other.x) <= eps && std::fabs(y - other.y) <= eps && std::fabs(z - other.z) <= eps;
}
