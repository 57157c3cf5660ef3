/*
 * Describes one weld seam and computes its geometry, length and mass. The stored properties say
 * what the seam is built from, its section and how it is interrupted. From them update makes the
 * path, sweeps the section along the weld pieces into a solid and leaves the grids to be made on
 * first request. Length, mass and placements are measured on the stored path, so update or
 * buildPath has to run after a change of sources before they are asked for. The designation
 * setters near the end only store values and leave the geometry alone.
 */
#include "molvane/WeldingModel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "kernel/MbIntersection.h"
#include "molvane/WeldingUtils.h"
#include "vtapi/VtModel3D.h"

namespace {

constexpr double kDegree = Math::PI / 180;
// kg/m³ × mm² × mm in kilograms.
constexpr double kCubicMillimetre = 1e-9;

std::shared_ptr<const MbCurve3D> CurveOf(const CompTrObject& object) {
  vtapi::IModelGeometryPtr geometry = object.object();
  return geometry ? geometry->GetCurve() : nullptr;
}

// The face of a side, grown by its extension (beyond its boundary edge alone when it has one).
std::shared_ptr<const MbFace> FaceOf(const ExtensionSurfaceParam& param) {
  vtapi::IModelGeometryPtr geometry = param.m_surface.object();
  const auto edge = CurveOf(param.m_edge);
  return geometry ? ExtendedFace(geometry->GetFace(), param.m_extension, edge.get()) : nullptr;
}

// The curves where the faces of one side meet those of the other.
std::vector<std::shared_ptr<const MbCurve3D>> MeetingCurves(const std::vector<ExtensionSurfaceParam>& side1,
                                                            const std::vector<ExtensionSurfaceParam>& side2) {
  // Each face of one side is tried with each of the other, so two faces against three give six
  // intersections. Pairs with a missing face are skipped.
  std::vector<std::shared_ptr<const MbCurve3D>> curves;
  for (const auto& param1 : side1)
    for (const auto& param2 : side2) {
      const auto face1 = FaceOf(param1), face2 = FaceOf(param2);
      if (!face1 || !face2) continue;
      for (auto& curve : FacesIntersection(*face1, *face2)) curves.push_back(std::move(curve));
    }
  return curves;
}

CompTrObjects Surfaces(const std::vector<ExtensionSurfaceParam>& params) {
  CompTrObjects surfaces;
  for (const auto& param : params) surfaces.push_back(param.m_surface);
  return surfaces;
}

// The section point placed by the contour's placement, then turned (from the section's X axis
// towards its Y axis), mirrored across the X axis and offset. Turned by -90 degrees and mirrored,
// a section swaps its axes: it stays in its corner with its legs exchanged.
std::array<double, 2> Place(const PlanePoint& point, const PlanePlacement& placement,
                            const OrientationParam& orientation) {
  const double axisLength = std::hypot(placement.axisX.x, placement.axisX.y);
  // The axis is scaled to unit length so that it only turns the point: (3, 4) gives 0.6 and 0.8. A
  // zero axis counts as the X axis, which avoids dividing by zero.
  const double cx = axisLength > 0 ? placement.axisX.x / axisLength : 1,
               cy = axisLength > 0 ? placement.axisX.y / axisLength : 0;
  const double x = placement.origin.x + point.x * cx - point.y * cy;
  const double y = placement.origin.y + point.x * cy + point.y * cx;
  const double angle = orientation.m_rotateAngle * kDegree;
  const double turnedX = x * std::cos(angle) - y * std::sin(angle);
  double turnedY = x * std::sin(angle) + y * std::cos(angle);
  // Mirroring must follow the turn. At -90 degrees the point (3, 5) turns to (5, -3), and
  // mirroring makes it (5, 3), its coordinates exchanged. The offset comes last, so it is neither
  // turned nor mirrored.
  if (orientation.m_mirrorSection) turnedY = -turnedY;
  return {turnedX + orientation.m_offsetX, turnedY + orientation.m_offsetY};
}

}  // namespace

WeldingModel::~WeldingModel() = default;

