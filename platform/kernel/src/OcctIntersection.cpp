// Where faces meet, and distances between bodies and curves.
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include "OcctData.h"
#include "kernel/MbIntersection.h"

std::vector<std::shared_ptr<const MbCurve3D>> FacesIntersection(const MbFace& face1, const MbFace& face2) {
  std::vector<std::shared_ptr<const MbCurve3D>> curves;
  try {
    BRepAlgoAPI_Section section(face1.GetData().face, face2.GetData().face, false);
    section.Approximation(true);
    section.Build();
    if (!section.IsDone()) return curves;
    for (TopExp_Explorer explorer(section.Shape(), TopAbs_EDGE); explorer.More(); explorer.Next())
      curves.push_back(kernel::CurveOfEdge(TopoDS::Edge(explorer.Current())));
  } catch (const Standard_Failure&) {
    curves.clear();
  }
  return curves;
}

std::shared_ptr<const MbFace> ExtendedFace(const std::shared_ptr<const MbFace>& face, double length) {
  if (!face || length <= Math::LengthEps) return face;
  try {
    TopoDS_Face extended;
    BRepLib::ExtendFace(face->GetData().face, length, true, true, true, true, extended);
    if (extended.IsNull()) return face;
    const auto grown = kernel::SolidFromShape(extended).GetFace(0);
    return grown ? grown : face;
  } catch (const Standard_Failure&) {
    return face;
  }
}

double SolidsDistance(const MbSolid& solid1, const MbSolid& solid2) {
  if (solid1.IsEmpty() || solid2.IsEmpty()) return Math::maxLength;
  BRepExtrema_DistShapeShape distance(solid1.GetData().shape, solid2.GetData().shape);
  return distance.IsDone() && distance.NbSolution() > 0 ? distance.Value() : Math::maxLength;
}

namespace {

TopoDS_Compound FacesCompound(const std::vector<std::shared_ptr<const MbFace>>& faces) {
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  for (const auto& face : faces)
    if (face) builder.Add(compound, face->GetData().face);
  return compound;
}

}  // namespace

double FacesSolidDistance(const std::vector<std::shared_ptr<const MbFace>>& faces, const MbSolid& solid) {
  if (faces.empty() || solid.IsEmpty()) return Math::maxLength;
  try {
    BRepExtrema_DistShapeShape distance(FacesCompound(faces), solid.GetData().shape);
    return distance.IsDone() && distance.NbSolution() > 0 ? distance.Value() : Math::maxLength;
  } catch (const Standard_Failure&) {
    return Math::maxLength;
  }
}

size_t CurveFacesContacts(const MbCurve3D& curve, const std::vector<std::shared_ptr<const MbFace>>& faces,
                          double accuracy) {
  if (faces.empty()) return 0;
  const TopoDS_Edge edge = kernel::EdgeOfCurve(curve);
  if (edge.IsNull()) return 0;
  try {
    BRepExtrema_DistShapeShape distance(edge, FacesCompound(faces));
    if (!distance.IsDone() || distance.NbSolution() == 0 || distance.Value() > accuracy) return 0;
    return static_cast<size_t>(distance.NbSolution());
  } catch (const Standard_Failure&) {
    return 0;
  }
}
