/*
 * Creates, indexes, finds, picks and removes the objects of a 3D model. The Add methods go through
 * Make, which gives the id, stores the owning reference in objects_ and files raw pointers by kind
 * and part, so an object must leave those indexes before its reference is dropped. Remove undoes
 * this and takes the dependants along. Picking works on a box index that additions, removals and
 * rebuilds mark stale. Changes in batch mode lead to one rebuild when the batch ends, which marks
 * designation objects for later and rebuilds operations at once.
 */
#include "Model3D.h"

#include <algorithm>
#include <optional>

#include "ModelBody.h"
#include "ModelLeader3D.h"
#include "ModelPart.h"
#include "ModelPhantom.h"
#include "ModelPoint.h"
#include "ModelUserFolder.h"
#include "ModelUserObject.h"

namespace veltra {

// The id counter starts at 1, so the top part gets id 1. Its standard planes are not made here;
// AddStandardPlanes is a separate call.
Model3D::Model3D(bool assembly, const std::wstring& topName) {
  top_ = AddPart(nullptr, topName, assembly, MbPlacement3D());
}

Model3D::~Model3D() = default;

// A wanted id is kept and pushes the counter past itself, so new objects do not collide with
// restored ones: with nextId_ at 5, wanted 9 gives 9 and the next new id is 10, while wanted 3
// gives 3 and leaves the counter at 5.
vtapi::ObjectId Model3D::NewId(vtapi::ObjectId wanted) {
  const vtapi::ObjectId id = wanted ? wanted : nextId_;
  nextId_ = std::max(nextId_, id + 1);
  return id;
}

// The returned pointer is borrowed: objects_ holds the reference, and Remove may end the object's
// life. Index runs before the caller has set a name, so filing depends on the kind and part alone.
template <class T, class... Args>
T* Model3D::Make(vtapi::ObjectId id, Args&&... args) {
  const vtapi::ObjectId given = NewId(id);
  pickIndexValid_ = false;
  auto* object = new T(*this, given, std::forward<Args>(args)...);
  // A given id may already be in use. The old object must leave the indexes before the assignment
  // below drops its reference, or they would keep a pointer to a dead object.
  Unindex(given);
  objects_[given] = vtapi::IModelObjectPtr(static_cast<vtapi::IModelObject*>(object));
  Index(given, objects_[given]);
  return object;
}

ModelPart* Model3D::AddPart(ModelPart* parent, const std::wstring& name, bool assembly,
                            const MbPlacement3D& placement, vtapi::ObjectId id) {
  ModelPart* part = Make<ModelPart>(id, parent, assembly, placement);
  part->SetName(name);
  part->SetOwner(parent);
  return part;
}

void Model3D::AddStandardPlanes(ModelPart* part, vtapi::ObjectId firstId) {
  struct Standard {
    vtapi::VeltraAPIObjectTypeEnum kind;
    const wchar_t* name;
    MbPlacement3D placement;
  };
  const Standard planes[] = {
      {vtapi::vt3d_planeXOY, L"Плоскость XY", MbPlacement3D()},
      {vtapi::vt3d_planeXOZ, L"Плоскость ZX", MbPlacement3D({0, 0, 0}, {0, -1, 0}, {1, 0, 0})},
      {vtapi::vt3d_planeYOZ, L"Плоскость ZY", MbPlacement3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0})},
  };
  // Ids run on from firstId in table order, so 10 gives 10, 11 and 12; with 0 each plane takes a
  // new id. Reordering the table would hand restored planes each other's ids.
  for (size_t i = 0; i < std::size(planes); ++i)
    AddPlane(part, planes[i].kind, planes[i].name, planes[i].placement, firstId ? firstId + i : 0);
}

vtapi::IModelObject* Model3D::AddPlane(ModelPart* part, vtapi::VeltraAPIObjectTypeEnum kind, const std::wstring& name,
                                       const MbPlacement3D& placement, vtapi::ObjectId id) {
  auto* plane = Make<ModelConstruction>(id, part, kind);
  plane->SetName(name);
  // Kept in the part's own coordinates; ModelConstruction::GetPlacement applies the part's matrix
  // each time it is asked.
  plane->placement = placement;
  return plane;
}

