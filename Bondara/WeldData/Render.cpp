#include "WeldData/Render.h"

#include <cmath>
#include <utility>

#include "Frame/GlobalDefines.h"
#include "WeldData/RenderTessellation.h"
#include "hlp22/RefreshWindowUtil.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MbLineSegment3D.h"
#include "kernel/MbStepData.h"

namespace {

// The finest sag the phantoms are meshed at.
constexpr double kMinSag = 0.05;
// The side of the designation-plane square, in model units.
constexpr double kPlaneSide = 50;
// Half the length of a stroke of a point's plus marker.
constexpr double kMarkerHalf = 1.5;

// Option one shows the layer's geometry; two to six are the points layer's own.
constexpr int32_t kShapeOption = 1;
constexpr int32_t kPointOptions[] = {2, 3, 4, 6, 5};
constexpr int32_t kEdgesAttribute = 1;
constexpr int32_t kPointsAttribute = 2;
constexpr int32_t kPlaneAttribute = 2;

vtapi::Color systemColor(int32_t number) {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  vtapi::ISystemSettingsPtr settings = application ? application->GetSystemSettings() : nullptr;
  return settings ? settings->GetSystemColor(number) : 0;
}

// Four empty lists clear an object.
void clearObject(const vtapi::IExternalTessellationObjectPtr& phantom) {
  if (phantom) phantom->SetTriangles({}, {}, {}, {});
}

// The identity placement carried to the point.
std::vector<double> placementAt(const MbCartPoint3D& point) {
  std::vector<double> place = VeltraAppl::CreateVectorFromMatrixes({MbMatrix3D()});
  place[12] = point.x;
  place[13] = point.y;
  place[14] = point.z;
  return place;
}

void appendSegment(const MbCartPoint3D& from, const MbCartPoint3D& to, double sag, MbFloatPolygon3D& polygon) {
  MbLineSegment3D(from, to).CalculatePolygon(MbStepData(ist_SpaceStep, sag), polygon);
}

// The plus marker at the origin: two strokes, one polygon each. Only the plus symbol is drawn.
bool fillPointTessellation(double sag, vtapi::vtPointSymbolEnum symbol, std::vector<MbFloatPolygon3D>& polygons) {
  if (symbol != vtapi::vtPlusPointTwo) return false;
  polygons.emplace_back();
  appendSegment(MbCartPoint3D(0, -kMarkerHalf, 0), MbCartPoint3D(0, kMarkerHalf, 0), sag, polygons.back());
  polygons.emplace_back();
  appendSegment(MbCartPoint3D(-kMarkerHalf, 0, 0), MbCartPoint3D(kMarkerHalf, 0, 0), sag, polygons.back());
  return true;
}

// The square in the placement's X and Y, from its origin, as one polygon.
MbFloatPolygon3D planePolygon(const MbPlacement3D& place, double sag) {
  const MbCartPoint3D corners[] = {place.PointOn(0, 0), place.PointOn(0, kPlaneSide), place.PointOn(kPlaneSide, kPlaneSide),
                                   place.PointOn(kPlaneSide, 0), place.PointOn(0, 0)};
  MbFloatPolygon3D polygon;
  for (size_t side = 0; side + 1 < std::size(corners); ++side) appendSegment(corners[side], corners[side + 1], sag, polygon);
  return polygon;
}

}  // namespace

Render::Render(vtapi::IVeltraDocument3DPtr doc3D, RebuilderResultPtr editor)
    : m_doc3D(std::move(doc3D)), m_tessMngPtr(m_doc3D), m_maker(std::move(editor)),
      m_chooseColor1(systemColor(1)), m_chooseColor2(systemColor(2)) {}

Render::~Render() {
  for (vtapi::IExternalTessellationObjectPtr* phantom : existingObjects()) {
    vtapi::IExternalTessellationObjectPtr removed = std::exchange(*phantom, nullptr);
    removed->Remove();
  }
}

std::vector<vtapi::IExternalTessellationObjectPtr*> Render::existingObjects() {
  std::vector<vtapi::IExternalTessellationObjectPtr*> objects;
  for (auto* phantom : {&m_facesPhantom, &m_edgesPhantom, &m_pointsPhantom, &m_planePhantom, &m_selFacePhantom})
    if (*phantom) objects.push_back(phantom);
  return objects;
}

