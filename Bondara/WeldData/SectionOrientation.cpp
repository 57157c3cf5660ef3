// The initial orientation of a new seam's section: the rotation about the weld curve (and, along
// a weld path, the mirroring) that lays the section into the corner between the welded parts.
// The host hands out all geometry in the coordinates of the part being edited, so the normals
// need no further transformation.
#include <algorithm>
#include <cmath>
#include <list>

#include "WeldData/WeldingVisualEditor.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/WeldingUtils.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegreesPerRadian = 57.29577951308232;
// The sag of the model update that makes the weld curve current.
constexpr double kOrientationSag = 0.05;

struct FaceParam {
  std::shared_ptr<const MbFace> face;
  MbVector3D vectN;
  double dist = 0;
};

// A candidate face of the surfaces case.
struct SurfaceCandidate {
  MbVector3D normal;
  double dist = 0;
  CompTrObject wrapper;
};

// Unit length, except for a vector too short to turn or already of length 1.
void Normalise(MbVector3D& vector) {
  const double length = vector.Length();
  if (length < 1e-30 || std::fabs(length - 1) < 1e-30) return;
  vector = vector * (1 / length);
}

bool SamePoint(const MbCartPoint3D& a, const MbCartPoint3D& b) {
  return std::fabs(a.x - b.x) <= Math::region && std::fabs(a.y - b.y) <= Math::region &&
         std::fabs(a.z - b.z) <= Math::region;
}

// The samples of the weld edge that candidate faces must come near.
std::vector<MbCartPoint3D> SampleCurve(const MbCurve3D& curve, double sizeSection) {
  const double n = std::ceil(curve.GetLength() / std::max(1.0, sizeSection));
  const double tMin = curve.GetTMin(), tMax = curve.GetTMax();
  const double dt = (tMax - tMin) / std::max(1.0, n);
  std::vector<MbCartPoint3D> points;
  for (double k = 0;; ++k) {
    double t = tMin + k * dt;
    if (!(t < tMax - Math::accuracy)) break;
    curve.PointOn(t, points.emplace_back());
  }
  double end = tMax;
  curve.PointOn(end, points.emplace_back());
  return points;
}

// Whether two consecutive samples both lie closer than the limit to the face. A sample outside
// the face's box grown by the limit is not measured.
bool ComesNear(const MbFace& face, const std::vector<MbCartPoint3D>& samples, double limit) {
  MbCartPoint3D min(1, 1, 1), max(-1, -1, -1);
  face.GetBox(min, max);
  const auto inBox = [&](const MbCartPoint3D& p) {
    return p.x >= min.x - limit && p.x <= max.x + limit && p.y >= min.y - limit && p.y <= max.y + limit &&
           p.z >= min.z - limit && p.z <= max.z + limit;
  };
  bool previousNear = false;
  for (const MbCartPoint3D& point : samples) {
    const bool near = inBox(point) && face.DistanceToPoint(point) < limit;
    if (near && previousNear) return true;
    previousNear = near;
  }
  return false;
}

vtapi::IModelObjectPtr ObjectOf(const CompTrObject& wrapper) { return vtapi::IModelObjectPtr(wrapper.object()); }

// The component an object lies in: a part is its own.
vtapi::IModelObjectPtr ComponentOf(const vtapi::IModelObjectPtr& object) {
  if (!object) return nullptr;
  if (vtapi::IPart3DPtr(object)) return object;
  return object->GetPart();
}

bool SameWhenBoth(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
  return a && b && vtapi::IsSameObject(a, b);
}

}  // namespace

void WeldingVisualEditor::initSectionOrientation(std::vector<vtapi::IModelObjectPtr>& checkComponents,
                                                 double sizeSection) {
  m_model->setRotateAngle(0);
  m_model->setOffsetX(0);
  m_model->setOffsetY(0);
  m_model->update(kOrientationSag);
  if (!getWeldCurve()) return;
  if (getBuildingType() == wbt_WeldingPath) {
    initSectionOrientationForTtrajectories(checkComponents, sizeSection);
    return;
  }
  if (getBuildingType() != wbt_surfaces) return;

  std::vector<ExtensionSurfaceParam> params;
  getExtensionParams(params);
  MbPlacement3D place;
  if (!getPlace(place)) return;
  const MbCartPoint3D p0 = place.GetOrigin();
  const MbVector3D vectZ = place.GetAxisZ();
  const double limit = sizeSection + Math::accuracy;
  std::vector<SurfaceCandidate> candidates;
  for (const ExtensionSurfaceParam& param : params) {
    bool isSpecified = false;
    const CompTrObject& wrapper = param.getSurface(isSpecified);
    const auto surface = GetMathObjWithTransform(wrapper, st_Surface).surface;
    if (!surface) continue;
    const double dist = surface->DistanceToPoint(p0);
    if (!(dist < limit)) continue;
    const auto face = GetMathObjWithTransform(wrapper, tt_Face).face;
    double u = 0, v = 0;
    MbVector3D projected, normal;
    if (!face || !face->NearPointProjection(p0, u, v, projected) || !getFaceNormal(wrapper, u, v, normal)) continue;
    if (normal.Orthogonal(vectZ, Math::angleRegion)) candidates.push_back({normal, dist, wrapper});
  }
  if (candidates.size() < 2) return;
  size_t ind1 = 0;
  for (size_t i = 1; i < candidates.size(); ++i)
    if (candidates[i].dist < candidates[ind1].dist) ind1 = i;
  size_t ind2 = 0;
  double bound = limit;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (i == ind1 || !(candidates[i].dist < bound) || isSameComponents(candidates[i].wrapper, candidates[ind1].wrapper))
      continue;
    ind2 = i;
    bound = candidates[i].dist;
  }
  // A face paired with itself makes no corner.
  if (ind2 == ind1) return;
  initRotateAngle(place, candidates[ind1].normal, candidates[ind2].normal);
}