vtapi::IModelObject* Model3D::AddCurve(ModelPart* part, const std::wstring& name, const MbCartPoint3D& from,
                                       const MbCartPoint3D& to, vtapi::ObjectId id) {
  auto* curve = Make<ModelConstruction>(id, part, vtapi::vt3d_curve3D);
  curve->SetName(name);
  curve->from = from;
  curve->to = to;
  return curve;
}

vtapi::IModelObject* Model3D::AddPoint(ModelPart* part, const std::wstring& name, const MbCartPoint3D& position,
                                       vtapi::ObjectId parentId, vtapi::ObjectId id) {
  auto* point = Make<ModelPoint>(id, part, position, parentId);
  point->SetName(name);
  return point;
}

// The first point need not be repeated at the end, because the curve closes itself. With fewer
// than three points ModelConstruction::GetCurve returns null.
vtapi::IModelObject* Model3D::AddContour(ModelPart* part, const std::wstring& name,
                                         const std::vector<MbCartPoint3D>& points, vtapi::ObjectId id) {
  auto* contour = Make<ModelConstruction>(id, part, vtapi::vt3d_Contour3D);
  contour->SetName(name);
  contour->points = points;
  return contour;
}

ModelBody* Model3D::AddBody(ModelPart* part, const std::wstring& name, const MbSolid& solid,
                            const std::wstring& feature, vtapi::ObjectId featureId, vtapi::ObjectId bodyId,
                            vtapi::ObjectId firstTopologyId) {
  auto* made = Make<PlainModelObject<>>(featureId, part, vtapi::vt3d_feature);
  made->SetName(feature);
  ModelBody* body = Make<ModelBody>(bodyId, part, solid);
  body->SetName(name);
  // The feature owns the body and the body owns its faces, edges and vertices. Remove follows
  // these owners, so taking away the feature takes away the rest.
  body->SetOwner(made);
  struct Kind {
    vtapi::VeltraAPIObjectTypeEnum type;
    size_t count;
  };
  // Topology ids are consecutive over faces, then edges, then vertices. A box (6, 12 and 8 of
  // them) with firstTopologyId 100 gets faces 100 to 105, edges 106 to 117 and vertices 118 to
  // 125. With 0 each element takes a new id.
  vtapi::ObjectId next = firstTopologyId;
  for (const Kind& kind : {Kind{vtapi::vt3d_face, solid.FacesCount()}, Kind{vtapi::vt3d_edge, solid.EdgesCount()},
                           Kind{vtapi::vt3d_vertex, solid.VerticesCount()}})
    for (size_t i = 0; i < kind.count; ++i) {
      // The index i counts within one kind and matches the solid's own numbering. Elements must be
      // added to the body in this order, since ModelBody::Element finds them by position.
      auto* element = Make<ModelTopology>(next ? next++ : 0, part, kind.type, *body, i);
      element->SetOwner(body);
      body->AddTopology(vtapi::IModelObjectPtr(static_cast<vtapi::IModelObject*>(element)));
    }
  Changed();
  return body;
}

// Leaves the object unnamed and does not call Changed; NewUserObject does both where needed.
ModelUserObject* Model3D::AddUserObject(ModelPart* part, vtapi::VeltraAPIObjectTypeEnum type, vtapi::ObjectId id) {
  return Make<ModelUserObject>(id, part, type);
}

vtapi::IModelObject* Model3D::AddFolder(ModelPart* part, const std::wstring& name, vtapi::ObjectId id) {
  auto* folder = Make<ModelUserFolder>(id, part);
  folder->SetName(name);
  return folder;
}

ModelLeader3D* Model3D::AddLeader3D(ModelPart* part) { return Make<ModelLeader3D>(0, part); }

