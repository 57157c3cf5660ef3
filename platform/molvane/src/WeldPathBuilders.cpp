/*
 * Finds weld contours where pairs of faces meet or along given curves, and stores each with the
 * objects it came from and the curve found. For surfaces, each input face is grown by its
 * extension, the two faces are intersected and the curves are joined into one path. The results
 * can then go to autoExtendSurface, which picks an extension for one input but builds nothing, so
 * the contours have to be made again to use it. Each make method resets the builder first, which
 * drops what an earlier call found.
 */
#include "molvane/WeldPathBuilders.h"

#include <algorithm>

#include "kernel/MbIntersection.h"
#include "kernel/MbSweep.h"
#include "molvane/WeldingUtils.h"

namespace {

ExtensionSurfaceParam SurfaceParam(const WeldContourBySurfacesInputData& input) {
  return {input.m_surfaceObj, input.m_edgeObj, input.m_extension, input.m_mode};
}

std::shared_ptr<const MbCurve3D> TransformedCurveOf(const CompTrObject& object) {
  return GetMathObjWithTransform(object, st_Curve3D).curve;
}

// Only the surface is compared, so a face is still found after its extension or boundary edge has
// changed.
bool HoldsSurface(const std::vector<ExtensionSurfaceParam>& side, const CompTrObject& surface) {
  return std::any_of(side.begin(), side.end(), [&](const ExtensionSurfaceParam& param) { return param.m_surface == surface; });
}

// The faces the seam of the result joins to the surface: those of the other side.
const std::vector<ExtensionSurfaceParam>* PartnersOf(const WeldContourBySurfacesResult& result, const CompTrObject& surface) {
  if (!result.m_surfaceParam) return nullptr;
  // The first side is searched first, so a surface listed on both sides gets the second as its
  // partners. The pointer leads into the result's parameters and must not outlive them.
  if (HoldsSurface(result.m_surfaceParam->getParams1(), surface)) return &result.m_surfaceParam->getParams2();
  if (HoldsSurface(result.m_surfaceParam->getParams2(), surface)) return &result.m_surfaceParam->getParams1();
  return nullptr;
}

std::shared_ptr<const MbFace> GrownFace(const ExtensionSurfaceParam& param) {
  const auto edge = TransformedCurveOf(param.m_edge);
  return ExtendedFace(GetMathObjWithTransform(param.m_surface, tt_Face).face, param.m_extension, edge.get());
}

// The face's boundary edge nearest the middle of the curve.
CompTrObject NearestBoundaryEdge(const CompTrObject& surface, const MbCurve3D& curve) {
  vtapi::IModelGeometryPtr geometry = surface.object();
  const auto edges = geometry ? geometry->GetConnected(vtapi::vt3d_edge) : nullptr;
  // This is the middle of the parameter range, which need not be halfway along the length.
  double t = (curve.GetTMin() + curve.GetTMax()) / 2;
  MbCartPoint3D middle;
  curve.PointOn(t, middle);
  CompTrObject nearest;
  double least = Math::maxLength;
  for (int32_t i = 0; edges && i < edges->GetCount(); ++i) {
    const auto edge = vtapi::IModelGeometryPtr(edges->GetItem(i));
    const auto edgeCurve = edge ? edge->GetCurve() : nullptr;
    if (!edgeCurve) continue;
    const double distance = edgeCurve->DistanceToPoint(middle);
    // The strict comparison keeps the first of equally near edges. Without any edge that has a
    // curve, the returned object stays empty.
    if (distance < least) {
      least = distance;
      nearest = CompTrObject(vtapi::IVeltraAPIObjectPtr(edge));
    }
  }
  return nearest;
}

}  // namespace

bool WeldedJointBySurfacesBuilder::addResult(const WeldContourBySurfacesInputData& input1,
                                             const WeldContourBySurfacesInputData& input2) {
  const auto face1 = getFace(input1), face2 = getFace(input2);
  if (!face1 || !face2) return false;
  const auto curves = FacesIntersection(*face1, *face2);
  if (curves.empty()) return false;
  auto param = std::make_shared<BuildingParam>(wbt_surfaces);
  param->setParams1({SurfaceParam(input1)});
  param->setParams2({SurfaceParam(input2)});
  // The result and its parameters share this one curve object.
  auto curve = std::make_shared<MbPathCurve>(MbSweepPath(curves));
  param->setWeldCurve(curve);
  m_results.push_back({param, curve, true});
  return true;
}

