/*
 * Answers where a point lies and what it is connected to. The parent is looked up by id on each
 * call, so one that is gone gives null and an empty collection. PointParentAt is separate from the
 * class and picks a parent from what the model finds near a position.
 */
#include "ModelPoint.h"

#include "ModelBody.h"
#include "ModelPart.h"

namespace veltra {

namespace {

// Null counts as neither, so a failed lookup can be passed in unchecked.
bool IsFaceOrEdge(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed = object;
  const auto kind = typed ? typed->GetObjectType() : vtapi::vtObjectUnknown;
  return kind == vtapi::vt3d_face || kind == vtapi::vt3d_edge;
}

}  // namespace

ModelPoint::ModelPoint(Model3D& model, vtapi::ObjectId id, ModelPart* part, const MbCartPoint3D& position,
                       vtapi::ObjectId parentId)
    : ModelObjectImpl(model, id, part, vtapi::vt3d_point3D), position_(position), parentId_(parentId) {}

bool ModelPoint::GetPoint(MbCartPoint3D& point) {
  point = position_;
  point.Transform(Part()->GetInplaceMatrix());
  return true;
}

vtapi::IModelObjectPtr ModelPoint::GetParentReference() {
  if (parentId_ == 0) return nullptr;
  vtapi::IModelObjectPtr parent = Model().FindObjectById(parentId_);
  return IsFaceOrEdge(parent) ? parent : nullptr;
}

vtapi::IModelObjectCollectionPtr ModelPoint::GetConnected(vtapi::VeltraAPIObjectTypeEnum type) {
  const vtapi::IModelObjectPtr parent = GetParentReference();
  if (!parent) return MakeCollection({});
  // The parent answers for its own kind: on an edge, asking for edges gives that edge, asking for
  // faces goes to the edge.
  if (vtapi::IVeltraAPIObjectPtr(parent)->GetObjectType() == type) return MakeCollection({parent});
  return vtapi::IModelGeometryPtr(parent)->GetConnected(type);
}

vtapi::IModelObjectPtr PointParentAt(Model3D& model, const MbCartPoint3D& point, double distance) {
  vtapi::IModelObjectPtr face;
  const vtapi::IModelObjectCollectionPtr found = model.FindObjectsAtPoint(point, distance);
  for (int32_t index = 0; index < found->GetCount(); ++index) {
    const vtapi::IModelObjectPtr object = found->GetItem(index);
    const auto kind = vtapi::IVeltraAPIObjectPtr(object)->GetObjectType();
    // An edge wins even after a face: face A, edge B gives B; face A, face C gives A.
    if (kind == vtapi::vt3d_edge) return object;
    if (kind == vtapi::vt3d_face && !face) face = object;
  }
  return face;
}

}  // namespace veltra
