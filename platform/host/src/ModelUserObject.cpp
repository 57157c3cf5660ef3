#include "ModelUserObject.h"

#include "ModelPart.h"

namespace veltra {

// A designation's key is made from its id, which the model never gives again.
ModelUserObject::ModelUserObject(Model3D& model, vtapi::ObjectId id, ModelPart* part,
                                 vtapi::VeltraAPIObjectTypeEnum type)
    : ModelObjectImpl(model, id, part, type),
      designation_(IsDesignation(type)),
      productDataKey_(designation_ ? L"designation-" + std::to_wstring(id) : std::wstring()) {}

bool ModelUserObject::IsDesignation(vtapi::VeltraAPIObjectTypeEnum type) {
  return type == vtapi::vt3d_UserDesignationObject3D || type == vtapi::vt3d_UserDesignationCompObj;
}

bool ModelUserObject::Offers(vtapi::IAPIObjectIID id) const {
  return designation_ || (id != vtapi::IUserObject3D::IID && id != vtapi::IWeldingParam::IID);
}

vtapi::IAPIObjectPtr ModelUserObject::GetParameters() {
  return vtapi::IAPIObjectPtr(static_cast<vtapi::IWeldingParam*>(this));
}

void ModelUserObject::SetModified() {
  ++modifiedCount_;
  Model().Changed();
}

vtapi::IModelObjectPtr ModelUserObject::GetFolder() { return folderId_ ? Model().FindObjectById(folderId_) : nullptr; }

void ModelUserObject::SetFolder(const vtapi::IModelObjectPtr& folder) {
  const bool isFolder = folder && vtapi::IVeltraAPIObjectPtr(folder)->GetObjectType() == vtapi::vt3d_UserFolder;
  folderId_ = isFolder ? folder->GetId() : 0;
}

}  // namespace veltra
