#pragma once
// Host objects to and from the wrappers through which the welding-object library refers to
// them. An empty object gives an empty wrapper and the other way round.
#include "molvane/CompTrObject.h"
#include "vtapi/VtAPI.h"

namespace VeltraAppl {

// Any host object (a part, body, face, edge, plane, curve); with modelOnly, only objects of a
// 3D model are wrapped. False when the wrapper stays empty.
bool GetWrapperFromVtAPI(const vtapi::IAPIObjectPtr& object, CompTrObject& wrapper, bool modelOnly);
// A library's user object of a 3D model (a single or composite welding object, an operation).
bool GetWrapperByAPIUserObj(const vtapi::IAPIObjectPtr& object, CompTrObject& wrapper);
vtapi::IAPIObjectPtr GetAPIObjectByWrap(const CompTrObject& wrapper);

}  // namespace VeltraAppl
