/*
 * Gives read access to a welding model for drawing and for the 2D designation. The model pointer
 * may be null, and the accessors then answer with false, zero or an empty result. updateModel
 * rebuilds the geometry and keeps the sag that getPolys later uses to break the curve into a
 * polygon. For the drawing library, fillSeamlineParams hands over the stored 2D part,
 * createDescriptionParams writes the 3D part from the model's present values, and
 * copyDescriptionParams carries designation data from one parameter set into another.
 */
#include "molvane/WeldingRebuilder.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "molvane/Module2DParamsXmlEditor.h"
#include "vtapi/VtModel3D.h"

namespace {

// Sides of the polygon standing for the round section.
constexpr int kRoundSides = 32;

// The elements whose attributes carry the designation rather than the seam.
constexpr const char* kDesignationElements[] = {"ModuleParam", "DesignationParam", "PropertiesParam"};

// The seam keeps its density in kg/m³; the drawing library stores the density it is given in
// its designation record, which counts it in g/mm³.
constexpr double kWeldingRebuilderKgPerCubicMToGramsPerCubicMm = 1e-6;

// Walks both trees in step and overwrites only what the target already has: an attribute or child
// missing from the target is skipped, never added. The target's structure therefore stays as it
// was, and only its values change.
void CopyAttributes(const pugi::xml_node& from, pugi::xml_node to) {
  for (const pugi::xml_attribute attribute : from.attributes())
    if (pugi::xml_attribute target = to.attribute(attribute.name())) target.set_value(attribute.value());
  for (const pugi::xml_node child : from.children())
    if (pugi::xml_node target = to.child(child.name())) CopyAttributes(child, target);
}

}  // namespace

IRebuilderResult::~IRebuilderResult() = default;

WeldingRebuilderBase::WeldingRebuilderBase(WeldingModelPtr model) : m_model(std::move(model)) {}
WeldingRebuilderBase::~WeldingRebuilderBase() = default;
WeldingEditor::~WeldingEditor() = default;

bool WeldingRebuilderBase::getCreateObj2D() const { return m_model && m_model->getCreateObj2D(); }

// The sag is stored even when there is no model or the update fails. Call this before getPolys,
// which steps along the curve with the stored value.
bool WeldingRebuilderBase::updateModel(double sag) {
  m_sag = sag;
  return m_model && m_model->update(sag);
}

void WeldingRebuilderBase::getGrids(std::vector<MbFloatGrid>& grids) const {
  if (!m_model) return;
  // Each grid is taken by value, so colouring it and moving it out leaves the model's own grids as
  // they were.
  for (MbFloatGrid grid : m_model->getGrids()) {
    grid.SetColor(m_model->getColor());
    grids.push_back(std::move(grid));
  }
}

void WeldingRebuilderBase::getPolys(std::vector<MbFloatPolygon3D>& polys) const {
  const auto curve = getWeldCurve();
  // A curve comes back only when there is a model, so this one check also covers the uses of
  // m_model below.
  if (!curve) return;
  MbFloatPolygon3D polygon;
  curve->CalculatePolygon(MbStepData(ist_SpaceStep, m_sag), polygon);
  polygon.SetColor(m_model->getColor());
  polys.push_back(std::move(polygon));
}

// Adds the start and end of each welded piece, so an interrupted seam of 3 pieces gives 6 points.
// Points are appended, and whatever the caller had in the list stays.
void WeldingRebuilderBase::getPoints(std::vector<MbCartPoint3D>& points) const {
  if (!m_model || !m_model->getWeldCurve()) return;
  for (const auto& [from, to] : m_model->getWeldPieces())
    for (const double at : {from, to}) points.push_back(m_model->getWeldPath().PlacementAt(at).GetOrigin());
}

bool WeldingRebuilderBase::getPlace(MbPlacement3D& place) const {
  if (!m_model || !m_model->getWeldCurve()) return false;
  const auto pieces = m_model->getWeldPieces();
  // The placement is taken where the first welded piece starts, which may lie past the start of
  // the curve; without pieces position 0 is used.
  return m_model->getWeldCurvePlacement(place, pieces.empty() ? 0 : pieces.front().first);
}

