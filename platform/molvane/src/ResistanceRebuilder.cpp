/*
 * Builds the solid of resistance weld spots, or of one continuous seam, from the settings and
 * geometry of the model. updateModel drives it: it clears the last result, takes the point, face
 * or curve route and fills m_solid and m_spots. For faces and curves makeSpotLine samples a line
 * with running lengths, on which spotPositions spaces the spots or along which sweepSeam pulls one
 * body. getGrids, getPoints and getPlace deliver what the last updateModel left, so it has to run
 * before them.
 */
#include "molvane/ResistanceRebuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/MathConstants.h"
#include "kernel/MbLineSegment3D.h"
#include "kernel/MbSweep.h"
#include "molvane/WeldingUtils.h"
#include "vtapi/VtModel3D.h"

namespace {

// Samples of the spot line; enough for the placement on the faces of sheet parts.
constexpr size_t kLineSamples = 64;

// The extent of the faces' boxes along the direction.
double extentAlong(const std::vector<std::shared_ptr<const MbFace>>& faces, const MbVector3D& direction) {
  // An empty list leaves low above high, which the final test turns into 0. The maximum starts
  // from lowest(), as min() of a double is a tiny positive number and would hide negative
  // projections.
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (const auto& face : faces) {
    MbCartPoint3D min, max;
    face->GetBox(min, max);
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of corner pick min or max on each axis: 5 is binary 101 and takes max.x,
      // min.y and max.z.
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
  // Expects at least two samples. The search stops at the last segment, so a length past the end
  // lands there. For lengths 0, 2, 5 and a request of 3, next becomes 2 and share is (3 - 2) / 3,
  // a third of the way.
  size_t next = 1;
  while (next + 1 < lengths.size() && lengths[next] < length) ++next;
  const double span = lengths[next] - lengths[next - 1];
  const double share = span > 0 ? std::clamp((length - lengths[next - 1]) / span, 0.0, 1.0) : 0;
  point = points[next - 1] + (points[next] - points[next - 1]) * share;
  normal = normals[next - 1] * (1 - share) + normals[next] * share;
  // A blend of two differing unit normals is shorter than one, so its length is restored.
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

// Point placement has no line and gives false here; updateModel handles it beforehand. Samples are
// appended, so line must arrive empty.
bool ResistanceRebuilderBase::makeSpotLine(SpotLine& line) const {
  if (!m_model || m_model->m_weldObjs.empty()) return false;
  if (m_model->m_methodType == rmt_BySurfaces) return makeFaceLine(line);
  if (m_model->m_methodType == rmt_ByCurves) return makeCurveLine(line);
  return false;
}

// Follows the middle of the surface's parameter range: for U from 0 to 10 and V from 0 to 4 along
// U, across is 2 and t moves in steps of 10 / 64.
bool ResistanceRebuilderBase::makeFaceLine(SpotLine& line) const {
  const MathObject math = GetMathObjWithTransform(m_model->m_weldObjs.front(), tt_Face);
  if (!math.face) return false;
  const MbSurface& surface = math.face->GetSurface();
  const bool byU = m_model->m_seamDirection != rsdt_ByV;
  const double from = byU ? surface.GetUMin() : surface.GetVMin();
  const double to = byU ? surface.GetUMax() : surface.GetVMax();
  const double across = byU ? (surface.GetVMin() + surface.GetVMax()) / 2 : (surface.GetUMin() + surface.GetUMax()) / 2;
  if (!(to > from)) return false;
  for (size_t sample = 0; sample <= kLineSamples; ++sample) {
    const double t = from + (to - from) * static_cast<double>(sample) / kLineSamples;
    MbCartPoint3D point;
    MbVector3D normal;
    math.face->PointOn(byU ? t : across, byU ? across : t, point);
    math.face->Normal(byU ? t : across, byU ? across : t, normal);
    line.add(point, normal);
  }
  return line.lengths.back() > Math::LengthEps;
}

// Along an edge or a curve: the spots stand along the sheet's face at the edge, or along the
// contact plane's normal.
bool ResistanceRebuilderBase::makeCurveLine(SpotLine& line) const {
  const MathObject math = GetMathObjWithTransform(m_model->m_weldObjs.front(), st_Curve3D);
  MbVector3D normal;
  // One normal serves all samples. The reference's face has precedence, and the contact plane
  // steps in when no face is found.
  if (!math.curve || !(referenceNormal(normal) || contactNormal(normal))) return false;
  const double from = math.curve->GetTMin(), to = math.curve->GetTMax();
  for (size_t sample = 0; sample <= kLineSamples; ++sample) {
    double t = from + (to - from) * static_cast<double>(sample) / kLineSamples;
    MbCartPoint3D point;
    math.curve->PointOn(t, point);
    line.add(point, normal);
  }
  return line.lengths.back() > Math::LengthEps;
}

void ResistanceRebuilderBase::SpotLine::add(const MbCartPoint3D& point, const MbVector3D& normal) {
  // Must run before the push into points, since points.back() is still the previous sample here.
  // Points (0, 0, 0) and (3, 4, 0) give lengths 0 and 5.
  lengths.push_back(points.empty() ? 0 : lengths.back() + (point - points.back()).Length());
  points.push_back(point);
  normals.push_back(normal);
}

// The outer normal of the reference's face (for an edge or vertex: of the face it touches that
// faces the contact plane most, or the first one without a contact plane).
bool ResistanceRebuilderBase::referenceNormal(MbVector3D& normal) const {
  vtapi::IModelGeometryPtr geometry = m_model->m_weldObjs.front().object();
  if (!geometry) return false;
  std::vector<std::shared_ptr<const MbFace>> faces;
  if (auto face = geometry->GetFace()) faces.push_back(std::move(face));
  if (faces.empty())
    if (const vtapi::IModelObjectCollectionPtr touching = geometry->GetConnected(vtapi::vt3d_face))
      for (int32_t index = 0; index < touching->GetCount(); ++index)
        if (const vtapi::IModelGeometryPtr face = touching->GetItem(index); face && face->GetFace())
          faces.push_back(face->GetFace());
  MbVector3D contact;
  const bool byContact = contactNormal(contact);
  // Starts below 0 so that a facing of exactly 0 can still win. Without a contact plane every
  // facing is 0, and the <= below then keeps the first face.
  double best = -1;
  for (const auto& face : faces) {
    const MbSurface& surface = face->GetSurface();
    MbVector3D candidate;
    face->Normal((surface.GetUMin() + surface.GetUMax()) / 2, (surface.GetVMin() + surface.GetVMax()) / 2, candidate);
    const double facing = byContact ? std::fabs(candidate | contact) : 0;
    if (facing <= best) continue;
    best = facing;
    normal = candidate;
  }
  return best >= 0;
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
    // A step below the diameter would make neighbouring spots overlap. The negated form also
    // refuses a NaN.
    if (!(step >= diameter)) return {};
    // The small addition keeps rounding from losing the last spot when usable is a multiple of the
    // step. A usable length of 100 with a step of 30 gives floor(3.33) + 1 = 4 spots, the last one
    // 10 short of the end depth.
    count = static_cast<size_t>(std::floor(usable / step + Math::LengthEps)) + 1;
  } else {
    count = section.m_pointCount;
    if (count == 0 || count > kMaxSpots) return {};
    // The spots divide the usable length evenly: 5 spots on 100 stand 25 apart. A single spot has
    // no step, and the test avoids a division by 0.
    step = count > 1 ? usable / static_cast<double>(count - 1) : 0;
    if (count > 1 && step < diameter) return {};
  }
  if (count > kMaxSpots) return {};
  std::vector<double> positions;
  // A single spot placed by count goes to the middle of the usable length; one placed by step
  // stays at the begin depth.
  const double first = count == 1 && m_model->m_placementType != rpt_ByStep ? begin + usable / 2 : begin;
  for (size_t index = 0; index < count; ++index) positions.push_back(first + step * static_cast<double>(index));
  return positions;
}

// The sign of the normal is not settled here: referenceNormal compares absolute values and
// spotAxis turns the axis itself. normal is written only on success.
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

// Through the reference sheet and the sheet whose face is the contact plane; while no face of
// another part is the contact plane, through a second sheet of the reference sheet's thickness.
double ResistanceRebuilderBase::spotHeight(const MbVector3D& axis) const {
  // With a reference 2 thick and a contact part 3 thick along the axis the result is 5; without
  // another part it is 4.
  const CompTrObject& reference = m_model->m_weldObjs.front();
  const double sheet = extentAlong(getComponentFaces(reference), axis);
  if (sheet <= Math::LengthEps) return 0;  // a point standing on no sheet
  const CompTrObject& contact = m_model->m_contactPlane;
  if (!contact.object() || isSameComponents(reference, contact)) return 2 * sheet;
  const auto contactFaces = getComponentFaces(contact);
  return sheet + (contactFaces.empty() ? sheet : extentAlong(contactFaces, axis));
}

bool ResistanceRebuilderBase::updateModel(double sag) {
  // Old results go before the first check, so a failed update cannot leave the previous solid
  // behind. The sag is kept for getGrids.
  m_sag = sag;
  m_spots.clear();
  m_solid = MbSolid();
  if (!m_model || m_model->m_weldObjs.empty()) return false;
  MbVector3D contact;
  const bool byContact = contactNormal(contact);
  if (m_model->m_methodType == rmt_ByPointes) {
    MbCartPoint3D point;
    MbVector3D normal;
    const vtapi::IModelGeometryPtr geometry = m_model->m_weldObjs.front().object();
    if (!geometry || !geometry->GetPoint(point)) return false;
    if (!referenceNormal(normal)) {
      if (!byContact) return false;
      normal = contact;
    }
    std::vector<MbSolid> bodies;
    if (!addSpot(point, normal, byContact, contact, bodies)) return false;
    m_solid = MbSolid::MakeCompound(bodies);
    return !m_solid.IsEmpty();
  }
  SpotLine line;
  if (!makeSpotLine(line)) return false;
  if (m_model->m_sectionWay == rsw_Seam) return sweepSeam(line, byContact, contact);
  const std::vector<double> positions = spotPositions(line.lengths.back());
  if (positions.empty()) return false;
  std::vector<MbSolid> bodies;
  for (double position : positions) {
    MbCartPoint3D centre;
    MbVector3D normal;
    pointAtLength(line.points, line.normals, line.lengths, position, centre, normal);
    if (!addSpot(centre, normal, byContact, contact, bodies)) return false;
  }
  m_solid = MbSolid::MakeCompound(bodies);
  return !m_solid.IsEmpty();
}

MbVector3D ResistanceRebuilderBase::spotAxis(const MbVector3D& normal, bool byContact, const MbVector3D& contact) const {
  // With normal and contact both (0, 0, 1) the product is positive and the axis becomes (0, 0,
  // -1); a contact of (0, 0, -1) stays as it is.
  MbVector3D axis = byContact ? contact : normal;
  // The spot runs from the reference into the sheets.
  if ((axis | normal) > 0) axis.Invert();
  // Has to follow the turn above, which would otherwise undo the inversion.
  if (m_model->m_sectionParameters.m_invertedNorm) axis.Invert();
  axis.Normalize();
  return axis;
}

bool ResistanceRebuilderBase::addSpot(const MbCartPoint3D& centre, const MbVector3D& normal, bool byContact,
                                      const MbVector3D& contact, std::vector<MbSolid>& bodies) {
  Spot spot{centre, spotAxis(normal, byContact, contact)};
  const double height = spotHeight(spot.axis);
  if (height <= Math::LengthEps) return false;
  // The helper direction must not be parallel to the axis, or the cross product would vanish. For
  // an axis of (0, 0, -1) the X direction is taken and x becomes (0, 1, 0).
  MbVector3D x = std::fabs(spot.axis.z) < 0.9 ? MbVector3D(0, 0, 1) & spot.axis : MbVector3D(1, 0, 0) & spot.axis;
  x.Normalize();
  bodies.push_back(MbSolid::MakeCylinder(MbPlacement3D(spot.centre, spot.axis, x),
                                         m_model->m_sectionParameters.m_spotDiameter / 2.0, height));
  m_spots.push_back(spot);
  return true;
}

// One body of the spot diameter's width through the sheets, along the line between the depths.
bool ResistanceRebuilderBase::sweepSeam(const SpotLine& line, bool byContact, const MbVector3D& contact) {
  const ResistanceSectionParameters& section = m_model->m_sectionParameters;
  const double length = line.lengths.back();
  // The depths are used as given; m_autoDepth is not consulted. A line of 100 with depths 10 and
  // 15 is swept from 10 to 85.
  const double begin = section.m_beginDepth, end = length - section.m_endDepth;
  const double width = section.m_spotDiameter;
  if (width <= 0 || !(end - begin > Math::LengthEps)) return false;
  std::vector<std::shared_ptr<const MbCurve3D>> pieces;
  for (size_t index = 1; index < line.points.size(); ++index)
    if ((line.points[index] - line.points[index - 1]).Length() > Math::LengthEps)
      pieces.push_back(std::make_shared<MbLineSegment3D>(line.points[index - 1], line.points[index]));
  const MbSweepPath path(pieces);
  if (path.IsEmpty()) return false;
  const MbVector3D axis = spotAxis(line.normals.front(), byContact, contact);
  const double height = spotHeight(axis);
  if (height <= Math::LengthEps) return false;
  // The section in the placement's plane: from the line into the sheets, the width across.
  const MbPlacement3D start = path.PlacementAt(begin);
  MbVector3D across = start.GetAxisZ() & axis;
  across.Normalize();
  const auto local = [&](const MbVector3D& v) { return std::array<double, 2>{v | start.GetAxisX(), v | start.GetAxisY()}; };
  const std::array<double, 2> down = local(axis * height), side = local(across * (width / 2));
  MbSweepSection rectangle;
  // The corners go round the outline in order. Width 4 and height 5 give, measured across and
  // down, (2, 0), (2, 5), (-2, 5) and (-2, 0).
  rectangle.contours.push_back({{side[0], side[1]},
                                {side[0] + down[0], side[1] + down[1]},
                                {-side[0] + down[0], -side[1] + down[1]},
                                {-side[0], -side[1]}});
  m_solid = SweepSection(path, rectangle, {{begin, end}});
  if (m_solid.IsEmpty()) return false;
  // A single entry marks the start of the seam, so that getPoints and getPlace work for it too.
  m_spots.push_back({start.GetOrigin(), axis});
  return true;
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
  // The same choice of x as in addSpot, so the place agrees with that of the first cylinder.
  MbVector3D x = std::fabs(first.axis.z) < 0.9 ? MbVector3D(0, 0, 1) & first.axis : MbVector3D(1, 0, 0) & first.axis;
  x.Normalize();
  place = MbPlacement3D(first.centre, first.axis, x);
  return true;
}

bool ResistanceRebuilderBase::getHotPointPlace(MbPlacement3D&) const { return false; }
