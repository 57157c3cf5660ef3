#pragma once
// Arranging drawing objects of a 2D document (offered by drawings and fragments): turning them
// about a point and handing them to a macro object.
#include <vector>

#include "vtapi/VtAPI2D.h"

namespace vtapi {

class IObjectArrangement : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6240);
  // Turns the objects about (x, y) by the angle in degrees, counter-clockwise.
  virtual bool RotateObjects(const std::vector<IDrawingObjectPtr>& objects, double x, double y, double angle) = 0;
  // The objects leave where they stand and become the macro's own, where they are; an object of
  // another document, the macro itself or one of its holders is left out. False when the macro
  // is not of the document.
  virtual bool AddObjectsToMacro(const IMacroObjectPtr& macro, const std::vector<IDrawingObjectPtr>& objects) = 0;
};
VTAPI_SMART_PTR(IObjectArrangement);

}  // namespace vtapi
