/*
 * Finds where the faces chosen in a gluing model touch faces of other bodies, and derives from
 * these contacts the glued area, the mass, the layer solid and the display grids. The contacts are
 * a cache filled on demand: the results ask getContacts, which searches again only if the sides or
 * the build type are found changed. Single contacts are switched off by their index, and those
 * indices are kept in the model, not here. The editor part changes the sides only through the
 * model, whose new stamp makes the next question refresh the cache.
 */
#include "molvane/GluingRebuilder.h"

#include <algorithm>
#include <cmath>

#include "kernel/MbGlue.h"
#include "kernel/MbStepData.h"
#include "vtapi/VtModel3D.h"

namespace {

// Faces touch when they lie this close.
constexpr double kGlueTouchEps = 1e-4;
// Points taken along a contour for the polygon it bounds.
constexpr int kGlueContourSamples = 64;

// A face with its body and geometry. A null geometry marks an object that is no usable face, and
// callers drop it by testing that member.
struct GlueFace {
  vtapi::IModelObjectPtr object;
  vtapi::IModelObjectPtr body;
  std::shared_ptr<const MbFace> face;
};

vtapi::IModelObjectPtr GlueModelObject(const CompTrObject& wrapper) { return vtapi::IModelObjectPtr(wrapper.object()); }

vtapi::VeltraAPIObjectTypeEnum GlueTypeOf(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed = object;
  return typed ? typed->GetObjectType() : vtapi::VeltraAPIObjectTypeEnum(0);
}

GlueFace GlueFaceOf(const vtapi::IModelObjectPtr& object) {
  if (GlueTypeOf(object) != vtapi::vt3d_face) return {};
  const vtapi::IModelGeometryPtr geometry = object;
  return {object, object->GetOwner(), geometry ? geometry->GetFace() : nullptr};
}

// Every face of the model the object lies in, each with its body.
std::vector<GlueFace> GlueModelFaces(const vtapi::IModelObjectPtr& object) {
  // The search starts at the object's part, or at the object itself if that is a part, and climbs
  // to the topmost owner. Faces of neighbouring components are thus found too, not just those of
  // the component the object lies in.
  vtapi::IModelObjectPtr top = object ? object->GetPart() : nullptr;
  if (!top && vtapi::IPart3DPtr(object)) top = object;
  while (top && top->GetOwner()) top = top->GetOwner();
  const vtapi::IPart3DPtr part = top;
  std::vector<GlueFace> faces;
  const vtapi::IModelObjectCollectionPtr collection = part ? part->GetEntityCollection(vtapi::vt3d_face) : nullptr;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i)
    if (GlueFace face = GlueFaceOf(collection->GetItem(i)); face.face) faces.push_back(std::move(face));
  return faces;
}

// The faces of a body (a body, or the body of a face).
std::vector<GlueFace> GlueBodyFaces(const vtapi::IModelObjectPtr& object, const std::vector<GlueFace>& all) {
  // A face stands for the body that owns it, so either may be picked. Without a body the result is
  // empty.
  const vtapi::IModelObjectPtr body = GlueTypeOf(object) == vtapi::vt3d_face ? object->GetOwner() : object;
  std::vector<GlueFace> faces;
  for (const GlueFace& face : all)
    if (body && vtapi::IsSameObject(face.body, body)) faces.push_back(face);
  return faces;
}

void GlueAddContact(std::vector<GluingContact>& contacts, const GlueFace& face1, const GlueFace& face2, MbSolid area) {
  // Pairs of faces that do not touch end here, so the searches can pass on each result without
  // testing it.
  if (area.IsEmpty()) return;
  GluingContact contact;
  contact.face1 = CompTrObject(vtapi::IVeltraAPIObjectPtr(face1.object));
  contact.face2 = CompTrObject(vtapi::IVeltraAPIObjectPtr(face2.object));
  // Has to be measured before the next line moves the area away.
  contact.areaValue = area.Area();
  contact.area = std::move(area);
  contacts.push_back(std::move(contact));
}

// Each face against the faces of other bodies that touch it.
void GlueSearchAgainst(std::vector<GluingContact>& contacts, const std::vector<GlueFace>& faces,
                       const std::vector<GlueFace>& others) {
  // The contacts come out in the order of these loops. That order matters, because areas are
  // excluded by their index in the list.
  for (const GlueFace& face : faces)
    for (const GlueFace& other : others)
      if (!vtapi::IsSameObject(face.body, other.body))
        GlueAddContact(contacts, face, other, FacesContactArea(*face.face, *other.face, kGlueTouchEps));
}