void Render::ensureObject(vtapi::IExternalTessellationObjectPtr& phantom) {
  if (!phantom && m_tessMngPtr) phantom = m_tessMngPtr->CreateObject();
}

double Render::sagOfWorkPart() const {
  vtapi::IPart3DPtr part = VeltraAppl::GetWorkPart(m_doc3D);
  const double sag = part ? std::fabs(part->GetSag()) : kMinSag;
  return std::isfinite(sag) && sag > kMinSag ? sag : kMinSag;
}

bool Render::redrawPhantom() {
  m_successUpdate = false;
  if (m_tessMngPtr && m_maker) {
    ensureObject(m_facesPhantom);
    ensureObject(m_edgesPhantom);
    ensureObject(m_pointsPhantom);
    const double sag = sagOfWorkPart();
    m_successUpdate = m_maker->updateModel(sag);
    std::vector<MbFloatGrid> grids;
    m_maker->getGrids(grids);
    setFacesTesselationToPhantom(m_facesPhantom, grids, w3d_colors::BlackColor);
    redrawEdges();
    redrawPoints(sag);
    if (m_successUpdate) updatePlanePhantom(sag);
    clearObject(m_selFacePhantom);  // a redraw always drops the face highlight
    setVisible(m_successUpdate);
  }
  setForcedRedraw(false);
  return m_successUpdate;
}

void Render::redrawEdges() {
  std::vector<MbFloatPolygon3D> polygons;
  m_maker->getPolys(polygons);
  std::vector<vtapi::Color> colors;
  colors.reserve(polygons.size());
  for (const MbFloatPolygon3D& polygon : polygons) colors.push_back(polygon.GetColor());
  std::vector<float> points;
  std::vector<int32_t> indexes;
  if (!render_tessellation::getTessellationByPolygons(polygons, points, indexes)) {
    clearObject(m_edgesPhantom);
    return;
  }
  m_edgesPhantom->SetPolylines(points, indexes, colors);
  m_edgesPhantom->SetPolylineAttributes2({kEdgesAttribute});
  m_edgesPhantom->SetDisplayOption(kShapeOption, true);
}

void Render::redrawPoints(double sag) {
  std::vector<float> points;
  std::vector<int32_t> indexes;
  std::vector<double> places;
  if (!getPointsTessellation(sag, points, indexes, places)) {
    clearObject(m_pointsPhantom);
    return;
  }
  m_pointsPhantom->SetPolylines(points, indexes, {});
  m_pointsPhantom->SetPolylineAttributes2({kPointsAttribute});
  m_pointsPhantom->SetPlacements(places);
  for (int32_t option : kPointOptions) m_pointsPhantom->SetDisplayOption(option, true);
  m_pointsPhantom->SetDisplayOption(kShapeOption, true);
}

// One marker drawn at every point's placement: the picture of a marker per point at the cost
// of one.
bool Render::getPointsTessellation(double sag, std::vector<float>& points, std::vector<int32_t>& indexes,
                                   std::vector<double>& places) const {
  if (!m_maker) return false;
  std::vector<MbCartPoint3D> specialPoints;
  m_maker->getPoints(specialPoints);
  if (specialPoints.empty()) return false;
  places.reserve(specialPoints.size() * 16);
  for (const MbCartPoint3D& point : specialPoints) {
    const std::vector<double> place = placementAt(point);
    places.insert(places.end(), place.begin(), place.end());
  }
  VeltraAppl::TransformByInplace(m_doc3D, places);
  std::vector<MbFloatPolygon3D> marker;
  fillPointTessellation(sag, vtapi::vtPlusPointTwo, marker);
  render_tessellation::getTessellationByPolygons(marker, points, indexes);
  return true;
}

