#pragma once
// The editing events of one 2D document: object events per owner with a type filter, raised by
// the host's edit operations, and the events of the document window (mouse wheel, painting of
// temporary objects) per owner.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application.h"

namespace veltra {

// What the host's edit operations did to the objects of a document.
enum class ObjectEditKind { Create, Delete, Move, Rotate, Scale, Symmetry, Copy, Transform };

// Window handlers by owner, each with its registration number.
template <class Handler>
struct RegisteredHandlers {
  struct Item {
    std::wstring owner;
    int32_t registration;
    Handler handler;
  };
  std::vector<Item> items;
  int32_t Add(const std::wstring& owner, int32_t registration, Handler handler) {
    items.push_back({owner, registration, std::move(handler)});
    return registration;
  }
  void Remove(int32_t registration) {
    std::erase_if(items, [&](const Item& item) { return item.registration == registration; });
  }
  void RemoveOwner(const std::wstring& owner) {
    std::erase_if(items, [&](const Item& item) { return item.owner == owner; });
  }
};

class DocumentEditEvents final : public HostObject<vtapi::IDocument2DEventsSource, vtapi::IDocumentFrameEvents> {
 public:
  struct OwnerObjectEvents {
    std::vector<vtapi::DrawingObjectTypeEnum> filter;
    std::multimap<ObjectEditKind, vtapi::ObjectListHandler> handlers;  // in registration order per kind
  };

  explicit DocumentEditEvents(Application& app) : app_(app) {}

  // IDocument2DEventsSource
  vtapi::IDocument2DObjectEventsPtr GetObjectEvents(const std::wstring& owner) override;
  // IDocumentFrameEvents
  int32_t AddMouseWheelHandler(const std::wstring& owner,
                               std::function<bool(int32_t, const vtapi::IPressedKeysPtr&)> handler) override {
    return wheel_.Add(owner, ++lastRegistration_, std::move(handler));
  }
  int32_t AddMouseMoveHandler(const std::wstring& owner, std::function<bool(int32_t, int32_t)> handler) override {
    return mouseMove_.Add(owner, ++lastRegistration_, std::move(handler));
  }
  int32_t AddBeginPaintTmpObjectsHandler(const std::wstring& owner, std::function<bool()> handler) override {
    return beginPaint_.Add(owner, ++lastRegistration_, std::move(handler));
  }
  int32_t AddClosePaintTmpObjectsHandler(const std::wstring& owner, std::function<void()> handler) override {
    return closePaint_.Add(owner, ++lastRegistration_, std::move(handler));
  }
  void RemoveHandler(int32_t registration) override;
  void RemoveAllHandlers(const std::wstring& owner) override;
  // Drawing the window lets the host process input (a movement held meanwhile is delivered).
  void RefreshWindow() override {
    ++refreshCount_;
    app_.ProcessHeldInput();
  }
  // A closed document reports nothing more: every handler goes (they may live in a library
  // unloaded later).
  void Close();

  // -- the host's side
  // Raises the event for the objects of the list each owner's filter lets through.
  void Raise(ObjectEditKind kind, const std::vector<vtapi::IDrawingObjectPtr>& objects);
  // The wheel turned over the window; true when a handler used it.
  bool MouseWheel(int32_t delta, const vtapi::IPressedKeysPtr& keys);
  // The cursor moved over the window; true when a handler used it.
  bool MouseMove(int32_t x, int32_t y);
  void PaintTemporaryObjects();
  // Owners with object-event handlers and with window-event handlers.
  std::vector<std::wstring> ObjectEventOwners() const;
  std::vector<std::wstring> FrameEventOwners() const;
  int RefreshCount() const { return refreshCount_; }

 private:
  Application& app_;
  std::map<std::wstring, OwnerObjectEvents> owners_;
  RegisteredHandlers<std::function<bool(int32_t, const vtapi::IPressedKeysPtr&)>> wheel_;
  RegisteredHandlers<std::function<bool(int32_t, int32_t)>> mouseMove_;
  RegisteredHandlers<std::function<bool()>> beginPaint_;
  RegisteredHandlers<std::function<void()>> closePaint_;
  int32_t lastRegistration_ = 0;
  int refreshCount_ = 0;
};

// The keys held down, as the host reports them to handlers.
vtapi::IPressedKeysPtr NewPressedKeys(bool shift, bool ctrl, bool alt);

}  // namespace veltra
