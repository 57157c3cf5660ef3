/*
 * Answers questions about one part by asking the model for the objects that belong to it, instead
 * of keeping lists of its own. Topology and mass properties also take in the parts below, through
 * PartsBelow and then Bodies of each part; GetObjects and the leader collection stay with this
 * part. Placement, density and variables are the part's own state.
 */
#include "ModelPart.h"

#include <algorithm>

#include "ModelBody.h"
#include "ModelLeader3D.h"
#include "vtapi/VtFeature.h"

namespace veltra {

// A part is passed to the base as its own part, so GetPart returns the part itself; the part above
// it is found through Parent().
ModelPart::ModelPart(Model3D& model, vtapi::ObjectId id, ModelPart* parent, bool assembly,
                     const MbPlacement3D& placement)
    : ModelObjectImpl(model, id, this, vtapi::vt3d_part), parent_(parent), assembly_(assembly), placement_(placement) {}

namespace {

// An object that offers no feature interface, or has no owner feature, gives false and stays
// listed.
bool OwnedByExcludedFeature(const vtapi::IModelObjectPtr& object) {
  const vtapi::IFeaturePtr feature = vtapi::IAPIObjectPtr(object);
  const vtapi::IFeaturePtr owner = feature ? feature->GetOwnerFeature() : nullptr;
  return owner && owner->IsExcluded();
}

// The 3D leaders of a part, in the order they were made; Add makes one of type vt3d_leader3D.
class PartLeaders3D final : public HostObject<vtapi::ILeaders3D> {
 public:
  // part_ is a plain reference; hold_ keeps the part alive while a caller still has the
  // collection.
  explicit PartLeaders3D(ModelPart& part) : part_(part), hold_(static_cast<vtapi::IModelObject*>(&part)) {}
  int32_t GetCount() override { return static_cast<int32_t>(Items().size()); }
  vtapi::IBaseLeader3DPtr GetItem(int32_t index) override {
    const std::vector<vtapi::IModelObjectPtr> items = Items();
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return nullptr;
    return vtapi::IBaseLeader3DPtr(vtapi::IAPIObjectPtr(items[static_cast<size_t>(index)]));
  }
  vtapi::IBaseLeader3DPtr Add(int32_t kind) override {
    if (kind != vtapi::vt3d_leader3D) return nullptr;
    return vtapi::IBaseLeader3DPtr(static_cast<vtapi::IBaseLeader3D*>(part_.Model().AddLeader3D(&part_)));
  }

