// The boxes of a model's faces, edges and vertices, through which a pick measures only the
// elements near its point, and the distances of points from them.
#include <cmath>

#include "Model3D.h"
#include "ModelBody.h"
#include "kernel/MbFloatGrid.h"
#include "kernel/MbFloatPolygon3D.h"
#include "kernel/MbStepData.h"

namespace veltra {

namespace {

// The tessellation by which a curved element is boxed; its box grows by as much.
constexpr double kBoxSag = 0.05;
// The difference in length up to which an edge counts as straight.
constexpr double kFlat = 1e-9;

using Shape = Model3D::PickBox::Shape;

MbCartPoint3D ToPoint(const MbFloatPoint3D& p) { return {p.x, p.y, p.z}; }

double SegmentDistance(const MbCartPoint3D& p, const MbCartPoint3D& a, const MbCartPoint3D& b) {
  const MbVector3D ab = b - a;
  const double length2 = ab | ab;
  // The clamp keeps the foot of the perpendicular on the segment. From (0,0,0) to (10,0,0), the
  // point (13,4,0) gives 1.3, clamped to 1, so the distance is 5, measured to the end. A segment
  // of no length is measured as its first point, without dividing by zero.
  const double t = length2 > 0 ? std::clamp(((p - a) | ab) / length2, 0.0, 1.0) : 0.0;
  return p.DistanceToPoint(a + ab * t);
}

// The distance from the point to the triangle: to its plane inside it, else to its nearest side.
double TriangleDistance(const MbCartPoint3D& p, const MbCartPoint3D& a, const MbCartPoint3D& b,
                        const MbCartPoint3D& c) {
  // Here & is the cross product and | the dot product. The length is twice the area, and a
  // degenerate triangle, having no plane, goes straight to its sides.
  const MbVector3D normal = (b - a) & (c - a);
  const double area2 = normal.Length();
  if (area2 > 0) {
    const MbVector3D n = normal * (1 / area2);
    const double height = (p - a) | n;
    const MbCartPoint3D q = p + n * -height;
    // The foot q is inside when it lies on the inner side of all three sides. The normal comes
    // from the same corners, so either winding works.
    const bool inside = (((b - a) & (q - a)) | n) >= 0 && (((c - b) & (q - b)) | n) >= 0 &&
                        (((a - c) & (q - c)) | n) >= 0;
    if (inside) return std::abs(height);
  }
  return std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
}

// An element without face, curve or point gets the largest length, which keeps it from being the
// nearest.
double KernelDistance(ModelTopology& element, const MbCartPoint3D& point) {
  MbCartPoint3D vertex;
  if (auto face = element.GetFace()) return face->DistanceToPoint(point);
  if (auto curve = element.GetCurve()) return curve->DistanceToPoint(point);
  if (element.GetPoint(vertex)) return vertex.DistanceToPoint(point);
  return Math::maxLength;
}

class BoxBuilder {
 public:
  void Add(const MbCartPoint3D& p) {
    // The first point sets both corners; growing from the default corners instead would pull them
    // into the box.
    if (empty_) {
      min_ = max_ = p;
      empty_ = false;
      return;
    }
    min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
    max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
  }
  bool Empty() const { return empty_; }
  Model3D::PickBounds Bounds(double margin) const {
    const MbVector3D grow(margin, margin, margin);
    return {min_ + grow * -1, max_ + grow};
  }