bool Render::updatePlanePhantom(double sag) {
  if (!m_tessMngPtr) return false;
  if (!m_maker) return true;
  ensureObject(m_planePhantom);
  if (!m_maker->getCreateObj2D()) {
    clearObject(m_planePhantom);
    return false;
  }
  MbPlacement3D place;
  m_maker->getHotPointPlace(place);
  const MbCartPoint3D origin = place.GetOrigin();
  place.SetOrigin(MbCartPoint3D(0, 0, 0));
  std::vector<float> points;
  std::vector<int32_t> indexes;
  render_tessellation::getTessellationByPolygons({planePolygon(place, sag)}, points, indexes);
  std::vector<double> places = placementAt(origin);
  VeltraAppl::TransformByInplace(m_doc3D, places);
  m_planePhantom->SetPolylines(points, indexes, {});
  m_planePhantom->SetPolylineAttributes1({kPlaneAttribute});
  m_planePhantom->SetPlacements(places);
  return true;
}

void Render::setFacesTesselationToPhantom(const vtapi::IExternalTessellationObjectPtr& phantom,
                                          const std::vector<MbFloatGrid>& grids, vtapi::Color color) {
  if (!phantom) return;
  if (grids.empty()) {
    clearObject(phantom);
    return;
  }
  render_tessellation::FaceLists lists;
  render_tessellation::getFacesTessellation(grids, lists);
  phantom->SetTriangles(lists.points, lists.indexes, lists.normals, {});
  phantom->SetPlacements(VeltraAppl::CreateVectorFromMatrixes({VeltraAppl::GetInplaceMatrix(m_doc3D)}));
  phantom->SetDisplayOption(kShapeOption, true);
  render_tessellation::setFaceColor(phantom, color);
}

void Render::clearPhantom() {
  for (vtapi::IExternalTessellationObjectPtr* phantom : existingObjects()) {
    vtapi::IExternalTessellationObjectPtr removed = std::exchange(*phantom, nullptr);
    removed->Remove();
  }
  RefreshWindowUtil::tryRefreshWindow(m_doc3D);
}

void Render::setVisible(bool visible) {
  for (vtapi::IExternalTessellationObjectPtr* phantom : existingObjects()) (*phantom)->Show(visible);
  RefreshWindowUtil::tryRefreshWindow(m_doc3D);
}

void Render::updateHighlighting(bool active) {
  if (m_facesPhantom) render_tessellation::setFaceColor(m_facesPhantom, active ? m_chooseColor1 : m_chooseColor2);
  for (auto* phantom : {&m_edgesPhantom, &m_pointsPhantom, &m_planePhantom})
    if (*phantom) (*phantom)->SetColor(0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0);
}

void Render::highlightFace(uint32_t index) {
  if (!m_tessMngPtr || !m_maker) return;
  ensureObject(m_selFacePhantom);
  std::vector<MbFloatGrid> grids;
  m_maker->getGrids(grids);
  std::vector<MbFloatGrid> chosen;
  if (index < grids.size()) chosen.push_back(std::move(grids[index]));
  setFacesTesselationToPhantom(m_selFacePhantom, chosen, m_chooseColor2);
  setVisible(true);
}

namespace RenderTool {

bool drawFace(vtapi::IVeltraDocument3DPtr doc3D, std::shared_ptr<const MbFace> curFace,
              vtapi::IExternalTessellationObjectPtr& surfacePhantom) {
  vtapi::IExternalTessellationManagerPtr manager = doc3D;
  const vtapi::Color color = systemColor(2);
  if (!manager || !curFace) {
    clearObject(surfacePhantom);
    return false;
  }
  if (!surfacePhantom) surfacePhantom = manager->CreateObject();
  if (!surfacePhantom) return false;
  std::vector<MbFloatGrid> grids(1);
  curFace->CalculateGrid(MbStepData(ist_SpaceStep, kMinSag), grids.front());
  render_tessellation::FaceLists lists;
  render_tessellation::getFacesTessellation(grids, lists);
  surfacePhantom->SetTriangles(lists.points, lists.indexes, lists.normals, {});
  surfacePhantom->SetPlacements(VeltraAppl::CreateVectorFromMatrixes({VeltraAppl::GetInplaceMatrix(doc3D)}));
  render_tessellation::setFaceColor(surfacePhantom, color);
  return true;
}

}  // namespace RenderTool
