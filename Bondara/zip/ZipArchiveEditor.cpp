#include "zip/ZipArchiveEditor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "SLFileWrite.h"
#include "vtapi/VtText.h"

namespace fs = std::filesystem;

namespace {

bool FlagsOf(IfArchiveEditor::OpenMode mode, int& flags) {
  switch (mode) {
    case IfArchiveEditor::omOpenOnly: flags = ZIP_CHECKCONS; return true;
    case IfArchiveEditor::omOpenAsReadOnly: flags = ZIP_RDONLY | ZIP_CHECKCONS; return true;
    case IfArchiveEditor::omCreateOnly: flags = ZIP_CREATE | ZIP_EXCL; return true;
    case IfArchiveEditor::omOpenOrCreate: flags = ZIP_CREATE | ZIP_TRUNCATE; return true;
  }
  return false;
}

// The archive file as written by libzip, which keeps the mode of the file it replaces:
// nothing the library writes is writable by others or executable.
void LimitToFileMode(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;  // an archive without entries is removed, not written
  struct stat status {};
  if (fstat(fd, &status) == 0 && (status.st_mode & 07777 & ~mode_t{0644}) != 0)
    fchmod(fd, status.st_mode & 0644);
  close(fd);
}

// A umask at least as strict as 022 while libzip creates a new archive file.
class StrictUmask {
 public:
  StrictUmask() : previous_(umask(022)) { umask(previous_ | 022); }
  ~StrictUmask() { umask(previous_); }
  StrictUmask(const StrictUmask&) = delete;
  StrictUmask& operator=(const StrictUmask&) = delete;

 private:
  mode_t previous_;
};

// An entry opened for reading, closed when it goes out of scope.
class OpenEntry {
 public:
  OpenEntry(zip_t* archive, IfArchiveEditor::EntryIndex index)
      : file_(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0)) {}
  ~OpenEntry() {
    if (file_) zip_fclose(file_);
  }
  OpenEntry(const OpenEntry&) = delete;
  OpenEntry& operator=(const OpenEntry&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  // Reads up to size bytes (fewer only at the end of the data); -1 on a read error.
  int64_t Read(void* buffer, uint64_t size) {
    uint64_t total = 0;
    while (total < size) {
      const zip_int64_t read = zip_fread(file_, static_cast<char*>(buffer) + total, size - total);
      if (read < 0) return -1;
      if (read == 0) break;
      total += static_cast<uint64_t>(read);
    }
    return static_cast<int64_t>(total);
  }
  // Whether the data goes on past what was read so far.
  bool HasMore() {
    char extra = 0;
    return zip_fread(file_, &extra, 1) != 0;
  }

 private:
  zip_file_t* file_;
};

// Whether a path lies inside a folder (both canonical).
bool IsInside(const fs::path& path, const fs::path& folder) {
  const auto [folderEnd, pathPart] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return folderEnd == folder.end() && pathPart != path.end();
}

// Whether a folder entry is one to add: a regular file, or a symbolic link to a regular file
// inside the folder. False (walk error) when the entry's status cannot be read.
bool IsAddable(const fs::directory_entry& entry, const fs::path& folder, bool& addable) {
  std::error_code error;
  addable = false;
  if (entry.is_symlink(error)) {
    const fs::path target = fs::canonical(entry.path(), error);
    addable = !error && IsInside(target, folder) && fs::is_regular_file(target, error);
    return true;
  }
  if (error) return false;
  const fs::file_status status = fs::status(entry.path(), error);
  if (error) return false;
  addable = fs::is_regular_file(status);
  return true;
}

}  // namespace

ZipArchiveEditor::~ZipArchiveEditor() {
  if (m_archive && !CloseWritingChanges()) zip_discard(m_archive);
}

bool ZipArchiveEditor::Open(const std::wstring& archiveFullFilename, OpenMode mode) {
  int flags = 0;
  if (!FlagsOf(mode, flags)) return IsOpen();
  if (m_archive && !CloseWritingChanges()) {
    zip_discard(m_archive);
    m_archive = nullptr;
  }
  // libzip writes a changed archive beside its file and renames it into place: an archive behind
  // a symbolic link is opened where the link points, so the link stays and its target changes.
  m_archivePath = LinkTargetSL(fs::path(vtapi::WideToUtf8(archiveFullFilename))).string();
  int error = 0;
  m_archive = zip_open(m_archivePath.c_str(), flags, &error);
  return m_archive != nullptr;
}

bool ZipArchiveEditor::CloseWritingChanges() {
  {
    const StrictUmask mask;
    if (zip_close(m_archive) != 0) return false;
  }
  m_archive = nullptr;
  LimitToFileMode(m_archivePath);
  return true;
}

bool ZipArchiveEditor::Close(bool discardChanges) {
  if (!m_archive) return discardChanges;
  if (!discardChanges) return CloseWritingChanges();
  zip_discard(m_archive);
  m_archive = nullptr;
  return true;
}

