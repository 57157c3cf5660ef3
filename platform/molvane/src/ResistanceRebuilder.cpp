#include "molvane/ResistanceRebuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/MathConstants.h"
#include "molvane/WeldingUtils.h"

namespace {

// Samples of the spot line; enough for the placement on the faces of sheet parts.
constexpr size_t kLineSamples = 64;

// The extent of the faces' boxes along the direction.
double extentAlong(const std::vector<std::shared_ptr<const MbFace>>& faces, const MbVector3D& direction) {
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (const auto& face : faces) {
    MbCartPoint3D min, max;
    face->GetBox(min, max);
    for (int corner = 0; corner < 8; ++corner) {
      const MbVector3D at((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
      const double projected = at | direction;
      low = std::min(low, projected);
      high = std::max(high, projected);
    }
  }
  return high > low ? high - low : 0;
}

// The point of the line at that arc length, with its normal.
void pointAtLength(const std::vector<MbCartPoint3D>& points, const std::vector<MbVector3D>& normals,
                   const std::vector<double>& lengths, double length, MbCartPoint3D& point, MbVector3D& normal) {
  size_t next = 1;
  while (next + 1 < lengths.size() && lengths[next] < length) ++next;
  const double span = lengths[next] - lengths[next - 1];
  const double share = span > 0 ? std::clamp((length - lengths[next - 1]) / span, 0.0, 1.0) : 0;
  point = points[next - 1] + (points[next] - points[next - 1]) * share;
  normal = normals[next - 1] * (1 - share) + normals[next] * share;
  normal.Normalize();
}

}  // namespace

ResistanceRebuilderBase::ResistanceRebuilderBase(ResistanceSingleObjModelPtr model) : m_model(std::move(model)) {}
ResistanceRebuilderBase::~ResistanceRebuilderBase() = default;
ResistanceEditor::~ResistanceEditor() = default;

bool ResistanceRebuilderBase::getCreateObj2D() const { return m_model && m_model->m_createObj2D; }

void ResistanceRebuilderBase::setCreateObj2D(bool create) {
  if (m_model) m_model->m_createObj2D = create;
}

bool ResistanceRebuilderBase::getDrawSeam() const { return m_model && m_model->m_drawSeam; }

void ResistanceRebuilderBase::setDrawSeam(bool draw) {
  if (m_model) m_model->m_drawSeam = draw;
}

bool ResistanceRebuilderBase::makeSpotLine(SpotLine& line) const {
  if (!m_model || m_model->m_weldObjs.empty() || m_model->m_methodType != rmt_BySurfaces) return false;
  const MathObject math = GetMathObjWithTransform(m_model->m_weldObjs.front(), tt_Face);
  if (!math.face) return false;
  const MbSurface& surface = math.face->GetSurface();
  const bool byU = m_model->m_seamDirection != rsdt_ByV;
  const double from = byU ? surface.GetUMin() : surface.GetVMin();
  const double to = byU ? surface.GetUMax() : surface.GetVMax();
  const double across = byU ? (surface.GetVMin() + surface.GetVMax()) / 2 : (surface.GetUMin() + surface.GetUMax()) / 2;
  if (!(to > from)) return false;
  double length = 0;
  for (size_t sample = 0; sample <= kLineSamples; ++sample) {
    const double t = from + (to - from) * static_cast<double>(sample) / kLineSamples;
    MbCartPoint3D point;
    MbVector3D normal;
    math.face->PointOn(byU ? t : across, byU ? across : t, point);
    math.face->Normal(byU ? t : across, byU ? across : t, normal);
    if (!line.points.empty()) length += (point - line.points.back()).Length();
    line.points.push_back(point);
    line.normals.push_back(normal);
    line.lengths.push_back(length);
  }
  return length > Math::LengthEps;
}

double ResistanceRebuilderBase::getSpotCurveLength() const {
  SpotLine line;
  return makeSpotLine(line) ? line.lengths.back() : 0;
}

std::vector<double> ResistanceRebuilderBase::spotPositions(double lineLength) const {
  const ResistanceSectionParameters& section = m_model->m_sectionParameters;
  // Automatic depths keep the outer spots one diameter inside the ends of the line.
  const double begin = section.m_autoDepth ? section.m_spotDiameter : section.m_beginDepth;
  const double end = section.m_autoDepth ? section.m_spotDiameter : section.m_endDepth;
  const double usable = lineLength - begin - end;
  const double diameter = section.m_spotDiameter;
  if (usable < 0 || diameter <= 0) return {};
  size_t count = 0;
  double step = 0;
  if (m_model->m_placementType == rpt_ByStep) {
    step = section.m_stepLength;
    if (!(step >= diameter)) return {};
    count = static_cast<size_t>(std::floor(usable / step + Math::LengthEps)) + 1;
  } else {
    count = section.m_pointCount;
    if (count == 0 || count > kMaxSpots) return {};
    step = count > 1 ? usable / static_cast<double>(count - 1) : 0;
    if (count > 1 && step < diameter) return {};
  }
  if (count > kMaxSpots) return {};
  std::vector<double> positions;
  const double first = count == 1 && m_model->m_placementType != rpt_ByStep ? begin + usable / 2 : begin;
  for (size_t index = 0; index < count; ++index) positions.push_back(first + step * static_cast<double>(index));
  return positions;
}

bool ResistanceRebuilderBase::contactNormal(MbVector3D& normal) const {
  const CompTrObject& plane = m_model->m_contactPlane;
  if (!plane.object()) return false;
  if (const MathObject face = GetMathObjWithTransform(plane, tt_Face); face.face) {
    const MbSurface& surface = face.face->GetSurface();
    face.face->Normal((surface.GetUMin() + surface.GetUMax()) / 2, (surface.GetVMin() + surface.GetVMax()) / 2, normal);
    return true;
  }
  if (const MathObject surface = GetMathObjWithTransform(plane, st_Surface); surface.surface) {
    surface.surface->Normal(0, 0, normal);
    return true;
  }
  return false;
}

// Through the reference sheet and the one under it, of the same thickness.
double ResistanceRebuilderBase::spotHeight(const MbVector3D& axis) const {
  const double sheet = extentAlong(getComponentFaces(m_model->m_weldObjs.front()), axis);
  return 2 * sheet;
}

bool ResistanceRebuilderBase::updateModel(double sag) {
  m_sag = sag;
  m_spots.clear();
  m_solid = MbSolid();
  SpotLine line;
  if (!makeSpotLine(line)) return false;
  const std::vector<double> positions = spotPositions(line.lengths.back());
  if (positions.empty()) return false;
  MbVector3D contact;
  const bool byContact = contactNormal(contact);
  std::vector<MbSolid> bodies;
  for (double position : positions) {
    Spot spot;
    MbVector3D normal;
    pointAtLength(line.points, line.normals, line.lengths, position, spot.centre, normal);
    spot.axis = byContact ? contact : normal;
    // The spot runs from the reference into the sheets.
    if ((spot.axis | normal) > 0) spot.axis.Invert();
    if (m_model->m_sectionParameters.m_invertedNorm) spot.axis.Invert();
    spot.axis.Normalize();
    const double height = spotHeight(spot.axis);
    if (height <= Math::LengthEps) return false;
    MbVector3D x = std::fabs(spot.axis.z) < 0.9 ? MbVector3D(0, 0, 1) & spot.axis : MbVector3D(1, 0, 0) & spot.axis;
    x.Normalize();
    bodies.push_back(MbSolid::MakeCylinder(MbPlacement3D(spot.centre, spot.axis, x),
                                           m_model->m_sectionParameters.m_spotDiameter / 2.0, height));
    m_spots.push_back(spot);
  }
  m_solid = MbSolid::MakeCompound(bodies);
  return !m_solid.IsEmpty();
}

void ResistanceRebuilderBase::getGrids(std::vector<MbFloatGrid>& grids) const {
  grids.clear();
  if (!m_solid.IsEmpty()) m_solid.CalculateGrids(m_sag, grids);
}

void ResistanceRebuilderBase::getPolys(std::vector<MbFloatPolygon3D>& polys) const { polys.clear(); }

void ResistanceRebuilderBase::getPoints(std::vector<MbCartPoint3D>& points) const {
  points.clear();
  for (const Spot& spot : m_spots) points.push_back(spot.centre);
}

bool ResistanceRebuilderBase::getPlace(MbPlacement3D& place) const {
  if (m_spots.empty()) return false;
  const Spot& first = m_spots.front();
  MbVector3D x = std::fabs(first.axis.z) < 0.9 ? MbVector3D(0, 0, 1) & first.axis : MbVector3D(1, 0, 0) & first.axis;
  x.Normalize();
  place = MbPlacement3D(first.centre, first.axis, x);
  return true;
}

bool ResistanceRebuilderBase::getHotPointPlace(MbPlacement3D&) const { return false; }
