/*
 * Locates files that belong to libraries, tells a document's type by its extension and reuses or
 * adds fragments in a 2D document. GetFullName looks beside the library module first and then,
 * through FindBelow, in the host's applications folder and its subfolders. File tests use error
 * codes instead of exceptions, so an unreadable path counts as not found.
 */
#include "hlp22/VeltraApplLibrary.h"

#include <filesystem>

#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplProcess.h"
#include "vtapi/VtText.h"

namespace VeltraAppl {

namespace {

std::filesystem::path LibraryPathOf(const std::wstring& name) { return std::filesystem::path(vtapi::WideToUtf8(name)); }

// Folders and paths that cannot be examined both give false.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The file of that name in the folder or below it.
std::filesystem::path FindBelow(const std::filesystem::path& folder, const std::filesystem::path& fileName) {
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return {};
  // The folder itself is tried first, which spares the walk through the tree and lets a file at
  // the top win over one of the same name deeper down.
  if (IsRegularFile(folder / fileName)) return folder / fileName;
  for (auto it = std::filesystem::recursive_directory_iterator(
           folder, std::filesystem::directory_options::skip_permission_denied, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // The name is compared exactly, so on a file system that ignores case a different spelling can
    // be found by the direct test above but not here.
    if (it->path().filename() == fileName && IsRegularFile(it->path())) return it->path();
  }
  return {};
}

}  // namespace

// On failure fullName keeps its former value, so callers have to look at the result.
bool GetFullName(const std::wstring& fileName, std::wstring& fullName, const std::wstring& libraryModulePath) {
  if (fileName.empty()) return false;
  const std::filesystem::path name = LibraryPathOf(fileName);
  // Only a bare file name is accepted: a.rtw passes, sub/a.rtw does not. Otherwise the name could
  // lead out of the folders searched.
  if (name.has_parent_path() || name.filename() != name) return false;
  std::filesystem::path found;
  if (!libraryModulePath.empty()) {
    const std::filesystem::path beside = LibraryPathOf(libraryModulePath).parent_path() / name;
    if (IsRegularFile(beside)) found = beside;
  }
  // The tree is walked only if the module's folder did not have the file, so a copy beside the
  // module takes precedence.
  if (found.empty()) {
    vtapi::IApplication* application = GetVeltra();
    vtapi::ISystemSettingsPtr settings = application ? application->GetSystemSettings() : nullptr;
    if (settings) found = FindBelow(LibraryPathOf(settings->GetSystemPath(vtapi::vtApplications)), name);
  }
  if (found.empty()) return false;
  fullName = vtapi::Utf8ToWide(found.string());
  return true;
}

vtapi::DocumentTypeEnum GetDocumentTypeByExt(const std::wstring& extension) {
  // The extension may come with or without its dot: vfg is compared as .vfg. An empty one stays
  // empty and ends as unknown.
  const std::wstring dotted = !extension.empty() && extension.front() != L'.' ? L"." + extension : extension;
  if (CompareNoCase(dotted, L".vfg")) return vtapi::vtDocumentFragment;
  if (CompareNoCase(dotted, L".vcd")) return vtapi::vtDocumentDrawing;
  if (CompareNoCase(dotted, L".vdw")) return vtapi::vtDocumentTextual;
  return vtapi::vtDocumentUnknown;
}

// True only for a regular file; a folder of that name gives false.
bool existFile(const std::wstring& fullFileName) {
  return !fullFileName.empty() && IsRegularFile(LibraryPathOf(fullFileName));
}

vtapi::IInsertionFragmentPtr getOrAddInsertionFragment(const vtapi::IVeltraDocument2DPtr& document,
                                                        const std::wstring& name, const std::wstring& fullFileName) {
  const vtapi::IInsertionFragmentsPtr fragments(document);
  if (!fragments || fullFileName.empty()) return nullptr;
  // The file name decides, not the fragment's name. A fragment already there is returned with the
  // name it has, and a second insertion of the same file is avoided.
  if (vtapi::IInsertionFragmentPtr found = fragments->FindByFileName(fullFileName)) return found;
  return fragments->Add(name, fullFileName);
}

}  // namespace VeltraAppl
