#pragma once
// A solid body: its faces, edges and vertices (in a fixed order), volume, tessellation and
// its exact form as bytes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/MbCurveEdge.h"
#include "kernel/MbFace.h"
#include "kernel/MbPlacement3D.h"

class MbSolid {
 public:
  struct Data;
  MbSolid();  // empty
  explicit MbSolid(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  // A box with one corner at the placement's origin, sizes along its X, Y and Z axes.
  static MbSolid MakeBox(const MbPlacement3D& place, double dx, double dy, double dz);
  // A cylinder standing on the placement's XY plane, its axis along Z through the origin.
  static MbSolid MakeCylinder(const MbPlacement3D& place, double radius, double height);
  // A right prism over the regular polygon of that many sides (at least 3) inscribed in the
  // circle of the radius about the origin in the placement's XY plane, its first corner on the
  // X axis; it stands the height along Z. Empty for fewer than 3 sides or no size.
  static MbSolid MakePrism(const MbPlacement3D& place, size_t sides, double radius, double height);
  // A ball about the placement's origin.
  static MbSolid MakeSphere(const MbPlacement3D& place, double radius);
  // One solid made of the given ones side by side (not fused); empty ones are left out.
  static MbSolid MakeCompound(const std::vector<MbSolid>& solids);
  // Reads the bytes of ToBytes; empty, with the reason, when they are damaged.
  static std::optional<MbSolid> FromBytes(const std::vector<uint8_t>& bytes, std::string& error);
  std::vector<uint8_t> ToBytes() const;

  // The solid moved by the matrix (sharing its geometry).
  MbSolid Transformed(const MbMatrix3D& matrix) const;
  bool IsEmpty() const;
  size_t FacesCount() const;
  size_t EdgesCount() const;
  size_t VerticesCount() const;
  std::shared_ptr<const MbFace> GetFace(size_t index) const;
  std::shared_ptr<const MbCurveEdge> GetEdge(size_t index) const;
  MbCartPoint3D GetVertex(size_t index) const;
  // The edges bounding a face, by edge index, in the face's own order.
  std::vector<size_t> FaceEdges(size_t face) const;
  // The two vertices of an edge, by vertex index (one for a closed edge).
  std::vector<size_t> EdgeVertices(size_t edge) const;
  double Volume() const;
  double Area() const;
  MbCartPoint3D CentreOfMass() const;
  void GetBox(MbCartPoint3D& min, MbCartPoint3D& max) const;
  // One grid per face, in face order, within the sag.
  void CalculateGrids(double sag, std::vector<MbFloatGrid>& grids) const;
  const Data& GetData() const { return *data_; }

 private:
  std::shared_ptr<const Data> data_;
};
