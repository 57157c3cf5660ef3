#pragma once
// The owning features of a 3D model's library objects, as the host's own commands set them
// (a composite designation owns the designations made with it).
#include "vtapi/VtModel3D.h"

namespace veltra {

// Makes `owner` the feature that owns the library object `object`; an empty owner clears it.
// False when `object` is not a library object of a model or `owner` is not a model object.
bool SetOwnerFeature(const vtapi::IModelObjectPtr& object, const vtapi::IModelObjectPtr& owner);

}  // namespace veltra