void WeldingVisualEditor::initSectionOrientationForTtrajectories(std::vector<vtapi::IModelObjectPtr>& checkComponents,
                                                                 double sizeSection) {
  const CompTrObjects& weldRefs = m_model->getWeldObjs1();
  if (checkComponents.size() < 2 || weldRefs.empty()) return;
  MbPlacement3D place;
  if (!getPlace(place)) return;
  const MbCartPoint3D p0 = place.GetOrigin();
  const MbVector3D vectZ = place.GetAxisZ();

  // The weld edge: the side-1 object that starts or ends at the section, else the first one
  // with a curve.
  const CompTrObject* wrapEdge = nullptr;
  std::shared_ptr<const MbCurve3D> curve;
  for (const CompTrObject& wrapper : weldRefs) {
    auto candidate = GetMathObjWithTransform(wrapper, st_Curve3D).curve;
    if (!candidate) continue;
    const bool atSection = SamePoint(candidate->GetLimitPoint(1), p0) || SamePoint(candidate->GetLimitPoint(2), p0);
    if (wrapEdge && !atSection) continue;
    wrapEdge = &wrapper;
    curve = std::move(candidate);
    if (atSection) break;
  }
  if (!wrapEdge || !curve || curve->GetLength() <= Math::LengthEps) return;
  const std::vector<MbCartPoint3D> samples = SampleCurve(*curve, sizeSection);

  const vtapi::IModelObjectPtr edgeObject = ObjectOf(*wrapEdge);
  const vtapi::IModelObjectPtr edgeComp = ComponentOf(edgeObject);
  const auto edge = GetMathObjWithTransform(*wrapEdge, tt_CurveEdge).edge;
  if (!edgeComp || !edge || !edge->GetFacePlus() || !edge->GetFaceMinus()) return;
  const std::shared_ptr<const MbFace> face1 = edge->GetFacePlus(), face2 = edge->GetFaceMinus();
  std::vector<FaceParam> facesParamWeld;
  for (const auto& face : {face1, face2}) {
    double u = 0, v = 0;
    MbVector3D normal;
    if (face->NearPointProjection(p0, u, v, normal)) facesParamWeld.push_back({face, normal, 0});
  }
  const vtapi::IModelObjectPtr edgeShell = VeltraAppl::GetBodyObj(edgeObject);

  const double limit = sizeSection + Math::accuracy;
  std::list<FaceParam> facesParamNext;
  for (const vtapi::IModelObjectPtr& object : checkComponents) {
    CompTrObject wrapper;
    VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
    if (SameWhenBoth(ComponentOf(object), edgeComp) || SameWhenBoth(VeltraAppl::GetBodyObj(object), edgeShell)) continue;
    if (samples.size() < 2) continue;
    for (const auto& face : getComponentFaces(wrapper)) {
      if (!ComesNear(*face, samples, limit)) continue;
      if (face->IsSame(*face1, Math::deltaMin) || face->IsSame(*face2, Math::deltaMin)) continue;
      const double dist = face->DistanceToPoint(p0);
      double u = 0, v = 0;
      MbVector3D normal;
      if (!face->NearPointProjection(p0, u, v, normal) || !normal.Orthogonal(vectZ, Math::angleRegion)) continue;
      const auto after = std::find_if(facesParamNext.begin(), facesParamNext.end(),
                                      [&](const FaceParam& entry) { return entry.dist + Math::accuracy > dist; });
      facesParamNext.insert(after, {face, normal, dist});
    }
  }
  if (facesParamWeld.empty() || facesParamNext.empty()) return;

  const double maxDist = facesParamNext.front().dist + Math::accuracy;
  double max = -1;
  MbVector3D vectN1, vectN2;
  for (const FaceParam& weldFace : facesParamWeld)
    for (const FaceParam& next : facesParamNext) {
      if (next.dist > maxDist) break;
      const double s = (weldFace.vectN + next.vectN).Length();
      if (max < s && s < 2 - Math::accuracy) {
        vectN1 = weldFace.vectN;
        vectN2 = next.vectN;
        max = s;
      }
    }
  if (!(max > -1)) return;
  initRotateAngle(place, vectN1, vectN2);
  const MbVector3D axis = vectN1 & vectN2;
  if (vectZ.Angle(axis) > kHalfPi) {
    m_model->setMirrorSection(true);
    m_model->setRotateAngle(m_model->getRotateAngle() - 90);
  }
}

void WeldingVisualEditor::initRotateAngle(MbPlacement3D& place, MbVector3D& vectN1, MbVector3D& vectN2) {
  MbVector3D vectXY = place.GetAxisX() + place.GetAxisY();
  MbVector3D vectNN = vectN1 + vectN2;
  double angle = vectXY.Angle(vectNN);
  vectXY.Rotate(place.GetAxisZ(), angle);
  Normalise(vectXY);
  Normalise(vectNN);
  const MbVector3D difference = vectXY - vectNN;
  if (std::fabs(difference.x) >= Math::region || std::fabs(difference.y) >= Math::region ||
      std::fabs(difference.z) >= Math::region)
    angle = kTwoPi - angle;
  double result = angle;
  if (!vectN1.Orthogonal(vectN2, Math::angleRegion)) {
    MbVector3D axisY = place.GetAxisY();
    axisY.Rotate(place.GetAxisZ(), angle);
    const double nearest = std::min(axisY.Angle(vectN1), axisY.Angle(vectN2));
    result = vectN1.Angle(vectN2) > kHalfPi ? angle + nearest : angle - nearest;
  }
  m_model->setRotateAngle(result * kDegreesPerRadian);
}
