// Library documents read from files and zip archives, the library manager's check of an entry
// and the host's choice of a document from a library.
#include "LibraryDocuments.h"

#include <string_view>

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

using OpenArchive = std::unique_ptr<zip_t, ZipCloser>;

OpenArchive OpenArchiveFile(const std::string& archivePath) {
  int error = 0;
  return OpenArchive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
}

bool ReadOpenArchiveEntry(zip_t* archive, const std::string& entry, std::string& bytes) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      stat.size > kLargestLibraryEntry)
    return false;
  std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive, entry.c_str(), 0));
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

bool ReadArchiveEntry(const std::string& archivePath, const std::string& entry, std::string& bytes) {
  const OpenArchive archive = OpenArchiveFile(archivePath);
  return archive && ReadOpenArchiveEntry(archive.get(), entry, bytes);
}

bool ReadPlainFile(const std::string& path, std::string& bytes) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bytes = buffer.str();
  return true;
}

// The library manager's check of an archive entry. It keeps the archive it read last open, so
// that the entries of one archive checked in a row read its directory once.
class LibraryDocuments final : public HostObject<vtapi::ILibraryDocuments> {
 public:
  bool IsLibraryDocument(const std::wstring& archiveFullName, const std::wstring& entryName) override {
    if (archiveFullName.empty() || entryName.empty()) return false;
    if (archiveFullName != archiveName_) {
      archive_ = OpenArchiveFile(ToUtf8(archiveFullName));
      archiveName_ = archiveFullName;
    }
    std::string bytes;
    return archive_ && ReadOpenArchiveEntry(archive_.get(), ToUtf8(entryName), bytes) &&
           ReadDocumentText(bytes).root.node != nullptr;
  }

 private:
  std::wstring archiveName_;
  OpenArchive archive_;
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

bool DamageArchiveEntry(const std::filesystem::path& archive, const std::string& entry, const std::string& damage) {
  static constexpr char kNotADocument[] = "damaged: not a document\n";
  // A catalogue that reads, but whose root element's name holds a byte that is no UTF-8.
  static constexpr char kForeignRoot[] = "<\xf7library displayName=\"\xd0\xa8\xd0\xb0\xd0\xb1\xd0\xbb\xd0\xbe\xd0\xbd\xd1\x8b\"/>";
  if (!damage.empty() && damage != "foreign-root") return false;
  const std::string_view kDamaged = damage.empty() ? std::string_view(kNotADocument, sizeof kNotADocument - 1)
                                                   : std::string_view(kForeignRoot, sizeof kForeignRoot - 1);
  int error = 0;
  zip_t* opened = zip_open(archive.c_str(), 0, &error);
  if (!opened) return false;
  const zip_int64_t index = zip_name_locate(opened, entry.c_str(), 0);
  zip_source_t* source = index < 0 ? nullptr : zip_source_buffer(opened, kDamaged.data(), kDamaged.size(), 0);
  if (!source || zip_file_replace(opened, static_cast<zip_uint64_t>(index), source, 0) < 0) {
    if (source) zip_source_free(source);
    zip_discard(opened);
    return false;
  }
  if (zip_close(opened) == 0) return true;
  zip_discard(opened);  // a failed close leaves the archive open and unchanged
  return false;
}

vtapi::IAPIObjectPtr Application::NewLibraryDocuments() {
  return MakeHostObject<vtapi::ILibraryDocuments, LibraryDocuments>();
}

vtapi::IAPIObjectPtr Application::NewChoiceFromLibraryDialog() {
  return MakeHostObject<vtapi::IChoiceFromLibraryDialog, ChoiceFromLibraryDialog>(*this);
}

}  // namespace veltra
