// The joint selection's variable table: rebuilt for a joint type of 1,000 rows with six formula
// columns (kinds 1, 2 and 6, each over the columns on its left), against reading the same cells
// column by column through LoadDBstDataItem (aimed at 25 times that at most); and a click on a
// row of the shipped ГОСТ 5264-80 С8 (aimed at under 5 ms).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QListWidget>
#include <string>

#include "BenchHost.h"
#include "CWeldSymbols.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/ParamColumnLayout.h"
#include "QDialogPodbor.h"
#include "SLConfigFiles.h"

namespace {

constexpr int kTableRows = 1000;
const char kTableStandard[] = "STP T-1000";
const char kTableType[] = "С1";

struct BenchVariable {
  const char* name;
  int type;
  const char* cells;  // the row's cells of the variable, as SQL values
};

// s with a range; a, d of kind 1, b, e of kind 2, c, f of kind 6, each over those on its left.
const BenchVariable kVariables[] = {
    {"s", 0, "'s', 1, 100, 10"},        {"a", 1, "'%s..%s', 's', '2*s', '1.5*s'"},
    {"b", 2, "'a+s'"},                  {"c", 6, "'b-a', 0"},
    {"d", 1, "'%s..%s', 'c', 'c+b', 'c+1'"}, {"e", 2, "'d*2'"},
    {"f", 6, "'e-d', 0"},
};

void Run(sqlite3* db, const std::string& sql) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// The standard of the one type in the copy of the data, with its variables and rows.
void AddTableStandard() {
  const std::string root = ToUtf8(GetSysPathSeamline(nullptr, true));
  const std::string standard = kTableStandard;
  const auto run = [](const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Run(db, sql);
    sqlite3_close(db);
  };
  run(root + "SysWeld/StandartWork.db", "INSERT INTO Standart VALUES (1, '" + standard + "   Bench', 'Bench', 0, 0, 17);");
  run(root + "SysWeld/Standart.db",
      "INSERT INTO TipSposob VALUES ('" + standard + "', '" + kTableType + "', 'С', '', '', '', '', '', '', '', '');"
      "CREATE TABLE \"" + standard + "\" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);"
      "INSERT INTO \"" + standard + "\" VALUES ('" + kTableType + "', '', 'Bench', 's', 0);");
  run(root + "MaterialParts.db", "CREATE TABLE \"" + standard + "\" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);");
  std::filesystem::create_directories(root + standard);
  std::string sql = "BEGIN; CREATE TABLE Info (tip TEXT, comm TEXT);"
                    "CREATE TABLE Peremen (tip TEXT, ime TEXT, comm TEXT, type INTEGER, relation INTEGER, edit INTEGER);";
  std::string columns = "\"iDopDet\" INTEGER, \"imeFrw\" TEXT";
  std::string row = "0, 'т'";
  for (const BenchVariable& v : kVariables) {
    sql += "INSERT INTO Peremen VALUES ('" + std::string(kTableType) + "', '" + v.name + "', 'v', " +
           std::to_string(v.type) + ", 0, 1);";
    QString names[4];
    const int count = ColumnNamesOfVariable(v.type, QString::fromUtf8(v.name), names);
    for (int i = 0; i < count; ++i) columns += ", \"" + names[i].toStdString() + "\"";
    row += std::string(", ") + v.cells;
  }
  sql += "CREATE TABLE \"" + std::string(kTableType) + "\" (" + columns + ");";
  for (int i = 0; i < kTableRows; ++i) sql += "INSERT INTO \"" + std::string(kTableType) + "\" VALUES (" + row + ");";
  run(root + standard + "/" + standard + ".db", sql + "COMMIT;");
}

void BM_JointTable_1000(benchmark::State& state) {
  BenchHost bench("seamline-table-bench-", SEAMLINE_BENCH_DATA);
  bench.App().InitParamSeamline();
  AddTableStandard();
  CWeldSymbols command;
  command.GetTextSt().m_sStandart = QString::fromUtf8(kTableStandard).toStdWString();
  command.GetTextSt().m_sTip = QString::fromUtf8(kTableType).toStdWString();
  QDialogPodbor dialog(nullptr, &command, &command.GetTextSt(), nullptr, false);
  QListWidget* types = dialog.findChild<QListWidget*>("tipList");
  for (auto _ : state) dialog.OnUpdateListTip(types->currentItem(), nullptr);
}
BENCHMARK(BM_JointTable_1000)->Unit(benchmark::kMillisecond);

void BM_JointTableRead_1000(benchmark::State& state) {
  BenchHost bench("seamline-table-bench-", SEAMLINE_BENCH_DATA);
  AddTableStandard();
  std::wstring standard = QString::fromUtf8(kTableStandard).toStdWString();
  std::wstring tip = QString::fromUtf8(kTableType).toStdWString();
  std::vector<std::pair<int, QString>> columns = {{4, "iDopDet"}, {5, "imeFrw"}};
  for (const BenchVariable& v : kVariables) columns.emplace_back(v.type, QString::fromUtf8(v.name));
  for (auto _ : state) {
    size_t cells = 0;
    for (const auto& [type, name] : columns) {
      ParamColumnData column;
      column.type = type;
      std::vector<stDataColumn> rows;
      column.pArrItem = &rows;
      stDataColumn query;
      ColumnNamesOfVariable(type, name, query.qData);
      LoadDBstDataItem(standard, tip, column, query);
      cells += rows.size();
    }
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_JointTableRead_1000)->Unit(benchmark::kMillisecond);

void BM_JointTableRowClick(benchmark::State& state) {
  BenchHost bench("seamline-table-bench-", SEAMLINE_BENCH_DATA);
  bench.App().InitParamSeamline();
  CWeldSymbols command;
  command.GetTextSt().m_sStandart = L"ГОСТ 5264-80";
  command.GetTextSt().m_sTip = L"С8";
  QDialogPodbor dialog(nullptr, &command, &command.GetTextSt(), nullptr, false);
  int row = 0;
  for (auto _ : state) {
    dialog.OnSelectItemTW(row, 2);
    row = (row + 5) % 16;
  }
}
BENCHMARK(BM_JointTableRowClick)->Unit(benchmark::kMillisecond);

}  // namespace
