// Library documents read from files and zip archives, the library manager's check of an entry
// and the host's choice of a document from a library.
#include "LibraryDocuments.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "Application.h"

namespace veltra {

namespace {

// Entries larger than this are no documents of this host: a size read from an archive is
// outside input.
constexpr zip_uint64_t kLargestLibraryEntry = zip_uint64_t{64} << 20;

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool ReadArchiveEntry(const std::string& archivePath, const std::string& entry, std::string& bytes) {
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
  if (!archive) return false;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive.get(), entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      stat.size > kLargestLibraryEntry)
    return false;
  std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive.get(), entry.c_str(), 0));
  if (!file) return false;
  bytes.assign(static_cast<size_t>(stat.size), '\0');
  zip_int64_t total = 0;
  while (total < static_cast<zip_int64_t>(stat.size)) {
    const zip_int64_t read = zip_fread(file.get(), bytes.data() + total, stat.size - static_cast<zip_uint64_t>(total));
    if (read <= 0) return false;
    total += read;
  }
  return true;
}

bool ReadPlainFile(const std::string& path, std::string& bytes) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bytes = buffer.str();
  return true;
}

// The library manager's check of an archive entry.
class LibraryDocuments final : public HostObject<vtapi::ILibraryDocuments> {
 public:
  bool IsLibraryDocument(const std::wstring& archiveFullName, const std::wstring& entryName) override {
    if (archiveFullName.empty() || entryName.empty()) return false;
    return ReadLibraryDocument(archiveFullName + vtapi::kLibraryEntrySeparator + entryName).root.node != nullptr;
  }
};

// Answered by the user's queued library choices (HostDialogs); without one it is cancelled.
class ChoiceFromLibraryDialog final : public HostObject<vtapi::IChoiceFromLibraryDialog> {
 public:
  explicit ChoiceFromLibraryDialog(Application& app) : app_(app) {}
  vtapi::vtChoiceFromLibraryResultEnum Choose(const std::wstring& caption, const std::wstring& libraryPath,
                                              const std::wstring& initialName, int32_t filter,
                                              std::wstring& chosenName) override {
    const LibraryChoice choice = app_.dialogs.NextLibraryChoice(caption, libraryPath, initialName, filter);
    chosenName.clear();
    if (choice.kind == LibraryChoice::Kind::Cancel) return vtapi::vtChoiceFromLibraryCancel;
    chosenName = libraryPath + vtapi::kLibraryEntrySeparator + choice.entry;
    return choice.kind == LibraryChoice::Kind::Folder ? vtapi::vtChoiceFromLibraryFolder
                                                      : vtapi::vtChoiceFromLibraryDocument;
  }

 private:
  Application& app_;
};

}  // namespace

bool ReadLibraryDocumentBytes(const std::wstring& name, std::string& bytes) {
  const size_t separator = name.find(vtapi::kLibraryEntrySeparator);
  if (separator == std::wstring::npos) return ReadPlainFile(ToUtf8(name), bytes);
  return ReadArchiveEntry(ToUtf8(name.substr(0, separator)), ToUtf8(name.substr(separator + 1)), bytes);
}

DocumentReadResult ReadLibraryDocument(const std::wstring& name) {
  std::string bytes;
  if (!ReadLibraryDocumentBytes(name, bytes)) return {{}, "cannot read " + ToUtf8(name), {}};
  return ReadDocumentText(bytes);
}

vtapi::IAPIObjectPtr Application::NewLibraryDocuments() {
  return MakeHostObject<vtapi::ILibraryDocuments, LibraryDocuments>();
}

vtapi::IAPIObjectPtr Application::NewChoiceFromLibraryDialog() {
  return MakeHostObject<vtapi::IChoiceFromLibraryDialog, ChoiceFromLibraryDialog>(*this);
}

}  // namespace veltra