// The kind and home are remembered in indexedAs_, so that Unindex can find both entries by id
// without asking the object again.
void Model3D::Index(vtapi::ObjectId id, const vtapi::IModelObjectPtr& object) {
  const vtapi::VeltraAPIObjectTypeEnum type = vtapi::IVeltraAPIObjectPtr(object)->GetObjectType();
  auto* part3D = ModelImpl<ModelPart>(object);
  // A part belongs to its parent here, every other object to its own part.
  const ModelPart* home = part3D ? part3D->Parent() : ModelImpl<ModelPart>(object->GetPart());
  objectsByType_[type][id] = object.get();
  objectsByPart_[{type, home}][id] = object.get();
  indexedAs_[id] = {type, home};
}

void Model3D::Unindex(vtapi::ObjectId id) {
  const auto indexed = indexedAs_.find(id);
  if (indexed == indexedAs_.end()) return;
  // The number in a library object's name is given back here, which needs the object still in
  // objects_. Callers therefore unindex first and erase or replace afterwards.
  if (const auto object = objects_.find(id); object != objects_.end())
    if (auto* user = ModelImpl<ModelUserObject>(object->second))
      UserObjectRenamed(indexed->second.first, user->Name(), std::wstring());
  objectsByType_[indexed->second.first].erase(id);
  objectsByPart_[indexed->second].erase(id);
  indexedAs_.erase(indexed);
}

// Finds only what is filed directly under this part; objects inside its child parts are not
// included. A kind the part does not have gives an empty list.
std::vector<vtapi::IModelObjectPtr> Model3D::ObjectsInPart(const ModelPart* part,
                                                           vtapi::VeltraAPIObjectTypeEnum type) const {
  std::vector<vtapi::IModelObjectPtr> found;
  if (const auto inPart = objectsByPart_.find({type, part}); inPart != objectsByPart_.end())
    for (const auto& [id, raw] : inPart->second) found.emplace_back(raw);
  return found;
}

std::vector<vtapi::IModelObjectPtr> Model3D::ObjectsOfKind(vtapi::VeltraAPIObjectTypeEnum type) const {
  std::vector<vtapi::IModelObjectPtr> found;
  if (const auto ofType = objectsByType_.find(type); ofType != objectsByType_.end())
    for (const auto& [id, raw] : ofType->second) found.emplace_back(raw);
  return found;
}

// Works recursively: what the object owns, what lies in it if it is a part, and its child parts go
// too. An unknown id is ignored, which also covers a dependant already removed along another
// branch.
void Model3D::Remove(vtapi::ObjectId id) {
  const auto found = objects_.find(id);
  if (found == objects_.end()) return;
  const vtapi::IModelObjectPtr object = found->second;  // keeps it alive while its dependants go
  pickIndexValid_ = false;
  // Ids are gathered first and removed after the loop, because each nested Remove erases from the
  // map being walked here.
  std::vector<vtapi::ObjectId> dependants;
  for (const auto& [otherId, other] : objects_) {
    if (otherId == id) continue;
    const vtapi::IModelObjectPtr owner = other->GetOwner();
    const vtapi::IModelObjectPtr part = other->GetPart();
    auto* otherPart = ModelImpl<ModelPart>(other);
    const bool ownedHere = owner && owner->GetId() == id;
    const bool inPart = ModelImpl<ModelPart>(object) && part && part->GetId() == id && otherId != id;
    const bool childPart = otherPart && otherPart->Parent() && otherPart->Parent()->GetId() == id;
    if (ownedHere || inPart || childPart) dependants.push_back(otherId);
  }
  // A body goes with the feature that made it (a library's operation stays: it makes its
  // bodies again when it is rebuilt).
  if (auto* body = ModelImpl<ModelBody>(object)) {
    // A body and its feature name each other as dependants. The recursion still ends, because each
    // id is erased from objects_ before its dependants are visited.
    const vtapi::IModelObjectPtr feature = body->GetOwner();
    if (feature && vtapi::IVeltraAPIObjectPtr(feature)->GetObjectType() == vtapi::vt3d_feature)
      dependants.push_back(feature->GetId());
  }
  Unindex(id);
  objects_.erase(id);
  for (vtapi::ObjectId dependant : dependants) Remove(dependant);
  Changed();
}