bool WeldingRebuilderBase::getHotPointPlace(MbPlacement3D& place) const {
  if (!m_model || !m_model->getWeldCurve()) return false;
  MbPlacement3D middle;
  // Half of the curve length is used here, so the point is the middle of the whole curve even when
  // the seam is broken into pieces.
  m_model->getWeldCurvePlacement(middle, m_model->getCurveLength() / 2);
  place = middle;
  // On a designation plane the square lies in that plane, at the middle of the seam.
  bool specified = false;
  const vtapi::IModelGeometryPtr plane = m_model->getPlane(specified).object();
  // Without a designation plane the placement on the curve itself is the answer, and that still
  // counts as success.
  if (!plane) return true;
  MbPlacement3D planePlace;
  // A flat plane object gives its own axes, and only the origin comes from the seam. An object
  // without a placement is tried as a face below.
  if (plane->GetPlacement(planePlace)) {
    place = MbPlacement3D(middle.GetOrigin(), planePlace.GetAxisZ(), planePlace.GetAxisX());
    return true;
  }
  const auto face = plane->GetFace();
  double u = 0, v = 0;
  MbVector3D normal;
  // The face normal at the nearest point becomes the Z axis and the curve's Z axis gives the X
  // direction. Two parallel directions cannot span a placement, so in that case, or when the
  // projection fails, the placement on the curve is kept.
  if (face && face->NearPointProjection(middle.GetOrigin(), u, v, normal) && !normal.Colinear(middle.GetAxisZ()))
    place = MbPlacement3D(middle.GetOrigin(), normal, middle.GetAxisZ());
  return true;
}

WeldingBuildType WeldingRebuilderBase::getBuildingType() const {
  return m_model ? m_model->getBuildingType() : wbt_Unknown;
}

std::shared_ptr<const MbCurve3D> WeldingRebuilderBase::getWeldCurve() const {
  return m_model ? m_model->getWeldCurve() : nullptr;
}

double WeldingRebuilderBase::getSeamLength() const { return m_model ? m_model->getSeamLength() : 0; }
double WeldingRebuilderBase::getCurveLength() const { return m_model ? m_model->getCurveLength() : 0; }
double WeldingRebuilderBase::getSeamMass() const { return m_model ? m_model->getSeamMass() : 0; }
int WeldingRebuilderBase::getSeamNumber() const { return m_model ? m_model->getSeamNumber() : 0; }

std::wstring WeldingRebuilderBase::getMaterialName() const {
  return m_model ? m_model->massParam().m_densityParam.m_densityTypeParam.m_materialName : std::wstring();
}

std::wstring WeldingRebuilderBase::getMaterialLocation() const {
  return m_model ? m_model->massParam().m_densityParam.m_densityTypeParam.m_materialLocation : std::wstring();
}

// Returned as the model keeps it, in kg/m³; the conversion to g/mm³ is made only in
// createDescriptionParams.
double WeldingRebuilderBase::getDensityValue() const {
  return m_model ? m_model->massParam().m_densityParam.m_densityTypeParam.m_density : 0;
}

// A realistic section returns the model's own contours; any other way gives one polygon around the
// section offset. With diameter 4 and zero offsets the radius is 2, so point 0 is (2, 0) and point
// 8, a quarter turn on, is (0, 2).
std::vector<std::vector<std::array<double, 2>>> WeldingRebuilderBase::getWeldContoursByWay() const {
  if (!m_model) return {};
  if (m_model->getSectionWay() == SectionWay::realistic) return m_model->getSectionContours();
  const double radius = m_model->getWeldDiameter() / 2;
  const OrientationParam& orientation = m_model->orientation();
  std::vector<std::array<double, 2>> round;
  // The loop stops one step short of the full turn, so the first point is not repeated at the end
  // and the contour is closed only by implication.
  for (int i = 0; i < kRoundSides; ++i) {
    const double angle = 2 * Math::PI * i / kRoundSides;
    round.push_back(
        {orientation.m_offsetX + radius * std::cos(angle), orientation.m_offsetY + radius * std::sin(angle)});
  }
  return {round};
}

