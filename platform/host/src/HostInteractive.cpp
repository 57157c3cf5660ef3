// The user's input to the host's own creation and editing commands, and cursor moves over a
// document's window.
#include "Application.h"
#include "Document.h"
#include "DocumentEditEvents.h"
#include "Drawing.h"
#include "veltra/Host.h"

#include <cmath>

namespace veltra {
namespace {

// The window's layout as the document frame converts it (pixels per millimetre at zoom 1 and
// the window's centre pixel).
constexpr double kFramePixelsPerMillimetre = 4, kFrameCentreX = 800, kFrameCentreY = 600;

}  // namespace

void Host::QueueInteractiveInput(InteractiveInput input) { app_->interactiveInputs.push_back(std::move(input)); }

void Host::QueueInteractiveEdit(InteractiveEditAnswer answer) { app_->interactiveEdits.push_back(std::move(answer)); }

bool Host::DocumentPixel(const vtapi::IVeltraDocumentPtr& document, double x, double y, int32_t& px, int32_t& py) {
  auto* impl = document ? static_cast<Document*>(document.get()) : nullptr;
  Drawing* drawing = impl ? impl->GetDrawing() : nullptr;
  Node* view = drawing ? drawing->CurrentView() : nullptr;
  if (!view) return false;
  Drawing::ViewToSheet(*view).Apply(x, y);
  const FrameZoom& zoom = impl->Zoom();
  const double perUnit = kFramePixelsPerMillimetre * zoom.scale;
  px = static_cast<int32_t>(std::lround(kFrameCentreX + (x - zoom.x) * perUnit));
  py = static_cast<int32_t>(std::lround(kFrameCentreY - (y - zoom.y) * perUnit));
  return true;
}

void Host::QueueHover(double x, double y) {
  QueueProcessCall([this, x, y] {
    int32_t px = 0, py = 0;
    vtapi::IVeltraDocumentPtr document = ActiveDocument();
    if (document && DocumentPixel(document, x, y, px, py)) MouseMove(document, px, py);
  });
  QueueClick(x, y, true);
}

}  // namespace veltra