BuildingParamPtr WeldingModel::createParam(WeldingBuildType type) {
  if (type == wbt_Unknown) return nullptr;
  return std::make_shared<BuildingParam>(type);
}

// Null is returned both when there are no parameters and when they are of another type, so a
// caller can ask for the type it handles and test the pointer.
BuildingParamPtr WeldingModel::getBuildingParams(WeldingBuildType type) const {
  return m_buildingParam && m_buildingParam->getBuildingType() == type ? m_buildingParam : nullptr;
}

std::vector<ExtensionSurfaceParam> WeldingModel::getParams1() const {
  return m_buildingParam ? m_buildingParam->getParams1() : std::vector<ExtensionSurfaceParam>();
}

std::vector<ExtensionSurfaceParam> WeldingModel::getParams2() const {
  return m_buildingParam ? m_buildingParam->getParams2() : std::vector<ExtensionSurfaceParam>();
}

// The pointer is stored, not a copy of the parameters. The weld sides are filled only here, so
// later changes made through that pointer don't reach them. A null parameter leaves both sides as
// they were.
void WeldingModel::setBuildingParams(BuildingParamPtr param) {
  m_buildingParam = std::move(param);
  if (!m_buildingParam) return;
  // The weld sides follow from what the seam is built from.
  if (m_buildingParam->getBuildingType() == wbt_surfaces) {
    m_weldObjs1 = Surfaces(m_buildingParam->getParams1());
    m_weldObjs2 = Surfaces(m_buildingParam->getParams2());
  } else if (!m_buildingParam->getPath().empty()) {
    // A path fills the first side alone; the second keeps what it had.
    m_weldObjs1 = m_buildingParam->getPath();
  }
}

// Works as a toggle: an object already in the list is taken out, any other goes to the end. Order
// matters, because the first side may supply the path curves and the front object is the seed in
// setSmoothlyJoinedFaces.
void WeldingModel::addRemoveObj(const CompTrObject& object, bool firstList) {
  CompTrObjects& list = firstList ? m_weldObjs1 : m_weldObjs2;
  const auto present = std::find(list.begin(), list.end(), object);
  if (present != list.end())
    list.erase(present);
  else
    list.push_back(object);
}

const CompTrObject& WeldingModel::getPlane(bool& isSpecified) const {
  isSpecified = static_cast<bool>(m_plane.object());
  return m_plane;
}

// An empty result for a section that isn't realistic is expected: update then sweeps a circle of
// the weld diameter.
std::vector<std::vector<std::array<double, 2>>> WeldingModel::getSectionContours() const {
  std::vector<std::vector<std::array<double, 2>>> contours;
  if (m_sectionWay != SectionWay::realistic) return contours;
  for (const SectionContour& section : m_realisticSection.m_sectionContours) {
    std::vector<std::array<double, 2>>& contour = contours.emplace_back();
    for (const PlanePoint& point : section.contour.points)
      contour.push_back(Place(point, section.placement, m_orientation));
  }
  return contours;
}

std::vector<std::vector<std::array<double, 2>>> WeldingModel::getCutContours() const {
  std::vector<std::vector<std::array<double, 2>>> contours;
  if (m_sectionWay != SectionWay::realistic) return contours;
  for (const PlaneContour& cut : m_realisticSection.m_cutContours) {
    std::vector<std::array<double, 2>>& contour = contours.emplace_back();
    // Cut contours carry no placement of their own, so a default one is passed, while the seam's
    // orientation applies to them as it does to the section.
    for (const PlanePoint& point : cut.points) contour.push_back(Place(point, PlanePlacement{}, m_orientation));
  }
  return contours;
}

// For a round section this is the area of the circle: a diameter of 4 gives about 12.57.
double WeldingModel::getDefaultSectionArea() const {
  if (m_sectionWay == SectionWay::realistic) return m_realisticSection.getArea();
  return Math::PI * m_weldDiameter * m_weldDiameter / 4;
}

