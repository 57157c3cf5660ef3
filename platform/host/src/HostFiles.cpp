#include "HostFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "Application.h"

namespace veltra {

namespace {

// O_EXCL: a name already taken, a planted link included, is never opened; the next is tried.
int OpenNewFile(const std::filesystem::path& file, std::filesystem::path& temporary) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = file;
    temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The file a symbolic link points to (through every link of a chain), so that the renamed file
// replaces the link's target and the link stays; empty for links that go round.
std::filesystem::path LinkTarget(const std::filesystem::path& file) {
  std::filesystem::path path = file;
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) || error) return path;
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) return path;
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return {};
}

}  // namespace

bool WriteHostFile(const std::filesystem::path& link, const std::string& bytes) {
  const std::filesystem::path file = LinkTarget(link);
  if (file.empty()) return false;
  std::filesystem::path temporary;
  const int fd = OpenNewFile(file, temporary);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count <= 0 && errno != EINTR) break;
    if (count > 0) done += static_cast<size_t>(count);
  }
  const bool complete = done == bytes.size() && ::fsync(fd) == 0;
  if (::close(fd) == 0 && complete && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

bool CreateHostFolders(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return !folder.empty();
  if (folder.has_parent_path() && folder.parent_path() != folder && !CreateHostFolders(folder.parent_path()))
    return false;
  return ::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

bool WriteHostFile(const std::filesystem::path& file, const std::string& bytes, std::wstring& error) {
  if (WriteHostFile(file, bytes)) return true;
  error = L"cannot write " + PathText(file);
  return false;
}

}  // namespace veltra