IfArchiveEditor::EntryMap ZipArchiveEditor::GetEntryNames() const {
  EntryMap names;
  names.reserve(50);
  const zip_int64_t count = m_archive ? zip_get_num_entries(m_archive, 0) : 0;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (name) names.emplace(vtapi::Utf8ToWide(name), index);  // of equal names the first is kept
  }
  return names;
}

IfArchiveEditor::EntryIndex ZipArchiveEditor::GetEntryIndex(const std::wstring& entryName) {
  if (!m_archive) return -1;
  zip_stat_t status;
  zip_stat_init(&status);
  if (zip_stat(m_archive, vtapi::WideToUtf8(entryName).c_str(), ZIP_FL_NODIR, &status) != 0) return -1;
  return (status.valid & ZIP_STAT_INDEX) ? static_cast<EntryIndex>(status.index) : -1;
}

bool ZipArchiveEditor::AddFile(const std::wstring& srcFullFilename, bool mayOverwrite) {
  if (!m_archive) return false;
  const std::string source = vtapi::WideToUtf8(srcFullFilename);
  const std::string entryName = fs::path(source).filename().string();
  // libzip reads the file only when the archive is written: a file that is not there would make
  // that write fail for every change, so it is refused here.
  std::error_code error;
  if (entryName.empty() || !fs::is_regular_file(fs::path(source), error)) return false;
  zip_source_t* data = zip_source_file_create(source.c_str(), 0, -1, nullptr);
  if (!data) return false;
  const zip_int64_t index = zip_file_add(m_archive, entryName.c_str(), data, mayOverwrite ? ZIP_FL_OVERWRITE : 0);
  if (index < 0) {
    zip_source_free(data);
    return false;
  }
  zip_set_file_compression(m_archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  return true;
}

bool ZipArchiveEditor::AddFiles(const FilePathsList& filesList, bool mayOverwrtten) {
  return std::all_of(filesList.begin(), filesList.end(),
                     [&](const std::wstring& file) { return AddFile(file, mayOverwrtten); });
}

bool ZipArchiveEditor::AddAllFilesFromFolder(const std::wstring& targetFolder, bool mayOverwrtten) {
  std::error_code error;
  const fs::path folder = fs::canonical(fs::path(vtapi::WideToUtf8(targetFolder)), error);
  if (error) return false;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    bool addable = false;
    if (!IsAddable(*entry, folder, addable)) return false;
    if (addable && !AddFile(vtapi::Utf8ToWide(entry->path().string()), mayOverwrtten)) return false;
  }
  return !error;
}

uint64_t ZipArchiveEditor::GetFileSize(EntryIndex i) const {
  if (!m_archive || i < 0) return 0;
  zip_stat_t status;
  zip_stat_init(&status);
  if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(i), ZIP_FL_COMPRESSED, &status) != 0) return 0;
  return (status.valid & ZIP_STAT_SIZE) ? status.size : 0;
}

int64_t ZipArchiveEditor::ExtractFileInMemory(EntryIndex index, void* buffer, uint64_t bufferSize) const {
  if (!m_archive || index < 0 || (!buffer && bufferSize > 0)) return -1;
  const uint64_t declared = GetFileSize(index);
  if (declared > kMaxEntryInMemory) return -1;
  OpenEntry entry(m_archive, index);
  if (!entry.IsOpen()) return -1;
  // Never more than the entry declares: data beyond it means a damaged archive.
  const int64_t read = entry.Read(buffer, std::min(bufferSize, declared));
  if (read < 0 || bufferSize < declared) return read;  // a prefix asked for
  // The whole entry: one read past its end lets libzip check the CRC and the end of the data.
  if (static_cast<uint64_t>(read) != declared || entry.HasMore()) return -1;
  return read;
}

#ifndef ARCHIVE_EDITOR_WITHOUT_EXTRACT_FILE
bool ZipArchiveEditor::ExtractFile(const std::wstring& targetFile, EntryIndex index) const {
  if (!m_archive || index < 0) return false;
  OpenEntry entry(m_archive, index);
  if (!entry.IsOpen()) return false;
  const uint64_t declared = GetFileSize(index);
  AtomicFileSL target(fs::path(vtapi::WideToUtf8(targetFile)), LinkAtTargetSL::Replace);  // a working copy
  constexpr size_t kExtractBlock = 64 * 1024;
  std::vector<char> block(kExtractBlock);
  uint64_t total = 0;
  for (;;) {
    const int64_t read = entry.Read(block.data(), block.size());
    if (read < 0) return false;
    if (read == 0) break;
    total += static_cast<uint64_t>(read);
    if (total > declared || !target.Write(block.data(), static_cast<size_t>(read))) return false;
  }
  // Only an entry read whole, exactly as long as it declares, replaces the target.
  return total == declared && target.Commit();
}
#endif
