#include "kernel/MbCurve3D.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLengthSpans = 32;
constexpr int kSearchSamples = 64;

MbFloatPoint3D ToFloat(const MbCartPoint3D& point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

}  // namespace

double MbCurve3D::CalculateLength(double t1, double t2) const {
  // Five-point Gauss-Legendre on equal spans.
  static const double nodes[5] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                  0.9061798459386640};
  static const double weights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                    0.2369268850561891, 0.2369268850561891};
  const double span = (t2 - t1) / kLengthSpans;
  double length = 0;
  for (int i = 0; i < kLengthSpans; ++i) {
    const double middle = t1 + (i + 0.5) * span;
    for (int k = 0; k < 5; ++k) {
      double t = middle + nodes[k] * span / 2;
      MbVector3D derivative;
      FirstDer(t, derivative);
      length += weights[k] * derivative.Length() * span / 2;
    }
  }
  return std::fabs(length);
}

bool MbCurve3D::DistanceAlong(double& t, double length, int direction, double eps) const {
  const double limit = direction >= 0 ? GetTMax() : GetTMin();
  const double available = CalculateLength(std::min(t, limit), std::max(t, limit));
  if (available + eps < length) {
    t = limit;
    return false;
  }
  double low = std::min(t, limit), high = std::max(t, limit);
  const double from = t;
  for (int i = 0; i < 200 && high - low > Math::deltaMin * 1e-3; ++i) {
    const double middle = (low + high) / 2;
    const double travelled = CalculateLength(std::min(from, middle), std::max(from, middle));
    const bool tooFar = travelled > length;
    if ((direction >= 0) == tooFar) high = middle;
    else low = middle;
  }
  t = (low + high) / 2;
  return true;
}

double MbCurve3D::GetParamToUnit() const {
  const double length = GetLength();
  return length > 0 ? (GetTMax() - GetTMin()) / length : 0;
}

double MbCurve3D::NearPointProjection(const MbCartPoint3D& point) const {
  const double tMin = GetTMin(), tMax = GetTMax();
  const double step = (tMax - tMin) / kSearchSamples;
  auto distance = [&](double t) {
    MbCartPoint3D on;
    PointOn(t, on);
    return on.DistanceToPoint(point);
  };
  double best = tMin;
  for (int i = 1; i <= kSearchSamples; ++i)
    if (distance(tMin + i * step) < distance(best)) best = tMin + i * step;
  // Golden-section search around the best sample.
  double low = std::max(tMin, best - step), high = std::min(tMax, best + step);
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 100 && high - low > Math::deltaMin * 1e-3; ++i) {
    const double a = high - ratio * (high - low), b = low + ratio * (high - low);
    if (distance(a) < distance(b)) high = b;
    else low = a;
  }
  return (low + high) / 2;
}

double MbCurve3D::DistanceToPoint(const MbCartPoint3D& point) const {
  double t = NearPointProjection(point);
  MbCartPoint3D on;
  PointOn(t, on);
  return on.DistanceToPoint(point);
}

MbCartPoint3D MbCurve3D::GetLimitPoint(int number) const {
  double t = number == 1 ? GetTMin() : GetTMax();
  MbCartPoint3D point;
  PointOn(t, point);
  return point;
}

void MbCurve3D::CalculatePolygon(const MbStepData& step, MbFloatPolygon3D& polygon) const {
  // Halve the spans until every chord's middle lies within the sag of the curve.
  const double sag = std::max(step.GetSag(), Math::LengthEps);
  std::vector<double> params = {GetTMin(), GetTMax()};
  for (int round = 0; round < 12; ++round) {
    std::vector<double> refined = {params.front()};
    bool split = false;
    for (size_t i = 1; i < params.size(); ++i) {
      double t0 = params[i - 1], t1 = params[i], tm = (t0 + t1) / 2;
      MbCartPoint3D p0, p1, pm;
      PointOn(t0, p0);
      PointOn(t1, p1);
      PointOn(tm, pm);
      const MbCartPoint3D chordMiddle = p0 + MbVector3D(p0, p1) * 0.5;
      if (chordMiddle.DistanceToPoint(pm) > sag) {
        refined.push_back(tm);
        split = true;
      }
      refined.push_back(t1);
    }
    params.swap(refined);
    if (!split) break;
  }
  for (double t : params) {
    MbCartPoint3D point;
    PointOn(t, point);
    polygon.AddPoint(ToFloat(point));
  }
}
