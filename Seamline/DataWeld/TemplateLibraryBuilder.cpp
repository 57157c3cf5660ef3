// Build tool: packs files into a new zip archive, each at its root under its file name, stored
// uncompressed (the layout of the host's fragment libraries).
// Usage: seamline_templatelib <archive> <file>...
#include <zip.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <archive> <file>...\n", argv[0]);
    return 2;
  }
  std::error_code error;
  std::filesystem::remove(argv[1], error);
  int code = 0;
  zip_t* archive = zip_open(argv[1], ZIP_CREATE | ZIP_EXCL, &code);
  if (!archive) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    zip_source_t* source = zip_source_file_create(argv[i], 0, -1, nullptr);
    const std::string name = std::filesystem::path(argv[i]).filename().string();
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0) {
      std::fprintf(stderr, "cannot add %s\n", argv[i]);
      if (source && index < 0) zip_source_free(source);
      zip_discard(archive);
      return 1;
    }
  }
  if (zip_close(archive) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    zip_discard(archive);
    return 1;
  }
  return 0;
}
