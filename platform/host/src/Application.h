#pragma once
// The emulated host's application object and the state it shares with its other objects.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DrawModel.h"
#include "Expression.h"
#include "veltra/Host.h"
#include "veltra/HostDialogs.h"
#include "veltra/HostObject.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtDialogs.h"
#include "vtapi/VtText.h"

namespace veltra {

class LibraryEntry;
class ResourceModule;
struct ReportRegistry;
class Document;
class Process;

// Handlers registered per owner name, in registration order.
template <class Handler>
struct OwnedHandlers {
  std::vector<std::pair<std::wstring, Handler>> items;
  void Add(const std::wstring& owner, Handler handler) { items.emplace_back(owner, std::move(handler)); }
  void RemoveOwner(const std::wstring& owner) {
    std::erase_if(items, [&](const auto& item) { return item.first == owner; });
  }
  template <class... Args>
  void Call(Args&&... args) const {
    const auto copy = items;  // a handler may remove handlers
    for (const auto& item : copy) item.second(args...);
  }
};

class Application final : public HostObject<vtapi::IApplication, vtapi::ISystemSettings, vtapi::ILibraryManager,
                                            vtapi::IApplicationEvents, vtapi::IVeltraError, vtapi::IBalloonService,
                                            vtapi::IPropertyLibraries, vtapi::IApplicationDialogsUtils> {
 public:
  explicit Application(HostPaths paths);
  ~Application() override;
  // Also offers the plane math and the style libraries (ApplicationDrawing.cpp).
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override;

  // IApplication
  void GetVersion(int32_t& major, int32_t& minor, int32_t& release, int32_t& build) override;
  vtapi::ISystemSettingsPtr GetSystemSettings() override;
  vtapi::ILibraryManagerPtr GetLibraryManager() override;
  vtapi::IResourcesModulePtr GetResourcesModule(const std::wstring& libraryName) override;
  vtapi::IApplicationEventsPtr GetApplicationEvents() override;
  int32_t MessageBox(const std::wstring& text, const std::wstring& caption, vtapi::vtMessageTypeEnum type,
                     int32_t buttons, bool modal) override;
  vtapi::IVeltraDocumentPtr GetActiveDocument() override;
  void SetActiveDocument(const vtapi::IVeltraDocumentPtr& document) override;
  vtapi::IVeltraDocumentsPtr GetDocuments() override;
  void PrepareLibraryCall() override { dialogs.CountPrepareCall(); }
  vtapi::IProcessParamPtr NewProcessParam() override;
  vtapi::IVeltraErrorPtr GetError() override;
  vtapi::IMenuPtr NewMenu() override;
  bool RunHostCommand(int32_t command, bool flag) override;
  vtapi::IAPIObjectPtr StartCopyProperties(int32_t button, int32_t argument) override;
  uintptr_t GetMainWindowHandle() override { return dialogs.MainWindowHandle(); }

  // ISystemSettings
  std::wstring GetSystemPath(vtapi::vtSystemPathTypeEnum kind) override;
  std::wstring GetLanguage() override { return language_; }
  uint32_t GetSystemColor(int32_t number) override {
    const auto found = systemColors.find(number);
    return found == systemColors.end() ? 0 : found->second;
  }

  // ILibraryManager
  vtapi::IProceduresLibrariesPtr GetProceduresLibraries() override;

  // IApplicationEvents
  void AddCreateDocumentHandler(const std::wstring& owner,
                                std::function<void(const vtapi::IVeltraDocumentPtr&)> handler) override;
  void AddOpenDocumentHandler(const std::wstring& owner,
                              std::function<void(const vtapi::IVeltraDocumentPtr&)> handler) override;
  void AddChangeActiveDocumentHandler(const std::wstring& owner,
                                      std::function<void(const vtapi::IVeltraDocumentPtr&)> handler) override;
  void RemoveAllHandlers(const std::wstring& owner) override;

  // IPropertyLibraries (PropertyLibraryFile.cpp)
  vtapi::IPropertyMngPtr OpenPropertyLibrary(const std::wstring& path, std::wstring& error) override;
  // The libraries opened, by path: a file opened again unchanged is not parsed again.
  struct OpenedPropertyLibrary {
    std::string text;
    vtapi::IPropertyMngPtr library;
  };
  std::map<std::wstring, OpenedPropertyLibrary> openedPropertyLibraries;

  // IVeltraError
  int32_t GetCode() override { return errorCode_; }
  void Clear() override { errorCode_ = 0; }
  void HandleError() override;  // ApplicationServices.cpp

  // IBalloonService
  int32_t ShowBalloon(const std::wstring& text, vtapi::vtMessageTypeEnum type, int32_t buttons, bool modal) override;

  // IApplicationDialogsUtils (ApplicationDialogs.cpp)
  vtapi::IAPIObjectPtr GetParamStruct(int32_t kind) override;
  bool ChoiceSymbolOrSpecSign(uintptr_t parentWindow, const vtapi::IAPIObjectPtr& param) override;
  std::wstring ChoiceText(uintptr_t parentWindow, const std::wstring& caption) override;
  std::wstring AskText(uintptr_t parentWindow, const std::wstring& prompt) override;
  bool ChoiceSpecialText(uintptr_t parentWindow, std::wstring& text) override;
  bool ChoiceColor(uintptr_t parentWindow, const std::wstring& caption, uint32_t& color) override;
  bool ChoiceMaterial(uintptr_t parentWindow, const vtapi::IAPIObjectPtr& param) override;
  void EnableMainWindow(bool enable) override { dialogs.SetMainWindowEnabled(enable); }
  // (ApplicationNativeWindows.cpp)
  bool DrawDocumentToWindow(uintptr_t window, const vtapi::IVeltraDocumentPtr& document) override;
  bool DrawFileToWindow(uintptr_t window, const std::wstring& fullFileName) override;
  bool ShowTextToWindow(uintptr_t window, const std::wstring& text) override;
  bool GetScreenAvailableGeometry(int32_t& x, int32_t& y, int32_t& width, int32_t& height) override;

  // -- state shared with the host's other objects
  HostDialogs dialogs;
  HostPaths paths;
  int32_t version[4] = {25, 0, 0, 0};
  std::wstring language_ = L"ru-RU";
  std::map<int32_t, uint32_t> systemColors;  // by number, as a test sets them
  std::vector<LibraryDescriptor> descriptors;
  std::vector<vtapi::SmartPtr<vtapi::IProceduresLibrary>> libraries;  // the collection, in order
  std::vector<LibraryEntry*> loadOrder;
  std::map<std::wstring, vtapi::IResourcesModulePtr> resourceModules;
  std::vector<vtapi::IVeltraDocumentPtr> documents;
  vtapi::IVeltraDocumentPtr activeDocument;
  std::vector<ShownMessage> messages;
  std::vector<ShownMessage> balloons;
  std::vector<std::wstring> librariesUnloaded;
  std::deque<int32_t> messageAnswers;
  std::deque<ProcessEvent> processEvents;
  // The process whose placement handler runs, and the depth of each movement it was given
  // nested (Process.cpp). A host call that lets the host process input calls ProcessHeldInput:
  // a movement held while a placement is handled is delivered then.
  Process* movementHandler = nullptr;
  std::vector<int> nestedMovements;
  void ProcessHeldInput();
  std::vector<std::wstring> processesRun;
  std::vector<std::pair<int32_t, bool>> hostCommandsRun;
  // What libraries set on their processes, in order (ProcessSettings.cpp); the transcript
  // shows those of each run from processSettingsShown on.
  std::vector<std::string> processSettings;
  size_t processSettingsShown = 0;
  std::vector<std::pair<std::wstring, int32_t>> libraryCommandsRun;
  std::vector<std::pair<std::wstring, int32_t>> helpShown;
  OwnedHandlers<std::function<void(const vtapi::IVeltraDocumentPtr&)>> createDocumentHandlers;
  OwnedHandlers<std::function<void(const vtapi::IVeltraDocumentPtr&)>> openDocumentHandlers;
  OwnedHandlers<std::function<void(const vtapi::IVeltraDocumentPtr&)>> changeActiveDocumentHandlers;
  int32_t errorCode_ = 0;
  // The panel made last and the process run last, kept for the host's own view.
  vtapi::IProcessParamPtr lastPanel;
  vtapi::IProcessPtr runningProcess;
  vtapi::IProcessPtr lastProcess2D;  // the 2D process made last, running or not
  std::vector<std::string> transcript;

  const LibraryDescriptor* DescriptorFor(const std::wstring& fullFileName) const;
  LibraryEntry* FindEntry(const std::wstring& nameOrPath);
  ResourceModule* FindModule(void* moduleHandle);
  // The resource module of that name, filled from the table its library gave the resource
  // loader when it has none yet (or always, with refresh).
  ResourceModule* ModuleFromLoader(const std::wstring& name, bool refresh);
  void DropDocument(const vtapi::IVeltraDocumentPtr& document);
  // -- documents and their files (ApplicationDrawing.cpp)
  // A new document in the work folder; a visible one becomes the active document.
  vtapi::IVeltraDocumentPtr NewDocument(vtapi::DocumentTypeEnum type, std::wstring name, bool sketch, bool visible,
                                        NodeRef root = {});
  // Reads a document file; on failure null and the reason in error.
  vtapi::IVeltraDocumentPtr OpenDocumentFile(const std::filesystem::path& file, bool visible, std::string& error);
  // Reads a model file (Host3D.cpp); a visible model becomes the active document. On failure
  // null and the reason, naming the line of a damaged file, in error.
  vtapi::IVeltraDocumentPtr OpenModelFile(const std::filesystem::path& file, bool visible, std::wstring& error);
  // Writes a document out atomically (a 2D document in the document format).
  bool WriteDocument(Document& document, const std::filesystem::path& file);
  // The names every expression interface the application hands out shares.
  std::shared_ptr<ExpressionNames> expressionNames = std::make_shared<ExpressionNames>();
  std::vector<std::wstring> urlsOpened;  // files the libraries asked the desktop to open
  std::vector<std::filesystem::path> filesOpenedByPath;  // asked of the documents by path, in order
  bool desktopOpensFiles = true;
  std::string lastOpenError;
  // The editing services (ApplicationEditing.cpp): host commands, progress bars, key and
  // save-for-version events; made at their first use.
  vtapi::IHostCommandsPtr editing;
  // The answer of a box or balloon the user is shown: the next queued one, else its first button.
  int32_t NextAnswer(int32_t buttons);
  // -- the user interface (ApplicationInterface.cpp): the interface switch as libraries set it,
  // in order, and the screen cursor where the last cursor move or click put it.
  vtapi::IAPIObjectPtr NewApplicationInterface();
  std::vector<bool> interfaceSwitches;
  std::vector<std::function<void()>> processCalls;
  // The most user data a macro object keeps.
  size_t macroUserDataLimit = static_cast<size_t>(-1);
  double cursorX = 0, cursorY = 0;
  // The user's input to the host's own creation and editing commands (InteractiveObjects.cpp).
  std::deque<InteractiveInput> interactiveInputs;
  std::deque<InteractiveEditAnswer> interactiveEdits;
  // -- the temporary files and the text-editing dialog (ApplicationServices.cpp): the names
  // given in order, and those not handed back yet.
  vtapi::IAPIObjectPtr NewTemporaryFiles();
  vtapi::IAPIObjectPtr NewTextEditDialog();
  vtapi::IAPIObjectPtr NewFileOpenDialog();
  // The library manager's check of archive entries and the choice of a document from a library
  // (LibraryDocuments.cpp).
  vtapi::IAPIObjectPtr NewLibraryDocuments();
  vtapi::IAPIObjectPtr NewChoiceFromLibraryDialog();
  // The report-style libraries of the host settings (ReportObjects.cpp).
  std::shared_ptr<ReportRegistry> reportRegistry;
  std::vector<std::filesystem::path> temporaryFilesGiven;
  std::vector<std::filesystem::path> temporaryFilesHeld;
  // -- the running 3D process (Process3D.cpp)
  vtapi::IProcessPtr running3D;
  // The host ends the running 3D process (of that document, or any when none is named): the
  // error code reads etLibraryClose while the process ends.
  void EndRunningProcess3D(const vtapi::IVeltraDocumentPtr& document = nullptr);
};

inline std::string ToUtf8(const std::wstring& text) { return vtapi::WideToUtf8(text); }
inline std::wstring FromUtf8(const std::string& text) { return vtapi::Utf8ToWide(text); }
// Paths are UTF-8 on this platform, whatever the locale.
inline std::wstring PathText(const std::filesystem::path& path) { return FromUtf8(path.string()); }

}  // namespace veltra
