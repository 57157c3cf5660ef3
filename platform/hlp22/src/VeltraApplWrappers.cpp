#include "hlp22/VeltraApplWrappers.h"

#include "vtapi/VtModel3D.h"

namespace VeltraAppl {

bool GetWrapperFromVtAPI(const vtapi::IAPIObjectPtr& object, CompTrObject& wrapper, bool modelOnly) {
  wrapper = CompTrObject();
  if (!object || (modelOnly && !vtapi::IModelObjectPtr(object))) return false;
  wrapper = CompTrObject(vtapi::IVeltraAPIObjectPtr(object));
  return static_cast<bool>(wrapper.object());
}

bool GetWrapperByAPIUserObj(const vtapi::IAPIObjectPtr& object, CompTrObject& wrapper) {
  wrapper = CompTrObject();
  if (!vtapi::IModelUserObjectPtr(object) || !vtapi::IUserParametersPtr(object)) return false;
  wrapper = CompTrObject(vtapi::IVeltraAPIObjectPtr(object));
  return static_cast<bool>(wrapper.object());
}

vtapi::IAPIObjectPtr GetAPIObjectByWrap(const CompTrObject& wrapper) { return vtapi::IAPIObjectPtr(wrapper.object()); }

}  // namespace VeltraAppl
