// 3D model files: the host opens the bytes as a model file and closes what it opened. An input
// whose first byte is odd is instead a change to a sound file of two plates (written once by the
// host): the next four bytes give where it goes, the rest overwrite the file there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "veltra/Host.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
  static const fs::path folder = [] {
    auto path = fs::temp_directory_path() / ("fuzz-model-" + std::to_string(getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

veltra::Host& TheHost() {
  static veltra::Host host(veltra::HostPaths::FromStage(Folder() / "stage"));
  return host;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A model of two plates as the host writes it.
const std::string& SoundModel() {
  static const std::string text = [] {
    veltra::Host& host = TheHost();
    auto document = host.CreateDocument(vtapi::vtDocumentAssembly, L"Тавр");
    host.AddPlate(document, L"Основание", MbPlacement3D(), 200, 100, 10);
    host.AddPlate(document, L"Ребро", MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80);
    std::wstring error;
    const fs::path file = Folder() / "sound.model";
    host.SaveModel(document, file, error);
    host.CloseDocument(document);
    return ReadFile(file);
  }();
  return text;
}

std::string Input(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (size < 5 || (data[0] & 1) == 0) return bytes;
  uint32_t at = 0;
  std::memcpy(&at, data + 1, sizeof at);
  std::string text = SoundModel();
  at %= static_cast<uint32_t>(text.size());
  text.replace(at, std::min(size - 5, text.size() - at), bytes.substr(5));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path file = Folder() / "input.model";
  const std::string text = Input(data, size);
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  std::wstring error;
  if (const auto document = TheHost().OpenModel(file, error)) TheHost().CloseDocument(document);
  return 0;
}
