/*
 * Gathers a mesh by appending to three separate lists, where a triangle names its corners by
 * position in the point list. Nothing here ties the lists together, so the caller keeps normals in
 * step with points and indices within range.
 */
#pragma once
// Triangles of a tessellated face, in single precision: points, a normal per point, and
// triangles by point index.
#include <cstdint>
#include <vector>

#include "kernel/MbAttributeContainer.h"

struct MbFloatPoint3D {
  float x = 0, y = 0, z = 0;
};

struct MbFloatTriangle {
  uint32_t j1 = 0, j2 = 0, j3 = 0;
};

class MbFloatGrid : public MbAttributeContainer {
 public:
  size_t PointsCount() const { return points_.size(); }
  size_t NormalsCount() const { return normals_.size(); }
  size_t TrianglesCount() const { return triangles_.size(); }
  // The index is not checked and must be below PointsCount().
  const MbFloatPoint3D& GetPoint(size_t index) const { return points_[index]; }
  const MbFloatPoint3D& GetNormal(size_t index) const { return normals_[index]; }
  const MbFloatTriangle& GetTriangle(size_t index) const { return triangles_[index]; }
  const std::vector<MbFloatPoint3D>& Points() const { return points_; }
  const std::vector<MbFloatPoint3D>& Normals() const { return normals_; }
  const std::vector<MbFloatTriangle>& Triangles() const { return triangles_; }
  void AddPoint(const MbFloatPoint3D& point) { points_.push_back(point); }
  void AddNormal(const MbFloatPoint3D& normal) { normals_.push_back(normal); }
  void AddTriangle(uint32_t j1, uint32_t j2, uint32_t j3) { triangles_.push_back({j1, j2, j3}); }
  void Reserve(size_t points, size_t triangles);
  // Points without a triangle still count as empty.
  bool IsEmpty() const { return triangles_.empty(); }
  void Flush();

 private:
  std::vector<MbFloatPoint3D> points_;
  std::vector<MbFloatPoint3D> normals_;
  std::vector<MbFloatTriangle> triangles_;
};

// Normals get the room of the points, one for each; the counts stay unchanged.
inline void MbFloatGrid::Reserve(size_t points, size_t triangles) {
  points_.reserve(points);
  normals_.reserve(points);
  triangles_.reserve(triangles);
}

// Colour and visibility, held by the base class, survive this.
inline void MbFloatGrid::Flush() {
  points_.clear();
  normals_.clear();
  triangles_.clear();
}
