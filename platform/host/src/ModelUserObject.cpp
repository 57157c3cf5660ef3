#include "ModelUserObject.h"

#include "ModelPart.h"

namespace veltra {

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
