/*
 * Writes files so that the target name shows either its previous content or the complete new one.
 * The bytes go to a temporary file in the target's own folder, which Commit renames over the
 * target; a failure on the way removes the temporary file and leaves the target alone. An
 * AtomicFileSL is used in the order construct, Write, Commit, and its open descriptor marks it as
 * usable. The folder helpers create missing folders and accept existing ones.
 */
#include "SLFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;
constexpr int kNameAttempts = 32;
constexpr int kLinkHops = 40;  // as many links as the system follows in one path

std::string RandomSuffix() {
  static std::random_device device;
  uint64_t value = (uint64_t{device()} << 32) | device();
  std::string text;
  // Sixteen hexadecimal digits, lowest four bits first: a value ending in 1f begins the text with
  // "f1".
  for (int digit = 0; digit < 16; ++digit, value >>= 4) text += "0123456789abcdef"[value & 15];
  return text;
}

// Creates the temporary file beside the target (".<name>.<random>.tmp"); O_EXCL makes the
// creation fail on any entry already there, a symbolic link included.
int CreateTemporary(const fs::path& target, fs::path& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = target.parent_path() / ("." + target.filename().string() + "." + RandomSuffix() + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    // Only a name that is already taken is worth another attempt; any other error, such as a
    // missing folder, is returned at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    // A write interrupted by a signal is repeated, and a partial one continues after the bytes
    // already taken.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

fs::path LinkTargetSL(const fs::path& file) {
  fs::path path = file;
  for (int hop = 0; hop < kLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)) || error) return path;
    const fs::path link = fs::read_symlink(path, error);
    if (error) return path;
    // A relative link counts from the folder of the link itself, not from the working folder.
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  // Links that do not end, such as a loop, give an empty path; the constructor then opens nothing
  // and Write fails.
  return {};
}

AtomicFileSL::AtomicFileSL(const fs::path& target, LinkAtTargetSL link)
    : target_(link == LinkAtTargetSL::Follow ? LinkTargetSL(target) : target) {
  if (!target_.filename().empty()) fd_ = CreateTemporary(target_, temporary_);
}

AtomicFileSL::~AtomicFileSL() { Discard(); }

void AtomicFileSL::Discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
  fd_ = -1;
}

bool AtomicFileSL::Write(const void* data, size_t size) {
  if (fd_ < 0) return false;
  if (WriteAll(fd_, static_cast<const char*>(data), size)) return true;
  Discard();
  return false;
}

bool AtomicFileSL::Commit(Flush flush) {
  if (fd_ < 0) return false;
  // The data is flushed before the rename, so the new name does not reach the disk ahead of its
  // content.
  const bool written = flush == Flush::None || ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (written && closed && ::rename(temporary_.c_str(), target_.c_str()) == 0) return true;
  ::unlink(temporary_.c_str());
  return false;
}

bool WriteFileSL(const fs::path& target, const void* data, size_t size) {
  AtomicFileSL file(target);
  return file.Write(data, size) && file.Commit();
}

bool WriteWorkingFileSL(const fs::path& target, const void* data, size_t size) {
  AtomicFileSL file(target, LinkAtTargetSL::Replace);
  return file.Write(data, size) && file.Commit(AtomicFileSL::Flush::None);
}

bool CreateFolderSL(const fs::path& folder) {
  if (::mkdir(folder.c_str(), kFolderMode) == 0) return true;
  std::error_code error;
  // A folder that already exists, perhaps just made by another process, counts as success; a file
  // of that name does not.
  return errno == EEXIST && fs::is_directory(folder, error);
}

bool CreateFoldersSL(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return !folder.empty();
  const fs::path parent = folder.parent_path();
  // Parents are created first: for a/b/c with only a present, b is made and then c.
  if (parent != folder && !parent.empty() && !CreateFoldersSL(parent)) return false;
  return CreateFolderSL(folder);
}
