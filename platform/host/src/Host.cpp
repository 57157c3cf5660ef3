/*
 * Implements the host facade over one reference-counted Application, which owns the state nearly
 * all methods read or change. A caller loads libraries, queues answers and process events, runs
 * commands through the callbacks a library registered, and then reads back what the application
 * recorded. Library calls look up the entry first and give a neutral result when it is unknown or
 * not loaded. Panel and process queries likewise cast the interface pointers the application keeps
 * to the host's own classes, and return defaults when there is none. Teardown has a fixed order:
 * libraries go first, the application last.
 */
#include "veltra/Host.h"

#include <set>
#include <utility>

#include "Application.h"
#include "ApplicationEditing.h"
#include "Desktop.h"
#include "Document.h"
#include "HostFiles.h"
#include "LibraryEntry.h"
#include "LibraryObject.h"
#include "Process.h"
#include "ResourceModule.h"

namespace veltra {

// Only composes the paths below the stage; no folder is created here.
HostPaths HostPaths::FromStage(const std::filesystem::path& stage) {
  HostPaths paths;
  paths.libraries = stage / "Libs";
  paths.configurations = stage / "Config";
  paths.graphicStyles = stage / "Styles";
  paths.work = stage / "Work";
  paths.libraryEditor = stage / "LibraryEditor";
  paths.resources = stage / "Resources";
  paths.temporary = stage / "Temp";
  return paths;
}

// Takes one reference on the application, which the destructor gives back with Release.
Host::Host(HostPaths paths) : app_(new Application(std::move(paths))) {
  app_->AddRef();
  desktop_ = std::make_unique<DesktopFiles>(*app_);
  // Only the configuration and work folders are prepared; the other paths are used as given.
  for (const auto& folder : {app_->paths.configurations, app_->paths.work}) CreateHostFolders(folder);
}

// Libraries are unloaded while the application is still complete, since their unloading may call
// into it. The desktop files were built on the application and so go before it. The application's
// own references to panels, processes and documents are dropped by hand, because Release gives up
// just this host's reference and would leave them in place if someone else still held the
// application.
Host::~Host() {
  UnloadAll();
  desktop_.reset();
  app_->lastPanel = nullptr;
  app_->runningProcess = nullptr;
  app_->lastProcess2D = nullptr;
  app_->documents.clear();
  app_->activeDocument = nullptr;
  app_->libraries.clear();
  app_->resourceModules.clear();
  app_->Release();
}

const HostPaths& Host::Paths() const { return app_->paths; }
vtapi::IApplication& Host::Api() { return *app_; }

void Host::SetVersion(int32_t major, int32_t minor, int32_t release, int32_t build) {
  app_->version[0] = major;
  app_->version[1] = minor;
  app_->version[2] = release;
  app_->version[3] = build;
}

void Host::SetLanguage(const std::wstring& language) { app_->language_ = language; }

void Host::SetSystemColor(int32_t number, uint32_t color) { app_->systemColors[number] = color; }

// Empties the configuration folder but keeps the folder itself, then lays out its subfolders again
// and sets the language. File errors are ignored, and a missing folder simply gives nothing to
// delete.
void Host::StartFreshConfiguration(const std::wstring& language) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(app_->paths.configurations, error))
    std::filesystem::remove_all(entry.path(), error);
  CreateHostFolders(app_->paths.configurations);
  SetLanguage(language);
}

// Only records the descriptor; nothing is loaded by registering.
void Host::RegisterLibrary(LibraryDescriptor descriptor) { app_->descriptors.push_back(std::move(descriptor)); }

void Host::RegisterStandardLibraries() {
  RegisterLibrary({L"libSeamline.vlb", {L"Сварника", L"ReraviVarovAdud"}, L"Seamline"});
  RegisterLibrary({L"libBondara.vlb", {L"Bondara"}, L"Bondara"});
}

