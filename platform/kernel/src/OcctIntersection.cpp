// Where faces meet, and distances between bodies and curves.
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>
#include <array>

#include "OcctData.h"
#include "kernel/MbIntersection.h"

// Turns kernel faces, solids and curves into the modeller's shapes, runs its section, extension
// and minimum distance algorithms, and hands back kernel curves, faces or plain numbers. Answers
// for nothing found are neutral values: an empty list, the face as given, Math::maxLength or zero
// contacts. Both distances from a set of faces go through one compound, so a single run covers the
// set. The section gives one curve for each of its edges, so faces that meet along several edges
// give several curves.
std::vector<std::shared_ptr<const MbCurve3D>> FacesIntersection(const MbFace& face1, const MbFace& face2) {
  std::vector<std::shared_ptr<const MbCurve3D>> curves;
  try {
    // The last argument holds back the computation, so that approximation can be switched on
    // before Build runs.
    BRepAlgoAPI_Section section(face1.GetData().face, face2.GetData().face, false);
    section.Approximation(true);
    section.Build();
    if (!section.IsDone()) return curves;
    for (TopExp_Explorer explorer(section.Shape(), TopAbs_EDGE); explorer.More(); explorer.Next())
      curves.push_back(kernel::CurveOfEdge(TopoDS::Edge(explorer.Current())));
  } catch (const Standard_Failure&) {
    // Curves gathered before the failure are dropped: the caller gets the whole section or
    // nothing.
    curves.clear();
  }
  return curves;
}

namespace {

// Which of the face's four parameter bounds (u min, u max, v min, v max) the curve runs along:
// the one nearest its middle, measured along the surface.
std::array<bool, 4> BoundOfCurve(const TopoDS_Face& face, const MbCurve3D& curve) {
  // PointOn takes the parameter by reference and may clamp it, hence the named variable.
  double t = (curve.GetTMin() + curve.GetTMax()) / 2;
  MbCartPoint3D middle;
  curve.PointOn(t, middle);
  double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
  BRepTools::UVBounds(face, uMin, uMax, vMin, vMax);
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  GeomAPI_ProjectPointOnSurf projection(kernel::ToGp(middle), surface);
  // With no projection the side is unknown, so every side is marked and the face grows all round.
  if (projection.NbPoints() == 0) return {true, true, true, true};
  double u = 0, v = 0;
  projection.LowerDistanceParameters(u, v);
  const gp_Pnt at = surface->Value(u, v);
  // Lengths in space are compared, not parameters, since u may be an angle while v is a length. On
  // a plane with u 0..100 and v 0..40, a middle at (98, 20) gives 98, 2, 20, 20, so u max is
  // chosen.
  const double distances[4] = {at.Distance(surface->Value(uMin, v)), at.Distance(surface->Value(uMax, v)),
                               at.Distance(surface->Value(u, vMin)), at.Distance(surface->Value(u, vMax))};
  const size_t nearest = static_cast<size_t>(std::min_element(distances, distances + 4) - distances);
  std::array<bool, 4> bounds{false, false, false, false};
  bounds[nearest] = true;
  return bounds;
}

}  // namespace

std::shared_ptr<const MbFace> ExtendedFace(const std::shared_ptr<const MbFace>& face, double length) {
  return ExtendedFace(face, length, nullptr);
}

std::shared_ptr<const MbFace> ExtendedFace(const std::shared_ptr<const MbFace>& face, double length,
                                           const MbCurve3D* beyond) {
  // The very same pointer comes back, null included.
  if (!face || length <= Math::LengthEps) return face;
  try {
    const std::array<bool, 4> bounds =
        beyond ? BoundOfCurve(face->GetData().face, *beyond) : std::array<bool, 4>{true, true, true, true};
    TopoDS_Face extended;
    // The flags keep the order of BoundOfCurve: u min, u max, v min, v max.
    BRepLib::ExtendFace(face->GetData().face, length, bounds[0], bounds[1], bounds[2], bounds[3], extended);
    if (extended.IsNull()) return face;
    // Wrapping the bare face as a body builds its surface data and bounds anew; GetFace gives null
    // if there is no face in it.
    const auto grown = kernel::SolidFromShape(extended).GetFace(0);
    return grown ? grown : face;
  } catch (const Standard_Failure&) {
    return face;
  }
}

double SolidsDistance(const MbSolid& solid1, const MbSolid& solid2) {
  // Math::maxLength stands for "no distance", so an empty body counts as far from everything.
  if (solid1.IsEmpty() || solid2.IsEmpty()) return Math::maxLength;
  BRepExtrema_DistShapeShape distance(solid1.GetData().shape, solid2.GetData().shape);
  return distance.IsDone() && distance.NbSolution() > 0 ? distance.Value() : Math::maxLength;
}

namespace {

// Null entries are skipped, and the faces are referenced by the compound rather than copied.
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
  // A curve that could not be turned into an edge has no contacts.
  if (edge.IsNull()) return 0;
  try {
    BRepExtrema_DistShapeShape distance(edge, FacesCompound(faces));
    if (!distance.IsDone() || distance.NbSolution() == 0 || distance.Value() > accuracy) return 0;
    // Solutions all lie at the one least distance. With an accuracy of 1, a curve that touches one
    // face and passes another at 0.5 counts only the touch.
    return static_cast<size_t>(distance.NbSolution());
  } catch (const Standard_Failure&) {
    return 0;
  }
}
