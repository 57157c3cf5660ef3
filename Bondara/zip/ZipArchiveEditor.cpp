#include "zip/ZipArchiveEditor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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

// No file the library writes stays writable by everybody.
void DropWorldWrite(int fd) {
  struct stat status {};
  if (fstat(fd, &status) == 0 && (status.st_mode & S_IWOTH)) fchmod(fd, status.st_mode & 07777 & ~S_IWOTH);
}

// The archive file as written by libzip (which keeps the mode of the file it replaces).
void DropWorldWrite(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;  // an archive without entries is removed, not written
  DropWorldWrite(fd);
  close(fd);
}

#ifndef ARCHIVE_EDITOR_WITHOUT_EXTRACT_FILE
bool WriteWholeFile(const std::string& path, const std::vector<char>& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  DropWorldWrite(fd);
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
    if (count <= 0) break;
    written += static_cast<size_t>(count);
  }
  return close(fd) == 0 && written == bytes.size();
}
#endif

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
  m_archivePath = vtapi::WideToUtf8(archiveFullFilename);
  int error = 0;
  m_archive = zip_open(m_archivePath.c_str(), flags, &error);
  return m_archive != nullptr;
}

bool ZipArchiveEditor::CloseWritingChanges() {
  if (zip_close(m_archive) != 0) return false;
  m_archive = nullptr;
  DropWorldWrite(m_archivePath);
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
  zip_file_t* entry = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
  if (!entry) return -1;
  const zip_int64_t read = zip_fread(entry, buffer, bufferSize);
  zip_fclose(entry);
  return read;
}

#ifndef ARCHIVE_EDITOR_WITHOUT_EXTRACT_FILE
bool ZipArchiveEditor::ExtractFile(const std::wstring& targetFile, EntryIndex index) const {
  if (!m_archive || index < 0) return false;
  zip_file_t* entry = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
  if (!entry) return false;
  std::vector<char> bytes;
  zip_int64_t read = -1;
  try {
    bytes.resize(GetFileSize(index));
    read = zip_fread(entry, bytes.data(), bytes.size());
  } catch (const std::exception&) {
    read = -1;  // an entry too large for memory
  }
  zip_fclose(entry);
  if (read < 0 || static_cast<uint64_t>(read) != bytes.size()) return false;
  return WriteWholeFile(vtapi::WideToUtf8(targetFile), bytes);
}
#endif