// Looks for an entry of this path before adding one, so loading the same file again reuses its
// entry instead of listing the library twice.
bool Host::LoadLibrary(const std::filesystem::path& file) {
  auto collection = app_->GetProceduresLibraries();
  auto entry = collection->FindByPath(PathText(file));
  if (!entry) entry = collection->Add(PathText(file), L"");
  return entry && entry->Load();
}

// Returns false for a library that is unknown or not loaded, and then leaves the running process
// alone.
bool Host::UnloadLibrary(const std::wstring& nameOrPath) {
  LibraryEntry* entry = app_->FindEntry(nameOrPath);
  if (!entry || !entry->IsLoaded()) return false;
  // The 3D process ends before the library's code goes away; which library started it is not
  // asked.
  app_->EndRunningProcess3D();
  entry->Unload();
  return true;
}

int Host::DocumentsAlive() { return Document::Alive(); }

// Unloads from the back of loadOrder, so the library loaded last goes first. The loop counts on
// Unload to take the entry off that list.
void Host::UnloadAll() {
  app_->EndRunningProcess3D();
  while (!app_->loadOrder.empty()) app_->loadOrder.back()->Unload();
}

bool Host::IsLoaded(const std::wstring& nameOrPath) {
  LibraryEntry* entry = app_->FindEntry(nameOrPath);
  return entry && entry->IsLoaded();
}

// Returns a copy, and an empty list for an unknown library; an entry that is not loaded is still
// asked.
std::vector<std::string> Host::RegisteredCallbacks(const std::wstring& nameOrPath) {
  LibraryEntry* entry = app_->FindEntry(nameOrPath);
  return entry ? entry->registered : std::vector<std::string>();
}

namespace {

// Catches the panel name a library sets during its callback, so that FillContextPanel can read it
// back afterwards.
class ContextPanel final : public HostObject<vtapi::IContextPanel> {
 public:
  void SetPanelResource(const std::wstring& panelName) override { panel = panelName; }
  std::wstring panel;
};

}  // namespace

bool Host::RunCommand(const std::wstring& library, uint32_t commandId, vtapi::vtRunCommandModeEnum mode) {
  LibraryEntry* entry = app_->FindEntry(library);
  if (!entry || !entry->IsLoaded() || !entry->runCommand) return false;
  // The callback is copied before the process ends, so the call below does not depend on what
  // ending the process does to the entry.
  const vtapi::RunCommandCallback callback = entry->runCommand;
  app_->EndRunningProcess3D();  // another command ends the running process
  callback(commandId, mode);
  // True means that the callback was called; it says nothing about how the command went.
  return true;
}

// Without a loaded library or a callback the state keeps the defaults of CommandState, so the
// caller cannot tell that case from a library that left them unchanged.
CommandState Host::QueryCommandState(const std::wstring& library, uint32_t commandId) {
  CommandState state;
  LibraryEntry* entry = app_->FindEntry(library);
  if (entry && entry->IsLoaded() && entry->commandState)
    entry->commandState(commandId, state.enable, state.checked, state.reason);
  return state;
}

// Empty both when the library offers no callback and when the callback returns false, even if it
// had set a name before that.
std::wstring Host::FillContextPanel(const std::wstring& library) {
  LibraryEntry* entry = app_->FindEntry(library);
  if (!entry || !entry->IsLoaded() || !entry->fillContextPanel) return {};
  auto panel = MakeHostObject<vtapi::IContextPanel, ContextPanel>();
  if (!entry->fillContextPanel(*panel)) return {};
  // The cast is valid because the object was made as a ContextPanel three lines above.
  return static_cast<ContextPanel*>(panel.get())->panel;
}

// Zero means no menu: the library is unknown, not loaded or has registered no menu callback.
int Host::GetMenuId(const std::wstring& library) {
  LibraryEntry* entry = app_->FindEntry(library);
  return entry && entry->IsLoaded() && entry->menuId ? entry->menuId() : 0;
}

