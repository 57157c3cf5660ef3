#pragma once
// A 3D point of a model (kind vt3d_point3D): built on a face or an edge of a body, which it
// keeps as its parent, or standing free. Its geometry (IModelGeometry::GetPoint) is in the top
// part's coordinates; IModelGeometry::GetConnected gives the faces of its parent.
#include "vtapi/VtModel3D.h"

namespace vtapi {

class IPoint3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7401);
  // The face or edge the point is built on; null for a free point or when that object is gone.
  virtual IModelObjectPtr GetParentReference() = 0;
};
VTAPI_SMART_PTR(IPoint3D);

}  // namespace vtapi
