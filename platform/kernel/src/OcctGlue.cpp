#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include "OcctData.h"
#include "kernel/MbGlue.h"

namespace {

// The face's plane with its outer normal; false for a face on any other surface.
bool GlueOuterPlane(const TopoDS_Face& face, gp_Pln& plane, gp_Dir& outer) {
  const BRepAdaptor_Surface surface(face);
  if (surface.GetType() != GeomAbs_Plane) return false;
  plane = surface.Plane();
  outer = plane.Axis().Direction();
  if (face.Orientation() == TopAbs_REVERSED) outer.Reverse();
  return true;
}

double GlueShapeArea(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties);
  return properties.Mass();
}

// The faces of the shape whose area counts, as one sheet; empty when none does.
MbSolid GlueSheetOf(const TopoDS_Shape& shape, double eps) {
  BRep_Builder builder;
  TopoDS_Compound sheet;
  builder.MakeCompound(sheet);
  bool any = false;
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
    if (GlueShapeArea(faces.Current()) <= eps * eps) continue;
    builder.Add(sheet, faces.Current());
    any = true;
  }
  return any ? kernel::SolidFromShape(sheet) : MbSolid();
}

// The common part of two faces within eps, as a sheet.
MbSolid GlueCommonSheet(const TopoDS_Face& first, const TopoDS_Face& second, double eps) {
  BRepAlgoAPI_Common common(first, second);
  common.SetFuzzyValue(eps);
  common.Build();
  if (!common.IsDone()) return MbSolid();
  return GlueSheetOf(common.Shape(), eps);
}

}  // namespace

MbSolid FacesContactArea(const MbFace& face1, const MbFace& face2, double eps) {
  const TopoDS_Face& first = face1.GetData().face;
  const TopoDS_Face& second = face2.GetData().face;
  gp_Pln plane1, plane2;
  gp_Dir outer1, outer2;
  if (!GlueOuterPlane(first, plane1, outer1) || !GlueOuterPlane(second, plane2, outer2)) return MbSolid();
  if (outer1.Dot(outer2) > -1 + 1e-9) return MbSolid();
  if (plane1.Distance(plane2.Location()) > eps) return MbSolid();
  // Boxes apart: nothing in common, and the common operation is not asked.
  MbCartPoint3D min1, max1, min2, max2;
  face1.GetBox(min1, max1);
  face2.GetBox(min2, max2);
  if (min1.x > max2.x + eps || min2.x > max1.x + eps || min1.y > max2.y + eps || min2.y > max1.y + eps ||
      min1.z > max2.z + eps || min2.z > max1.z + eps)
    return MbSolid();
  try {
    return GlueCommonSheet(first, second, eps);
  } catch (const Standard_Failure&) {
    return MbSolid();
  }
}

MbSolid FaceAreaInsidePolygon(const MbFace& face, const std::vector<MbCartPoint3D>& polygon, double eps) {
  if (polygon.size() < 3) return MbSolid();
  try {
    BRepBuilderAPI_MakePolygon wire;
    for (const MbCartPoint3D& point : polygon) wire.Add(kernel::ToGp(point));
    wire.Close();
    if (!wire.IsDone()) return MbSolid();
    BRepBuilderAPI_MakeFace region(wire.Wire(), true);
    if (!region.IsDone()) return MbSolid();
    gp_Pln facePlane, regionPlane;
    gp_Dir faceOuter, regionOuter;
    if (!GlueOuterPlane(face.GetData().face, facePlane, faceOuter) ||
        !GlueOuterPlane(region.Face(), regionPlane, regionOuter))
      return MbSolid();
    if (std::abs(faceOuter.Dot(regionOuter)) < 1 - 1e-9 || facePlane.Distance(regionPlane.Location()) > eps)
      return MbSolid();
    return GlueCommonSheet(face.GetData().face, region.Face(), eps);
  } catch (const Standard_Failure&) {
    return MbSolid();
  }
}

MbSolid LayerOverFaces(const std::vector<std::shared_ptr<const MbFace>>& faces, double thickness) {
  if (faces.empty() || !(thickness > 0)) return MbSolid();
  std::vector<MbSolid> layers;
  try {
    for (const auto& face : faces) {
      if (!face) continue;
      gp_Pln plane;
      gp_Dir outer;
      if (!GlueOuterPlane(face->GetData().face, plane, outer)) continue;
      const gp_Vec push(outer.X() * thickness, outer.Y() * thickness, outer.Z() * thickness);
      layers.push_back(kernel::SolidFromShape(BRepPrimAPI_MakePrism(face->GetData().face, push).Shape()));
    }
  } catch (const Standard_Failure&) {
    return MbSolid();
  }
  return MbSolid::MakeCompound(layers);
}
