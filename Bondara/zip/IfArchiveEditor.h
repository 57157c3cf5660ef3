#pragma once
// An editor of zip archives behind an interface, so that callers never touch the archive
// library: open or create, list and find entries, add files, read sizes, extract, close.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class IfArchiveEditor {
 public:
  enum OpenMode : int16_t {
    omOpenOnly = 0,        // an existing archive, for reading and changing
    omOpenAsReadOnly = 1,  // an existing archive, read-only
    omCreateOnly = 2,      // a new archive; fails when the file exists
    omOpenOrCreate = 3,    // a new archive, or an existing one emptied of its entries
  };
  using EntryIndex = int64_t;
  using EntryMap = std::unordered_map<std::wstring, EntryIndex>;
  using FilePathsList = std::vector<std::wstring>;

  // The largest entry extracted into memory: a size read from an archive is outside input.
  static constexpr uint64_t kMaxEntryInMemory = uint64_t{256} << 20;

  // Closes an open archive, writing its changes.
  virtual ~IfArchiveEditor() = default;
  virtual bool Open(const std::wstring& archiveFullFilename, OpenMode mode) = 0;
  virtual bool Close(bool discardChanges) = 0;
  virtual bool IsOpen() const = 0;
  virtual EntryMap GetEntryNames() const = 0;
  // The entry whose file name (its name without folders) is that name; -1 when there is none.
  virtual EntryIndex GetEntryIndex(const std::wstring& entryName) = 0;
  // Adds a file at the archive's root under its file name, stored uncompressed.
  virtual bool AddFile(const std::wstring& srcFullFilename, bool mayOverwrite) = 0;
  virtual bool AddFiles(const FilePathsList& filesList, bool mayOverwrtten) = 0;
  virtual bool AddAllFilesFromFolder(const std::wstring& targetFolder, bool mayOverwrtten) = 0;
  virtual uint64_t GetFileSize(EntryIndex i) const = 0;
  // Bytes read into the buffer, at most bufferSize; -1 on failure, for an entry that
  // declares more than kMaxEntryInMemory and for one whose data runs past what it declares.
  virtual int64_t ExtractFileInMemory(EntryIndex index, void* buffer, uint64_t bufferSize) const = 0;
#ifndef ARCHIVE_EDITOR_WITHOUT_EXTRACT_FILE  // the drawing library's build reads entries into memory only
  virtual bool ExtractFile(const std::wstring& targetFile, EntryIndex index) const = 0;
#endif
};

using ArchivePtr = std::shared_ptr<IfArchiveEditor>;