vtapi::IModelObjectPtr Model3D::FindObjectByIdentifier(const std::wstring& identifier) {
  // Decimal digits only: no sign, blank or other text names an object.
  if (identifier.empty() || identifier.size() > 20) return nullptr;
  vtapi::ObjectId id = 0;
  for (wchar_t c : identifier) {
    if (c < L'0' || c > L'9') return nullptr;
    const vtapi::ObjectId digit = static_cast<vtapi::ObjectId>(c - L'0');
    // Stops before id * 10 + digit would overflow. With id 1844674407370955161 a further digit 5
    // gives exactly UINT64_MAX and passes, while 6 returns null. Leading zeros are accepted, so
    // "007" finds object 7.
    if (id > (UINT64_MAX - digit) / 10) return nullptr;
    id = id * 10 + digit;
  }
  return FindObjectById(id);
}

// The object found under the same id must be this very object. One that was removed, or that
// belongs to another model and merely shares the number, gets an empty string.
std::wstring Model3D::GetObjectIdentifier(const vtapi::IAPIObjectPtr& object) {
  const vtapi::IModelObjectPtr modelObject(object);
  if (!modelObject || !vtapi::IsSameObject(FindObjectById(modelObject->GetId()), modelObject)) return L"";
  return std::to_wstring(modelObject->GetId());
}

vtapi::IModelObjectPtr Model3D::FindObjectById(vtapi::ObjectId id) {
  const auto found = objects_.find(id);
  return found == objects_.end() ? nullptr : found->second;
}

namespace {

// Order of pick results: smaller dimensions first, since a vertex also lies on its edges and faces
// and would otherwise be hard to reach.
int DimensionRank(vtapi::VeltraAPIObjectTypeEnum type) {
  switch (type) {
    case vtapi::vt3d_vertex: return 0;
    case vtapi::vt3d_edge: return 1;
    case vtapi::vt3d_face: return 2;
    default: return 3;
  }
}

// The distance of the point from a seam's faces; beyond the limit when the point lies outside
// the seam's box grown by it.
double SeamDistance(const MbSolid& seam, const MbCartPoint3D& point, double limit) {
  MbCartPoint3D min, max;
  seam.GetBox(min, max);
  const Model3D::PickBounds bounds{min, max};
  // The value only has to exceed a non-negative limit, so that the caller drops the seam without
  // measuring its faces: a limit of 5 returns 11, and 0 returns 1.
  if (!bounds.Near(point, limit)) return limit * 2 + 1;
  double nearest = Math::maxLength;
  for (size_t i = 0; i < seam.FacesCount(); ++i) nearest = std::min(nearest, seam.GetFace(i)->DistanceToPoint(point));
  return nearest;
}

}  // namespace

bool IsOutOfSight(vtapi::IModelObject& object) {
  if (object.IsHidden() || object.IsExcluded()) return true;
  const vtapi::IModelObjectPtr owner = object.GetOwner();
  // Only an owner that is a body is followed. The state of the feature that made a body is not
  // looked at.
  if (owner && vtapi::IVeltraAPIObjectPtr(owner)->GetObjectType() == vtapi::vt3d_body && IsOutOfSight(*owner)) return true;
  for (ModelPart* part = ModelImpl<ModelPart>(object.GetPart()); part; part = part->Parent())
    if (part->IsHidden() || part->IsExcluded()) return true;
  return false;
}

