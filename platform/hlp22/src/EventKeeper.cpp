/*
 * Keeps one shared list of event watchers, in the order they were added, and holds a share in
 * their ownership until they are ended. A lookup returns the first match as a bare pointer, which
 * does not keep the watcher alive once it leaves the list. Ending by owner, by source and type, or
 * by address goes through TerminateWhere.
 */
#include <algorithm>
#include <vector>

#include "hlp22/EventWatchers.h"

namespace vtEvent {

namespace {

std::vector<EventWatcherPtr>& Watchers() {
  static std::vector<EventWatcherPtr> watchers;
  return watchers;
}

bool Matches(const EventWatcher& watcher, const vtapi::IAPIObjectPtr& object, EventType type,
             const vtapi::IVeltraDocumentPtr& document) {
  if (watcher.type() != type || !vtapi::IsSameObject(watcher.document(), document)) return false;
  // A null object asks for a watcher of this type and document whatever its source.
  return !object || vtapi::IsSameObject(watcher.source(), object);
}

}  // namespace

void Keeper_Add(const EventWatcherPtr& watcher) {
  if (watcher) Watchers().push_back(watcher);
}

EventWatcher* Keeper_GetEventWatcher(const vtapi::IAPIObjectPtr& object, EventType type,
                                     const vtapi::IVeltraDocumentPtr& document) {
  for (const auto& watcher : Watchers())
    if (Matches(*watcher, object, type, document)) return watcher.get();
  return nullptr;
}

namespace {

// Ends and drops the watchers that answer true.
template <class Which>
void TerminateWhere(Which which) {
  // The watchers leave the list before terminate runs, so a terminate that calls back into the
  // keeper does not disturb a walk over it; ended keeps them alive until then.
  std::vector<EventWatcherPtr> ended;
  auto& watchers = Watchers();
  std::copy_if(watchers.begin(), watchers.end(), std::back_inserter(ended), which);
  watchers.erase(std::remove_if(watchers.begin(), watchers.end(), which), watchers.end());
  for (const auto& watcher : ended) watcher->terminate();
}

}  // namespace

void Keeper_TerminateEvents(const std::wstring& owner) {
  TerminateWhere([&owner](const EventWatcherPtr& watcher) { return watcher->owner() == owner; });
}

void Keeper_Remove(const EventWatcher* watcher) {
  if (watcher) TerminateWhere([watcher](const EventWatcherPtr& kept) { return kept.get() == watcher; });
}

void Keeper_TerminateEvents(const vtapi::IAPIObjectPtr& object, EventType type) {
  TerminateWhere([&](const EventWatcherPtr& watcher) {
    return watcher->type() == type && vtapi::IsSameObject(watcher->source(), object);
  });
}

}  // namespace vtEvent
