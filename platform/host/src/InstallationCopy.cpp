// Writable copies of installation folders, for a run that must leave the staged data as built.
#include <array>

#include "Application.h"
#include "HostFiles.h"
#include "veltra/Host.h"

namespace veltra {

namespace fs = std::filesystem;

namespace {

// Files of the kinds the libraries only read are shared with the installation copied.
bool IsReadOnlyKind(const fs::path& file) {
  static const std::array<fs::path, 3> kinds = {".vlb", ".vfg", ".mht"};
  const fs::path extension = file.extension();
  for (const fs::path& kind : kinds)
    if (extension == kind) return true;
  return false;
}

}  // namespace

bool CopyInstallationFolder(const fs::path& from, const fs::path& to, std::wstring& error) {
  std::error_code failure;
  if (!CreateHostFolders(to)) {
    error = L"cannot make the folder " + PathText(to);
    return false;
  }
  for (const auto& entry : fs::directory_iterator(from, failure)) {
    const fs::path target = to / entry.path().filename();
    if (entry.is_directory(failure)) {
      if (!CopyInstallationFolder(entry.path(), target, error)) return false;
      continue;
    }
    if (IsReadOnlyKind(entry.path()))
      fs::create_symlink(fs::canonical(entry.path(), failure), target, failure);
    else
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, failure);
    if (failure) {
      error = L"cannot copy " + PathText(entry.path()) + L" into " + PathText(to);
      return false;
    }
  }
  if (failure) error = L"cannot read the folder " + PathText(from);
  return !failure;
}

bool Host::UsePrivateInstallation(const fs::path& folder, std::wstring& error) {
  if (!app_->loadOrder.empty()) {
    error = L"a library is loaded already";
    return false;
  }
  HostPaths& paths = app_->paths;
  const fs::path libraries = folder / paths.libraries.filename();
  const fs::path configurations = folder / paths.configurations.filename();
  if (!CopyInstallationFolder(paths.libraries, libraries, error)) return false;
  if (!CreateHostFolders(configurations)) {
    error = L"cannot make the folder " + PathText(configurations);
    return false;
  }
  // Settings files and the like are found beside the libraries' folder.
  std::error_code failure;
  for (const auto& entry : fs::directory_iterator(paths.libraries.parent_path(), failure)) {
    const fs::path name = entry.path().filename();
    if (name == libraries.filename() || name == configurations.filename()) continue;
    fs::create_symlink(fs::absolute(entry.path(), failure), folder / name, failure);
    if (failure) break;
  }
  if (failure) {
    error = L"cannot link the installation into " + PathText(folder);
    return false;
  }
  paths.libraries = libraries;
  paths.configurations = configurations;
  return true;
}

}  // namespace veltra
