// The copy of a folder of service files (500 small files in 20 subfolders) into a new "DataWeld",
// against a bare recursive copy of the same folder in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Settings/ServiceFolderFiles.h"

namespace {

namespace fs = std::filesystem;

class SourceFolder {
 public:
  SourceFolder() {
    std::random_device random;
    root_ = fs::temp_directory_path() / ("seamline-copy-bench-" + std::to_string(random()));
    for (int folder = 0; folder < 20; ++folder) {
      const fs::path sub = root_ / "data" / ("Стандарт " + std::to_string(folder));
      fs::create_directories(sub);
      for (int file = 0; file < 25; ++file)
        std::ofstream(sub / ("тип-" + std::to_string(file) + ".db")) << std::string(200 + file, 'x');
    }
  }
  ~SourceFolder() {
    std::error_code error;
    fs::remove_all(root_, error);
  }
  fs::path Data() const { return root_ / "data"; }
  fs::path Target(int n) const { return root_ / ("copy-" + std::to_string(n)); }

 private:
  fs::path root_;
};

const SourceFolder& Source() {
  static const SourceFolder source;
  return source;
}

template <class Copy>
void RunCopies(benchmark::State& state, Copy copy) {
  int n = 0;
  for (auto _ : state) {
    const fs::path target = Source().Target(n++) / "DataWeld";
    state.PauseTiming();
    fs::create_directories(target.parent_path());
    state.ResumeTiming();
    if (!copy(Source().Data(), target)) state.SkipWithError("copy failed");
    state.PauseTiming();
    fs::remove_all(target.parent_path());
    state.ResumeTiming();
  }
}

void BM_ServiceFolderCopy_500(benchmark::State& state) { RunCopies(state, CopyServiceFolder); }

void BM_BareFolderCopy_500(benchmark::State& state) {
  RunCopies(state, [](const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return !error;
  });
}

BENCHMARK(BM_ServiceFolderCopy_500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFolderCopy_500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
