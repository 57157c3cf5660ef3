// The mass-per-metre choice dialog on a fixture table of 2,000 rows in a copy of the shipped
// ГОСТ 5264-80 mass database: loading the rows into the dialog against reading them through the
// database layer and adding their thicknesses to a bare list, in one run.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QListWidget>

#include <memory>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogMassMaterial.h"
#include "QtBenchmarkMain.h"
#include "SLConfigFiles.h"

namespace {

const std::wstring kStandard = L"ГОСТ 5264-80";
constexpr int kRows = 2000;

std::string TableFixture() {
  std::string sql = "BEGIN; DELETE FROM \"С2\";";
  for (int row = 0; row < kRows; ++row)
    sql += "INSERT INTO \"С2\" VALUES (" + std::to_string(1 + row * 0.5) + ", " + std::to_string(0.01 + row * 0.001) +
           ");";
  return sql + "COMMIT;";
}

class Bench {
 public:
  Bench() : host_("seamline-mass-per-metre-bench-", SEAMLINE_BENCH_DATA) {
    host_.StartWithDefaultSettings();
    const std::string db = ToUtf8(GetSysPathSeamline(nullptr, true) + L"MassMaterial/" + kStandard + L".db");
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    sqlite3_exec(handle, TableFixture().c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    dialog_ = std::make_unique<QDialogMassMaterial>(nullptr, nullptr, mass_, false);
    dialog_->InitStandartTipSposob(kStandard.c_str(), L"С2", nullptr, nullptr);
  }
  // Destroyed after the application: the dialog's widgets are left to the process's end.
  ~Bench() {
    if (!QCoreApplication::instance()) static_cast<void>(dialog_.release());
  }
  QDialogMassMaterial& Dialog() { return *dialog_; }

 private:
  BenchHost host_;
  double mass_ = 0;
  std::unique_ptr<QDialogMassMaterial> dialog_;
};

Bench& Data() {
  static Bench bench;
  return bench;
}

void BM_MassPerMetreLoad_2000(benchmark::State& state) {
  QDialogMassMaterial& dialog = Data().Dialog();
  for (auto _ : state) dialog.OnLoadMassa();
}

void BM_MassPerMetreBareLoad_2000(benchmark::State& state) {
  Data();
  QListWidget list;
  for (auto _ : state) {
    list.clear();
    std::vector<stBDMassPM> rows;
    LoadDataBase(slBDMassMaterialPM, &rows, ToUtf8(kStandard), "С2", true, {});
    for (const stBDMassPM& row : rows) list.addItem(row.thickness);
    if (rows.size() != static_cast<size_t>(kRows)) state.SkipWithError("rows not read");
  }
}

BENCHMARK(BM_MassPerMetreLoad_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MassPerMetreBareLoad_2000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
