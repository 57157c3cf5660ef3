#pragma once
// How many objects of one type a container holds, counted without making a collection of them: a
// walk over many macro objects asks of each whether it holds a leader. Macro objects offer it
// beside ISymbols2DContainer.
#include <cstdint>

#include "vtapi/VtAPI2D.h"
#include "vtapi/VtObject.h"

namespace vtapi {

class IObjectTypeCount : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7103);
  virtual int32_t CountObjectsOfType(DrawingObjectTypeEnum type) = 0;
};
VTAPI_SMART_PTR(IObjectTypeCount);

}  // namespace vtapi
