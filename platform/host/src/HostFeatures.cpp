#include "veltra/HostFeatures.h"

#include "ModelUserObject.h"

namespace veltra {

bool SetOwnerFeature(const vtapi::IModelObjectPtr& object, const vtapi::IModelObjectPtr& owner) {
  auto* user = ModelImpl<ModelUserObject>(object);
  if (!user) return false;
  user->SetOwnerFeatureId(owner ? owner->GetId() : 0);
  return true;
}

}  // namespace veltra
