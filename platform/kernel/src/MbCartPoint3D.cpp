#include "kernel/MbCartPoint3D.h"

#include <cmath>

#include "kernel/MbMatrix3D.h"
#include "kernel/MbVector3D.h"

double MbCartPoint3D::DistanceToPoint(const MbCartPoint3D& other) const { return (other - *this).Length(); }

bool MbCartPoint3D::IsSame(const MbCartPoint3D& other, double eps) const {
  return std::fabs(x - other.x) <= eps && std::fabs(y - other.y) <= eps && std::fabs(z - other.z) <= eps;
}

void MbCartPoint3D::Move(const MbVector3D& to) {
  x += to.x;
  y += to.y;
  z += to.z;
}

void MbCartPoint3D::Transform(const MbMatrix3D& m) {
  const double px = x, py = y, pz = z;
  x = px * m.El(0, 0) + py * m.El(1, 0) + pz * m.El(2, 0) + m.El(3, 0);
  y = px * m.El(0, 1) + py * m.El(1, 1) + pz * m.El(2, 1) + m.El(3, 1);
  z = px * m.El(0, 2) + py * m.El(1, 2) + pz * m.El(2, 2) + m.El(3, 2);
}

MbCartPoint3D MbCartPoint3D::operator+(const MbVector3D& to) const { return {x + to.x, y + to.y, z + to.z}; }

MbVector3D MbCartPoint3D::operator-(const MbCartPoint3D& from) const { return {x - from.x, y - from.y, z - from.z}; }
