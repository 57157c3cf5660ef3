#pragma once
// Seam bodies: a plane section swept along a path of joined curves.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/MbCurve3D.h"
#include "kernel/MbPlacement3D.h"
#include "kernel/MbSolid.h"

// Curves joined end to start into one path, each taken in the direction the chain runs.
class MbSweepPath {
 public:
  struct Data;
  MbSweepPath();
  // The curves in chain order; a curve whose end meets the next one's start or end joins it.
  explicit MbSweepPath(const std::vector<std::shared_ptr<const MbCurve3D>>& curves);

  bool IsEmpty() const;
  double Length() const;
  // The section placement at the length from the start: the origin on the path, Z along it,
  // X across it, as near the global Z axis as the path allows (the global X axis along a
  // vertical path).
  MbPlacement3D PlacementAt(double length) const;
  // The point and unit tangent at the length from the start (clamped to the path).
  void PointAt(double length, MbCartPoint3D& point, MbVector3D& tangent) const;
  // The same path with its corners between straight pieces rounded by arcs of the radius (a
  // corner whose legs are too short keeps its edge).
  MbSweepPath WithRoundedCorners(double radius) const;
  const Data& GetData() const { return *data_; }

 private:
  std::shared_ptr<const Data> data_;
};

// The path as one curve, its parameter the length from the start.
class MbPathCurve final : public MbCurve3D {
 public:
  explicit MbPathCurve(MbSweepPath path) : path_(std::move(path)) {}
  double GetTMin() const override { return 0; }
  double GetTMax() const override { return path_.Length(); }
  void PointOn(double& t, MbCartPoint3D& point) const override;
  void FirstDer(double& t, MbVector3D& derivative) const override;
  double CalculateLength(double t1, double t2) const override;
  bool DistanceAlong(double& t, double length, int direction, double eps = Math::metricPrecision) const override;
  std::unique_ptr<MbCurve3D> Duplicate() const override { return std::make_unique<MbPathCurve>(path_); }
  const MbSweepPath& GetPath() const { return path_; }

 private:
  MbSweepPath path_;
};

// A plane section: closed polygons (x, y along the section placement's axes), or, without
// polygons, a circle of the radius about the centre.
struct MbSweepSection {
  std::vector<std::vector<std::array<double, 2>>> contours;
  double radius = 0;
  std::array<double, 2> centre{0, 0};
};

// The section swept along the path, one body per piece (lengths from the path's start; a
// piece is clipped to the path and an empty one is skipped): each piece starts with the
// section at its own start placement. Empty when nothing could be swept.
MbSolid SweepSection(const MbSweepPath& path, const MbSweepSection& section,
                     const std::vector<std::pair<double, double>>& pieces);
