// The value-list editor on a decimal list of 2,000 rows, in one run: opening it against filling
// a bare table with 2,000 text items, and saving it from the editor against the database
// layer's rewrite of the same list; and settings page 16 opened on the shipped standards. Runs on a copy of the shipped data in an emulated host.
#include <sqlite3.h>

#include <QString>
#include <QTableWidget>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogEditListValue.h"
#include "Settings/QDialogParam16.h"
#include "QtBenchmarkMain.h"
#include "SLConfigFiles.h"

namespace {

constexpr int kRows = 2000;
constexpr const char* kTable = "BenchDecimals";

class Bench {
 public:
  Bench() : host_("seamline-valuelist-bench-", SEAMLINE_BENCH_DATA) {
    ParamLibCommand& settings = host_.StartWithDefaultSettings();
    const std::wstring root = GetSysPathSeamline(nullptr, true);
    std::wcsncpy(settings.wsPathDataWeld, root.c_str(), std::size(settings.wsPathDataWeld) - 1);
    for (int i = 0; i < kRows; ++i) list_.push_back(0.5 + i * 1.25);
    sqlite3* db = nullptr;
    sqlite3_open((ToUtf8(root) + "ParamValue.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE BenchDecimals (value REAL)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    SaveDataBase(slBDValueDouble, &list_, kTable, {}, true);
  }
  std::vector<double>& List() { return list_; }
  std::unique_ptr<QDialogEditListValue> Editor() {
    return std::make_unique<QDialogEditListValue>(nullptr, &list_, slBDValueDouble, kTable, slTypeValueDouble,
                                                  QStringLiteral("Bench"), QStringLiteral("0;10000;3"), 0, true);
  }

 private:
  BenchHost host_;
  std::vector<double> list_;
};

Bench& Data() {
  static Bench bench;
  return bench;
}

void BM_ValueListEditorOpen_2000(benchmark::State& state) {
  Data();
  for (auto _ : state) {
    auto editor = Data().Editor();
    benchmark::DoNotOptimize(editor.get());
  }
}

void BM_ValueListBareItems_2000(benchmark::State& state) {
  const std::vector<double>& list = Data().List();
  for (auto _ : state) {
    QTableWidget table(static_cast<int>(list.size()), 1);
    for (int row = 0; row < table.rowCount(); ++row)
      table.setItem(row, 0, new QTableWidgetItem(QString::number(list[static_cast<size_t>(row)], 'f', 6)));
    benchmark::DoNotOptimize(&table);
  }
}

void BM_ValueListEditorSave_2000(benchmark::State& state) {
  auto editor = Data().Editor();
  for (auto _ : state)
    if (!editor->SaveParamValue()) state.SkipWithError("save failed");
}

void BM_ValueListPlainSave_2000(benchmark::State& state) {
  for (auto _ : state)
    if (!SaveDataBase(slBDValueDouble, &Data().List(), kTable, {}, true)) state.SkipWithError("save failed");
}

// Settings page 16 on the shipped working list of standards.
void BM_NormativeDocumentsPageOpen(benchmark::State& state) {
  Data();
  for (auto _ : state) {
    QDialogParam16 page(nullptr);
    benchmark::DoNotOptimize(&page);
  }
}

BENCHMARK(BM_ValueListEditorOpen_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueListBareItems_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueListEditorSave_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueListPlainSave_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormativeDocumentsPageOpen)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
