#pragma once
// Files and folders that the libraries write. A file is written under a unique temporary
// name beside its target, created exclusively (so never through a link planted there), and
// renamed into place: a failed write leaves the previous file whole. A target that is a symbolic
// link is written where the link points, so the link stays a link (a file the user keeps
// elsewhere); a working copy replaces the link itself, so that a link planted under its known
// name never leads the write elsewhere. Files are created 0644
// and folders 0755, a stricter umask still applying; nothing is ever world-writable.
// Free of Qt and of the host, so that the 3D library builds it too.
#include <cstddef>
#include <filesystem>

// One file being written: the bytes go to the temporary file until Commit renames it over
// the target. A writer destroyed before a successful Commit removes its temporary file.
enum class LinkAtTargetSL { Follow, Replace };

class AtomicFileSL {
 public:
  explicit AtomicFileSL(const std::filesystem::path& target, LinkAtTargetSL link = LinkAtTargetSL::Follow);
  ~AtomicFileSL();
  AtomicFileSL(const AtomicFileSL&) = delete;
  AtomicFileSL& operator=(const AtomicFileSL&) = delete;

  // Whether the temporary file could be created (and no write has failed since).
  bool IsOpen() const { return fd_ >= 0; }
  bool Write(const void* data, size_t size);
  // Renames the file into place, after flushing its bytes to disk unless it is a working copy
  // removed after use (nothing is lost with it in a crash).
  enum class Flush { ToDisk, None };
  bool Commit(Flush flush = Flush::ToDisk);

 private:
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

// The file a path names once its symbolic links are followed (the path itself when it is no
// link, also when what a link points to is not there yet); empty for links that go round.
std::filesystem::path LinkTargetSL(const std::filesystem::path& file);

// Writes the whole file at once through AtomicFileSL.
bool WriteFileSL(const std::filesystem::path& target, const void* data, size_t size);
// The same for a working copy removed after use: not flushed to disk, a link at the target replaced.
bool WriteWorkingFileSL(const std::filesystem::path& target, const void* data, size_t size);

// Creates one folder (its parent must exist); true when it exists as a folder afterwards.
bool CreateFolderSL(const std::filesystem::path& folder);
// Creates a folder and the missing folders above it.
bool CreateFoldersSL(const std::filesystem::path& folder);