// The closed polygon a contour bounds; empty for an open one.
std::vector<MbCartPoint3D> GlueContourPolygon(const vtapi::IModelObjectPtr& object) {
  const vtapi::IModelGeometryPtr geometry = object;
  const std::shared_ptr<const MbCurve3D> curve = geometry ? geometry->GetCurve() : nullptr;
  if (!curve) return {};
  std::vector<MbCartPoint3D> points;
  const double from = curve->GetTMin(), to = curve->GetTMax();
  // The samples stop one step before the end of the curve, since on a closed curve the end repeats
  // the start: a range from 0 to 128 is sampled at 0, 2 and so on up to 126.
  for (int i = 0; i < kGlueContourSamples; ++i) {
    double t = from + (to - from) * i / kGlueContourSamples;
    MbCartPoint3D point;
    curve->PointOn(t, point);
    points.push_back(point);
  }
  // The end left out above is checked on its own: unless it falls on the first sample within the
  // tolerance, the contour is open and bounds nothing.
  double end = to;
  MbCartPoint3D last;
  curve->PointOn(end, last);
  if (points.empty() || last.DistanceToPoint(points.front()) > kGlueTouchEps) return {};
  return points;
}

// The faces under the contour that touch a face of another body, the area cut to the contour.
void GlueSearchUnderContour(std::vector<GluingContact>& contacts, const vtapi::IModelObjectPtr& contour,
                            const std::vector<GlueFace>& all) {
  const std::vector<MbCartPoint3D> polygon = GlueContourPolygon(contour);
  if (polygon.empty()) return;
  // Both faces of a contact lie under the contour: the pair is taken once, from its first face.
  const auto taken = [&contacts](const GlueFace& face1, const GlueFace& face2) {
    for (const GluingContact& contact : contacts)
      if (vtapi::IsSameObject(contact.face1.object(), vtapi::IVeltraAPIObjectPtr(face2.object)) &&
          vtapi::IsSameObject(contact.face2.object(), vtapi::IVeltraAPIObjectPtr(face1.object)))
        return true;
    return false;
  };
  for (const GlueFace& face : all) {
    const MbSolid inside = FaceAreaInsidePolygon(*face.face, polygon, kGlueTouchEps);
    if (inside.IsEmpty()) continue;
    for (const GlueFace& other : all) {
      if (vtapi::IsSameObject(face.body, other.body) || taken(face, other)) continue;
      // The part of a face inside the contour may consist of several faces. Their contacts are
      // joined into one compound, so that a pair of faces takes one index and is switched on or
      // off as a whole.
      std::vector<MbSolid> pieces;
      for (size_t i = 0; i < inside.FacesCount(); ++i)
        pieces.push_back(FacesContactArea(*inside.GetFace(i), *other.face, kGlueTouchEps));
      GlueAddContact(contacts, face, other, MbSolid::MakeCompound(pieces));
    }
  }
}

std::vector<GluingContact> GlueSearch(const GluingModel& model) {
  std::vector<GluingContact> contacts;
  const CompTrObjects& side0 = model.getObjs(0);
  if (side0.empty()) return contacts;
  // The first object of side 0 decides which model is searched, which is why an empty side 0 ends
  // the search above. Side 1 is read only when building by bodies.
  const std::vector<GlueFace> all = GlueModelFaces(GlueModelObject(side0.front()));
  switch (model.getBuildType()) {
    case gbt_ByFaces: {
      std::vector<GlueFace> faces;
      for (const CompTrObject& object : side0)
        if (GlueFace face = GlueFaceOf(GlueModelObject(object)); face.face) faces.push_back(std::move(face));
      GlueSearchAgainst(contacts, faces, all);
      break;
    }
    case gbt_ByBodies:
      for (const CompTrObject& body0 : side0)
        for (const CompTrObject& body1 : model.getObjs(1))
          GlueSearchAgainst(contacts, GlueBodyFaces(GlueModelObject(body0), all), GlueBodyFaces(GlueModelObject(body1), all));
      break;
    case gbt_ByContours:
      for (const CompTrObject& contour : side0) GlueSearchUnderContour(contacts, GlueModelObject(contour), all);
      break;
    default: break;
  }
  return contacts;
}

void GlueAppendGrid(MbFloatGrid& into, const MbFloatGrid& grid) {
  // Triangles refer to points by index, so the count is taken before the new points go in. With 10
  // points already there, the triangle 0, 1, 2 is added as 10, 11, 12.
  const auto base = static_cast<uint32_t>(into.PointsCount());
  for (size_t i = 0; i < grid.PointsCount(); ++i) {
    into.AddPoint(grid.GetPoint(i));
    if (i < grid.NormalsCount()) into.AddNormal(grid.GetNormal(i));
  }
  for (const MbFloatTriangle& triangle : grid.Triangles())
    into.AddTriangle(base + triangle.j1, base + triangle.j2, base + triangle.j3);
}

}  // namespace