// The step in use can differ from the one set when the pieces are spread evenly, so it is measured
// between the starts of the first two. With fewer than two pieces there is nothing to measure and
// the set value is returned.
double WeldingModel::getCalculatedWeldStep() const {
  const auto pieces = getWeldPieces();
  if (pieces.size() < 2) return m_intermittentStep;
  return std::fabs(pieces[1].first - pieces[0].first);
}

// Gives the welded stretches as distances along the path, in ascending order. Negative depths
// count as zero, and depths that use up the whole path leave no pieces.
std::vector<std::pair<double, double>> WeldingModel::getWeldPieces() const {
  const double from = std::max(0.0, m_beginDepth), to = m_weldPath.Length() - std::max(0.0, m_endDepth);
  if (to - from <= Math::LengthEps) return {};
  const double length = to - from, weld = m_intermittentLength;
  double step = m_intermittentStep;
  // The step runs from start to start, so one shorter than the weld would make pieces overlap;
  // such a seam counts as one piece. Past this test the step is greater than zero and can be
  // divided by.
  if (m_intermittentType == IntermittentType::continuous || weld <= Math::LengthEps || step < weld || weld >= length)
    return {{from, to}};
  // For a length of 100, a weld of 20 and a step of 30, 80 / 30 rounds down to 2, which gives 3
  // pieces: 0-20, 30-50 and 60-80. The small addend keeps a piece that fits exactly when rounding
  // puts the quotient just below a whole number.
  const size_t count = static_cast<size_t>(std::floor((length - weld) / step + 1e-9)) + 1;
  // In the same example the step becomes 80 / 2 = 40, so the last piece is 80-100 and ends with
  // the path. A single piece has no gap to spread, and the test on count avoids dividing by zero.
  if (m_intermittentEvenly && count > 1) step = (length - weld) / static_cast<double>(count - 1);
  std::vector<std::pair<double, double>> pieces;
  for (size_t i = 0; i < count; ++i) {
    const double offset = static_cast<double>(i) * step;
    // Counting from the far end gives 80-100, 50-70 and 20-40 in the example above. Inserting at
    // the front keeps the list ascending.
    if (m_intermittentWeldDir == iwd_Inverse)
      pieces.insert(pieces.begin(), {to - offset - weld, to - offset});
    else
      pieces.emplace_back(from + offset, from + offset + weld);
  }
  return pieces;
}

void WeldingModel::setCrossSectionalArea(double area, CrossSectionalAreaMethod method) {
  // The reference is to the map's own slot, so the entry created below stays in the map.
  auto& param = m_massParam.m_massCalcParams[mcm_ByDensityAndCrossSectionalArea];
  if (!param) param = std::make_shared<MassCalcParam>();
  param->m_value = area;
  param->m_areaMethod = method;
}

void WeldingModel::fillDensityParamByVix(double density, const std::wstring& location,
                                         const std::wstring& materialName) {
  m_massParam.m_densityParam.setMaterial(density, location, materialName);
}

// A type outside the stored texts gives an empty string here and is ignored by setText.
std::wstring WeldingModel::getText(LeaderTextType type) const {
  return type >= 0 && type < static_cast<int>(m_texts.size()) ? m_texts[static_cast<size_t>(type)] : std::wstring();
}

void WeldingModel::setText(LeaderTextType type, const std::wstring& text) {
  if (type >= 0 && type < static_cast<int>(m_texts.size())) m_texts[static_cast<size_t>(type)] = text;
}

void WeldingModel::fillMacroObjBySeamlineParam(const std::wstring& libFileName, const std::wstring& libName,
                                               uint32_t editCommand, const std::vector<uint8_t>& params2D) {
  m_macroLibFileName = libFileName;
  m_macroLibName = libName;
  m_macroEditCommand = editCommand;
  m_params2D.SetParams2D(params2D);
}

