/*
 * Creates the watchers for host events and files each with the keeper, which then shares ownership
 * with the caller. A watcher is described by type, owner, source and document, and the keeper
 * finds or ends it by these. The application watcher also hooks handlers of its own: through them
 * it makes a document watcher for each 3D document that appears, under the same owner, so ending
 * by owner covers those as well.
 */
#include "hlp22/EventWatchers.h"

namespace vtEvent {

EventWatcher::EventWatcher(EventType type, std::wstring owner, vtapi::IAPIObjectPtr source,
                           vtapi::IVeltraDocumentPtr document)
    : type_(type), owner_(std::move(owner)), source_(std::move(source)), document_(std::move(document)) {}

EventWatcher::~EventWatcher() = default;

// The source is null, so the keeper finds this watcher by type and document when no object is
// given.
EventPropertyManager::EventPropertyManager(vtapi::IVeltraDocumentPtr document, IPropertyManagerEventHandler* process,
                                           std::wstring owner)
    : EventWatcher(PropertyManagerEvent, std::move(owner), nullptr, std::move(document)), process_(process) {}

namespace {

bool Is3D(const vtapi::IVeltraDocumentPtr& document) {
  // The interface alone is not enough: the document type must also be one of the three model kinds
  // below.
  if (!vtapi::IVeltraDocument3DPtr(document)) return false;
  const auto type = document->GetDocumentType();
  return type == vtapi::vtDocumentPart || type == vtapi::vtDocumentAssembly ||
         type == vtapi::vtDocumentTechnologyAssembly;
}

// Watches the application: every 3D document created or opened later gets its own watcher.
class EventApplication final : public EventWatcher {
 public:
  // The base is constructed first, so events is copied to it as the source before being moved into
  // events_.
  EventApplication(vtapi::IApplicationEventsPtr events, const std::wstring& owner)
      : EventWatcher(ApplicationEvent, owner, events, nullptr), events_(std::move(events)) {
    // owner is captured by value because the handlers outlive the constructor's argument.
    const auto watchDocument = [owner](const vtapi::IVeltraDocumentPtr& document) {
      if (Is3D(document)) createEventWatcherDocumentFile3D(document, owner);
    };
    events_->AddCreateDocumentHandler(owner, watchDocument);
    events_->AddOpenDocumentHandler(owner, watchDocument);
  }
  void terminate() override {
    if (events_) events_->RemoveAllHandlers(this->owner());
    // Cleared so that a second terminate does nothing.
    events_ = nullptr;
  }

 private:
  vtapi::IApplicationEventsPtr events_;
};

template <class Watcher, class... Args>
EventWatcherPtr File(Args&&... args) {
  auto watcher = std::make_shared<Watcher>(std::forward<Args>(args)...);
  Keeper_Add(watcher);
  return watcher;
}

}  // namespace

EventWatcherPtr createEventWatcherApplication(vtapi::IApplication* application, const std::wstring& owner) {
  vtapi::IApplicationEventsPtr events = application ? application->GetApplicationEvents() : nullptr;
  if (!events) return nullptr;
  return File<EventApplication>(events, owner);
}

EventWatcherPtr createEventWatcherLibrary(const vtapi::ILibraryManagerPtr& libraryManager, const std::wstring& owner) {
  if (!libraryManager) return nullptr;
  return File<EventWatcher>(LibraryEvent, owner, libraryManager, nullptr);
}

EventWatcherPtr createEventWatcherDocumentFile3D(const vtapi::IVeltraDocumentPtr& document, const std::wstring& owner) {
  if (!document) return nullptr;
  // The document is filed as the source too, so a lookup finds the watcher with the document as
  // object or with none.
  return File<EventWatcher>(DocumentEvent, owner, document, document);
}

EventWatcherPtr createEventWatcherPropertyManager(const vtapi::IVeltraDocumentPtr& document,
                                                  IPropertyManagerEventHandler* process, const std::wstring& owner) {
  if (!document) return nullptr;
  return File<EventPropertyManager>(document, process, owner);
}

EventWatcherPtr createEventWatcherManipulator(const vtapi::IManipulator3DPtr& manipulator,
                                              const vtapi::IVeltraDocumentPtr& document, const std::wstring& owner) {
  if (!manipulator) return nullptr;
  return File<EventWatcher>(ManipulatorEvent, owner, vtapi::IAPIObjectPtr(manipulator), document);
}

}  // namespace vtEvent
