#pragma once
// A user folder of the model tree: the library objects placed in it, new ones made in it.
#include "Model3D.h"
#include "ModelObject.h"

namespace veltra {

class ModelUserFolder final : public PlainModelObject<vtapi::IUserFolder> {
 public:
  ModelUserFolder(Model3D& model, vtapi::ObjectId id, ModelPart* part);

  vtapi::IModelObjectCollectionPtr GetObjects() override;
  vtapi::IModelObjectPtr NewObject(vtapi::VeltraAPIObjectTypeEnum type) override;
  bool AddObjects(const std::vector<vtapi::IModelObjectPtr>& objects) override;
};

}  // namespace veltra
