#pragma once
// What the glued-joint process's files share: the name an object is listed under.
#include <string>

#include "Frame/LibraryHelpers.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"

namespace gluing {

// The object's name with the components it lies in (or without them); an unnamed face, body or
// contour is called by its kind.
inline std::wstring listedName(const vtapi::IModelObjectPtr& object, bool full = true) {
  std::wstring name;
  if (!object) return name;
  VeltraAppl::GetObjectName(object, full, name);
  const vtapi::IVeltraAPIObjectPtr typed(object);
  if (object->GetName().empty() && typed && typed->GetObjectType() == vtapi::vt3d_face)
    name += (name.empty() ? L"" : L" ") + LoadString(IDS_FACE_LABEL);
  return name;
}

}  // namespace gluing
