// Zip archives (template libraries, realistic-section archives): the bytes are opened as an
// archive, every entry is listed, sized and extracted into memory and into a file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "vtapi/VtText.h"
#include "zip/ZipArchiveEditor.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("fuzz-zip-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto archive = Folder() / "input.vle";
  std::ofstream(archive, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
  ZipArchiveEditor editor;
  if (!editor.Open(vtapi::Utf8ToWide(archive.string()), IfArchiveEditor::omOpenAsReadOnly)) return 0;
  std::vector<char> buffer(4096);
  for (const auto& [name, index] : editor.GetEntryNames()) {
    editor.GetEntryIndex(name);
    editor.GetFileSize(index);
    editor.ExtractFileInMemory(index, buffer.data(), buffer.size());
    editor.ExtractFile(vtapi::Utf8ToWide((Folder() / "entry").string()), index);
  }
  editor.Close(true);
  return 0;
}
