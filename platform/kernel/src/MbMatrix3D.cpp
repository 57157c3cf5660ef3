#include "kernel/MbMatrix3D.h"

#include <cmath>

#include "kernel/MbCartPoint3D.h"
#include "kernel/MbVector3D.h"

MbMatrix3D::MbMatrix3D() : el_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

MbMatrix3D MbMatrix3D::Translation(const MbVector3D& to) {
  MbMatrix3D matrix;
  matrix.SetEl(3, 0, to.x);
  matrix.SetEl(3, 1, to.y);
  matrix.SetEl(3, 2, to.z);
  return matrix;
}

MbMatrix3D MbMatrix3D::Rotation(const MbCartPoint3D& point, const MbVector3D& axis, double angle) {
  MbMatrix3D rotation;
  const MbVector3D axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int row = 0; row < 3; ++row) {
    MbVector3D turned = axes[row];
    turned.Rotate(axis, angle);
    rotation.SetEl(row, 0, turned.x);
    rotation.SetEl(row, 1, turned.y);
    rotation.SetEl(row, 2, turned.z);
  }
  const MbVector3D toOrigin(-point.x, -point.y, -point.z);
  return Translation(toOrigin) * rotation * Translation(-toOrigin);
}

MbMatrix3D MbMatrix3D::FromElements(const std::array<double, 16>& elements) {
  MbMatrix3D matrix;
  matrix.el_ = elements;
  return matrix;
}

bool MbMatrix3D::IsIdentity(double eps) const {
  const MbMatrix3D identity;
  for (size_t i = 0; i < el_.size(); ++i)
    if (std::fabs(el_[i] - identity.el_[i]) > eps) return false;
  return true;
}

MbMatrix3D MbMatrix3D::operator*(const MbMatrix3D& then) const {
  MbMatrix3D product;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += El(row, k) * then.El(k, column);
      product.SetEl(row, column, sum);
    }
  return product;
}

MbMatrix3D MbMatrix3D::Inverted() const {
  // Affine: invert the 3x3 part by cofactors, then the translation.
  const double a = El(0, 0), b = El(0, 1), c = El(0, 2);
  const double d = El(1, 0), e = El(1, 1), f = El(1, 2);
  const double g = El(2, 0), h = El(2, 1), i = El(2, 2);
  const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  if (det == 0) return {};
  MbMatrix3D inverse;
  const double cofactors[3][3] = {{e * i - f * h, c * h - b * i, b * f - c * e},
                                  {f * g - d * i, a * i - c * g, c * d - a * f},
                                  {d * h - e * g, b * g - a * h, a * e - b * d}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) inverse.SetEl(row, column, cofactors[row][column] / det);
  for (int column = 0; column < 3; ++column) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += El(3, k) * inverse.El(k, column);
    inverse.SetEl(3, column, -sum);
  }
  return inverse;
}
