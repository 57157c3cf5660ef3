/*
 * Tells the rest of the library its own name, module path, texts and icon font.
 */
#include "Frame/LibraryHelpers.h"

#include <algorithm>

#include "res/ResourceTable.h"

const std::wstring& LibraryName() {
  static const std::wstring name = L"Bondara";
  return name;
}

std::wstring LoadString(int stringId) {
  return vtapi::LoadResourceString(ModuleInstance(), static_cast<uint32_t>(stringId));
}

std::wstring getLibrayPath() { return vtapi::GetModuleFilePath(ModuleInstance()); }

std::wstring getLibraryStoredName() {
  std::wstring path = getLibrayPath();
  FixPathSeparatorSL(path);
  // For "C:\Libs\a.vlb" the path becomes "C:/Libs/a.vlb", the last slash is at 7 and the name is
  // "a.vlb"; a path without a slash is returned whole.
  const size_t slash = path.rfind(L'/');
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring GetLibraryIconFont() {
  static std::wstring cachedFont;
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  // Only a non-empty name ends the search, so an empty answer is asked for again on the next call.
  if (!cachedFont.empty() || !application) return cachedFont;
  vtapi::ILibraryManagerPtr manager = application->GetLibraryManager();
  vtapi::IProceduresLibrariesPtr libraries = manager ? manager->GetProceduresLibraries() : nullptr;
  vtapi::IProceduresLibraryPtr library = libraries ? libraries->FindByName(LibraryName()) : nullptr;
  if (library) cachedFont = library->GetIconFontName();
  return cachedFont;
}

void FixPathSeparatorSL(std::wstring& path) { std::replace(path.begin(), path.end(), L'\\', L'/'); }