 private:
  // Asked anew on each call, so an index can mean another leader after one is added or deleted.
  std::vector<vtapi::IModelObjectPtr> Items() const { return part_.Model().ObjectsInPart(&part_, vtapi::vt3d_leader3D); }
  ModelPart& part_;
  vtapi::IModelObjectPtr hold_;
};

}  // namespace

vtapi::ILeaders3DPtr ModelPart::GetLeaders3D() { return MakeHostObject<vtapi::ILeaders3D, PartLeaders3D>(*this); }

// What an excluded feature owns does not count in the model, so the part does not list it.
vtapi::IModelObjectCollectionPtr ModelPart::GetObjects(vtapi::VeltraAPIObjectTypeEnum type) {
  // The object's own excluded flag is not tested here, so an excluded object can still be listed.
  std::vector<vtapi::IModelObjectPtr> found = Model().ObjectsInPart(this, type);
  std::erase_if(found, OwnedByExcludedFeature);
  return MakeCollection(std::move(found));
}

vtapi::IModelObjectCollectionPtr ModelPart::GetEntityCollection(vtapi::VeltraAPIObjectTypeEnum type) {
  std::vector<vtapi::IModelObjectPtr> found;
  for (ModelPart* part : PartsBelow())
    for (ModelBody* body : part->Bodies())
      for (auto& element : body->TopologyOf(type)) found.push_back(element);
  return MakeCollection(std::move(found));
}

void ModelPart::SetPlacement(const MbPlacement3D& placement) {
  placement_ = placement;
  Model().Changed();
}

MbMatrix3D ModelPart::GetInplaceMatrix() {
  // The recursion ends at the top part, whose own placement_ does not enter the product. The
  // factor order matters once a placement is rotated.
  if (!parent_) return {};
  return placement_.GetMatrixFrom() * parent_->GetInplaceMatrix();
}

vtapi::MassProperties ModelPart::GetMassProperties() {
  vtapi::MassProperties properties;
  // This is the part's own density setting, not the total mass divided by the total volume.
  properties.density = density_;
  double momentX = 0, momentY = 0, momentZ = 0;
  for (ModelPart* part : PartsBelow()) {
    if (part->IsExcluded()) continue;
    for (ModelBody* body : part->Bodies()) {
      if (body->IsExcluded()) continue;
      const MbSolid solid = body->PlacedShownSolid();
      const double volume = solid.Volume();
      const MbCartPoint3D centre = solid.CentreOfMass();
      properties.volume += volume;
      properties.area += solid.Area();
      // A body without a positive density takes that of the part holding it, not of the assembly
      // asked.
      properties.mass += volume * (body->GetDensity() > 0 ? body->GetDensity() : part->Density());
      momentX += centre.x * volume;
      momentY += centre.y * volume;
      momentZ += centre.z * volume;
    }
  }
  // The centre is weighted by volume, not mass: volumes 100 at x = 0 and 300 at x = 8 give 2400 /
  // 400 = 6. Without volume the division is skipped.
  if (properties.volume > 0)
    properties.centre = {momentX / properties.volume, momentY / properties.volume, momentZ / properties.volume};
  return properties;
}

// Replaces the whole record of the same name, note included, in its old position, so a name occurs
// once in the list.
void ModelPart::SetVariable(const vtapi::ModelVariable& variable) {
  for (auto& kept : variables_)
    if (kept.name == variable.name) {
      kept = variable;
      return;
    }
  variables_.push_back(variable);
}

vtapi::IModelObjectCollectionPtr ModelPart::GetFeatureTree() {
  std::vector<vtapi::IModelObjectPtr> tree;
  for (const auto& [id, object] : Model().Objects()) {
    const auto type = vtapi::IVeltraAPIObjectPtr(object)->GetObjectType();
    const bool inTree = type == vtapi::vt3d_feature || type == vtapi::vt3d_UserFolder ||
                        type == vtapi::vt3d_UserDesignationObject3D || type == vtapi::vt3d_UserDesignationCompObj ||
                        type == vtapi::vt3d_UserObjectOperation || type == vtapi::vt3d_planeOffset ||
                        type == vtapi::vt3d_curve3D || type == vtapi::vt3d_Contour3D || type == vtapi::vt3d_sketch ||
                        type == vtapi::vt3d_part || type == vtapi::vt3d_point3D;
    const vtapi::IModelObjectPtr part = object->GetPart();
    // A part's GetPart is itself, so its place in the tree comes from Parent(); otherwise a part
    // would be listed under itself. The top part has no parent and appears in no tree.
    const ModelPart* home = type == vtapi::vt3d_part ? ModelImpl<ModelPart>(object)->Parent() : ModelImpl<ModelPart>(part);
    if (inTree && home == this) tree.push_back(object);
  }
  return MakeCollection(std::move(tree));
}

// The list starts with this part and is never empty. If A holds B and D, and B holds C, the result
// is A, B, C, D. The recursion relies on ObjectsInPart not returning the part itself.
std::vector<ModelPart*> ModelPart::PartsBelow() {
  std::vector<ModelPart*> parts = {this};
  for (auto& child : Model().ObjectsInPart(this, vtapi::vt3d_part))
    for (ModelPart* below : ModelImpl<ModelPart>(child)->PartsBelow()) parts.push_back(below);
  return parts;
}

// The raw pointers carry no ownership; they are good while the model keeps the bodies.
std::vector<ModelBody*> ModelPart::Bodies() {
  std::vector<ModelBody*> bodies;
  for (auto& body : Model().ObjectsInPart(this, vtapi::vt3d_body)) bodies.push_back(ModelImpl<ModelBody>(body));
  return bodies;
}

}  // namespace veltra
