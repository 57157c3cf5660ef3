#pragma once
// A part or assembly of a 3D model: placement in its parent, sag, density, variables.
#include <vector>

#include "Model3D.h"

namespace veltra {

class ModelPart final : public PlainModelObject<vtapi::IPart, vtapi::IPart3D, vtapi::ISymbols3DContainer> {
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
