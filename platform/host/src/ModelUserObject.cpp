#include "ModelUserObject.h"

#include "ModelPart.h"

#include <algorithm>

namespace veltra {

// A designation's key is made from its id, which the model never gives again.
ModelUserObject::ModelUserObject(Model3D& model, vtapi::ObjectId id, ModelPart* part,
                                 vtapi::VeltraAPIObjectTypeEnum type)
    : ModelObjectImpl(model, id, part, type),
      designation_(IsDesignation(type)),
      composite_(type == vtapi::vt3d_UserDesignationCompObj),
      productDataKey_(designation_ ? L"designation-" + std::to_wstring(id) : std::wstring()) {}

bool ModelUserObject::IsDesignation(vtapi::VeltraAPIObjectTypeEnum type) {
  return type == vtapi::vt3d_UserDesignationObject3D || type == vtapi::vt3d_UserDesignationCompObj;
}

bool ModelUserObject::Offers(vtapi::IAPIObjectIID id) const {
  if (id == vtapi::IUserDesignationCompObj::IID) return composite_;
  return designation_ || (id != vtapi::IUserObject3D::IID && id != vtapi::IWeldingParam::IID &&
                          id != vtapi::IMacroObject3D::IID && id != vtapi::IColorParam::IID);
}

void ModelUserObject::SetName(const std::wstring& name) {
  if (name == Name()) return;
  // An object the model no longer holds names nothing there.
  const auto held = Model().Objects().find(GetId());
  if (held != Model().Objects().end() && held->second.get() == static_cast<const vtapi::IModelObject*>(this))
    Model().UserObjectRenamed(GetObjectType(), Name(), name);
  ModelObjectImpl::SetName(name);
}

vtapi::IFeaturePtr ModelUserObject::GetOwnerFeature() {
  if (ownerFeatureId_ == 0) return ListingComposite();
  return vtapi::IFeaturePtr(vtapi::IAPIObjectPtr(Model().FindObjectById(ownerFeatureId_)));
}

vtapi::IFeaturePtr ModelUserObject::ListingComposite() {
  // A composite designation owns the designations its seam list names.
  for (const auto& object : Model().ObjectsOfKind(vtapi::vt3d_UserDesignationCompObj)) {
    auto* composite = dynamic_cast<ModelUserObject*>(object.get());
    if (!composite || composite == this) continue;
    const auto& seams = composite->seams_;
    if (std::find(seams.begin(), seams.end(), GetId()) != seams.end()) return vtapi::IFeaturePtr(vtapi::IAPIObjectPtr(object));
  }
  return nullptr;
}

vtapi::IAPIObjectPtr ModelUserObject::GetParameters() {
  return vtapi::IAPIObjectPtr(static_cast<vtapi::IWeldingParam*>(this));
}

void ModelUserObject::SetModified() {
  ++modifiedCount_;
  // An operation makes bodies of the model: it is rebuilt at once.
  if (GetObjectType() == vtapi::vt3d_UserObjectOperation)
    Model().RebuildUserObject(*this);
  else
    rebuildPending_ = true;
  Model().Changed();
}

void ModelUserObject::EnsureBuilt() const {
  if (!rebuildPending_) return;
  rebuildPending_ = false;
  auto& self = const_cast<ModelUserObject&>(*this);
  Model().RebuildUserObject(self);
}

// Still new: never updated itself, nor listed by a composite that was.
void ModelUserObject::EndUse() {
  if (modifiedCount_ > 0) return;
  for (ModelUserObject* composite : Model().ObjectsOf<ModelUserObject>(vtapi::vt3d_UserDesignationCompObj)) {
    const std::vector<vtapi::ObjectId> seams = composite->GetSeamList();
    if (composite->GetModifiedCount() > 0 && std::find(seams.begin(), seams.end(), GetId()) != seams.end()) return;
  }
  Delete();  // may release this object: nothing after it
}

vtapi::IModelObjectPtr ModelUserObject::GetFolder() { return folderId_ ? Model().FindObjectById(folderId_) : nullptr; }

void ModelUserObject::SetFolder(const vtapi::IModelObjectPtr& folder) {
  const bool isFolder = folder && vtapi::IVeltraAPIObjectPtr(folder)->GetObjectType() == vtapi::vt3d_UserFolder;
  folderId_ = isFolder ? folder->GetId() : 0;
}

}  // namespace veltra