// Surfaces give the curves where they meet. Other types use the path of the building parameters,
// or the first weld side when that path is empty, and skip objects without a curve.
std::vector<std::shared_ptr<const MbCurve3D>> WeldingModel::pathCurves() const {
  std::vector<std::shared_ptr<const MbCurve3D>> curves;
  const WeldingBuildType type = getBuildingType();
  if (type == wbt_surfaces) return MeetingCurves(getParams1(), getParams2());
  const CompTrObjects& path =
      m_buildingParam && !m_buildingParam->getPath().empty() ? m_buildingParam->getPath() : m_weldObjs1;
  for (const CompTrObject& object : path)
    if (auto curve = CurveOf(object)) curves.push_back(std::move(curve));
  // A midline is taken only between one curve and the front object of the second path. When that
  // object has no curve, the first curve is used alone.
  if (type != wbt_GeometryOfTheWeld || curves.size() != 1 || m_buildingParam->getPath2().empty()) return curves;
  const auto other = CurveOf(m_buildingParam->getPath2().front());
  return other ? std::vector<std::shared_ptr<const MbCurve3D>>{getMidline(*curves.front(), *other)} : curves;
}

bool WeldingModel::buildPath() {
  std::vector<std::shared_ptr<const MbCurve3D>> curves = pathCurves();
  // The curve a path builder found stands in for objects that give none.
  if (curves.empty() && m_buildingParam && m_buildingParam->getWeldCurve())
    curves.push_back(m_buildingParam->getWeldCurve());
  m_weldPath = MbSweepPath(curves).WithRoundedCorners(m_bypassingCorners);
  // The curve is null exactly when the path is empty, and getWeldCurvePlacement relies on this.
  m_weldCurve = m_weldPath.IsEmpty() ? nullptr : std::make_shared<MbPathCurve>(m_weldPath);
  return !m_weldPath.IsEmpty();
}

bool WeldingModel::update(double sag) {
  // The old solid and grids go before anything can fail, so a false return never leaves the shape
  // of an earlier state. The sag is kept for getGrids.
  m_solid = MbSolid();
  m_grids.clear();
  m_gridsMade = false;
  m_sag = sag;
  if (!buildPath()) return false;
  MbSweepSection section;
  section.contours = getSectionContours();
  section.radius = m_weldDiameter / 2;
  // The circle needs only the offset, since turning or mirroring it about its centre changes
  // nothing.
  section.centre = {m_orientation.m_offsetX, m_orientation.m_offsetY};
  // A realistic section without contours fails here and doesn't fall back to the circle. The path
  // is already built by then, so the length can still be read after this failure.
  if (section.contours.empty() && (m_sectionWay == SectionWay::realistic || section.radius <= Math::LengthEps))
    return false;
  m_solid = SweepSection(m_weldPath, section, getWeldPieces());
  return !m_solid.IsEmpty();
}

const std::vector<MbFloatGrid>& WeldingModel::getGrids() const {
  // The flag is set apart from the grids, so a solid that yields none isn't calculated again on
  // each call. This const method writes members, so first calls from several threads must not
  // overlap.
  if (!m_gridsMade) {
    m_gridsMade = true;
    m_solid.CalculateGrids(m_sag, m_grids);
  }
  return m_grids;
}

// Takes over the properties of another seam but keeps what ties this one to its place: its
// sources, weld sides, parts, end depths and number. A new member of that kind has to be saved and
// restored here too, because the assignment overwrites everything.
bool WeldingModel::copyProperties(const WeldingModel& other) {
  const BuildingParamPtr buildingParam = m_buildingParam;
  const CompTrObjects weldObjs1 = m_weldObjs1, weldObjs2 = m_weldObjs2, weldedParts = m_weldedParts;
  const double beginDepth = m_beginDepth, endDepth = m_endDepth;
  const int seamNumber = m_seamNumber;
  *this = other;
  m_buildingParam = buildingParam;
  m_weldObjs1 = weldObjs1;
  m_weldObjs2 = weldObjs2;
  m_weldedParts = weldedParts;
  m_beginDepth = beginDepth;
  m_endDepth = endDepth;
  m_seamNumber = seamNumber;
  // The copied shape belongs to the other seam's path, so it is dropped. The model has no path or
  // solid until the next update.
  m_solid = MbSolid();
  m_grids.clear();
  m_gridsMade = false;
  m_weldPath = MbSweepPath();
  m_weldCurve = nullptr;
  return true;
}

