// Editing an object of a 2D document by its handles: the host asks the object's library for
// its hot-points object, holds it by a reference while the user edits, reads the handles
// (Get 0, 1, 2 ... until false), drags them (BeginDrag, Set ..., EndDrag) and releases the
// object when editing ends.
#include "Application.h"
#include "ApplicationEditing.h"
#include "LibraryEntry.h"
#include "veltra/Host.h"

namespace veltra {

namespace {

class HotPointSlot final : public HostObject<vtapi::IObject2DHotPoint> {
 public:
  void SetPosition(double x, double y) override {
    point.x = x;
    point.y = y;
    point.placed = true;
  }
  void SetCursor(int32_t cursorId) override { point.cursor = cursorId; }
  Host::HotPoint point;
};

// The host never asks for more handles than this.
constexpr int32_t kMaxHandles = 1000;

}  // namespace

bool Host::EditObjectHandles(const std::wstring& library, const vtapi::IVeltraAPIObjectPtr& object) {
  EndObjectEditing();
  LibraryEntry* entry = app_->FindEntry(library);
  if (!entry || !entry->IsLoaded() || !entry->hotPoints || !object) return false;
  vtapi::SmartPtr<vtapi::ILibraryHotPointsObject> held(entry->hotPoints(object));
  EditingOf(*app_).handlesObject = held;
  return static_cast<bool>(held);
}

bool Host::IsEditingHandles() const { return static_cast<bool>(EditingOf(*app_).handlesObject); }

std::vector<Host::HotPoint> Host::HotPoints() {
  std::vector<HotPoint> points;
  auto& held = EditingOf(*app_).handlesObject;
  if (!held) return points;
  for (int32_t index = 0; index < kMaxHandles; ++index) {
    auto slot = MakeHostObject<vtapi::IObject2DHotPoint, HotPointSlot>();
    if (!held->Get(index, slot)) break;
    points.push_back(static_cast<HotPointSlot*>(slot.get())->point);
  }
  return points;
}

bool Host::DragHotPoint(int32_t index, const std::vector<std::pair<double, double>>& path) {
  auto held = EditingOf(*app_).handlesObject;
  if (!held || !held->BeginDrag(index)) return false;
  bool moved = !path.empty();
  for (const auto& [x, y] : path) moved = held->Set(index, x, y) && moved;
  held->EndDrag(index, false);
  return moved;
}

std::wstring Host::HotPointCursorText(int32_t index) {
  auto& held = EditingOf(*app_).handlesObject;
  return held ? held->GetCursorText(index) : std::wstring();
}

void Host::EndObjectEditing() { EditingOf(*app_).EndHandleEditing(); }

}  // namespace veltra
