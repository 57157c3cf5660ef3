/*
 * Brings the library up inside the host and takes it down again. LoadLibrary has the drawing
 * library registered first, then hands the host its callbacks and ends with InitLibrary, which
 * sets the application pointer, starts the event watchers and opens the link to the drawing
 * library. UnloadLibrary stops the events before it closes that link.
 */
#include "Frame/LibraryFrame.h"

#include <filesystem>

#include "Frame/GlobalDefines.h"
#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "hlp22/EventWatchers.h"
#include "res/ResourceIds.h"
#include "vtapi/VtText.h"

namespace bondara {

namespace {

bool IsModelDocument(const vtapi::IVeltraDocumentPtr& document) {
  // A document that does not offer the 3D interface is turned away before its type is asked.
  if (!vtapi::IVeltraDocument3DPtr(document)) return false;
  const auto type = document->GetDocumentType();
  return type == vtapi::vtDocumentPart || type == vtapi::vtDocumentAssembly ||
         type == vtapi::vtDocumentTechnologyAssembly;
}

void WatchModelDocuments(const vtapi::IVeltraDocumentsPtr& documents) {
  // A missing collection counts as zero documents, so the loop is skipped.
  const int32_t count = documents ? documents->GetCount() : 0;
  for (int32_t index = 0; index < count; ++index) {
    vtapi::IVeltraDocumentPtr document = documents->GetItem(index);
    if (IsModelDocument(document)) vtEvent::createEventWatcherDocumentFile3D(document, LibraryName());
  }
}

}  // namespace

bool LoadSeamline(vtapi::IApplication& app) {
  vtapi::ISystemSettingsPtr settings = app.GetSystemSettings();
  if (!settings) return false;
  std::wstring path = settings->GetSystemPath(vtapi::vtApplications) + L"/" + w3d::seamlineFile;
  FixPathSeparatorSL(path);
  std::error_code error;
  // The overload with an error code does not throw: a path that cannot be examined gives false,
  // like a missing file.
  if (!std::filesystem::exists(std::filesystem::path(vtapi::WideToUtf8(path)), error)) return false;
  vtapi::ILibraryManagerPtr manager = app.GetLibraryManager();
  vtapi::IProceduresLibrariesPtr libraries = manager ? manager->GetProceduresLibraries() : nullptr;
  if (!libraries) return false;
  // The lookup comes first, so a library the host already lists is not added again.
  vtapi::IProceduresLibraryPtr library = libraries->FindByPath(path);
  if (!library) library = libraries->Add(path, std::wstring());
  if (!library) return false;
  // The answer is not looked at: a file that cannot be loaded is reported when it is opened directly.
  if (!library->IsLoaded()) library->Load();
  return true;
}

bool LoadLibrary(vtapi::IApplication& app, vtapi::IVeltraLibraryActions& libraryActions) {
  // Comes before any registration, so a failed start leaves no callback with the host.
  if (!LoadSeamline(app)) return false;
  libraryActions.AddRunCommandHandler(
      [](uint32_t comm, vtapi::vtRunCommandModeEnum mode) { RunCommand(static_cast<int32_t>(comm), mode); });
  libraryActions.AddLibCommandStateHandler(
      [](uint32_t comm, bool& enable, int32_t& checked, std::wstring& reason) {
        LibCommandState(static_cast<int32_t>(comm), enable, checked, reason);
      });
  libraryActions.AddGetMenuIdHandler([] { return GetMenuId(); });
  libraryActions.AddGetLibraryPropertiesObjectHandler(
      [](vtapi::IVeltraAPIObjectPtr editingObject) { return GetLibraryPropertiesObject(editingObject); });
  InitLibrary(app);
  return true;
}

void InitLibrary(vtapi::IApplication& app) {
  // Must precede whatever asks VeltraAppl for the application; GetLibraryIconFont, for one,
  // returns an empty name without it.
  VeltraAppl::SetVeltra(&app);
  vtEvent::createEventWatcherApplication(&app, LibraryName());
  vtEvent::createEventWatcherLibrary(app.GetLibraryManager(), LibraryName());
  vtapi::IVeltraDocumentsPtr documents = app.GetDocuments();
  connectSeamlineModule();
  // Documents already open at start-up get their watchers here.
  WatchModelDocuments(documents);
}

void UnloadLibrary() {
  vtEvent::Keeper_TerminateEvents(LibraryName());
  disconnectSeamlineModule();
}

int32_t GetMenuId() { return IDR_LIBID; }

}  // namespace bondara