// Returns visible objects within the distance, ordered by rank and then by distance. With a vertex
// 0.4 away and its edge and face at 0, the result is vertex, edge, face and then their body.
vtapi::IModelObjectCollectionPtr Model3D::FindObjectsAtPoint(const MbCartPoint3D& point, double distance) {
  struct Hit {
    int rank;
    double distance;
    vtapi::IModelObjectPtr object;
  };
  std::vector<Hit> hits;
  std::vector<vtapi::ObjectId> bodiesHit;
  // Only the elements whose boxes come near the point are measured.
  const std::vector<PickBounds>& bounds = PickIndexBounds();
  for (size_t i = 0; i < bounds.size(); ++i) {
    if (!bounds[i].Near(point, distance)) continue;
    const PickBox& box = pickIndex_[i];
    ModelTopology* element = box.element;
    vtapi::IModelObjectPtr object(static_cast<vtapi::IModelObject*>(element));
    if (IsOutOfSight(*object)) continue;
    const double away = box.DistanceTo(point);
    if (away > distance) continue;
    hits.push_back({DimensionRank(element->GetObjectType()), away, object});
    // Several elements of one body can be hit, but the body itself is listed once.
    const vtapi::ObjectId bodyId = element->Body().GetId();
    if (std::find(bodiesHit.begin(), bodiesHit.end(), bodyId) == bodiesHit.end()) bodiesHit.push_back(bodyId);
  }
  for (vtapi::ObjectId bodyId : bodiesHit) hits.push_back({3, 0, objects_.at(bodyId)});
  // 3D points are picked as vertices are.
  for (const auto& object : ObjectsOfKind(vtapi::vt3d_point3D)) {
    MbCartPoint3D at;
    if (IsOutOfSight(*object) || !vtapi::IModelGeometryPtr(object)->GetPoint(at)) continue;
    if (const double away = at.DistanceToPoint(point); away <= distance) hits.push_back({0, away, object});
  }
  // The seams of welding objects are picked as the objects themselves.
  for (ModelUserObject* seam : ObjectsOf<ModelUserObject>(vtapi::vt3d_UserDesignationObject3D)) {
    if (!seam->SeamDrawn() || IsOutOfSight(*seam)) continue;
    const double away = SeamDistance(seam->Seam(), point, distance);
    if (away <= distance) hits.push_back({3, away, vtapi::IModelObjectPtr(static_cast<vtapi::IModelObject*>(seam))});
  }
  // The sort is stable, so equal hits keep the order they were added in, which keeps the result
  // the same from one call to the next.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.distance < b.distance;
  });
  std::vector<vtapi::IModelObjectPtr> found;
  for (const Hit& hit : hits) found.push_back(hit.object);
  return MakeCollection(std::move(found));
}

vtapi::IModelObjectPtr Model3D::NewUserObject(vtapi::VeltraAPIObjectTypeEnum type, const vtapi::IModelObjectPtr& part) {
  const bool userKind = type == vtapi::vt3d_UserDesignationObject3D || type == vtapi::vt3d_UserDesignationCompObj ||
                        type == vtapi::vt3d_UserObjectOperation;
  if (!userKind) return nullptr;
  // A null part means the top part, but a reference to something that is not a part is refused
  // with null.
  ModelPart* home = part ? ModelImpl<ModelPart>(part) : top_;
  if (!home) return nullptr;
  auto* object = AddUserObject(home, type);
  // A new designation object takes the host's next free name of its kind; its library may
  // rename it.
  if (type == vtapi::vt3d_UserDesignationObject3D) object->SetName(NextUserObjectName(type));
  Changed();
  return vtapi::IModelObjectPtr(static_cast<vtapi::IModelObject*>(object));
}

namespace {

const std::wstring kUserObjectNameBase = L"Объект:";

// N of a name "Объект:N" (N of one to nine digits).
std::optional<unsigned> UserObjectNumber(const std::wstring& name) {
  const std::wstring& base = kUserObjectNameBase;
  if (name.size() <= base.size() || name.size() > base.size() + 9 || name.compare(0, base.size(), base) != 0)
    return std::nullopt;
  unsigned number = 0;
  for (size_t i = base.size(); i < name.size(); ++i) {
    if (name[i] < L'0' || name[i] > L'9') return std::nullopt;
    // At most nine digits reach this point, so the largest value, 999999999, fits an unsigned of
    // 32 bits.
    number = number * 10 + static_cast<unsigned>(name[i] - L'0');
  }
  return number;
}

}  // namespace

