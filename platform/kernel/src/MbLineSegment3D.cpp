#include "kernel/MbLineSegment3D.h"

#include <algorithm>
#include <cmath>

void MbLineSegment3D::PointOn(double& t, MbCartPoint3D& point) const {
  t = std::clamp(t, 0.0, 1.0);
  point = point1_ + MbVector3D(point1_, point2_) * t;
}

void MbLineSegment3D::FirstDer(double&, MbVector3D& derivative) const { derivative = MbVector3D(point1_, point2_); }

double MbLineSegment3D::CalculateLength(double t1, double t2) const {
  return std::fabs(t2 - t1) * point1_.DistanceToPoint(point2_);
}

bool MbLineSegment3D::DistanceAlong(double& t, double length, int direction, double eps) const {
  const double full = point1_.DistanceToPoint(point2_);
  if (full <= 0) return false;
  const double moved = t + (direction >= 0 ? 1 : -1) * length / full;
  t = std::clamp(moved, 0.0, 1.0);
  return moved >= -eps / full && moved <= 1 + eps / full;
}

double MbLineSegment3D::NearPointProjection(const MbCartPoint3D& point) const {
  const MbVector3D along(point1_, point2_);
  const double square = along | along;
  if (square == 0) return 0;
  return std::clamp((MbVector3D(point1_, point) | along) / square, 0.0, 1.0);
}

void MbLineSegment3D::CalculatePolygon(const MbStepData&, MbFloatPolygon3D& polygon) const {
  for (const MbCartPoint3D* point : {&point1_, &point2_})
    polygon.AddPoint({static_cast<float>(point->x), static_cast<float>(point->y), static_cast<float>(point->z)});
}

std::unique_ptr<MbCurve3D> MbLineSegment3D::Duplicate() const {
  return std::make_unique<MbLineSegment3D>(point1_, point2_);
}
