// Zips the realistic-section fragments of one seam type into the archive the library ships:
// every regular file of the folder, in name order, compressed, with a fixed time, so that the
// same fragments always give the same archive.
//   bondara_section_archive <archive.vle> <folder>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// 1980-01-01, the first time a zip entry can hold.
constexpr time_t kEntryTime = 315532800;

int Fail(const std::string& message) {
  std::fprintf(stderr, "bondara_section_archive: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: bondara_section_archive <archive> <folder>");
  const std::filesystem::path archivePath(argv[1]), folder(argv[2]);
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  if (error || files.empty()) return Fail("no files in " + folder.string());
  std::sort(files.begin(), files.end());
  std::filesystem::create_directories(archivePath.parent_path(), error);
  const std::filesystem::path temporary = archivePath.string() + ".part";
  std::filesystem::remove(temporary, error);
  int zipError = 0;
  zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &zipError);
  if (!archive) return Fail("cannot create " + temporary.string());
  for (const auto& file : files) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    const std::string name = file.filename().string();
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      zip_discard(archive);
      return Fail("cannot add " + file.string());
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return Fail("cannot write " + temporary.string());
  }
  ::chmod(temporary.c_str(), 0644);
  std::filesystem::rename(temporary, archivePath, error);
  if (error) return Fail("cannot write " + archivePath.string());
  return 0;
}
