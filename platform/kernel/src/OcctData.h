#pragma once
// The modeller's objects behind the kernel types; included only by the kernel's sources.
#include <BRepAdaptor_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <mutex>

#include "kernel/MbSolid.h"

struct MbSurface::Data {
  Handle(Geom_Surface) surface;
  double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
};

struct MbFace::Data {
  TopoDS_Face face;
  std::shared_ptr<const MbSurface::Data> surface;
};

struct MbSolid::Data {
  TopoDS_Shape shape;
  TopTools_IndexedMapOfShape faceMap, edgeMap, vertexMap;
  std::vector<std::shared_ptr<const MbFace>> faces;
  std::vector<std::shared_ptr<const MbCurveEdge>> edges;
  // The integrals of the shape, computed on first use (the shape never changes).
  mutable std::once_flag volumeOnce, areaOnce;
  mutable double volume = 0, area = 0;
  mutable gp_Pnt centre;
};

namespace kernel {
inline gp_Pnt ToGp(const MbCartPoint3D& point) { return {point.x, point.y, point.z}; }
gp_Trsf ToTrsf(const MbMatrix3D& matrix);
MbMatrix3D FromTrsf(const gp_Trsf& trsf);
// A solid over the shape, with its faces, edges and vertices indexed.
MbSolid SolidFromShape(const TopoDS_Shape& shape);
// The modeller's edge of a kernel curve: the edge itself for a body's edge, a new edge otherwise.
TopoDS_Edge EdgeOfCurve(const MbCurve3D& curve);
// A kernel curve over an edge.
std::shared_ptr<const MbCurve3D> CurveOfEdge(const TopoDS_Edge& edge);
}  // namespace kernel