bool WeldingModel::getWeldCurvePlacement(MbPlacement3D& place, double t) const {
  if (!m_weldCurve) return false;
  // The value t is a distance along the path; anything outside it is moved to the nearer end.
  // Without a path, place is left untouched.
  place = m_weldPath.PlacementAt(std::clamp(t, 0.0, m_weldPath.Length()));
  return true;
}

// Gaps between the pieces don't count: three welds of 20 give 60, whatever the step.
double WeldingModel::getSeamLength() const {
  double length = 0;
  for (const auto& [from, to] : getWeldPieces()) length += to - from;
  return length;
}

double WeldingModel::getSeamMass() const {
  const double length = getSeamLength();
  switch (m_massParam.m_calcMethod) {
    case mcm_ByDensityAndCrossSectionalArea: {
      double area = 0;
      // An area that is unknown or not positive is replaced by that of the current section.
      if (getCrossSectionalArea(area) == csa_Unknown || area <= 0) area = getDefaultSectionArea();
      // With density 7850, area 20, rate 1 and length 1000 this gives 7850 × 20 × 1000 × 1e-9 =
      // 0.157 kg.
      return m_massParam.m_densityParam.m_densityTypeParam.m_density * area * m_massParam.getCrossSectionalMassRate() *
             length * kCubicMillimetre;
    }
    case mcm_ByWeightPerMeterOfSeam: {
      const auto found = m_massParam.m_massCalcParams.find(mcm_ByWeightPerMeterOfSeam);
      const double perMetre = found != m_massParam.m_massCalcParams.end() && found->second ? found->second->m_value : 0;
      // The length is in millimetres and the rate per metre: 0.4 over 2500 gives 1.
      return perMetre * length / 1000;
    }
    default:
      return 0;
  }
}

// Compares what the user can set and not what is computed from it, so an updated model equals one
// not yet updated. A new property must be added to the list below, or changes to it go unnoticed.
bool WeldingModel::operator==(const WeldingModel& other) const {
  // Two separate parameter objects with equal contents count as the same, and so do two nulls.
  const auto sameBuilding = [](const BuildingParamPtr& a, const BuildingParamPtr& b) {
    return a && b ? *a == *b : !a && !b;
  };
  const auto fields = [](const WeldingModel& m) {
    return std::tie(m.m_weldObjs1, m.m_weldObjs2, m.m_weldedParts, m.m_plane, m.m_sectionWay, m.m_weldDiameter,
                    m.m_weldDiameterFlip, m.m_realisticSection, m.m_orientation, m.m_beginDepth, m.m_endDepth,
                    m.m_bypassingCorners, m.m_intermittentType, m.m_intermittentWeldDir, m.m_intermittentLength,
                    m.m_intermittentStep, m.m_intermittentEvenly, m.m_massParam, m.m_params2D, m.m_designationType,
                    m.m_seamNumber, m.m_seamType, m.m_texts, m.m_sideSeam, m.m_arround, m.m_signType,
                    m.m_macroLibFileName, m.m_macroLibName, m.m_macroEditCommand, m.m_designation, m.m_createObj2D,
                    m.m_drawSeam, m.m_designationFlag, m.m_name, m.m_color, m.m_curveStyle);
  };
  return sameBuilding(m_buildingParam, other.m_buildingParam) && fields(*this) == fields(other);
}

