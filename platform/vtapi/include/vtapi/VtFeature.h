#pragma once
// A feature of a 3D model's tree as a library sees it: its kind, its excluded state and the
// feature that owns it. A library's user object in a model answers as its own feature.
#include <cstdint>

#include "vtapi/VtObject.h"

namespace vtapi {

class IFeature;
VTAPI_SMART_PTR(IFeature);

// The feature type of a library's user object (a designation, a composite designation, ...).
inline constexpr int32_t kUserObjectFeatureType = 105;

class IFeature : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(328);
  virtual int32_t GetFeatureType() = 0;
  // An excluded feature does not count in the model: its part does not list what it owns.
  virtual bool IsExcluded() = 0;
  virtual void SetExcluded(bool excluded) = 0;
  // The feature that owns this one (a composite designation owns its designations); empty when none.
  virtual IFeaturePtr GetOwnerFeature() = 0;
};

}  // namespace vtapi
