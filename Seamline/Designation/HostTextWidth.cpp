/*
 * Measures texts through the host's active document, fetched anew on each call, so the answer
 * follows whichever document is active.
 */
#include "HostTextWidth.h"

#include "SLHelpers.h"
#include "vtapi/VtAPI.h"

namespace {

constexpr int32_t kLeaderTextStyle = 6;

vtapi::IDocument2DOperationsPtr ActiveMeasurer() {
  if (!g_VeltraApp) return nullptr;
  vtapi::IVeltraDocumentPtr active = g_VeltraApp->GetActiveDocument();
  return active;
}

}  // namespace

bool IsHostTextMeasuring() { return static_cast<bool>(ActiveMeasurer()); }

double GetHostTextWidth(const std::wstring& text) {
  if (text.empty()) return 0.0;
  // A null measurer gives width 0, so callers needing a real width should ask IsHostTextMeasuring
  // first.
  vtapi::IDocument2DOperationsPtr measurer = ActiveMeasurer();
  return measurer ? measurer->GetTextWidth(text, kLeaderTextStyle) : 0.0;
}
