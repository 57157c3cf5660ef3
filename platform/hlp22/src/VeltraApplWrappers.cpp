#include "hlp22/VeltraApplWrappers.h"

#include "hlp22/VeltraAppl.h"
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

namespace {

// Whether a model of an open document still holds the object; true without a host to ask.
bool IsInOpenModel(const vtapi::IModelObjectPtr& object) {
  vtapi::IApplication* application = GetVeltra();
  if (!application) return true;
  const auto holds = [&](const vtapi::IModel3DPtr& model) {
    const vtapi::IModelObjectPtr found = model->FindObjectById(object->GetId());
    return found && vtapi::IsSameObject(vtapi::IAPIObjectPtr(found), vtapi::IAPIObjectPtr(object));
  };
  // The active document holds nearly every object asked about: it is asked before the list.
  if (const vtapi::IModel3DPtr active = application->GetActiveDocument(); active && holds(active)) return true;
  vtapi::IVeltraDocumentsPtr documents = application->GetDocuments();
  if (!documents) return true;
  bool anyModel = false;
  for (int32_t i = 0; i < documents->GetCount(); ++i) {
    const vtapi::IModel3DPtr model = documents->GetItem(i);
    if (!model) continue;
    anyModel = true;
    if (holds(model)) return true;
  }
  return !anyModel;
}

}  // namespace

// An object deleted from its model no longer resolves.
vtapi::IAPIObjectPtr GetAPIObjectByWrap(const CompTrObject& wrapper) {
  const vtapi::IModelObjectPtr object(wrapper.object());
  if (object && !IsInOpenModel(object)) return nullptr;
  return vtapi::IAPIObjectPtr(wrapper.object());
}

}  // namespace VeltraAppl
