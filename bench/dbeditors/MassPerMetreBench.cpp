// The mass-per-metre dialogs on a fixture table of 2,000 rows in a copy of the shipped ГОСТ
// 5264-80 mass database, in one run: loading the rows into the choice dialog against reading them
// through the database layer and adding their thicknesses to a bare list; saving them from the
// table editor against writing the same pairs through the database layer.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QTableWidget>

#include <memory>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogMassMaterial.h"
#include "QDialogMassMetr.h"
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
    std::wstring standard = kStandard, table = L"С2";
    editor_ = std::make_unique<QDialogMassMetr>(nullptr, standard, table);
  }
  // Destroyed after the application: the dialogs' widgets are left to the process's end.
  ~Bench() {
    if (QCoreApplication::instance()) return;
    static_cast<void>(dialog_.release());
    static_cast<void>(editor_.release());
  }
  QDialogMassMaterial& Dialog() { return *dialog_; }
  QDialogMassMetr& Editor() { return *editor_; }

 private:
  BenchHost host_;
  double mass_ = 0;
  std::unique_ptr<QDialogMassMaterial> dialog_;
  std::unique_ptr<QDialogMassMetr> editor_;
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

void BM_MassTableSave_2000(benchmark::State& state) {
  QDialogMassMetr& editor = Data().Editor();
  if (editor.GetTable()->rowCount() != kRows) state.SkipWithError("rows not shown");
  for (auto _ : state)
    if (!editor.SaveData()) state.SkipWithError("not saved");
}

void BM_MassTablePlainSave_2000(benchmark::State& state) {
  Data();
  std::vector<stBDMassPM> rows;
  LoadDataBase(slBDMassMaterialPM, &rows, ToUtf8(kStandard), "С2", true, {});
  for (stBDMassPM& row : rows) {
    row.thickness.replace(QLatin1Char(','), QLatin1Char('.'));
    row.mass.replace(QLatin1Char(','), QLatin1Char('.'));
  }
  for (auto _ : state)
    if (!SaveDataBase(slBDMassMaterialPM, &rows, ToUtf8(kStandard), "С2", true)) state.SkipWithError("not saved");
}

BENCHMARK(BM_MassPerMetreLoad_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MassPerMetreBareLoad_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MassTableSave_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MassTablePlainSave_2000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
