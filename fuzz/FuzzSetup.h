#pragma once
// What harnesses set up once: the Qt application the host's documents and the library's windows
// need (offscreen), and a folder of the harness's own under the temporary folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

template <class Application>
std::unique_ptr<Application> MakeOffscreenApplication() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  return std::make_unique<Application>(argc, argv);
}

// "<temporary folder>/<name><process id>", made.
inline std::filesystem::path MakeFuzzFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / (name + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}
