#pragma once
// A part or assembly of a 3D model: placement in its parent, sag, density, variables.
#include <vector>

#include "Model3D.h"
#include "vtapi/VtPartOperations.h"

namespace veltra {

class ModelPart final : public PlainModelObject<vtapi::IPart, vtapi::IPart3D, vtapi::ISymbols3DContainer,
                                                vtapi::IPartModel, vtapi::IModelContainer, vtapi::IHasVariables> {
 public:
  ModelPart(Model3D& model, vtapi::ObjectId id, ModelPart* parent, bool assembly, const MbPlacement3D& placement);

  // IPart3D
  bool IsAssembly() override { return assembly_; }
  vtapi::IModelObjectCollectionPtr GetObjects(vtapi::VeltraAPIObjectTypeEnum type) override;
  vtapi::IModelObjectCollectionPtr GetEntityCollection(vtapi::VeltraAPIObjectTypeEnum type) override;
  MbPlacement3D GetPlacement() override { return placement_; }
  void SetPlacement(const MbPlacement3D& placement) override;
  MbMatrix3D GetInplaceMatrix() override;
  double GetSag() override { return sag_; }
  void SetSag(double sag) override { sag_ = sag; }
  vtapi::MassProperties GetMassProperties() override;
  void SetDensity(double density) override { density_ = density; }
  std::vector<vtapi::ModelVariable> GetVariables() override { return variables_; }
  void SetVariable(const vtapi::ModelVariable& variable) override;
  vtapi::IModelObjectCollectionPtr GetFeatureTree() override;

  // ISymbols3DContainer: the part's 3D leaders
  vtapi::ILeaders3DPtr GetLeaders3D() override;

  // IPartModel, IModelContainer, IHasVariables (ModelPartOperations.cpp)
  vtapi::IVeltraDocumentPtr GetPartDocument() override;
  vtapi::IModelContainerPtr GetModelContainer() override;
  bool RebuildModel(bool full) override;
  bool Update(bool redraw) override;
  void SetNeedRebuild(bool need) override;
  std::wstring GetLabelText() override { return GetName(); }
  std::vector<MbSolid> GetBodySolids() override;
  vtapi::IModelObjectCollectionPtr GetUserObjectOperations() override;
  vtapi::IVariableOwnerPtr GetVariableOwner() override;
  // Takes the part's operations into its bodies again (the rebuild waits while it is held).
  void RebuildOperations();
  int32_t UpdateCount() const { return updateCount_; }

  ModelPart* Parent() const { return parent_; }
  double Density() const { return density_; }
  // This part and every part below it, depth first.
  std::vector<ModelPart*> PartsBelow();
  std::vector<ModelBody*> Bodies();

 private:
  ModelPart* parent_;
  bool assembly_;
  MbPlacement3D placement_;
  double sag_ = 0.1;
  double density_ = 7.85e-6;  // steel, kg/mm³
  std::vector<vtapi::ModelVariable> variables_;
  bool rebuildHeld_ = false;
  bool rebuildPending_ = false;
  int32_t updateCount_ = 0;
};

template <class Base>
vtapi::IModelObjectPtr ModelObjectImpl<Base>::GetPart() {
  return vtapi::IModelObjectPtr(static_cast<vtapi::IModelObject*>(part_));
}

template <class Base>
bool ModelObjectImpl<Base>::Delete() {
  if (static_cast<void*>(part_) == static_cast<void*>(this) && !part_->Parent()) return false;  // the top part
  model_.Remove(id_);
  return true;
}

}  // namespace veltra
