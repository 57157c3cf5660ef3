/*
 * Answers requests of other callers in the process: it hands itself out by text id and adds
 * property descriptions to a part.
 */
#include "Frame/WeldingModule3D.h"

#include <cstring>

#include "Frame/PropertiesFuncs.h"
#include "Frame/SeamlineModule.h"

vtapi::IAPIObject* WeldingModule3D::QueryInterface(vtapi::IAPIObjectIID /*id*/) { return nullptr; }

vtapi::IAPIObject* WeldingModule3D::QueryInterface(const char* id) {
  // Subtracting 1 leaves out the terminating zero, which requires the id to stay a char array. The
  // comparison covers that length, so a longer id with the same beginning matches too.
  constexpr size_t length = sizeof(WeldingModule3DInterfaceId) - 1;
  if (!id || std::strncmp(id, WeldingModule3DInterfaceId, length) != 0) return nullptr;
  return this;
}

bool WeldingModule3D::AddDescriptionOfProperties(vtapi::IModelObjectPtr& object) {
  // A null object or one that is not a part is no error: there is nothing to describe, and the
  // answer is true.
  if (!object || !vtapi::IPartPtr(object)) return true;
  // The drawing library writes the descriptions; without it the library's own are added.
  if (!SeamlineModule::Instance().SyncDescriptionOfProperties()) PropertiesFuncs::addDescriptionOfProperties();
  return true;
}