GluingRebuilderBase::GluingRebuilderBase(GluingModelPtr model) : m_model(std::move(model)) {}
GluingRebuilderBase::~GluingRebuilderBase() = default;
BaseGluingEditor::~BaseGluingEditor() = default;

void GluingRebuilderBase::setPrimaryModel(GluingModelPtr model) {
  m_model = std::move(model);
  // Marks the cache as not searched rather than merely changed. The next search then keeps the
  // excluded areas the new model brings along, which a change of sides would clear.
  m_searched = false;
  m_contacts.clear();
  m_searchedKey.clear();
}

bool GluingRebuilderBase::getCreateObj2D() const { return m_model && m_model->getCreateObj2D(); }

void GluingRebuilderBase::setCreateObj2D(bool create) {
  if (m_model) m_model->setCreateObj2D(create);
}

// Requires a model. The build type comes first, then a marker before each side's object ids: sides
// {5, 7} and {9} give type, marker, 5, 7, marker, 9. Without the markers, moving object 7 to the
// other side would give the same key.
std::vector<uint64_t> GluingRebuilderBase::searchKey() const {
  std::vector<uint64_t> key{static_cast<uint64_t>(m_model->getBuildType())};
  for (size_t side = 0; side < GluingModel::kSides; ++side) {
    key.push_back(~0ull);
    for (const CompTrObject& object : m_model->getObjs(side)) {
      const vtapi::IModelObjectPtr model = GlueModelObject(object);
      key.push_back(model ? model->GetId() : 0);
    }
  }
  return key;
}

void GluingRebuilderBase::ensureContacts() const {
  if (!m_model) {
    m_contacts.clear();
    return;
  }
  // The stamp is the cheap test. If it differs, the key decides whether the sides really changed,
  // so setting the same objects again costs a new key but no search.
  if (m_searched && m_model->getSidesStamp() == m_checkedStamp) return;
  // Stored before the key is compared, so that a touched but equal model passes the cheap test
  // next time.
  m_checkedStamp = m_model->getSidesStamp();
  std::vector<uint64_t> key = searchKey();
  if (m_searched && key == m_searchedKey) return;
  // Other sides make other contacts: the areas left out of the old ones no longer apply.
  if (m_searched) m_model->setExcludedAreas({});
  // Replaces the list in place: references from getContacts then show the new contacts, and
  // references to single elements no longer hold.
  m_contacts = GlueSearch(*m_model);
  m_searchedKey = std::move(key);
  m_searched = true;
  ++m_searchCount;
}

const std::vector<GluingContact>& GluingRebuilderBase::getContacts() const {
  ensureContacts();
  return m_contacts;
}

// Contacts count as included unless the model lists their index, so newly found ones start
// included.
bool GluingRebuilderBase::isAreaIncluded(size_t index) const {
  return m_model && index < getContacts().size() && !m_model->getExcludedAreas().count(static_cast<uint32_t>(index));
}

void GluingRebuilderBase::setFacesIncluded(size_t index, bool included) {
  // getContacts has to run before the excluded areas are read, because a search for changed sides
  // clears them. Read earlier, the old indices would be written back for the new contacts.
  if (!m_model || index >= getContacts().size()) return;
  std::set<uint32_t> excluded = m_model->getExcludedAreas();
  if (included) excluded.erase(static_cast<uint32_t>(index));
  else excluded.insert(static_cast<uint32_t>(index));
  m_model->setExcludedAreas(std::move(excluded));
}

bool GluingRebuilderBase::hasFacesIncluded() const {
  for (size_t index = 0; index < getContacts().size(); ++index)
    if (isAreaIncluded(index)) return true;
  return false;
}

double GluingRebuilderBase::calcArea() const {
  double area = 0;
  // The call in the loop condition brings m_contacts up to date, so the body can read it directly
  // by the same index.
  for (size_t index = 0; index < getContacts().size(); ++index)
    if (isAreaIncluded(index)) area += m_contacts[index].areaValue;
  return area;
}

double GluingRebuilderBase::calcMass() const {
  // The factor 1e-6 turns square millimetres into square metres; the thickness is in metres. An
  // area of 50000 with thickness 0.0002, density 1200 and fill 0.9 gives 0.05 * 0.0002 * 1200 *
  // 0.9 = 0.0108. A value its getter does not write stays 0 and makes the mass 0.
  if (!m_model) return 0;
  double thickness = 0, density = 0, fill = 0;
  m_model->getThickness(thickness);
  m_model->getDensity(density);
  m_model->getKFilling(fill);
  return calcArea() * 1e-6 * thickness * density * fill;
}

