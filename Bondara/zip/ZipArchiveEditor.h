#pragma once
// The zip archive editor over libzip. Paths and entry names go to libzip as UTF-8.
#include <zip.h>

#include "zip/IfArchiveEditor.h"

class ZipArchiveEditor final : public IfArchiveEditor {
 public:
  ZipArchiveEditor() = default;
  ~ZipArchiveEditor() override;
  ZipArchiveEditor(const ZipArchiveEditor&) = delete;
  ZipArchiveEditor& operator=(const ZipArchiveEditor&) = delete;

  // An archive already open is closed first (its changes written).
  bool Open(const std::wstring& archiveFullFilename, OpenMode mode) override;
  bool Close(bool discardChanges) override;
  bool IsOpen() const override { return m_archive != nullptr; }
  EntryMap GetEntryNames() const override;
  EntryIndex GetEntryIndex(const std::wstring& entryName) override;
  bool AddFile(const std::wstring& srcFullFilename, bool mayOverwrite) override;
  bool AddFiles(const FilePathsList& filesList, bool mayOverwrtten) override;
  // Adds the regular files directly in the folder; a symbolic link is added only when it
  // leads to a regular file inside the folder.
  bool AddAllFilesFromFolder(const std::wstring& targetFolder, bool mayOverwrtten) override;
  uint64_t GetFileSize(EntryIndex i) const override;
  int64_t ExtractFileInMemory(EntryIndex index, void* buffer, uint64_t bufferSize) const override;
#ifndef ARCHIVE_EDITOR_WITHOUT_EXTRACT_FILE
  // Streams the entry into the file (UTF-8 path) through a temporary file beside it; the
  // target is replaced only when the entry was read whole and exactly as long as it declares.
  bool ExtractFile(const std::wstring& targetFile, EntryIndex index) const override;
#endif

 private:
  // Writes the changes and frees the handle; false (handle kept) when writing fails.
  bool CloseWritingChanges();

  zip_t* m_archive = nullptr;
  std::string m_archivePath;  // UTF-8, for the permissions of the written file
};
