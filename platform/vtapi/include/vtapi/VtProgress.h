#pragma once
// The host's cancelable progress bar of long operations. Included by VtAPI.h.
#include <cstdint>
#include <string>

#include "vtapi/VtObject.h"

namespace vtapi {

class ICancelableProgressBar : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(320);
  // Position 0 to 100 with a text; false when the user cancelled.
  virtual bool SetProgress(int32_t position, const std::wstring& text) = 0;
};
VTAPI_SMART_PTR(ICancelableProgressBar);

}  // namespace vtapi
