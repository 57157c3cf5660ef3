/*
 * Keeps the host application's pointer for the whole library and answers the common questions that
 * start from it: the active document, its top part and the system folders. SetVeltra has to run
 * first; until then the getters return null or an empty path.
 */
#include "hlp22/VeltraAppl.h"

#include <algorithm>

namespace VeltraAppl {

namespace {

// The pointer lives inside the function, so it is initialised on first use whatever the order in
// which other static objects are built. The reference lets SetVeltra assign through it.
vtapi::IApplication*& StoredApplication() {
  static vtapi::IApplication* application = nullptr;
  return application;
}

}  // namespace

void SetVeltra(vtapi::IApplication* application) { StoredApplication() = application; }

vtapi::IApplication* GetVeltra() { return StoredApplication(); }

vtapi::IVeltraDocumentPtr GetActiveVeltraDocument() {
  vtapi::IApplication* application = GetVeltra();
  return application ? application->GetActiveDocument() : nullptr;
}

vtapi::IPartPtr GetWorkPart() {
  // The conversion asks for the 3D interface, so an active document that is not a 3D one gives
  // null here.
  vtapi::IVeltraDocument3DPtr document = GetActiveVeltraDocument();
  return document ? document->GetTopPart() : nullptr;
}

std::wstring GetFullPathFromSystemPath(const std::wstring& relativePath, vtapi::vtSystemPathTypeEnum kind) {
  vtapi::IApplication* application = GetVeltra();
  vtapi::ISystemSettingsPtr settings = application ? application->GetSystemSettings() : nullptr;
  if (!settings) return {};
  std::wstring path = settings->GetSystemPath(kind) + L"/" + relativePath;
  // Both parts may carry backslashes; the joined path has forward slashes only. A folder C:\Lib
  // and the name img\a.png give C:/Lib/img/a.png. Whether the file exists is not checked.
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return path;
}

}  // namespace VeltraAppl
