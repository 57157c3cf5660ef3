#pragma once
// Event watchers of host applications: each watches one host object for one library (its
// owner), and the keeper holds them filed under the owner's name until they are ended together.
#include <cstdint>
#include <memory>
#include <string>

#include "vtapi/VtAPI.h"

namespace vtEvent {

enum EventType : int32_t {
  ApplicationEvent = 0,
  PropertyManagerEvent = 1,
  LibraryEvent = 2,
  DocumentEvent = 3,
  ManipulatorEvent = 4,
};

class EventWatcher {
 public:
  EventWatcher(EventType type, std::wstring owner, vtapi::IAPIObjectPtr source, vtapi::IVeltraDocumentPtr document);
  virtual ~EventWatcher();
  EventWatcher(const EventWatcher&) = delete;
  EventWatcher& operator=(const EventWatcher&) = delete;

  EventType type() const { return type_; }
  const std::wstring& owner() const { return owner_; }
  // The watched host object and the document it belongs to (either may be empty).
  const vtapi::IAPIObjectPtr& source() const { return source_; }
  const vtapi::IVeltraDocumentPtr& document() const { return document_; }
  // Ends the watcher's subscriptions with the host.
  virtual void terminate() {}

 private:
  EventType type_;
  std::wstring owner_;
  vtapi::IAPIObjectPtr source_;
  vtapi::IVeltraDocumentPtr document_;
};
using EventWatcherPtr = std::shared_ptr<EventWatcher>;

// The running process of a document's property panel, as its watcher reaches it.
class IPropertyManagerEventHandler {
 public:
  virtual int contextMenuState(int32_t command, bool& enable, int32_t& checked, std::wstring& reason) = 0;

 protected:
  virtual ~IPropertyManagerEventHandler() = default;
};

// The watcher of a document's property panel, which knows the process that runs there.
class EventPropertyManager final : public EventWatcher {
 public:
  EventPropertyManager(vtapi::IVeltraDocumentPtr document, IPropertyManagerEventHandler* process,
                       std::wstring owner);
  IPropertyManagerEventHandler* getProcess() const { return process_; }

 private:
  IPropertyManagerEventHandler* process_;
};

// Each creator files the new watcher with the keeper under the owner and returns it.
EventWatcherPtr createEventWatcherApplication(vtapi::IApplication* application, const std::wstring& owner);
EventWatcherPtr createEventWatcherLibrary(const vtapi::ILibraryManagerPtr& libraryManager, const std::wstring& owner);
EventWatcherPtr createEventWatcherDocumentFile3D(const vtapi::IVeltraDocumentPtr& document, const std::wstring& owner);
EventWatcherPtr createEventWatcherPropertyManager(const vtapi::IVeltraDocumentPtr& document,
                                                  IPropertyManagerEventHandler* process, const std::wstring& owner);

// The watcher of a running process's manipulator.
EventWatcherPtr createEventWatcherManipulator(const vtapi::IManipulator3DPtr& manipulator,
                                              const vtapi::IVeltraDocumentPtr& document, const std::wstring& owner);

// The keeper.
void Keeper_Add(const EventWatcherPtr& watcher);
// Ends and drops the one watcher.
void Keeper_Remove(const EventWatcher* watcher);
// Ends and drops every watcher of that type watching the object.
void Keeper_TerminateEvents(const vtapi::IAPIObjectPtr& object, EventType type);
// The first watcher of that type for the document (and for the object, when one is given).
EventWatcher* Keeper_GetEventWatcher(const vtapi::IAPIObjectPtr& object, EventType type,
                                     const vtapi::IVeltraDocumentPtr& document);
// Ends and drops every watcher of the owner.
void Keeper_TerminateEvents(const std::wstring& owner);

}  // namespace vtEvent