// Gaps are not filled: with the numbers 1, 2 and 5 in use the next name carries 6. Without any
// numbered name it carries 1.
std::wstring Model3D::NextUserObjectName(vtapi::VeltraAPIObjectTypeEnum type) {
  const auto numbers = userObjectNumbers_.find(type);
  const unsigned highest = numbers == userObjectNumbers_.end() || numbers->second.empty() ? 0 : *numbers->second.rbegin();
  return kUserObjectNameBase + std::to_wstring(highest + 1);
}

// Names that hold no number, or the same number before and after, change nothing. Removal passes
// an empty new name, which only takes the old number out.
void Model3D::UserObjectRenamed(vtapi::VeltraAPIObjectTypeEnum type, const std::wstring& from, const std::wstring& to) {
  const std::optional<unsigned> previous = UserObjectNumber(from);
  const std::optional<unsigned> next = UserObjectNumber(to);
  if (previous == next) return;
  std::multiset<unsigned>& numbers = userObjectNumbers_[type];
  // Erasing through the iterator drops one copy. Two objects may both carry 4, and erasing by
  // value would forget the second one too.
  if (const auto held = previous ? numbers.find(*previous) : numbers.end(); held != numbers.end()) numbers.erase(held);
  if (next) numbers.insert(*next);
}

vtapi::IModelObjectPtr Model3D::NewUserFolder(const std::wstring& name, const vtapi::IModelObjectPtr& part) {
  ModelPart* home = part ? ModelImpl<ModelPart>(part) : top_;
  if (!home) return nullptr;
  return vtapi::IModelObjectPtr(AddFolder(home, name));
}

// The mode is a flag, not a count: a repeated true adds nothing, and the first false ends the
// batch and rebuilds if a change is pending.
void Model3D::SetBatchMode(bool batch) {
  batch_ = batch;
  if (!batch_ && pendingRebuild_) Rebuild();
}

// Outside batch mode this only makes the pick index stale; no rebuild is started.
void Model3D::Changed() {
  pickIndexValid_ = false;
  if (batch_) pendingRebuild_ = true;
}

bool Model3D::Rebuild() {
  // Cleared before the work, so a change reported during a rebuild in batch mode is still pending
  // afterwards. A rebuild asked for inside a batch also settles the changes made up to then.
  pendingRebuild_ = false;
  ++rebuildCount_;
  RebuildUserObjects();
  return true;
}

void Model3D::RebuildUserObjects() {
  pickIndexValid_ = false;
  // Designation objects are marked before any operation runs, so an operation that asks for one
  // gets it built anew. ObjectsOf returns a separate list, so objects added during the rebuild do
  // not disturb the loops.
  for (ModelUserObject* object : ObjectsOf<ModelUserObject>(vtapi::vt3d_UserDesignationObject3D))
    object->MarkForRebuild();
  // Operations make bodies of the model: they are rebuilt now, on the objects they take (built
  // as they are asked for).
  for (ModelUserObject* object : ObjectsOf<ModelUserObject>(vtapi::vt3d_UserObjectOperation))
    RebuildUserObject(*object);
}

// The model keeps its own reference to the phantom, so it stays in the list until DropPhantom is
// called, even if the caller lets go of it.
vtapi::IExternalTessellationObjectPtr Model3D::CreateObject() {
  auto phantom = MakeHostObject<vtapi::IExternalTessellationObject, ModelPhantom>(*this);
  phantoms_.push_back(phantom);
  return phantom;
}

// Matches by address and ignores a pointer that is not in the list. This may release the last
// reference, so the caller needs its own to go on using the phantom.
void Model3D::DropPhantom(vtapi::IExternalTessellationObject* phantom) {
  std::erase_if(phantoms_, [&](const auto& item) { return item.get() == phantom; });
}

}  // namespace veltra
