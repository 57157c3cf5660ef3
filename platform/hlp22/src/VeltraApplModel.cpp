/*
 * Answers questions about the objects of a 3D model: which body, component or feature they belong
 * to, which elements they have, and which elements of other components match them. Most functions
 * first learn an object's kind through TypeOf and then read the collections of the part it lies
 * in. The rest deals with user objects and their variables, and flattens matrices, points and
 * triangles into plain number arrays for the host. Missing objects or interfaces mostly end in
 * null, false or an empty list.
 */
#include "hlp22/VeltraApplModel.h"

#include "hlp22/VeltraAppl.h"
#include "vtapi/VtPoint3D.h"
#include "vtapi/VtPartOperations.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <array>
#include <cwctype>
#include <optional>

namespace VeltraAppl {

namespace {

// An object without the type interface counts as unknown, so callers can compare kinds without
// testing the object first.
vtapi::VeltraAPIObjectTypeEnum TypeOf(const vtapi::IModelObjectPtr& object) {
  vtapi::IVeltraAPIObjectPtr typed = object;
  return typed ? typed->GetObjectType() : vtapi::vtObjectUnknown;
}

// Copies the collection into a vector, so callers can sort, filter or recurse without touching the
// host's own. A missing collection gives an empty vector.
std::vector<vtapi::IModelObjectPtr> Items(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  if (!collection) return items;
  for (int32_t i = 0; i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

// The model of the part an object lies in: every part answers it through its document's top.
std::vector<vtapi::IModelObjectPtr> AllObjectsOfPart(const vtapi::IModelObjectPtr& part,
                                                     vtapi::VeltraAPIObjectTypeEnum type) {
  vtapi::IPart3DPtr part3D = part;
  return part3D ? Items(part3D->GetObjects(type)) : std::vector<vtapi::IModelObjectPtr>{};
}

// From the top part into the coordinates of the object's component (the identity in the top).
MbMatrix3D IntoComponent(const vtapi::IModelObjectPtr& object) {
  vtapi::IPart3DPtr component = GetComponentByObj(object);
  return component ? component->GetInplaceMatrix().Inverted() : MbMatrix3D();
}

// The point is taken by value, so the caller's sample stays where it is and can be used again.
MbCartPoint3D Moved(MbCartPoint3D point, const MbMatrix3D& matrix) {
  point.Transform(matrix);
  return point;
}

// Points spread over the face's surface that lie on the face.
std::vector<MbCartPoint3D> FaceSamples(const MbFace& face) {
  std::vector<MbCartPoint3D> points;
  const MbSurface& surface = face.GetSurface();
  // Samples sit at 10 to 90 percent of each parameter range, away from its borders: for a range of
  // 0 to 50 they are 5, 15, 25, 35 and 45. That makes 25 candidates at most.
  for (double a : {0.1, 0.3, 0.5, 0.7, 0.9})
    for (double b : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      MbCartPoint3D point;
      surface.PointOn(surface.GetUMin() + a * (surface.GetUMax() - surface.GetUMin()),
                      surface.GetVMin() + b * (surface.GetVMax() - surface.GetVMin()), point);
      // The surface can reach past the face's outline and across its holes, so points off the face
      // are dropped. A narrow face may be left with no samples at all.
      if (face.DistanceToPoint(point) <= Math::region) points.push_back(point);
    }
  return points;
}

// The face carried by the matrix lies on the other face, over the same area.
bool FaceOnFace(const MbFace& face, const MbMatrix3D& matrix, const MbFace& other) {
  // The cheap test comes first. The tolerance grows with the area, but below an area of 1 it stays
  // at Math::accuracy, so tiny faces are not held to an impossibly small difference.
  if (std::fabs(face.Area() - other.Area()) > Math::accuracy * std::max(1.0, face.Area())) return false;
  const auto points = FaceSamples(face);
  // all_of is true for an empty range, so without the first condition a face with no samples would
  // match any face of equal area.
  return !points.empty() && std::all_of(points.begin(), points.end(), [&](const MbCartPoint3D& point) {
    return other.DistanceToPoint(Moved(point, matrix)) <= Math::region;
  });
}

// The curve carried by the matrix runs where the other does.
bool CurveOnCurve(const MbCurve3D& curve, const MbMatrix3D& matrix, const MbCurve3D& other) {
  // Without this test a short curve lying on a longer one would pass, since its points are all on
  // the other.
  if (std::fabs(curve.GetLength() - other.GetLength()) > Math::region) return false;
  // Both ends and three points between are tested by distance alone, so two curves that run in
  // opposite directions still match.
  for (double a : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    double t = curve.GetTMin() + a * (curve.GetTMax() - curve.GetTMin());
    MbCartPoint3D point;
    curve.PointOn(t, point);
    if (other.DistanceToPoint(Moved(point, matrix)) > Math::region) return false;
  }
  return true;
}

// Points of a face or an edge, all in the model's coordinates.
std::vector<MbCartPoint3D> ObjectSamples(const vtapi::IModelGeometryPtr& geometry) {
  // A face is sampled as in FaceSamples, an edge at five places along its curve. Geometry with
  // neither gives no points and so touches nothing.
  if (const auto face = geometry->GetFace()) return FaceSamples(*face);
  std::vector<MbCartPoint3D> points;
  const auto curve = geometry->GetCurve();
  if (!curve) return points;
  for (double a : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    double t = curve->GetTMin() + a * (curve->GetTMax() - curve->GetTMin());
    MbCartPoint3D point;
    curve->PointOn(t, point);
    points.push_back(point);
  }
  return points;
}

// Whether a face or an edge comes onto a face of the component: one of its points lies on it.
bool TouchesComponent(const std::vector<MbCartPoint3D>& points, const vtapi::IModelObjectPtr& component) {
  // One sample within Math::region of one face is enough. Only the samples are tested, so a
  // contact that falls between them is not noticed.
  vtapi::IPart3DPtr part = component;
  if (!part) return false;
  for (const auto& entry : Items(part->GetEntityCollection(vtapi::vt3d_face))) {
    vtapi::IModelGeometryPtr other = entry;
    const auto face = other ? other->GetFace() : nullptr;
    if (face && std::any_of(points.begin(), points.end(),
                            [&](const MbCartPoint3D& point) { return face->DistanceToPoint(point) <= Math::region; }))
      return true;
  }
  return false;
}

// The other components of the assembly that a face or an edge of the component comes onto.
std::vector<bool> TouchedNeighbours(const vtapi::IModelGeometryPtr& geometry,
                                    const std::vector<vtapi::IModelObjectPtr>& neighbours) {
  // The samples are taken once and tested against each neighbour. The flags stand in the order of
  // neighbours, so two results can be compared only if they were made with the same list.
  const auto points = ObjectSamples(geometry);
  std::vector<bool> touched;
  for (const auto& neighbour : neighbours) touched.push_back(TouchesComponent(points, neighbour));
  return touched;
}

// Within its own component a face or an edge is like another of the same size and kind that
// comes onto the same neighbouring components: the other foot of a rib standing on a base, not
// its top edge.
class OwnComponentLikeness {
 public:
  OwnComponentLikeness(const vtapi::IModelObjectPtr& object, const vtapi::IModelObjectPtr& component)
      : geometry_(object) {
    // The neighbours are the other components placed in the same owner. Without a component there
    // are none, the flags are empty, and likeness rests on size alone.
    const vtapi::IModelObjectPtr assembly = component ? component->GetOwner() : nullptr;
    for (const auto& neighbour : GetPartCollection(vtapi::IPartPtr(assembly)))
      if (!vtapi::IsSameObject(neighbour, component)) neighbours_.push_back(neighbour);
    // Must follow the filling of neighbours_, because the flags are taken from that list.
    touched_ = TouchedNeighbours(geometry_, neighbours_);
  }

  bool IsLike(const vtapi::IModelGeometryPtr& candidate) const {
    // Size is compared first, as it is quick; the contact test goes through the faces of each
    // neighbour.
    return candidate && SameSize(candidate) && TouchedNeighbours(candidate, neighbours_) == touched_;
  }

 private:
  bool SameSize(const vtapi::IModelGeometryPtr& candidate) const {
    const auto face = geometry_->GetFace();
    const auto otherFace = candidate->GetFace();
    // Two faces are compared by area. Otherwise both must be curves of the same type and length,
    // so a face is never like an edge, nor an arc like a line of equal length.
    if (face && otherFace) return std::fabs(face->Area() - otherFace->Area()) <= Math::accuracy * std::max(1.0, face->Area());
    const auto curve = geometry_->GetCurve();
    const auto otherCurve = candidate->GetCurve();
    return curve && otherCurve && curve->IsA() == otherCurve->IsA() &&
           std::fabs(curve->GetLength() - otherCurve->GetLength()) <= Math::region;
  }

  vtapi::IModelGeometryPtr geometry_;
  // Fixed after construction: touched_ and the flags of each candidate refer to its order.
  std::vector<vtapi::IModelObjectPtr> neighbours_;
  std::vector<bool> touched_;
};

}  // namespace

// Collects the faces or edges in the given components that correspond to the object. An element
// matches if it lies where the object would lie in that component; within the object's own
// component one of like size and contacts also matches. The object itself can be among the results
// when its component is listed.
void getSimilarObjects(const vtapi::IModelObjectPtr& object, const std::vector<vtapi::IModelObjectPtr>& components,
                       std::vector<vtapi::IModelObjectPtr>& similar) {
  // Cleared before the checks, so an unsuitable object leaves an empty list and not the results of
  // an earlier call.
  similar.clear();
  const auto kind = TypeOf(object);
  vtapi::IModelGeometryPtr geometry = object;
  if (!geometry || (kind != vtapi::vt3d_face && kind != vtapi::vt3d_edge)) return;
  const auto face = kind == vtapi::vt3d_face ? geometry->GetFace() : nullptr;
  const auto curve = kind == vtapi::vt3d_edge ? geometry->GetCurve() : nullptr;
  if (!face && !curve) return;
  // Takes the object back to its component's own coordinates; each component's placement then
  // carries it on. With the object's component shifted by 100 and another by 300, a point at 110
  // goes to 10 and then to 310, where a match is expected.
  const MbMatrix3D fromObject = IntoComponent(object);
  const vtapi::IModelObjectPtr ownComponent = GetComponentByObj(object);
  std::optional<OwnComponentLikeness> ownLikeness;
  for (const auto& component : components) {
    vtapi::IPart3DPtr part = component;
    if (!part) continue;
    const bool own = ownComponent && vtapi::IsSameObject(component, ownComponent);
    // Built only when the object's own component comes up, and once, because it tests the object
    // against the faces of its neighbours.
    if (own && !ownLikeness) ownLikeness.emplace(object, ownComponent);
    // From the object's component into this one, both in their own coordinates.
    const MbMatrix3D carry = fromObject * part->GetInplaceMatrix();
    for (const auto& candidate : Items(part->GetEntityCollection(kind))) {
      // An element that belongs to another component, such as one nested in this one, is passed
      // over: the carrying matrix holds for this component's placement only.
      if (!vtapi::IsSameObject(GetComponentByObj(candidate), component)) continue;
      vtapi::IModelGeometryPtr other = candidate;
      const bool same = face ? FaceOnFace(*face, carry, *other->GetFace()) : CurveOnCurve(*curve, carry, *other->GetCurve());
      // Likeness by size and contact is allowed only within the object's own component. In the
      // others position alone decides, or unrelated elements of equal size would be taken.
      if (same || (own && ownLikeness->IsLike(other))) similar.push_back(candidate);
    }
  }
}

vtapi::IPartPtr GetWorkPart(const vtapi::IVeltraDocument3DPtr& document) {
  return document ? document->GetTopPart() : nullptr;
}

// A body answers itself, and a face, edge or vertex its owner. Other kinds, features included,
// give null; GetResultBodies serves those.
vtapi::IModelObjectPtr GetBodyObj(const vtapi::IModelObjectPtr& object) {
  switch (TypeOf(object)) {
    case vtapi::vt3d_body: return object;
    case vtapi::vt3d_face:
    case vtapi::vt3d_edge:
    case vtapi::vt3d_vertex: return object->GetOwner();
    case vtapi::vt3d_part: {
      const auto bodies = AllObjectsOfPart(object, vtapi::vt3d_body);
      // Of a part with several bodies only the first is returned.
      return bodies.empty() ? nullptr : bodies.front();
    }
    default: return nullptr;
  }
}

// Null has a meaning of its own here: the object lies directly in the top part, or there is no
// object. Callers such as IntoComponent rely on it.
vtapi::IModelObjectPtr GetComponentByObj(const vtapi::IModelObjectPtr& object) {
  if (!object) return nullptr;
  vtapi::IModelObjectPtr part = object->GetPart();
  // A component is owned by the part it is placed in; the top part has no owner.
  return part && part->GetOwner() ? part : nullptr;
}

vtapi::IModelObjectPtr getOwnInstanceByBody(const vtapi::IModelObjectPtr& body) { return GetComponentByObj(body); }

// The way to the elements depends on the object's kind: a part gives its collection, a feature or
// body the elements of its bodies, and a face, edge or other geometry what is connected to it.
// Unknown objects give an empty list.
std::vector<vtapi::IModelObjectPtr> GetEntityCollection(const vtapi::IModelObjectPtr& object,
                                                        vtapi::VeltraAPIObjectTypeEnum type, bool onlyVisible) {
  std::vector<vtapi::IModelObjectPtr> found;
  const auto kind = TypeOf(object);
  const bool topology = type == vtapi::vt3d_face || type == vtapi::vt3d_edge || type == vtapi::vt3d_vertex;
  if (kind == vtapi::vt3d_part && !topology) {
    // Objects of other kinds (user objects, operations, bodies) of the part and its components.
    found = AllObjectsOfPart(object, type);
    // The components are walked recursively, so objects at any depth are found. Visibility is not
    // filtered on the way down, as the outermost call filters the whole list at its end.
    for (auto& component : AllObjectsOfPart(object, vtapi::vt3d_part))
      for (auto& below : GetEntityCollection(component, type, false)) found.push_back(below);
  } else if (kind == vtapi::vt3d_part) {
    // Faces, edges and vertices come from the part's entity collection in one request, with no
    // descent into the components here.
    found = Items(vtapi::IPart3DPtr(object)->GetEntityCollection(type));
  } else if (kind == vtapi::vt3d_feature || kind == vtapi::vt3d_body) {
    // A feature's elements are those of the bodies it made.
    for (auto& body : AllObjectsOfPart(object->GetPart(), vtapi::vt3d_body)) {
      // Given a body, only that body counts; given a feature, each body it owns does. A body
      // without an owner belongs to no feature.
      const bool mine = kind == vtapi::vt3d_body ? vtapi::IsSameObject(body, object)
                                                 : body->GetOwner() && vtapi::IsSameObject(body->GetOwner(), object);
      if (!mine) continue;
      // The part's collection covers all its bodies, so each element is kept only if its owner is
      // the body in hand.
      for (auto& element : Items(vtapi::IPart3DPtr(object->GetPart())->GetEntityCollection(type)))
        if (vtapi::IsSameObject(element->GetOwner(), body)) found.push_back(element);
    }
  } else if (vtapi::IModelGeometryPtr geometry = object) {
    found = Items(geometry->GetConnected(type));
  }
  // Looks at each element's own hidden flag; a hidden parent is not taken into account here.
  if (onlyVisible) std::erase_if(found, [](const auto& element) { return element->IsHidden(); });
  return found;
}

// False covers both an object that is not a face and a face without edges; the list is empty in
// either case.
bool GetEdges(const vtapi::IModelObjectPtr& face, std::vector<vtapi::IModelObjectPtr>& edges, bool ordered) {
  edges.clear();
  if (TypeOf(face) != vtapi::vt3d_face) return false;
  edges = GetEntityCollection(face, vtapi::vt3d_edge, false);
  // With ordered set, the edges keep the sequence in which the face gives them. Otherwise they are
  // sorted by id, so the result does not depend on that sequence.
  if (!ordered)
    std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a->GetId() < b->GetId(); });
  return !edges.empty();
}

// Unlike GetBodyObj this returns all bodies of a part or of the operation that made them. Faces,
// edges and other kinds give an empty list.
void GetResultBodies(const vtapi::IModelObjectPtr& object, std::vector<vtapi::IModelObjectPtr>& bodies) {
  bodies.clear();
  const auto kind = TypeOf(object);
  if (kind == vtapi::vt3d_body) bodies.push_back(object);
  if (kind == vtapi::vt3d_part) bodies = AllObjectsOfPart(object, vtapi::vt3d_body);
  if (kind == vtapi::vt3d_feature || kind == vtapi::vt3d_UserObjectOperation)
    for (auto& body : AllObjectsOfPart(object->GetPart(), vtapi::vt3d_body))
      if (vtapi::IsSameObject(body->GetOwner(), object)) bodies.push_back(body);
  // Excluded bodies are removed whichever way the list was filled, so even a body passed in
  // directly can yield an empty result.
  std::erase_if(bodies, [](const auto& body) { return body->IsExcluded(); });
}

// Only components the part lists itself; GetEntityCollection is the one that descends into them.
std::vector<vtapi::IModelObjectPtr> GetPartCollection(const vtapi::IPartPtr& part) {
  return AllObjectsOfPart(vtapi::IModelObjectPtr(part), vtapi::vt3d_part);
}

std::wstring GetObjectId(const vtapi::IModelObjectPtr& object) {
  return object ? std::to_wstring(object->GetId()) : std::wstring();
}

// The short name is the object's own. The full name puts the names of the components around it in
// front, the outermost first.
bool GetObjectName(const vtapi::IModelObjectPtr& object, bool full, std::wstring& name) {
  name.clear();
  if (!object) return false;
  name = object->GetName();
  if (!full) return true;
  // A body Rib in component Frame becomes Frame:Rib; the next turn starts from Frame's owner and
  // puts an enclosing component before that. The comparison with object keeps a component from
  // being prefixed with its own name.
  for (auto component = GetComponentByObj(object); component && !vtapi::IsSameObject(component, object);
       component = GetComponentByObj(component->GetOwner()))
    name = component->GetName() + L":" + name;
  return true;
}

// Searches the application's open documents, since the new object must be made by the model that
// holds the part. If none of them holds it, the result is null.
vtapi::IModelObjectPtr NewEntity(const vtapi::IPartPtr& part, vtapi::VeltraAPIObjectTypeEnum type) {
  vtapi::IApplication* application = GetVeltra();
  if (!application || !part) return nullptr;
  // The part's document: the one whose model holds the part.
  vtapi::IVeltraDocumentsPtr documents = application->GetDocuments();
  for (int32_t i = 0; documents && i < documents->GetCount(); ++i) {
    vtapi::IModel3DPtr model = documents->GetItem(i);
    const vtapi::IModelObjectPtr asObject(part);
    // An id is not enough, as models of different documents may use the same one; the object found
    // must also be the part itself.
    if (model && asObject && model->FindObjectById(asObject->GetId()) &&
        vtapi::IsSameObject(model->FindObjectById(asObject->GetId()), asObject))
      return model->NewUserObject(type, asObject);
  }
  return nullptr;
}

// False means the part offers no model interface, not that no rebuild was needed.
bool SetNeedRebuild(const vtapi::IPartPtr& part, bool need) {
  const vtapi::IPartModelPtr partModel(part);
  if (!partModel) return false;
  partModel->SetNeedRebuild(need);
  return true;
}

bool SetUserFeatureIcon(const vtapi::IModelObjectPtr& object, uint32_t icon, const std::wstring& font) {
  vtapi::IModelUserObjectPtr user = object;
  if (!user) return false;
  // The font and the icon's number are joined into one string: font Icons and icon 57 give
  // Icons#57.
  user->SetIcon(font + L"#" + std::to_wstring(icon));
  return true;
}

bool SetPropertyObjectEditable(const vtapi::IAPIObjectPtr& object, bool editable) {
  vtapi::IPropertyEditablePtr panelObject = object;
  if (!panelObject) return false;
  panelObject->SetPropertyEditable(editable);
  return true;
}

bool SetUDOParamsModified(const vtapi::IModelObjectPtr& object) {
  vtapi::IModelUserObjectPtr user = object;
  if (!user) return false;
  user->SetModified();
  return true;
}

// Returns a copy: the list of variables is local, and a pointer into it would dangle once the
// function returns.
std::optional<vtapi::ModelVariable> FindFeatureVarByParameterNote(const vtapi::IModelObjectPtr& feature,
                                                                  const std::wstring& note, bool ignoreCase) {
  const std::vector<vtapi::ModelVariable> variables = FeatureVariables(feature);
  if (const vtapi::ModelVariable* variable = FindVarByParameterNote(variables, note, ignoreCase)) return *variable;
  return std::nullopt;
}

// User objects are asked first, then parts. Other kinds have no variables here and give an empty
// list.
std::vector<vtapi::ModelVariable> FeatureVariables(const vtapi::IModelObjectPtr& feature) {
  if (vtapi::IModelUserObjectPtr user = feature) return user->GetVariables();
  if (vtapi::IPart3DPtr part = feature) return part->GetVariables();
  return {};
}

// The result points into the caller's vector and is valid only while that vector lives and is not
// changed. If several variables carry the note, the first one wins; if none does, the result is
// null.
const vtapi::ModelVariable* FindVarByParameterNote(const std::vector<vtapi::ModelVariable>& variables,
                                                   const std::wstring& note, bool ignoreCase) {
  auto same = [&](const std::wstring& a) {
    if (!ignoreCase) return a == note;
    // The lengths must agree before equal runs, because it reads as many characters from note as a
    // has. The case is folded character by character, by the rules of the current C locale.
    return a.size() == note.size() && std::equal(a.begin(), a.end(), note.begin(), [](wchar_t x, wchar_t y) {
             return x == y || std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
           });
  };
  for (const auto& variable : variables)
    if (same(variable.note)) return &variable;
  return nullptr;
}

// Adds the operations of one type that belong to a feature, in the order of the part's feature
// tree. The results are appended, so the caller clears the list if it wants only these. With a
// depth of zero nothing is added.
void FillOperationsByFeatureTree(const vtapi::IModelObjectPtr& feature, vtapi::VeltraAPIObjectTypeEnum type,
                                 std::vector<vtapi::IModelObjectPtr>& operations, bool onlyVisible, uint32_t depth,
                                 bool includeExcluded, bool reverse) {
  if (!feature || depth == 0) return;
  vtapi::IPart3DPtr part = feature->GetPart();
  if (!part) return;
  vtapi::IModelUserObjectPtr composite = feature;
  // An object that is not a user object has no seam list, so for it only the whole-part and folder
  // tests below can succeed.
  const auto seams = composite ? composite->GetSeamList() : std::vector<vtapi::ObjectId>{};
  const bool wholePart = TypeOf(feature) == vtapi::vt3d_part;
  std::vector<vtapi::IModelObjectPtr> found;
  for (auto& item : Items(part->GetFeatureTree())) {
    vtapi::IModelUserObjectPtr user = item;
    // The feature can stand in the same tree with the same type, and must not be listed as its own
    // operation.
    if (!user || TypeOf(item) != type || vtapi::IsSameObject(item, feature)) continue;
    const bool inFolder = user->GetFolder() && vtapi::IsSameObject(user->GetFolder(), feature);
    const bool listed = std::find(seams.begin(), seams.end(), item->GetId()) != seams.end();
    // For a part each operation of the type counts. For other features an item must lie in the
    // feature's folder or be named by id in its seam list.
    if (!wholePart && !inFolder && !listed) continue;
    if ((onlyVisible && item->IsHidden()) || (!includeExcluded && item->IsExcluded())) continue;
    found.push_back(item);
  }
  // Only the newly found items are turned round; what the caller already had in the list keeps its
  // place and order.
  if (reverse) std::reverse(found.begin(), found.end());
  operations.insert(operations.end(), found.begin(), found.end());
}

// Resolves the feature's seam ids into objects. The result follows the seam list and not the
// feature tree.
std::vector<vtapi::IModelObjectPtr> SubFeatureCollection(const vtapi::IModelObjectPtr& feature, bool, bool) {
  vtapi::IModelUserObjectPtr composite = feature;
  vtapi::IPart3DPtr part = feature ? feature->GetPart() : nullptr;
  if (!composite || !part) return {};
  const std::vector<vtapi::IModelObjectPtr> tree = Items(part->GetFeatureTree());
  std::vector<vtapi::IModelObjectPtr> seams;
  for (vtapi::ObjectId id : composite->GetSeamList()) {
    const auto found = std::find_if(tree.begin(), tree.end(), [&](const auto& item) { return item->GetId() == id; });
    // An id with no object in the tree is skipped, so the result can be shorter than the seam list
    // and its positions need not agree with it.
    if (found != tree.end()) seams.push_back(*found);
  }
  return seams;
}

// Appends a number to a text: Seam and 12 give Seam 12 with withSpace set and Seam12 without it.
std::wstring indexName(const std::wstring& text, int index, bool withSpace) {
  // The digits written by hand: lists name hundreds of lines this way on every refresh.
  wchar_t digits[16];
  // Digits are written from the end of the buffer towards its start. A 32-bit index needs at most
  // ten digits and a sign, so sixteen places suffice.
  wchar_t* end = digits + std::size(digits);
  wchar_t* at = end;
  // The sign is removed in unsigned arithmetic, because negating the smallest int would overflow:
  // -2147483648 correctly gives 2147483648.
  unsigned long long value = index < 0 ? 0ULL - static_cast<unsigned long long>(index) : static_cast<unsigned long long>(index);
  // The body runs at least once, so that index 0 yields the digit 0 and not an empty string.
  do {
    *--at = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (index < 0) *--at = L'-';
  std::wstring name;
  name.reserve(text.size() + 1 + static_cast<size_t>(end - at));
  name += text;
  if (withSpace) name += L' ';
  name.append(at, end);
  return name;
}

bool IsPlane(const vtapi::IModelObjectPtr& object) {
  const auto kind = TypeOf(object);
  // Relies on the plane kinds standing together in the enumeration; a kind inserted between these
  // two bounds would count as a plane.
  return kind >= vtapi::vt3d_planeXOY && kind <= vtapi::vt3d_planeOffset;
}

bool IsPoint(const vtapi::IModelObjectPtr& object) {
  const auto kind = TypeOf(object);
  return kind == vtapi::vt3d_vertex || kind == vtapi::vt3d_point3D;
}

// A 3D point gives the face or edge it is built on; a vertex its body.
vtapi::IModelObjectPtr GetParentReferenceByPoint(const vtapi::IModelObjectPtr& point) {
  // The point interface is asked first, so a built point gives its parent and does not fall
  // through to the body lookup meant for vertices.
  if (const vtapi::IPoint3DPtr built = point) return built->GetParentReference();
  return IsPoint(point) ? GetBodyObj(point) : nullptr;
}

// Lets through just bodies and parts, a part being replaced by its first body. A face or edge
// gives null here, although GetBodyObj alone would find its body.
vtapi::IModelObjectPtr filterPartBody(const vtapi::IModelObjectPtr& object) {
  const auto kind = TypeOf(object);
  return kind == vtapi::vt3d_body || kind == vtapi::vt3d_part ? GetBodyObj(object) : nullptr;
}

// The curve is shared and read-only. Objects without geometry give null, so the result needs a
// test before use.
std::shared_ptr<const MbCurve3D> GetCurve3DFromObj(const vtapi::IModelObjectPtr& object) {
  vtapi::IModelGeometryPtr geometry = object;
  return geometry ? geometry->GetCurve() : nullptr;
}

std::shared_ptr<const MbFace> getFaceFromPlane(const vtapi::IModelObjectPtr& object) {
  vtapi::IModelGeometryPtr geometry = object;
  return geometry ? geometry->GetFace() : nullptr;
}

MbMatrix3D GetInplaceMatrix(const vtapi::IVeltraDocument3DPtr& document) {
  vtapi::IPart3DPtr part = GetWorkPart(document);
  // Without a document or top part the identity is returned, so a caller that multiplies by it
  // leaves its values unchanged.
  return part ? part->GetInplaceMatrix() : MbMatrix3D();
}

// Each matrix takes sixteen consecutive numbers in the order of Elements, so two matrices give 32.
// TransformByInplace reads the same layout.
std::vector<double> CreateVectorFromMatrixes(const std::vector<MbMatrix3D>& matrixes) {
  std::vector<double> values;
  values.reserve(matrixes.size() * 16);
  for (const MbMatrix3D& matrix : matrixes) values.insert(values.end(), matrix.Elements().begin(), matrix.Elements().end());
  return values;
}

void TransformByInplace(const vtapi::IVeltraDocument3DPtr& document, std::vector<double>& placements) {
  const MbMatrix3D inplace = GetInplaceMatrix(document);
  // Only complete blocks of sixteen are handled: of 40 values the first 32 are transformed and the
  // last 8 stay as they are.
  for (size_t at = 0; at + 16 <= placements.size(); at += 16) {
    std::array<double, 16> elements{};
    std::copy_n(placements.begin() + static_cast<long>(at), 16, elements.begin());
    // The placement stands on the left and is applied first, then the document's matrix. Swapping
    // the factors would give another position as soon as rotations are involved.
    const MbMatrix3D moved = MbMatrix3D::FromElements(elements) * inplace;
    std::copy(moved.Elements().begin(), moved.Elements().end(), placements.begin() + static_cast<long>(at));
  }
}

// The coordinates are laid out as x, y, z point after point, so two points give six values and
// point i starts at 3 * i.
std::vector<float> CopyVectorToVariant(const std::vector<MbFloatPoint3D>& points) {
  std::vector<float> values;
  values.reserve(points.size() * 3);
  for (const auto& point : points) values.insert(values.end(), {point.x, point.y, point.z});
  return values;
}

// Three indexes per triangle, with the corner order kept; reversing it would turn the triangle's
// orientation round.
std::vector<int32_t> FillTriangles(const std::vector<MbFloatTriangle>& triangles) {
  std::vector<int32_t> indexes;
  indexes.reserve(triangles.size() * 3);
  for (const auto& t : triangles)
    indexes.insert(indexes.end(), {static_cast<int32_t>(t.j1), static_cast<int32_t>(t.j2), static_cast<int32_t>(t.j3)});
  return indexes;
}

// Each loop is written as its number of points followed by their indexes, which run on from the
// first: the pair (4, 3) gives 3, 4, 5, 6. A loop with a count of zero leaves just a 0.
std::vector<int32_t> FillGridPolygons(const std::vector<std::pair<uint32_t, uint32_t>>& loops) {
  std::vector<int32_t> indexes;
  for (const auto& [first, count] : loops) {
    indexes.push_back(static_cast<int32_t>(count));
    for (uint32_t i = 0; i < count; ++i) indexes.push_back(static_cast<int32_t>(first + i));
  }
  return indexes;
}

}  // namespace VeltraAppl
