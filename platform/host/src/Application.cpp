/*
 * Carries out the application-level calls of the libraries without any real user interface:
 * messages, host commands and copy-properties requests are recorded in member lists, and questions
 * are answered from a queue filled beforehand. One object stands behind several interfaces, so the
 * settings, library manager, events and error pointers share its state. Document events go through
 * handler lists keyed by owner name, which lets one call withdraw what an owner registered.
 */
#include "Application.h"

#include "ApplicationEditing.h"
#include "Document.h"
#include "LibraryEntry.h"
#include "Process.h"
#include "ResourceLoader.h"

namespace veltra {

Application::Application(HostPaths hostPaths) : paths(std::move(hostPaths)) {
  ResourceLoader::Instance().SetRunningApplication(this);
}

Application::~Application() { ResourceLoader::Instance().ClearRunningApplication(this); }

void Application::GetVersion(int32_t& major, int32_t& minor, int32_t& release, int32_t& build) {
  major = version[0];
  minor = version[1];
  release = version[2];
  build = version[3];
}

vtapi::ISystemSettingsPtr Application::GetSystemSettings() {
  // The cast picks one of this object's own base interfaces; no separate object is made, so the
  // pointer refers to the application itself.
  return vtapi::ISystemSettingsPtr(static_cast<vtapi::ISystemSettings*>(this));
}

vtapi::ILibraryManagerPtr Application::GetLibraryManager() {
  return vtapi::ILibraryManagerPtr(static_cast<vtapi::ILibraryManager*>(this));
}

vtapi::IApplicationEventsPtr Application::GetApplicationEvents() {
  return vtapi::IApplicationEventsPtr(static_cast<vtapi::IApplicationEvents*>(this));
}

vtapi::IVeltraErrorPtr Application::GetError() {
  return vtapi::IVeltraErrorPtr(static_cast<vtapi::IVeltraError*>(this));
}

int32_t Application::MessageBox(const std::wstring& text, const std::wstring& caption,
                                vtapi::vtMessageTypeEnum type, int32_t buttons, bool modal) {
  // Recorded before the answer is taken, so the list keeps the order in which boxes were asked
  // for. The call returns at once.
  messages.push_back({text, caption, type, buttons, modal});
  return NextAnswer(buttons);
}

int32_t Application::ShowBalloon(const std::wstring& text, vtapi::vtMessageTypeEnum type, int32_t buttons,
                                 bool modal) {
  balloons.push_back({text, std::wstring(), type, buttons, modal});
  return NextAnswer(buttons);
}

// Boxes and balloons draw on the same queue, in call order. With 7 queued, the first call returns
// 7 whatever its button set; the next finds the queue empty and gets Yes for a yes/no set,
// otherwise OK.
int32_t Application::NextAnswer(int32_t buttons) {
  if (!messageAnswers.empty()) {
    const int32_t answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }
  const bool yesFirst = buttons == vtapi::vtButtonSetYesNo || buttons == vtapi::vtButtonSetYesNoCancel;
  return yesFirst ? vtapi::vtButtonYes : vtapi::vtButtonOk;
}

vtapi::IVeltraDocumentPtr Application::GetActiveDocument() { return activeDocument; }

void Application::SetActiveDocument(const vtapi::IVeltraDocumentPtr& document) {
  // Null leaves the current document active, and activating it again raises no event.
  if (!document || vtapi::IsSameObject(document, activeDocument)) return;
  // Assigned before the handlers run, so one that calls GetActiveDocument already gets the new
  // document.
  activeDocument = document;
  changeActiveDocumentHandlers.Call(activeDocument);
}

vtapi::IProcessParamPtr Application::NewProcessParam() {
  lastPanel = MakeHostObject<vtapi::IProcessParam, ProcessParam>(*this);
  return lastPanel;
}

bool Application::RunHostCommand(int32_t command, bool flag) {
  // Logged before it runs, so a command that returns false is listed too. The flag is only
  // recorded, not passed on.
  hostCommandsRun.emplace_back(command, flag);
  return EditingOf(*this).Run(command);
}

vtapi::IAPIObjectPtr Application::StartCopyProperties(int32_t button, int32_t argument) {
  transcript.push_back("  [copy-properties] button " + std::to_string(button) + " argument " + std::to_string(argument));
  return nullptr;
}

std::wstring Application::GetSystemPath(vtapi::vtSystemPathTypeEnum kind) {
  switch (kind) {
    case vtapi::vtGraphicStyles: return PathText(paths.graphicStyles);
    case vtapi::vtApplications: return PathText(paths.libraries);
    case vtapi::vtWorkFolder: return PathText(paths.work);
    case vtapi::vtConfigurations: return PathText(paths.configurations);
    case vtapi::vtSystemFiles: return PathText(paths.graphicStyles);
    case vtapi::vtLibraryEditor: return PathText(paths.libraryEditor);
  }
  // A kind outside the switch yields an empty string.
  return {};
}

void Application::AddCreateDocumentHandler(const std::wstring& owner,
                                           std::function<void(const vtapi::IVeltraDocumentPtr&)> handler) {
  createDocumentHandlers.Add(owner, std::move(handler));
}
void Application::AddOpenDocumentHandler(const std::wstring& owner,
                                         std::function<void(const vtapi::IVeltraDocumentPtr&)> handler) {
  openDocumentHandlers.Add(owner, std::move(handler));
}
void Application::AddChangeActiveDocumentHandler(const std::wstring& owner,
                                                 std::function<void(const vtapi::IVeltraDocumentPtr&)> handler) {
  changeActiveDocumentHandlers.Add(owner, std::move(handler));
}
// Call iterates over a copy, so a handler removed during an event still runs in that round.
void Application::RemoveAllHandlers(const std::wstring& owner) {
  createDocumentHandlers.RemoveOwner(owner);
  openDocumentHandlers.RemoveOwner(owner);
  changeActiveDocumentHandlers.RemoveOwner(owner);
  EditingOf(*this).RemoveOwner(owner);
}

const LibraryDescriptor* Application::DescriptorFor(const std::wstring& fullFileName) const {
  // Only the last path component counts: "Seamline/libSeamline.vlb" finds the descriptor whose
  // fileName is "libSeamline.vlb". The first match wins, and the pointer goes into the descriptors
  // vector, so it must not be kept across changes to it.
  const std::wstring file = PathText(std::filesystem::path(ToUtf8(fullFileName)).filename());
  for (const auto& descriptor : descriptors)
    if (descriptor.fileName == file) return &descriptor;
  return nullptr;
}

}  // namespace veltra