namespace {

// An empty object gives the enum's zero value, so the callers that accept types also test the
// object itself.
vtapi::VeltraAPIObjectTypeEnum TypeOf(const CompTrObject& object) {
  return object.object() ? object.object()->GetObjectType() : vtapi::VeltraAPIObjectTypeEnum{};
}

bool IsCurve(const CompTrObject& object) {
  const auto type = TypeOf(object);
  return type == vtapi::vt3d_edge || type == vtapi::vt3d_curve3D;
}

// The faces meet along a line where both have the same tangent plane.
bool JoinSmoothly(const MbFace& face1, const MbFace& face2) {
  // Each common curve is tested at its middle only, and one smooth curve is enough. Faces that
  // don't meet give no curves and so false.
  for (const auto& curve : FacesIntersection(face1, face2)) {
    MbCartPoint3D middle;
    double t = (curve->GetTMin() + curve->GetTMax()) / 2;
    curve->PointOn(t, middle);
    double u = 0, v = 0;
    MbVector3D normal1, normal2;
    // Both projections write to the same u and v, which are not used afterwards; only the normals
    // count.
    if (face1.NearPointProjection(middle, u, v, normal1) && face2.NearPointProjection(middle, u, v, normal2) &&
        normal1.Colinear(normal2, 1e-6))
      return true;
  }
  return false;
}

}  // namespace

// What fits the first side depends on the build type: faces for a seam between surfaces, edges or
// curves otherwise. The second side takes faces, bodies and parts whatever the type.
bool WeldingModel::isFitObj1(const CompTrObject& object) const {
  if (!object.object()) return false;
  return getBuildingType() == wbt_surfaces ? TypeOf(object) == vtapi::vt3d_face : IsCurve(object);
}

bool WeldingModel::isFitObj2(const CompTrObject& object) const {
  const auto type = TypeOf(object);
  return object.object() && (type == vtapi::vt3d_face || type == vtapi::vt3d_body || type == vtapi::vt3d_part);
}

void WeldingModel::addRemoveWeldObj1(const CompTrObject& object, const MbCartPoint3D& /*point*/) {
  addRemoveObj(object, true);
}

// An index past the end is ignored. Later objects move down by one, so indices held by the caller
// shift.
void WeldingModel::removeWeldObj1(size_t index) {
  if (index < m_weldObjs1.size()) m_weldObjs1.erase(m_weldObjs1.begin() + static_cast<std::ptrdiff_t>(index));
}

// Replaces the side with its first face and those of the given faces that can be reached from it
// through smooth joins. On a false return the side is unchanged.
bool WeldingModel::setSmoothlyJoinedFaces(const CompTrObjects& faces, bool firstSide) {
  CompTrObjects& side = firstSide ? m_weldObjs1 : m_weldObjs2;
  const auto faceOf = [](const CompTrObject& object) { return GetMathObjWithTransform(object, tt_Face).face; };
  if (side.empty() || !faceOf(side.front())) return false;
  CompTrObjects joined{side.front()};
  std::vector<bool> taken(faces.size(), false);
  // The list grows during the walk, which carries the search onwards: if B joins A and C joins
  // only B, the pass for A adds B and the pass for B adds C.
  for (size_t reached = 0; reached < joined.size(); ++reached) {
    const auto face = faceOf(joined[reached]);
    for (size_t i = 0; i < faces.size(); ++i) {
      // The seed is skipped here because it is already in the list, even if the given faces
      // include it.
      if (taken[i] || faces[i] == joined.front()) continue;
      const auto candidate = faceOf(faces[i]);
      if (!candidate || !JoinSmoothly(*face, *candidate)) continue;
      taken[i] = true;
      joined.push_back(faces[i]);
    }
  }
  side = joined;
  return true;
}

void WeldingModel::setStandardParams(const std::wstring& standard, const std::wstring& standardNum,
                                     const std::wstring& seamType, const std::wstring& weldingMethod, double first,
                                     double second, double third) {
  m_designation.m_standard = standard;
  m_designation.m_standardNum = standardNum;
  m_designation.m_seamType = seamType;
  m_designation.m_weldingMethod = weldingMethod;
  m_designation.m_firstThickness = first;
  m_designation.m_secondThickness = second;
  m_designation.m_thirdThickness = third;
}

void WeldingModel::setDesignationTexts(const std::wstring& inTable, const std::wstring& full,
                                       const std::wstring& notFull) {
  m_designation.m_textInTable = inTable;
  m_designation.m_fullText = full;
  m_designation.m_notFullText = notFull;
}

