#include "kernel/MbPlacement3D.h"

MbPlacement3D::MbPlacement3D() : axisX_(1, 0, 0), axisY_(0, 1, 0), axisZ_(0, 0, 1) {}

MbPlacement3D::MbPlacement3D(const MbCartPoint3D& origin, const MbVector3D& axisZ, const MbVector3D& axisX)
    : origin_(origin), axisZ_(axisZ) {
  axisZ_.Normalize();
  axisX_ = axisX - axisX.ProjectionOn(axisZ_);
  if (axisX_.Normalize().IsZero(0)) *this = MbPlacement3D(origin, axisZ, MbVector3D(axisZ.y, axisZ.z, axisZ.x));
  axisY_ = axisZ_ & axisX_;
}

void MbPlacement3D::AxisZInvert() {
  axisZ_.Invert();
  axisY_.Invert();
}

void MbPlacement3D::Move(const MbVector3D& to) { origin_.Move(to); }

void MbPlacement3D::Rotate(const MbCartPoint3D& point, const MbVector3D& axis, double angle) {
  Transform(MbMatrix3D::Rotation(point, axis, angle));
}

void MbPlacement3D::Transform(const MbMatrix3D& matrix) {
  origin_.Transform(matrix);
  axisX_.Transform(matrix);
  axisY_.Transform(matrix);
  axisZ_.Transform(matrix);
  axisX_.Normalize();
  axisY_.Normalize();
  axisZ_.Normalize();
}

MbMatrix3D MbPlacement3D::GetMatrixFrom() const {
  MbMatrix3D matrix;
  const MbVector3D* rows[3] = {&axisX_, &axisY_, &axisZ_};
  for (int row = 0; row < 3; ++row) {
    matrix.SetEl(row, 0, rows[row]->x);
    matrix.SetEl(row, 1, rows[row]->y);
    matrix.SetEl(row, 2, rows[row]->z);
  }
  matrix.SetEl(3, 0, origin_.x);
  matrix.SetEl(3, 1, origin_.y);
  matrix.SetEl(3, 2, origin_.z);
  return matrix;
}

MbMatrix3D MbPlacement3D::GetMatrixInto() const { return GetMatrixFrom().Inverted(); }

MbPlacement3D MbPlacement3D::FromMatrix(const MbMatrix3D& matrix) {
  MbPlacement3D place;
  place.origin_ = {matrix.El(3, 0), matrix.El(3, 1), matrix.El(3, 2)};
  place.axisX_ = {matrix.El(0, 0), matrix.El(0, 1), matrix.El(0, 2)};
  place.axisY_ = {matrix.El(1, 0), matrix.El(1, 1), matrix.El(1, 2)};
  place.axisZ_ = {matrix.El(2, 0), matrix.El(2, 1), matrix.El(2, 2)};
  return place;
}

MbCartPoint3D MbPlacement3D::PointOn(double u, double v, double w) const {
  return origin_ + axisX_ * u + axisY_ * v + axisZ_ * w;
}