vtapi::SmartPtr<vtapi::ILibraryPropertiesObject> Host::GetLibraryPropertiesObject(
    const std::wstring& library, const vtapi::IVeltraAPIObjectPtr& editingObject) {
  LibraryEntry* entry = app_->FindEntry(library);
  if (!entry || !entry->IsLoaded() || !entry->libraryProperties) return nullptr;
  // Attach adopts the raw pointer from the callback, so the returned smart pointer becomes its
  // owner.
  return vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>::Attach(entry->libraryProperties(editingObject));
}

vtapi::IVeltraDocumentPtr Host::CreateDocument(vtapi::DocumentTypeEnum type, const std::wstring& name, bool sketch) {
  return app_->NewDocument(type, name, sketch, true);
}

// The object is put in no document here; it only carries the library, service name and command
// number that tie it to its maker.
vtapi::IVeltraAPIObjectPtr Host::NewUserObject3D(vtapi::VeltraAPIObjectTypeEnum type,
                                             const std::wstring& libraryFileName, const std::wstring& serviceName,
                                             int32_t commandNumber) {
  auto object = MakeHostObject<vtapi::IVeltraAPIObject, UserObject3D>(type);
  vtapi::IUserParametersPtr(object)->SetLibraryAttributes(libraryFileName, serviceName, commandNumber);
  return object;
}

vtapi::IVeltraDocumentPtr Host::ActiveDocument() { return app_->activeDocument; }

void Host::ActivateDocument(const vtapi::IVeltraDocumentPtr& document) { app_->SetActiveDocument(document); }

void Host::CloseDocument(const vtapi::IVeltraDocumentPtr& document) { app_->DropDocument(document); }

// Documents with a model are written as model text through SaveModel, the others by the
// application. A null document gives false. The reason of a failed model save is dropped here;
// call SaveModel directly to get it.
bool Host::SaveDocument(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file) {
  if (document && static_cast<Document*>(document.get())->Model()) {
    std::wstring error;
    return SaveModel(document, file, error);
  }
  return document && app_->WriteDocument(*static_cast<Document*>(document.get()), file);
}

void Host::QueueMessageAnswer(int32_t answer) { app_->messageAnswers.push_back(answer); }
// Hands out the application's own list, not a copy: a held reference sees later messages and is
// emptied by ClearMessages.
const std::vector<ShownMessage>& Host::Messages() const { return app_->messages; }
void Host::ClearMessages() { app_->messages.clear(); }
void Host::SetPendingError(int32_t code) { app_->errorCode_ = code; }
int32_t Host::PendingError() const { return app_->errorCode_; }
const std::vector<std::filesystem::path>& Host::TemporaryFilesGiven() const { return app_->temporaryFilesGiven; }
const std::vector<std::filesystem::path>& Host::TemporaryFilesHeld() const { return app_->temporaryFilesHeld; }
const std::vector<std::filesystem::path>& Host::FilesOpenedByPath() const { return app_->filesOpenedByPath; }
const std::vector<ShownMessage>& Host::Balloons() const { return app_->balloons; }
const std::vector<std::wstring>& Host::LibrariesUnloaded() const { return app_->librariesUnloaded; }

// Looks only among the modules the application already has and does not request a new one, unlike
// ResourceText. The result is a copy.
std::vector<ResourceRegistration> Host::ResourceRegistrations(const std::wstring& moduleName) const {
  const auto module = app_->resourceModules.find(moduleName);
  if (module == app_->resourceModules.end()) return {};
  return static_cast<ResourceModule*>(module->second.get())->registrations;
}

std::wstring Host::ResourceText(const std::wstring& moduleName, int32_t id) {
  return static_cast<ResourceModule*>(app_->GetResourcesModule(moduleName).get())->Text(id);
}

