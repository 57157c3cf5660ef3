/*
 * Keeps the state behind the application's editing services and calls the handlers that libraries
 * have registered. One ApplicationEditing object, made by EditingOf at its first use, serves the
 * commands, the progress bars and the key and conversion events of an application. Progress bars
 * hold no state of their own: what they are told goes into the log shared through that object.
 * Events go the other way, from the host to the handlers, and the answers of the conversion
 * handlers are gathered into one.
 */
#include "ApplicationEditing.h"

#include <utility>

#include "DocumentEditEvents.h"

namespace veltra {

namespace {

constexpr int32_t kSnappingCommand = 35748;
// The progress log keeps the latest calls only: a long run would otherwise grow it without end.
constexpr size_t kProgressLogLimit = 1u << 16;

void LogProgress(std::deque<ApplicationEditing::ProgressCall>& calls, ApplicationEditing::ProgressCall call) {
  // The oldest call goes before the new one is added, so the log never holds more than 65536
  // entries.
  if (calls.size() >= kProgressLogLimit) calls.pop_front();
  calls.push_back(std::move(call));
}

class ProgressBar final : public HostObject<vtapi::ICancelableProgressBar> {
 public:
  using Call = ApplicationEditing::ProgressCall;
  // The bar refers to the log without holding its owner, so the ApplicationEditing object has to
  // outlive the bar.
  explicit ProgressBar(std::deque<Call>& calls) : calls_(calls) {}
  bool SetProgress(int32_t position, const std::wstring& text) override {
    LogProgress(calls_, {Call::Kind::Set, position, 0, text});
    return true;
  }
  bool Start(int32_t minimum, int32_t maximum, const std::wstring& text) override {
    LogProgress(calls_, {Call::Kind::Start, minimum, maximum, text});
    return true;
  }
  void Stop() override { LogProgress(calls_, {Call::Kind::Stop, 0, 0, {}}); }

 private:
  std::deque<Call>& calls_;
};

class SaveToPreviousParam final : public HostObject<vtapi::ISaveToPreviousParam> {
 public:
  explicit SaveToPreviousParam(vtapi::vtSaveDocumentVersionEnum version) : version_(version) {}
  vtapi::vtSaveDocumentVersionEnum GetVersion() override { return version_; }

 private:
  vtapi::vtSaveDocumentVersionEnum version_;
};

}  // namespace

// Snapping starts switched on, so the first Run of its command switches it off.
ApplicationEditing::ApplicationEditing() { checked.insert(kSnappingCommand); }

vtapi::ICancelableProgressBarPtr ApplicationEditing::CreateCancelableProgressBar(const std::wstring& caption,
                                                                                 const std::wstring& text) {
  // Caption and text share the one text field, already joined by the bar sign, and Told prints
  // them as they are.
  LogProgress(progressCalls, {ProgressCall::Kind::Create, 0, 0, caption + L"|" + text});
  return MakeHostObject<vtapi::ICancelableProgressBar, ProgressBar>(progressCalls);
}

std::string ApplicationEditing::ProgressCall::Told() const {
  // The separating space belongs to the suffix, so a call without text reads "set 1" with nothing
  // trailing.
  const std::string suffix = text.empty() ? "" : " " + ToUtf8(text);
  switch (kind) {
    case Kind::Create: return "create " + ToUtf8(text);
    case Kind::Start: return "start " + std::to_string(first) + " " + std::to_string(second) + suffix;
    case Kind::Set: return "set " + std::to_string(first) + suffix;
    case Kind::Stop: return "stop";
  }
  return {};
}

bool ApplicationEditing::Run(int32_t command) {
  if (unavailable.contains(command)) return false;
  // erase returns 1 when the command was checked, and that alone unchecks it. Only when it returns
  // 0 is the command inserted, so each run turns the state over.
  if (command == kSnappingCommand && !checked.erase(command)) checked.insert(command);
  return true;
}

void ApplicationEditing::RemoveOwner(const std::wstring& owner) {
  keyDown.RemoveOwner(owner);
  keyUp.RemoveOwner(owner);
  needConvert.RemoveOwner(owner);
  beginConvert.RemoveOwner(owner);
}

void ApplicationEditing::KeyDown(int32_t key, bool shift, bool ctrl) {
  const auto keys = NewPressedKeys(shift, ctrl, false);
  // The loop runs over a copy because a handler may add or remove handlers, which would change the
  // list being walked. The other events do the same.
  const auto copy = keyDown.items;
  for (const auto& item : copy) item.second(key, 1, keys);
}

void ApplicationEditing::KeyUp(int32_t key) {
  const auto keys = NewPressedKeys(false, false, false);
  const auto copy = keyUp.items;
  for (const auto& item : copy) item.second(key, 1, keys);
}

bool ApplicationEditing::NeedsConversion(const vtapi::IVeltraDocumentPtr& document,
                                         vtapi::vtSaveDocumentVersionEnum version) {
  const auto param = MakeHostObject<vtapi::ISaveToPreviousParam, SaveToPreviousParam>(version);
  bool any = false;
  const auto copy = needConvert.items;
  // Every handler is asked, even after one has said yes, so each owner hears of the coming save.
  for (const auto& item : copy) {
    // Starts at false for each handler, so one that leaves it alone counts as a no.
    bool need = false;
    item.second(document, version, param, need);
    any = any || need;
  }
  return any;
}

void ApplicationEditing::BeginConversion(const vtapi::IVeltraDocumentPtr& document,
                                         vtapi::vtSaveDocumentVersionEnum version) {
  const auto param = MakeHostObject<vtapi::ISaveToPreviousParam, SaveToPreviousParam>(version);
  const auto copy = beginConvert.items;
  for (const auto& item : copy) item.second(document, version, param);
}

ApplicationEditing& EditingOf(Application& app) {
  // The application holds the object, so the returned reference is good for as long as app.editing
  // is not replaced.
  if (!app.editing) app.editing = MakeHostObject<vtapi::IHostCommands, ApplicationEditing>();
  return *static_cast<ApplicationEditing*>(app.editing.get());
}

}  // namespace veltra
