#pragma once
// The view projections of a 3D document: named views with a scale and an orientation matrix,
// one of them current.
#include "vtapi/VtAPI.h"

namespace veltra {

vtapi::IAPIObjectPtr NewViewProjectionManager();

}  // namespace veltra
