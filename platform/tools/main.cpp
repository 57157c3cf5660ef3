// veltra-host: the emulated host CAD system. It loads the application libraries of a staged
// installation and runs a scenario script, printing what the host shows.
#include <QApplication>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "veltra/Host.h"
#include "veltra/Scenario.h"

namespace {

int Usage() {
  std::cerr << "usage: veltra-host --stage <folder> [--work <folder>] <scenario>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path stage;
  std::filesystem::path work;
  std::filesystem::path scenario;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--stage") == 0 && i + 1 < argc) {
      stage = argv[++i];
    } else if (std::strcmp(argv[i], "--work") == 0 && i + 1 < argc) {
      work = argv[++i];
    } else if (scenario.empty()) {
      scenario = argv[i];
    } else {
      return Usage();
    }
  }
  if (stage.empty() || scenario.empty()) return Usage();

  QApplication application(argc, argv);
  veltra::HostPaths paths = veltra::HostPaths::FromStage(stage);
  // Another work folder (the tests' own) keeps the installation's as the main job left it.
  if (!work.empty()) paths.work = work;
  veltra::Host host(std::move(paths));
  host.RegisterStandardLibraries();
  host.Dialogs().SetPictureFolder(host.Paths().work, scenario.stem().string());
  veltra::Scenario script(host, std::cout);
  const bool ok = script.RunFile(scenario);
  host.UnloadAll();
  std::cout << "> end\n";
  return ok ? 0 : 1;
}
