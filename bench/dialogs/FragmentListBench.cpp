// LoadListFrw over a folder of 2,000 fragment files against iterating the same folder alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "QDialogBase.h"
#include "QtBenchmarkMain.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 2000;

class FragmentFolder {
 public:
  FragmentFolder() {
    // The random suffix gives each run a folder of its own, while the fixed seed below repeats the
    // same file numbers in every run.
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("seamline-frw-bench-" + std::to_string(random()));
    fs::create_directories(folder_);
    const char* suffixes[] = {".vfg", ".vfp", ".vpm", ".vam"};
    std::mt19937 order(7);
    for (int i = 0; i < kFiles; ++i) {
      const int number = static_cast<int>(order() % 100000);
      // The numbers may repeat, so the index i keeps the names apart; i % 4 deals the suffixes out
      // evenly, 500 files each, and i = 5 gets .vfp.
      std::ofstream(folder_ / ("С" + std::to_string(number) + "-" + std::to_string(i) + "__шов" + suffixes[i % 4]))
          << "x";
    }
  }
  ~FragmentFolder() {
    // Given an error code, remove_all reports a file system failure without throwing; an exception
    // leaving a destructor would end the program.
    std::error_code error;
    fs::remove_all(folder_, error);
  }
  QString Path() const { return QString::fromStdString(folder_.string()); }

 private:
  fs::path folder_;
};

// Made at the first call, shared by both benchmarks and removed at program exit.
const FragmentFolder& Folder() {
  static const FragmentFolder folder;
  return folder;
}

class ListDialog : public QDialogBase {
 public:
  ListDialog() : QDialogBase(nullptr, 1603) {}
  using QDialogBase::LoadListFrw;
};

void BM_IterateFolder(benchmark::State& state) {
  for (auto _ : state) {
    QDirIterator files(Folder().Path(), QDir::Files);
    int count = 0;
    while (files.hasNext()) {
      files.next();
      count += files.fileInfo().completeBaseName().isEmpty() ? 0 : 1;
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_IterateFolder)->Unit(benchmark::kMillisecond);

void BM_LoadListFrw(benchmark::State& state) {
  ListDialog dialog;
  for (auto _ : state) {
    // The combo box and the iterator are new in each pass: the rows start from none, and a
    // QDirIterator runs through its folder only once.
    QComboBox combo;
    QDirIterator files(Folder().Path(), QDir::Files);
    dialog.LoadListFrw(&combo, files, true);
    benchmark::DoNotOptimize(combo.count());
  }
}
BENCHMARK(BM_LoadListFrw)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