// Each unordered pair is tried once, as j starts past i: four inputs give six tries. Unless
// sameComponent is set, pairs from one component are skipped.
bool WeldedJointBySurfacesBuilder::makeWeldContoursBySurfaces(const std::vector<WeldContourBySurfacesInputData>& inputs,
                                                              bool sameComponent) {
  reset();
  for (size_t i = 0; i < inputs.size(); ++i)
    for (size_t j = i + 1; j < inputs.size(); ++j)
      if (sameComponent || !isSameComponents(inputs[i].m_surfaceObj, inputs[j].m_surfaceObj))
        addResult(inputs[i], inputs[j]);
  return !m_results.empty();
}

bool WeldedJointBySurfacesBuilder::makeWeldContoursBySetsOfSurfaces(
    const std::vector<WeldContourBySurfacesInputData>& set1, const std::vector<WeldContourBySurfacesInputData>& set2) {
  reset();
  for (const auto& input1 : set1)
    for (const auto& input2 : set2) addResult(input1, input2);
  return !m_results.empty();
}

// A manual input is left untouched. For any other, a true return only says that the input was set:
// with size 5, a face that already meets a partner ends with extension 0, and one that doesn't
// keeps 5 and gets an edge if a seam curve is known.
bool WeldedJointBySurfacesBuilder::autoExtendSurface(WeldContourBySurfacesInputData& input,
                                                     const std::vector<WeldContourBySurfacesResult>& results,
                                                     double size) const {
  if (input.m_mode == ExtensionType::Manual) return false;
  input.m_mode = ExtensionType::Auto;
  input.m_edgeObj = {};
  input.m_extension = std::max(size, 0.0);
  const auto face = GetMathObjWithTransform(input.m_surfaceObj, tt_Face).face;
  const WeldContourBySurfacesResult* bridged = nullptr;
  for (const auto& result : results) {
    const auto* partners = PartnersOf(result, input.m_surfaceObj);
    if (!partners || !face) continue;
    // A face that meets its partner as it stands needs no extension.
    for (const auto& partner : *partners) {
      // The partner is taken as grown while the input's own face is not, so the test asks whether
      // this side needs to grow at all.
      const auto partnerFace = GrownFace(partner);
      if (partnerFace && !FacesIntersection(*face, *partnerFace).empty()) {
        input.m_extension = 0;
        return true;
      }
    }
    if (!bridged && result.m_weldingCurve) bridged = &result;
  }
  // It reaches its partner only when grown: beyond the boundary edge nearest the seam.
  if (bridged) input.m_edgeObj = NearestBoundaryEdge(input.m_surfaceObj, *bridged->m_weldingCurve);
  return true;
}

std::shared_ptr<const MbFace> WeldedJointBySurfacesBuilder::getFace(const WeldContourBySurfacesInputData& input) const {
  return GrownFace(SurfaceParam(input));
}

void WeldedJointBySurfacesBuilder::setIncludeResult(size_t index, bool include) {
  if (index < m_results.size()) m_results[index].m_include = include;
}

// Curves are paired by index, and the path runs midway between the two. With three curves in set1
// and one in set2, the first pair gives a midline and the other two curves are used as they are.
// Entries of set1 without a curve are skipped, and surplus ones in set2 are ignored.
bool WeldedByCurvesBuilder::makeWeldContoursByCurves(const CompTrObjects& set1, const CompTrObjects& set2) {
  reset();
  for (size_t i = 0; i < set1.size(); ++i) {
    const auto curve1 = TransformedCurveOf(set1[i]);
    if (!curve1) continue;
    auto param = std::make_shared<BuildingParam>(wbt_GeometryOfTheWeld);
    param->setPath({set1[i]});
    const auto curve2 = i < set2.size() ? TransformedCurveOf(set2[i]) : nullptr;
    if (curve2) param->setPath2({set2[i]});
    param->setWeldCurve(curve2 ? getMidline(*curve1, *curve2) : curve1);
    m_params.push_back(std::move(param));
  }
  return !m_params.empty();
}
