/*
 * Copies a folder tree entry by entry into a folder it makes itself, and adds owner rights to the
 * direct entries of a folder. The copy first checks source and target, then goes down through the
 * subfolders recursively and gives up at the first entry that fails, without removing what is
 * already there. The rights pass does not descend, and an entry it cannot change does not stop it.
 */
#include "ServiceFolderFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "SLFileWrite.h"

namespace fs = std::filesystem;

namespace {

// Compares whole path components after links are resolved: /a/b/c is inside /a/b, /a/bc is not,
// and a folder counts as inside itself. A path that cannot be resolved also counts as inside, so
// the copy is refused.
bool IsInside(const fs::path& inner, const fs::path& outer) {
  std::error_code error;
  const fs::path a = fs::weakly_canonical(inner, error);
  if (error) return true;
  const fs::path b = fs::weakly_canonical(outer, error);
  if (error) return true;
  return std::mismatch(b.begin(), b.end(), a.begin(), a.end()).first == b.end();
}

bool CopyEntry(const fs::directory_entry& entry, const fs::path& target) {
  std::error_code error;
  // The status is that of the link itself, so a link to a folder is recreated as a link and the
  // recursion does not follow it.
  const fs::file_status status = entry.symlink_status(error);
  if (error) return false;
  if (fs::is_symlink(status)) {
    fs::copy_symlink(entry.path(), target, error);
    return !error;
  }
  if (fs::is_directory(status)) {
    if (!CreateFolderSL(target)) return false;
    for (const fs::directory_entry& child : fs::directory_iterator(entry.path(), error)) {
      if (!CopyEntry(child, target / child.path().filename())) return false;
    }
    return !error;
  }
  if (!fs::is_regular_file(status)) return true;  // sockets, devices: not data
  fs::copy_file(entry.path(), target, fs::copy_options::none, error);
  if (error) return false;
  // The copy keeps no right that the stricter of the two would not give.
  fs::permissions(target, fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove, error);
  return true;
}

}  // namespace

bool CopyServiceFolder(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // Using symlink_status for the target makes a dangling link count as existing. A target inside
  // the source is refused because the walk would then meet its own output.
  if (!fs::is_directory(from, error) || fs::exists(fs::symlink_status(to, error)) || IsInside(to, from)) return false;
  if (!CreateFolderSL(to)) return false;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    if (!CopyEntry(entry, to / entry.path().filename())) return false;
  }
  return !error;
}

// A dot entry is left alone, and so is every entry after it whose path holds its name, up to
// the first that does not.
void GrantOwnerAccess(const fs::path& folder) {
  std::error_code error;
  std::string skip;
  const uid_t user = geteuid();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const std::string path = entry.path().string();
    if (skip.empty() && !name.empty() && name[0] == '.') skip = name;
    if (!skip.empty()) {
      if (path.find(skip) != std::string::npos) continue;
      skip.clear();
    }
    struct stat info {};
    // Links are left out because fs::permissions follows them and would change the file they point
    // to.
    if (lstat(path.c_str(), &info) != 0 || info.st_uid != user || S_ISLNK(info.st_mode)) continue;
    // A folder needs the execute right as well to be entered; a file gets only read and write.
    const fs::perms owner = S_ISDIR(info.st_mode) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
    std::error_code ignored;
    fs::permissions(entry.path(), owner, fs::perm_options::add, ignored);
  }
}
