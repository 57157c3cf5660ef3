#pragma once
// The host's cancelable progress bar of long operations. Included by VtAPI.h.
#include <cstdint>
#include <string>

#include "vtapi/VtObject.h"

namespace vtapi {

class ICancelableProgressBar : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1300);
  // Position 0 to 100 with a text; false when the user cancelled.
  virtual bool SetProgress(int32_t position, const std::wstring& text) = 0;
  // Starts a run over minimum .. maximum with a text; the position is set by SetProgress. A bar
  // that shows a single run needs neither.
  virtual bool Start(int32_t /*minimum*/, int32_t /*maximum*/, const std::wstring& /*text*/) { return true; }
  virtual void Stop() {}
};
VTAPI_SMART_PTR(ICancelableProgressBar);

// The host application's maker of progress bars (a query of the application object).
class IProgressBarService : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1301);
  // A bar with its caption and its heading text.
  virtual ICancelableProgressBarPtr CreateCancelableProgressBar(const std::wstring& caption,
                                                                const std::wstring& text) = 0;
};
VTAPI_SMART_PTR(IProgressBarService);

}  // namespace vtapi