 private:
  bool empty_ = true;
  MbCartPoint3D min_, max_;
};

// A face whose triangles cover it exactly: flat, with the face's own area (no curved side).
bool CoversExactly(const MbFace& face, const MbFloatGrid& grid, std::vector<MbCartPoint3D>& triangles) {
  double area = 0;
  MbVector3D first;
  for (const MbFloatTriangle& t : grid.Triangles()) {
    const MbCartPoint3D a = ToPoint(grid.GetPoint(t.j1)), b = ToPoint(grid.GetPoint(t.j2)),
                        c = ToPoint(grid.GetPoint(t.j3));
    MbVector3D normal = (b - a) & (c - a);
    area += normal.Length() / 2;
    // The first normal that isn't zero fixes the plane. Degenerate triangles have no direction and
    // can't rule a face out.
    if (first.IsZero()) first = normal;
    else if (!normal.IsZero() && !normal.Colinear(first)) return false;
    triangles.insert(triangles.end(), {a, b, c});
  }
  const double exact = face.Area();
  // A flat disc fails here, since its triangles cover less than the circle. The tolerance is
  // relative above an area of 1: an area of 200 allows 0.0002. The triangle list may be filled
  // even when the answer is false, so the caller has to clear it.
  return !triangles.empty() && std::abs(area - exact) <= 1e-6 * std::max(1.0, exact);
}

}  // namespace

double Model3D::PickBox::DistanceTo(const MbCartPoint3D& point) const {
  switch (shape) {
    case Shape::Point: return point.DistanceToPoint(points[0]);
    case Shape::Segment: return SegmentDistance(point, points[0], points[1]);
    case Shape::Triangles: {
      double nearest = Math::maxLength;
      for (size_t i = 0; i + 2 < points.size(); i += 3)
        nearest = std::min(nearest, TriangleDistance(point, points[i], points[i + 1], points[i + 2]));
      return nearest;
    }
    case Shape::Curved: break;
  }
  return KernelDistance(*element, point);
}

// Builds the index on first use and returns the kept one while pickIndexValid_ holds. Entry i of
// pickBounds_ belongs to entry i of pickIndex_, so both lists must be cleared and extended
// together.
const std::vector<Model3D::PickBox>& Model3D::PickIndex() {
  if (pickIndexValid_) return pickIndex_;
  pickIndex_.clear();
  pickBounds_.clear();
  const MbStepData step(ist_SpaceStep, kBoxSag);
  for (const auto& [id, object] : objects_) {
    auto* element = ModelImpl<ModelTopology>(object);
    if (!element) continue;
    PickBox box;
    box.element = element;
    BoxBuilder bounds;
    MbCartPoint3D vertex;
    if (auto face = element->GetFace()) {
      MbFloatGrid grid;
      face->CalculateGrid(step, grid);
      for (const MbFloatPoint3D& p : grid.Points()) bounds.Add(ToPoint(p));
      if (CoversExactly(*face, grid, box.points)) box.shape = Shape::Triangles;
      else box.points.clear();
    } else if (auto curve = element->GetCurve()) {
      MbFloatPolygon3D polygon;
      curve->CalculatePolygon(step, polygon);
      for (const MbFloatPoint3D& p : polygon.Points()) bounds.Add(ToPoint(p));
      const MbCartPoint3D a = curve->GetLimitPoint(1), b = curve->GetLimitPoint(2);
      // Both tests are needed: a shallow arc within the sag may be tessellated to its two ends
      // alone and pass the first, but its length exceeds the chord.
      const bool straight = std::all_of(polygon.Points().begin(), polygon.Points().end(), [&](const MbFloatPoint3D& p) {
        return SegmentDistance(ToPoint(p), a, b) <= kFlat + 1e-4 * kBoxSag;
      }) && std::abs(curve->GetLength() - a.DistanceToPoint(b)) <= kFlat;
      if (straight) {
        box.shape = Shape::Segment;
        box.points = {a, b};
      }
    } else if (element->GetPoint(vertex)) {
      bounds.Add(vertex);
      box.shape = Shape::Point;
      box.points = {vertex};
    }
    // An element without geometry is never near a point.
    if (bounds.Empty()) continue;
    // The tessellation may stray from the true shape by the sag, so the box grows by twice that,
    // 0.1, plus the length tolerance. A tighter box could leave out points of the element itself.
    pickBounds_.push_back(bounds.Bounds(2 * kBoxSag + Math::LengthEps));
    pickIndex_.push_back(std::move(box));
  }
  pickIndexValid_ = true;
  return pickIndex_;
}

}  // namespace veltra