// These sizes belong to the designation only: the swept section keeps its diameter or contours
// whatever leg is given.
void WeldingModel::setDesignationSizes(const std::wstring& basicSize, const std::wstring& additionalSize, double leg,
                                       double legFlip) {
  m_designation.m_basicSize = basicSize;
  m_designation.m_additionalSize = additionalSize;
  m_designation.m_leg = leg;
  m_designation.m_legFlip = legFlip;
}

void WeldingModel::setOtherDesignationParams(double widthSeamSuturalWeld, double diameterWeldPoint,
                                             const std::wstring& auxiliarySigns, const std::wstring& roughness,
                                             const std::wstring& controlCategory) {
  m_designation.m_widthSeamSuturalWeld = widthSeamSuturalWeld;
  m_designation.m_diameterWeldPoint = diameterWeldPoint;
  m_designation.m_auxiliarySigns = auxiliarySigns;
  m_designation.m_roughness = roughness;
  m_designation.m_controlCategory = controlCategory;
}

// These texts are separate from m_seamNumber. copyProperties keeps the number but takes the texts
// from the other seam.
void WeldingModel::setSeamNumberTexts(const std::wstring& number, const std::wstring& symbolNumber) {
  m_designation.m_seamNumberText = number;
  m_designation.m_seamSymbolNumberText = symbolNumber;
}

// Nothing here moves a weld: getWeldPieces works from the intermittent length and step, which are
// separate members.
void WeldingModel::setDesignationLengthStepWeldParams(double length, double lengthAngle, double step,
                                                      double stepAngle) {
  m_designation.m_lengthWeld = length;
  m_designation.m_lengthWeldAngle = lengthAngle;
  m_designation.m_stepWeld = step;
  m_designation.m_stepWeldAngle = stepAngle;
}

void WeldingModel::setFrwShapeEdgesSeamParams(const std::wstring& edgesSeam, const std::wstring& edges,
                                              const std::wstring& seam) {
  m_designation.m_frwShapeEdgesSeam = edgesSeam;
  m_designation.m_frwShapeEdges = edges;
  m_designation.m_frwShapeSeam = seam;
}

void WeldingModel::setDesignationOverlapDepthWeldParams(double overlap, double depth) {
  m_designation.m_overlapWeld = overlap;
  m_designation.m_depthWeld = depth;
}

// The totals are stored as given and don't follow getSeamLength or getSeamMass, so the caller has
// to set them again when the seam changes.
void WeldingModel::setAllLengthMassSeamNumParams(double length, double mass) {
  m_designation.m_allLengthSeamNum = length;
  m_designation.m_allMassSeamNum = mass;
}

void WeldingModel::setseamSizeFaceAndBackParams(double face, double back) {
  m_designation.m_sizeFace = face;
  m_designation.m_sizeBack = back;
}

// This pair is kept apart from the one set by setseamSizeFaceAndBackParams, and neither call
// changes the other's values.
void WeldingModel::setseamSizeFaceAndBackParams1(double face, double back) {
  m_designation.m_sizeFace1 = face;
  m_designation.m_sizeBack1 = back;
}

void WeldingModel::setseamMeniscFaceAndBackParams(double face, double back) {
  m_designation.m_meniscFace = face;
  m_designation.m_meniscBack = back;
}

// Without the leading :: the name would find this member, which hides the free function and takes
// one argument.
bool WeldingModel::setMassParam(const std::wstring& text) { return ::setMassParam(text, m_massParam); }
std::wstring WeldingModel::getMassParam() const { return ::getMassParam(m_massParam); }

void WeldingModel::getSeamCurveStyleData(int& styleNumber, std::wstring& stylesLibPath) const {
  styleNumber = m_curveStyle.m_styleNumber;
  stylesLibPath = m_curveStyle.m_stylesLibPath;
}

// The style takes part in operator==, so a change of style alone makes two seams differ, though no
// solid has to be rebuilt for it.
void WeldingModel::setSeamCurveStyleData(int styleNumber, const std::wstring& stylesLibPath) {
  m_curveStyle.m_styleNumber = styleNumber;
  m_curveStyle.m_stylesLibPath = stylesLibPath;
}