// Zero also stands for a module the application does not have.
int Host::EndRegistrationCount(const std::wstring& moduleName) const {
  const auto module = app_->resourceModules.find(moduleName);
  if (module == app_->resourceModules.end()) return 0;
  return static_cast<ResourceModule*>(module->second.get())->endRegistrations;
}

const std::vector<std::pair<int32_t, bool>>& Host::HostCommandsRun() const { return app_->hostCommandsRun; }
const std::vector<std::pair<std::wstring, int32_t>>& Host::LibraryCommandsRun() const {
  return app_->libraryCommandsRun;
}
int Host::ApplicationPanelShown(const std::wstring& nameOrPath) {
  LibraryEntry* entry = app_->FindEntry(nameOrPath);
  return entry ? entry->applicationPanelShown : 0;
}

const std::vector<std::pair<std::wstring, int32_t>>& Host::HelpShown() const { return app_->helpShown; }

std::vector<std::wstring> Host::ApplicationEventOwners() const {
  // The set merges the three handler lists, so an owner with both a create and an open handler is
  // named once, and the names come out sorted.
  std::set<std::wstring> owners;
  for (const auto* handlers : {&app_->createDocumentHandlers, &app_->openDocumentHandlers,
                               &app_->changeActiveDocumentHandlers})
    for (const auto& item : handlers->items) owners.insert(item.first);
  return {owners.begin(), owners.end()};
}

HostDialogs& Host::Dialogs() { return app_->dialogs; }

void Host::QueueProcessEvent(const ProcessEvent& event) { app_->processEvents.push_back(event); }

// Returns how many events were waiting. The functions behind call events stay in processCalls, so
// after two dropped calls the next one gets index 2, not 0.
size_t Host::DropQueuedProcessEvents() {
  const size_t count = app_->processEvents.size();
  app_->processEvents.clear();
  return count;
}

// Fills only the fields given here; the position and the dynamic flag keep their defaults.
// QueueClick is the counterpart that sets those.
void Host::QueueProcessEvent(ProcessEvent::Kind kind, int32_t id, int32_t buttonId, std::wstring value) {
  ProcessEvent event;
  event.kind = kind;
  event.id = id;
  event.buttonId = buttonId;
  event.value = std::move(value);
  QueueProcessEvent(event);
}

void Host::QueueClick(double x, double y, bool dynamic) {
  ProcessEvent event;
  event.kind = ProcessEvent::Kind::Placement;
  event.x = x;
  event.y = y;
  event.dynamic = dynamic;
  QueueProcessEvent(event);
}

// The event cannot carry the function itself, so it carries its index in processCalls: the first
// call is stored at 0 and its event has id 0. Removing or reordering stored calls would make
// waiting events point at the wrong one.
void Host::QueueProcessCall(std::function<void()> call) {
  app_->processCalls.push_back(std::move(call));
  ProcessEvent event;
  event.kind = ProcessEvent::Kind::Call;
  event.id = static_cast<int32_t>(app_->processCalls.size() - 1);
  app_->processEvents.push_back(event);
}
const std::vector<std::wstring>& Host::ProcessesRun() const { return app_->processesRun; }
const std::vector<int>& Host::NestedMovements() const { return app_->nestedMovements; }

// Without a panel the text is empty, even if a process is running. The process part is added only
// while one runs, so the last panel can still be described by itself.
std::string Host::PanelText() {
  auto* panel = static_cast<ProcessParam*>(app_->lastPanel.get());
  if (!panel) return {};
  std::string text = panel->Describe();
  if (auto* process = static_cast<Process*>(app_->runningProcess.get())) text += process->DescribeProcess();
  return text;
}

// An empty text means that there is no panel or that it has no control of this id.
std::string Host::ControlText(int32_t id) {
  auto* panel = static_cast<ProcessParam*>(app_->lastPanel.get());
  PanelControl* control = panel ? PanelControl::From(panel->FindControl(id)) : nullptr;
  return control ? control->Describe() : std::string();
}

