#include "ModelLookup.h"

namespace seamline::test {

std::vector<vtapi::IModelObjectPtr> ModelItems(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

vtapi::IModelObjectPtr FaceThrough(const vtapi::IModelObjectPtr& part, const MbCartPoint3D& point,
                                   const MbVector3D& normal) {
  for (const auto& face : ModelItems(vtapi::IPart3DPtr(part)->GetEntityCollection(vtapi::vt3d_face))) {
    const auto geometry = vtapi::IModelGeometryPtr(face)->GetFace();
    double u = 0, v = 0;
    MbVector3D outer;
    if (geometry->DistanceToPoint(point) < 1e-9 && geometry->NearPointProjection(point, u, v, outer) &&
        outer.IsSame(normal, 1e-9))
      return face;
  }
  return nullptr;
}

}  // namespace seamline::test