void WeldingRebuilderBase::setText(LeaderTextType type, const std::wstring& text) {
  if (m_model) m_model->setText(type, text);
}

// Copies just the version and the 2D part; the 3D part is filled separately by
// createDescriptionParams.
bool WeldingRebuilderBase::fillSeamlineParams(WeldingModuleTransParam& params) const {
  if (!m_model) return false;
  params.SetVersion(m_model->params2D().GetVersion());
  params.SetParams2D(m_model->params2D().GetParams2D());
  return true;
}

void WeldingRebuilderBase::createDescriptionParams(WeldingModuleTransParam& params) const {
  Module2DParamsXmlEditor editor;
  // The description is set up before the model is looked at, so without a model the parameters
  // still receive this initial description.
  editor.createDescriptionParams();
  if (m_model) {
    const WeldingModel& model = *m_model;
    const WeldingMassParam& mass = model.massParam();
    const DensityMaterialParam& material = mass.m_densityParam.m_densityTypeParam;
    editor.setSubDesignationType(model.getDesignationType());
    editor.setSeamNumber(model.getSeamNumber());
    editor.setSeamType(static_cast<int>(model.getSeamType()));
    editor.setSeamLength(model.getSeamLength(), model.getCurveLength());
    editor.setSeamMass(model.getSeamMass());
    editor.setMassCalcMethod(mass.m_calcMethod);
    // Steel at 7850 kg/m³ is passed on as 7850 * 1e-6 = 0.00785 g/mm³.
    editor.setSeamDensity(material.m_density * kWeldingRebuilderKgPerCubicMToGramsPerCubicMm);
    editor.setSeamMaterial(material.m_materialName, material.m_materialLocation);
    // The area starts from the default section, so setSeamSizes has a defined value even if the
    // next call leaves it alone. That call must come first, because its result also decides the
    // flag.
    double area = model.getDefaultSectionArea();
    const bool sizesSets = model.getCrossSectionalArea(area) == csa_ByModule2D;
    editor.setSeamSizes(area, sizesSets);
    const auto perMetre = mass.m_massCalcParams.find(mcm_ByWeightPerMeterOfSeam);
    // An entry can exist with a null parameter, so both the key and the pointer are checked before
    // the value is read.
    if (perMetre != mass.m_massCalcParams.end() && perMetre->second)
      editor.setMassPerMeterOfSeam(perMetre->second->m_value);
    editor.setDefaultSize(model.getWeldDiameter());
    editor.setDefaultSizeFlip(model.getWeldDiameterFlip());
  }
  params.Set3DParams(editor.write());
}

// An unreadable source leaves the destination untouched. A destination that is empty or unreadable
// takes the source text whole; otherwise only the designation values are merged and the
// destination keeps its own seam data.
void WeldingRebuilderBase::copyDescriptionParams(const WeldingModuleTransParam& source,
                                                 WeldingModuleTransParam& destination) {
  pugi::xml_document from, to;
  if (!from.load_string(pugi::as_utf8(source.Get3DParams()).c_str())) return;
  if (destination.Get3DParams().empty() || !to.load_string(pugi::as_utf8(destination.Get3DParams()).c_str())) {
    destination.Set3DParams(source.Get3DParams());
    return;
  }
  for (const char* name : kDesignationElements) CopyAttributes(from.child(name), to.child(name));
  // These two sit in CommonParam beside values that must not be carried over, so they are copied
  // by name instead of passing the whole element to CopyAttributes.
  for (const char* name : {"DesignationType", "SeamNumber"}) {
    const pugi::xml_attribute value = from.child("CommonParam").attribute(name);
    if (pugi::xml_attribute target = to.child("CommonParam").attribute(name); value && target)
      target.set_value(value.value());
  }
  std::ostringstream out;
  to.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  destination.Set3DParams(pugi::as_wide(out.str()));
}
