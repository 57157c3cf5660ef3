#include "DocumentEditEvents.h"

#include <algorithm>

#include "Document.h"

namespace veltra {

namespace {

class PressedKeys final : public HostObject<vtapi::IPressedKeys> {
 public:
  PressedKeys(bool shift, bool ctrl, bool alt) : shift_(shift), ctrl_(ctrl), alt_(alt) {}
  bool IsShift() override { return shift_; }
  bool IsCtrl() override { return ctrl_; }
  bool IsAlt() override { return alt_; }

 private:
  bool shift_, ctrl_, alt_;
};

// The object events of one owner: a view on the document's table for that owner.
class OwnerEvents final : public HostObject<vtapi::IDocument2DObjectEvents> {
 public:
  OwnerEvents(DocumentEditEvents::OwnerObjectEvents& events, vtapi::IAPIObjectPtr hold)
      : events_(events), hold_(std::move(hold)) {}
  void SetObjectTypeFilter(const std::vector<vtapi::DrawingObjectTypeEnum>& types) override { events_.filter = types; }
  void AddCreateObjectHandler(vtapi::ObjectListHandler h) override { Add(ObjectEditKind::Create, std::move(h)); }
  void AddDeleteObjectHandler(vtapi::ObjectListHandler h) override { Add(ObjectEditKind::Delete, std::move(h)); }
  void AddMoveObjectHandler(vtapi::ObjectListHandler h) override { Add(ObjectEditKind::Move, std::move(h)); }
  void AddRotateObjectHandler(vtapi::ObjectListHandler h) override { Add(ObjectEditKind::Rotate, std::move(h)); }
  void AddScaleObjectHandler(vtapi::ObjectListHandler h) override { Add(ObjectEditKind::Scale, std::move(h)); }
  void AddSymmetryObjectHandler(vtapi::ObjectListHandler h) override { Add(ObjectEditKind::Symmetry, std::move(h)); }
  void AddCopyObjectHandler(vtapi::ObjectListHandler h) override { Add(ObjectEditKind::Copy, std::move(h)); }
  void AddTransformObjectHandler(vtapi::ObjectListHandler h) override { Add(ObjectEditKind::Transform, std::move(h)); }
  void RemoveAllHandlers() override { events_.handlers.clear(); }

 private:
  void Add(ObjectEditKind kind, vtapi::ObjectListHandler handler) { events_.handlers.emplace(kind, std::move(handler)); }
  DocumentEditEvents::OwnerObjectEvents& events_;
  vtapi::IAPIObjectPtr hold_;  // keeps the document's table alive
};

std::vector<vtapi::IDrawingObjectPtr> Filtered(const std::vector<vtapi::IDrawingObjectPtr>& objects,
                                               const std::vector<vtapi::DrawingObjectTypeEnum>& filter) {
  if (filter.empty()) return objects;
  std::vector<vtapi::IDrawingObjectPtr> kept;
  for (const auto& object : objects)
    if (object && std::ranges::find(filter, object->GetDrawingObjectType()) != filter.end()) kept.push_back(object);
  return kept;
}

}  // namespace

vtapi::IPressedKeysPtr NewPressedKeys(bool shift, bool ctrl, bool alt) {
  return MakeHostObject<vtapi::IPressedKeys, PressedKeys>(shift, ctrl, alt);
}

vtapi::IDocument2DObjectEventsPtr DocumentEditEvents::GetObjectEvents(const std::wstring& owner) {
  if (owner.empty()) return nullptr;
  return MakeHostObject<vtapi::IDocument2DObjectEvents, OwnerEvents>(
      owners_[owner], vtapi::IAPIObjectPtr(static_cast<vtapi::IDocument2DEventsSource*>(this)));
}

void DocumentEditEvents::RemoveHandler(int32_t registration) {
  wheel_.Remove(registration);
  mouseMove_.Remove(registration);
  beginPaint_.Remove(registration);
  closePaint_.Remove(registration);
}

void DocumentEditEvents::RemoveAllHandlers(const std::wstring& owner) {
  wheel_.RemoveOwner(owner);
  mouseMove_.RemoveOwner(owner);
  beginPaint_.RemoveOwner(owner);
  closePaint_.RemoveOwner(owner);
}

void DocumentEditEvents::Close() {
  owners_.clear();
  wheel_.items.clear();
  mouseMove_.items.clear();
  beginPaint_.items.clear();
  closePaint_.items.clear();
}

void DocumentEditEvents::Raise(ObjectEditKind kind, const std::vector<vtapi::IDrawingObjectPtr>& objects) {
  // A handler may register or remove handlers: call copies.
  std::vector<std::pair<std::vector<vtapi::IDrawingObjectPtr>, vtapi::ObjectListHandler>> calls;
  for (auto& [owner, events] : owners_) {
    const auto passed = Filtered(objects, events.filter);
    if (passed.empty()) continue;
    const auto [first, last] = events.handlers.equal_range(kind);
    for (auto it = first; it != last; ++it) calls.emplace_back(passed, it->second);
  }
  for (const auto& [passed, handler] : calls) handler(passed);
}

bool DocumentEditEvents::MouseWheel(int32_t delta, const vtapi::IPressedKeysPtr& keys) {
  bool used = false;
  const auto copy = wheel_.items;
  for (const auto& item : copy) used = item.handler(delta, keys) || used;
  return used;
}

bool DocumentEditEvents::MouseMove(int32_t x, int32_t y) {
  bool used = false;
  const auto copy = mouseMove_.items;
  for (const auto& item : copy) used = item.handler(x, y) || used;
  return used;
}

void DocumentEditEvents::PaintTemporaryObjects() {
  const auto begin = beginPaint_.items;
  for (const auto& item : begin) item.handler();
  const auto close = closePaint_.items;
  for (const auto& item : close) item.handler();
}

std::vector<std::wstring> DocumentEditEvents::ObjectEventOwners() const {
  std::vector<std::wstring> owners;
  for (const auto& [owner, events] : owners_)
    if (!events.handlers.empty()) owners.push_back(owner);
  return owners;
}

std::vector<std::wstring> DocumentEditEvents::FrameEventOwners() const {
  std::vector<std::wstring> owners;
  const auto add = [&](const std::wstring& owner) {
    if (std::ranges::find(owners, owner) == owners.end()) owners.push_back(owner);
  };
  for (const auto& item : wheel_.items) add(item.owner);
  for (const auto& item : mouseMove_.items) add(item.owner);
  for (const auto& item : beginPaint_.items) add(item.owner);
  for (const auto& item : closePaint_.items) add(item.owner);
  return owners;
}

DocumentEditEvents* Document::EditEvents() {
  if (!Is2D()) return nullptr;
  if (!editEvents_) editEvents_ = MakeHostObject<vtapi::IDocument2DEventsSource, DocumentEditEvents>(app_);
  return static_cast<DocumentEditEvents*>(editEvents_.get());
}

}  // namespace veltra