MbSolid GluingRebuilderBase::getGlueSolid() const {
  double thickness = 0;
  // Without a thickness there is no layer to build, and the solid is empty.
  if (!m_model || !m_model->getThickness(thickness)) return MbSolid();
  std::vector<std::shared_ptr<const MbFace>> faces;
  for (size_t index = 0; index < getContacts().size(); ++index)
    if (isAreaIncluded(index))
      for (size_t face = 0; face < m_contacts[index].area.FacesCount(); ++face)
        faces.push_back(m_contacts[index].area.GetFace(face));
  // A thickness of 0.0002 becomes 0.2 here. The fill factor does not enter the solid, only the
  // mass.
  return LayerOverFaces(faces, thickness * 1000);  // the model keeps metres, the part millimetres
}

// Builds one grid for each included contact, merging the faces of its area. Grid and contact
// indices differ once an area is left out: with contact 1 of three excluded, grids 0 and 1 belong
// to contacts 0 and 2. False means that no contact is included.
bool GluingRebuilderBase::updateModel(double sag) {
  m_sag = sag;
  m_grids.clear();
  const MbStepData step(ist_SpaceStep, sag);
  for (size_t index = 0; index < getContacts().size(); ++index) {
    if (!isAreaIncluded(index)) continue;
    MbFloatGrid grid;
    const MbSolid& area = m_contacts[index].area;
    for (size_t face = 0; face < area.FacesCount(); ++face) {
      MbFloatGrid faceGrid;
      area.GetFace(face)->CalculateGrid(step, faceGrid);
      GlueAppendGrid(grid, faceGrid);
    }
    m_grids.push_back(std::move(grid));
  }
  return !m_grids.empty();
}

// Gives the grids of the last updateModel; a later change of sides or excluded areas shows only
// after another call of it.
void GluingRebuilderBase::getGrids(std::vector<MbFloatGrid>& grids) const { grids = m_grids; }
void GluingRebuilderBase::getPolys(std::vector<MbFloatPolygon3D>& polys) const { polys.clear(); }
void GluingRebuilderBase::getPoints(std::vector<MbCartPoint3D>& points) const { points.clear(); }

// The place comes from the first included contact that has faces. Its origin is the centre of mass
// of the area, and its normal is taken where that centre projects onto the area's first face. If
// the projection fails, later contacts are not tried.
bool GluingRebuilderBase::getPlace(MbPlacement3D& place) const {
  for (size_t index = 0; index < getContacts().size(); ++index) {
    if (!isAreaIncluded(index) || m_contacts[index].area.FacesCount() == 0) continue;
    const MbCartPoint3D centre = m_contacts[index].area.CentreOfMass();
    const auto face = m_contacts[index].area.GetFace(0);
    double u = 0, v = 0;
    MbVector3D normal;
    if (!face->NearPointProjection(centre, u, v, normal)) return false;
    // The x axis has to be perpendicular to the normal, so a fixed axis is crossed with it. For a
    // normal near z, such as (0, 0, 1), crossing with z would give a zero vector that has no
    // direction, so the fixed x axis is used instead.
    MbVector3D x = std::fabs(normal.z) < 0.9 ? MbVector3D(0, 0, 1) & normal : MbVector3D(1, 0, 0) & normal;
    x.Normalize();
    place = MbPlacement3D(centre, normal, x);
    return true;
  }
  return false;
}

// Offers no place: the argument stays untouched.
bool GluingRebuilderBase::getHotPointPlace(MbPlacement3D&) const { return false; }

// ---------------------------------------------------------------- editor

void BaseGluingEditor::initEditor() { ensureContacts(); }

const CompTrObjects& BaseGluingEditor::getObjs(size_t side) const {
  static const CompTrObjects none;
  return m_model ? m_model->getObjs(side) : none;
}

// Does not search by itself. Several changes in a row therefore cost one search, made when the
// contacts are next asked for.
void BaseGluingEditor::setObjs(size_t side, CompTrObjects objects) {
  if (m_model) m_model->setObjs(side, std::move(objects));
}

void BaseGluingEditor::addRemoveObj(const CompTrObject& object, size_t side) {
  if (!m_model || side >= GluingModel::kSides) return;
  // Works on a copy and hands the whole list back, because only setObjs renews the stamp that the
  // cache depends on.
  CompTrObjects objects = m_model->getObjs(side);
  const auto present = std::find(objects.begin(), objects.end(), object);
  if (present != objects.end()) objects.erase(present);
  else objects.push_back(object);
  m_model->setObjs(side, std::move(objects));
}

void BaseGluingEditor::removeObj(size_t side, size_t index) {
  if (!m_model) return;
  CompTrObjects objects = m_model->getObjs(side);
  // Covers a wrong side as well, since the model returns an empty list for it.
  if (index >= objects.size()) return;
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
  m_model->setObjs(side, std::move(objects));
}

void BaseGluingEditor::removeObjs() {
  for (size_t side = 0; side < GluingModel::kSides; ++side) setObjs(side, {});
}
