/*
 * Membership is stored in the objects, not in the folder: each library object holds one folder id,
 * which NewObject and AddObjects set and GetObjects matches while scanning the whole model.
 */
#include "ModelUserFolder.h"

#include "ModelPart.h"
#include "ModelUserObject.h"

namespace veltra {

ModelUserFolder::ModelUserFolder(Model3D& model, vtapi::ObjectId id, ModelPart* part)
    : ModelObjectImpl(model, id, part, vtapi::vt3d_UserFolder) {}

vtapi::IModelObjectCollectionPtr ModelUserFolder::GetObjects() {
  std::vector<vtapi::IModelObjectPtr> objects;
  for (const auto& [id, object] : Model().Objects())
    if (auto* user = ModelImpl<ModelUserObject>(object); user && user->FolderId() == GetId()) objects.push_back(object);
  return MakeCollection(std::move(objects));
}

vtapi::IModelObjectPtr ModelUserFolder::NewObject(vtapi::VeltraAPIObjectTypeEnum type) {
  vtapi::IModelObjectPtr object = Model().NewUserObject(type, GetPart());
  if (auto* user = ModelImpl<ModelUserObject>(object)) user->SetFolderId(GetId());
  return object;
}

// Setting the id also takes an object out of its former folder. Anything else in the list is
// skipped and makes the result false, but the rest are still placed.
bool ModelUserFolder::AddObjects(const std::vector<vtapi::IModelObjectPtr>& objects) {
  bool all = true;
  for (const auto& object : objects) {
    auto* user = ModelImpl<ModelUserObject>(object);
    if (user)
      user->SetFolderId(GetId());
    else
      all = false;
  }
  Model().Changed();
  return all;
}

}  // namespace veltra
