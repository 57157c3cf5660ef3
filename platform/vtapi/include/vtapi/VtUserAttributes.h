#pragma once
// The library attributes of an object compared in place: a walk over many objects asks whose they
// are without copying their texts out. Objects of the host that carry library attributes offer it
// beside IUserParameters.
#include <string_view>

#include "vtapi/VtObject.h"

namespace vtapi {

class IUserAttributesCompare : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7101);
  virtual bool IsLibraryFileName(std::wstring_view name) = 0;
  virtual bool IsServiceName(std::wstring_view name) = 0;
};
VTAPI_SMART_PTR(IUserAttributesCompare);

}  // namespace vtapi