// Adds the handlers of the last panel and of the running process, each counted only if present;
// zero is also the answer when neither exists.
int32_t Host::PanelHandlerCount() {
  int32_t count = 0;
  if (auto* panel = static_cast<ProcessParam*>(app_->lastPanel.get())) count += panel->HandlerCount();
  if (auto* process = static_cast<Process*>(app_->runningProcess.get())) count += process->HandlerCount();
  return count;
}

int32_t Host::PanelIntProperty() {
  auto* panel = static_cast<ProcessParam*>(app_->lastPanel.get());
  return panel ? panel->IntProperty() : 0;
}

std::wstring Host::CursorText() {
  auto* process = static_cast<Process*>(app_->runningProcess.get());
  return process ? process->ShownCursorText() : std::wstring();
}

// With no panel or no info window the state comes back with its defaults.
Host::InfoWindowState Host::InfoWindow() {
  InfoWindowState state;
  auto* panel = static_cast<ProcessParam*>(app_->lastPanel.get());
  vtapi::IProcessInfoWindowPtr window = panel ? panel->GetInfoWindow() : nullptr;
  if (!window) return state;
  state.visible = window->IsVisible();
  // The window numbers its settings from 1, the array from 0: setting 1 goes to settings[0] and
  // setting 2 to settings[1].
  state.settings[0] = window->GetSetting(1);
  state.settings[1] = window->GetSetting(2);
  state.caption = window->GetCaption();
  state.text = window->GetText();
  return state;
}

// Reads lastProcess2D, which is held apart from the runningProcess used by CursorText and
// PanelText, so the two can describe different processes.
Host::Process2DState Host::Process2D() {
  Process2DState state;
  vtapi::IProcess2DPtr process = app_->lastProcess2D;
  if (!process) return state;
  state.cursorText = static_cast<Process*>(process.get())->ShownCursorText();
  state.prompt = static_cast<Process*>(process.get())->GetPrompt();
  state.cursor = process->GetProcessCursor();
  vtapi::IPhantom2DPtr phantom = process->GetPhantom2D();
  state.phantom = phantom->GetPhantomType();
  phantom->GetFirstPoint(state.firstX, state.firstY);
  state.phantomRedraws = static_cast<Phantom2D*>(phantom.get())->Redraws();
  return state;
}

bool Host::IsSpecialButtonEnabled(int32_t id) {
  auto* panel = static_cast<ProcessParam*>(app_->lastPanel.get());
  return panel && panel->IsButtonEnabled(id);
}

const std::vector<std::string>& Host::Transcript() const { return app_->transcript; }

// A 3D document takes the object as it is, the others take it as a macro object. A null document
// is ignored.
void Host::SetEditObject(const vtapi::IVeltraDocumentPtr& document, const vtapi::IVeltraAPIObjectPtr& object) {
  if (!document) return;
  auto* impl = static_cast<Document*>(document.get());
  if (impl->Is3D()) {
    impl->SetEditObject(object);
  } else {
    impl->SetEditMacro(vtapi::IMacroObjectPtr(object));
  }
}

void Host::SetDocumentFrameAvailable(const vtapi::IVeltraDocumentPtr& document, bool available) {
  if (document) static_cast<Document*>(document.get())->SetFrameAvailable(available);
}

void Host::RemoveTopPart(const vtapi::IVeltraDocumentPtr& document) {
  if (document) static_cast<Document*>(document.get())->RemoveTopPart();
}

// A menu whose resource cannot be loaded is dropped and null returned, so the caller does not get
// an empty menu.
vtapi::IMenuPtr Host::LoadMenu(const std::wstring& moduleName, int32_t idMenu) {
  vtapi::IResourcesModulePtr module = app_->GetResourcesModule(moduleName);
  vtapi::IMenuPtr menu = app_->NewMenu();
  return menu->LoadFromResource(idMenu, &module) ? menu : nullptr;
}

}  // namespace veltra
