#pragma once
// An object of a library in a 3D model (a welding object, a composite welding object, a
// user operation): library attributes and data bytes, class id, seams, icon, colour,
// modification count, variables and folder. A designation (a user designation, type 607, or a
// composite one, 611) has weld parameters: the key of its product data, which the model file
// keeps with it.
#include <string>
#include <vector>

#include "LibraryObject.h"
#include "Model3D.h"
#include "kernel/MbSolid.h"
#include "vtapi/VtFeature.h"
#include "vtapi/VtPartOperations.h"

namespace veltra {

// A designation also answers as a macro and holds its parameter bytes, and has a colour of its
// own (IColorParam).
class ModelUserObject final
    : public ModelObjectImpl<LibraryObject<vtapi::IModelObject, vtapi::IModelUserObject, vtapi::IObject3DName,
                                           vtapi::IUserObject3D, vtapi::IWeldingParam, vtapi::IMacroObject3D,
                                           vtapi::IUserDesignationCompObj, vtapi::IFeature, vtapi::IColorParam,
                                           vtapi::IPropertyEditable, vtapi::IHasVariables>> {
 public:
  ModelUserObject(Model3D& model, vtapi::ObjectId id, ModelPart* part, vtapi::VeltraAPIObjectTypeEnum type);

  // The model keeps the numbers of the names of its library objects.
  void SetName(const std::wstring& name) override;
  std::wstring GetClassId() override { return classId_; }
  void SetClassId(const std::wstring& classId) override { classId_ = classId; }
  std::vector<vtapi::ObjectId> GetSeamList() override { return seams_; }
  void SetSeamList(const std::vector<vtapi::ObjectId>& seams) override { seams_ = seams; }
  std::wstring GetIcon() override { return icon_; }
  void SetIcon(const std::wstring& icon) override { icon_ = icon; }
  uint32_t GetColor() override { return color_; }
  void SetColor(uint32_t color) override { color_ = color; }
  int32_t GetModifiedCount() override { return modifiedCount_; }
  void SetModified() override;
  void EndUse() override;
  std::vector<vtapi::ModelVariable> GetVariables() override {
    EnsureBuilt();
    return variables_;
  }
  void SetVariables(const std::vector<vtapi::ModelVariable>& variables) override { variables_ = variables; }
  // IPropertyEditable
  bool IsPropertyEditable() override { return propertyEditable_; }
  void SetPropertyEditable(bool editable) override { propertyEditable_ = editable; }
  vtapi::IModelObjectPtr GetFolder() override;
  void SetFolder(const vtapi::IModelObjectPtr& folder) override;
  // IHasVariables (ModelPartOperations.cpp)
  vtapi::IVariableOwnerPtr GetVariableOwner() override;

  // IUserObject3D and IWeldingParam, of designations only; the model keeps no view orientation.
  vtapi::IAPIObjectPtr GetParameters() override;
  bool GetOrientationMatrix(std::vector<double>&) override { return false; }
  std::wstring GetProductDataKey() override { return productDataKey_; }
  bool GetParamData(std::vector<uint8_t>& data) override { return paramData_.Get(data); }
  bool SetParamData(const std::vector<uint8_t>& data) override {
    paramData_.Set(data);
    return true;
  }

  // IFeature: a user object is a feature of the library kind; its owner is set by the host.
  int32_t GetFeatureType() override { return vtapi::kUserObjectFeatureType; }
  vtapi::IFeaturePtr GetOwnerFeature() override;
  void SetOwnerFeatureId(vtapi::ObjectId id) { ownerFeatureId_ = id; }
  // The composite whose seam list names the object; empty when none.
  vtapi::IFeaturePtr ListingComposite();
  vtapi::ObjectId OwnerFeatureId() const { return ownerFeatureId_; }

  static bool IsDesignation(vtapi::VeltraAPIObjectTypeEnum type);
  void SetProductDataKey(const std::wstring& key) { productDataKey_ = key; }
  vtapi::ObjectId FolderId() const { return folderId_; }
  // The body the welding-object library built for the object (empty for none). A changed
  // object is built again when its body or variables are asked for, not at each change.
  const MbSolid& Seam() const {
    EnsureBuilt();
    return seam_;
  }
  void SetSeam(MbSolid seam) { seam_ = std::move(seam); }
  void MarkForRebuild() { rebuildPending_ = true; }
  // Whether the body is drawn, written and picked as the seam's (not while a seam solid takes
  // the seam into a body of its own).
  bool SeamDrawn() const {
    EnsureBuilt();
    return !seam_.IsEmpty() && seamDrawn_;
  }
  void SetSeamDrawn(bool drawn) { seamDrawn_ = drawn; }
  // The colour of the body's kind (a glue layer's), drawn when the object has no colour of its
  // own; 0 for a seam's.
  uint32_t SeamColor() const { return seamColor_; }
  void SetSeamColor(uint32_t color) { seamColor_ = color; }
  void SetFolderId(vtapi::ObjectId id) { folderId_ = id; }
  void SetModifiedCount(int32_t count) { modifiedCount_ = count; }

 private:
  std::wstring classId_;
  std::vector<vtapi::ObjectId> seams_;
  std::wstring icon_;
  uint32_t color_ = 0;
  int32_t modifiedCount_ = 0;
  std::vector<vtapi::ModelVariable> variables_;
  vtapi::ObjectId folderId_ = 0;
  vtapi::ObjectId ownerFeatureId_ = 0;
  bool propertyEditable_ = false;
  bool designation_;
  bool composite_;
  std::wstring productDataKey_;
  DesignationParamData paramData_;
  MbSolid seam_;
  mutable bool rebuildPending_ = false;
  bool seamDrawn_ = true;
  uint32_t seamColor_ = 0;

  void EnsureBuilt() const;
  bool Offers(vtapi::IAPIObjectIID id) const override;
};

}  // namespace veltra
