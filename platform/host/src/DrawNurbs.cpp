// NURBS curves by points: the curve a picture draws, found by inserting its parameters into
// the rational B-spline over the control points (de Boor's scheme in homogeneous points).
#include <algorithm>
#include <array>

#include "DrawModel.h"

namespace veltra {

namespace {

struct NurbsHomogeneous {
  double x = 0, y = 0, w = 1;
};

constexpr int kNurbsDegree = 3;
constexpr int kNurbsStepsPerSpan = 24;

std::vector<NurbsHomogeneous> NurbsControl(const Node& curve) {
  const std::vector<Node*> points = curve.ChildrenOf("point");
  std::vector<NurbsHomogeneous> control;
  control.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const double w = NurbsWeight(curve, i);
    control.push_back({points[i]->Real("x") * w, points[i]->Real("y") * w, w});
  }
  return control;
}

// The point at t of the spline over the control points and knots; span k holds t.
std::pair<double, double> NurbsAt(const std::vector<NurbsHomogeneous>& control, const std::vector<double>& knots,
                                  int degree, size_t k, double t) {
  std::array<NurbsHomogeneous, kNurbsDegree + 1> d;
  for (int j = 0; j <= degree; ++j) d[static_cast<size_t>(j)] = control[k - static_cast<size_t>(degree) + static_cast<size_t>(j)];
  for (int r = 1; r <= degree; ++r) {
    for (int j = degree; j >= r; --j) {
      const size_t i = k - static_cast<size_t>(degree) + static_cast<size_t>(j);
      const double span = knots[i + static_cast<size_t>(degree) + 1 - static_cast<size_t>(r)] - knots[i];
      const double a = span > 0 ? (t - knots[i]) / span : 0;
      NurbsHomogeneous& to = d[static_cast<size_t>(j)];
      const NurbsHomogeneous& from = d[static_cast<size_t>(j - 1)];
      to = {(1 - a) * from.x + a * to.x, (1 - a) * from.y + a * to.y, (1 - a) * from.w + a * to.w};
    }
  }
  const NurbsHomogeneous& p = d[static_cast<size_t>(degree)];
  return {p.x / p.w, p.y / p.w};
}

}  // namespace

double NurbsWeight(const Node& curve, size_t index) {
  const std::vector<Node*> weights = curve.ChildrenOf("weight");
  if (weights.size() != curve.ChildrenOf("point").size() || index >= weights.size()) return 1;
  const double w = weights[index]->Real("w");
  return w > 0 ? w : 1;
}

Polyline NurbsCurvePoints(const Node& curve) {
  std::vector<NurbsHomogeneous> control = NurbsControl(curve);
  const int count = static_cast<int>(control.size());
  if (count < 2) {
    Polyline single;
    for (const auto& p : control) single.emplace_back(p.x / p.w, p.y / p.w);
    return single;
  }
  const bool closed = curve.Int("closed") != 0;
  const int degree = std::min(kNurbsDegree, closed ? count : count - 1);
  std::vector<double> knots;
  if (closed) {
    // Periodic: the first points once more after the last, uniform knots.
    for (int j = 0; j < degree; ++j) control.push_back(control[static_cast<size_t>(j)]);
    for (int j = 0; j < static_cast<int>(control.size()) + degree + 1; ++j) knots.push_back(j);
  } else {
    // Clamped: the curve starts at the first point and ends at the last.
    for (int j = 0; j < count + degree + 1; ++j) knots.push_back(std::clamp(j - degree, 0, count - degree));
  }
  const size_t last = control.size() - 1;
  Polyline points;
  for (size_t k = static_cast<size_t>(degree); k <= last; ++k) {
    if (knots[k + 1] <= knots[k]) continue;
    for (int s = 0; s < kNurbsStepsPerSpan; ++s) {
      const double t = knots[k] + (knots[k + 1] - knots[k]) * s / kNurbsStepsPerSpan;
      points.push_back(NurbsAt(control, knots, degree, k, t));
    }
  }
  if (closed) {
    points.push_back(points.front());
  } else {
    points.emplace_back(control.back().x / control.back().w, control.back().y / control.back().w);
  }
  return points;
}

}  // namespace veltra
