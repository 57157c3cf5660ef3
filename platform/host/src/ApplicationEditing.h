#pragma once
// The application's editing services: the host's commands by number (their availability and
// state), progress bars (every call recorded), key events and saving for an
// older version.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Application.h"

namespace veltra {

class ApplicationEditing final
    : public HostObject<vtapi::IHostCommands, vtapi::IProgressBarService, vtapi::IApplicationEditEvents> {
 public:
  ApplicationEditing();

  // IHostCommands
  bool IsCommandAvailable(int32_t command) override { return !unavailable.contains(command); }
  bool IsCommandChecked(int32_t command) override { return checked.contains(command); }
  // IProgressBarService
  vtapi::ICancelableProgressBarPtr CreateCancelableProgressBar(const std::wstring& caption,
                                                               const std::wstring& text) override;
  // IApplicationEditEvents
  void AddKeyDownHandler(const std::wstring& owner, vtapi::KeyEventHandler handler) override {
    keyDown.Add(owner, std::move(handler));
  }
  void AddKeyUpHandler(const std::wstring& owner, vtapi::KeyEventHandler handler) override {
    keyUp.Add(owner, std::move(handler));
  }
  void AddIsNeedConvertToSavePreviousHandler(const std::wstring& owner, vtapi::NeedConvertHandler handler) override {
    needConvert.Add(owner, std::move(handler));
  }
  void AddBeginConvertToSavePreviousHandler(const std::wstring& owner, vtapi::BeginConvertHandler handler) override {
    beginConvert.Add(owner, std::move(handler));
  }

  // -- the host's side
  // Runs a host command (the application records it): 35748 (snapping) turns its check state
  // over. False when the command is unavailable.
  bool Run(int32_t command);
  void RemoveOwner(const std::wstring& owner);
  // Keys pressed and released: key down with the keys held, then key up with none held.
  void KeyDown(int32_t key, bool shift, bool ctrl);
  void KeyUp(int32_t key);
  // Whether some owner asks to convert the document for that version.
  bool NeedsConversion(const vtapi::IVeltraDocumentPtr& document, vtapi::vtSaveDocumentVersionEnum version);
  void BeginConversion(const vtapi::IVeltraDocumentPtr& document, vtapi::vtSaveDocumentVersionEnum version);

  // The object whose handles the user edits, held by a reference (HotPointEditing.cpp).
  void EndHandleEditing() { handlesObject = nullptr; }
  vtapi::SmartPtr<vtapi::ILibraryHotPointsObject> handlesObject;

  std::set<int32_t> unavailable;
  std::set<int32_t> checked;
  // The latest calls on progress bars, kept as made and told as "create <caption>|<text>",
  // "start 0 5 <text>", "set 1" or "stop" when read: long runs set a bar very often. A deque:
  // earlier calls are never moved.
  struct ProgressCall {
    enum class Kind : uint8_t { Create, Start, Set, Stop } kind;
    int32_t first = 0, second = 0;
    std::wstring text;
    std::string Told() const;
  };
  std::deque<ProgressCall> progressCalls;
  OwnedHandlers<vtapi::KeyEventHandler> keyDown;
  OwnedHandlers<vtapi::KeyEventHandler> keyUp;
  OwnedHandlers<vtapi::NeedConvertHandler> needConvert;
  OwnedHandlers<vtapi::BeginConvertHandler> beginConvert;
};

// The editing services of the application (made at its first use).
ApplicationEditing& EditingOf(Application& app);

}  // namespace veltra
