// The joint selection dialog: opened on ГОСТ 5264-80 (aimed at under 100 ms), and a change of
// standard by method on a standard of 1,000 joint types with 8 methods each, against one plain
// read of the same joint-type and parameter rows on an open connection (aimed at 5 times that
// at most).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <string>

#include "BenchHost.h"
#include "CWeldSymbols.h"
#include "QDialogPodbor.h"
#include "QtBenchmarkMain.h"
#include "SLConfigFiles.h"

namespace {

// Times opening the joint selection dialog, changing its standard, and a plain SQLite read to
// compare the change with. AddLargeStandard writes a made-up standard of this many joint types
// into the databases under the data root; the change and the read benchmark both call it after
// making their own BenchHost, so they work on equal rows. The dialog takes its standard from the
// text of a CWeldSymbols, while the plain read steps two prepared statements through ReadAll.
constexpr int kRows = 1000;
// Serves as a column value, a table name, a folder and a file name. The space and the hyphen are
// why the table name stands in double quotes in the SQL. The two benchmarks below also spell it
// out as a literal, so a change here must be made there too.
const char kStandard[] = "STP B-1000";

void Execute(sqlite3* db, const std::string& sql) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// Opens existing databases only: without the create flag SQLite makes no file when the path is
// wrong. The caller closes the handle.
sqlite3* Open(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  return db;
}

// The standard with its rows in the copy of the data, and its own database.
std::string AddLargeStandard() {
  const std::string root = ToUtf8(GetSysPathSeamline(nullptr, true));
  sqlite3* list = Open(root + "SysWeld/StandartWork.db");
  // The list entry is the name, three spaces and a description; the standard change benchmark
  // passes this same string to the dialog.
  Execute(list, std::string("INSERT INTO Standart VALUES (1, '") + kStandard + "   Bench', 'Bench', 1, 0, 17);");
  sqlite3_close(list);
  sqlite3* db = Open(root + "SysWeld/Standart.db");
  // One transaction for the 2,000 and more inserts; otherwise SQLite would commit each one
  // separately and the setup would take far longer.
  Execute(db, "BEGIN;");
  const std::string methods = "'M1', 'M2', 'M3', 'M4', 'M5', 'M6', 'M7', 'M8'";
  // A row of type '*' comes before the real types, so TipSposob gains 1,001 rows for this
  // standard, not 1,000.
  Execute(db, std::string("INSERT INTO TipSposob VALUES ('") + kStandard + "', '*', '', " + methods + ");");
  Execute(db, std::string("CREATE TABLE \"") + kStandard + "\" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);");
  for (int i = 0; i < kRows; ++i) {
    const std::string tip = "С" + std::to_string(i + 1);
    Execute(db, std::string("INSERT INTO TipSposob VALUES ('") + kStandard + "', '" + tip + "', 'С', " + methods + ");");
    Execute(db, std::string("INSERT INTO \"") + kStandard + "\" VALUES ('" + tip + "', '*', 'Butt', 's', 1);");
  }
  Execute(db, "COMMIT;");
  sqlite3_close(db);
  sqlite3* materials = Open(root + "MaterialParts.db");
  Execute(materials, std::string("CREATE TABLE \"") + kStandard + "\" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);");
  sqlite3_close(materials);
  // The folder has to exist first: sqlite3_open creates a missing database file but no
  // directories.
  std::filesystem::create_directories(root + kStandard);
  sqlite3* own = nullptr;
  sqlite3_open(std::string(root + kStandard + "/" + kStandard + ".db").c_str(), &own);
  Execute(own, "CREATE TABLE Info (tip TEXT, comm TEXT);");
  sqlite3_close(own);
  return root;
}

void BM_JointSelectionShown(benchmark::State& state) {
  BenchHost bench("seamline-podbor-bench-", SEAMLINE_BENCH_DATA);
  bench.App().InitParamSeamline();
  CWeldSymbols command;
  command.GetTextSt().m_sStandart = L"ГОСТ 5264-80";
  command.GetTextSt().m_sTip = L"С8";
  for (auto _ : state) {
    QDialogPodbor dialog(nullptr, &command, &command.GetTextSt(), nullptr, false);
    dialog.show();
    // Handles the events that showing has queued, so their cost falls inside the measured pass.
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.isVisible());
  }
}
BENCHMARK(BM_JointSelectionShown)->Unit(benchmark::kMillisecond);

void BM_JointSelectionStandardChange_1000(benchmark::State& state) {
  BenchHost bench("seamline-podbor-bench-", SEAMLINE_BENCH_DATA);
  bench.App().InitParamSeamline();
  AddLargeStandard();
  CWeldSymbols command;
  command.GetTextSt().m_sStandart = L"STP B-1000";
  command.GetTextSt().m_bTipSposob = true;
  QDialogPodbor dialog(nullptr, &command, &command.GetTextSt(), nullptr, false);
  const QString standard = QString::fromUtf8(kStandard) + "   Bench";
  // The dialog is built once outside the loop, so only the handling of the change is timed, with
  // the same standard in every pass.
  for (auto _ : state) dialog.OnUpdateParamStandart(standard);
}
BENCHMARK(BM_JointSelectionStandardChange_1000)->Unit(benchmark::kMillisecond);

// Every row of a statement stepped through, its texts read.
int64_t ReadAll(sqlite3_stmt* statement) {
  // The sum gives the read a result that can be kept from being optimised away. For an integer
  // column sqlite3_column_bytes first converts the value to text, so that cost is included.
  int64_t bytes = 0;
  while (sqlite3_step(statement) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(statement); ++c) bytes += sqlite3_column_bytes(statement, c);
  // Rewinds the statement for the next pass but keeps its bindings, so the name is bound only
  // once.
  sqlite3_reset(statement);
  return bytes;
}

void BM_JointSelectionPlainRead_1000(benchmark::State& state) {
  BenchHost bench("seamline-podbor-bench-", SEAMLINE_BENCH_DATA);
  const std::string root = AddLargeStandard();
  sqlite3* db = nullptr;
  sqlite3_open_v2((root + "SysWeld/Standart.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* types = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM TipSposob WHERE name = ?1", -1, &types, nullptr);
  // SQLITE_STATIC tells SQLite not to copy the text, which holds because kStandard lives as long
  // as the program.
  sqlite3_bind_text(types, 1, kStandard, -1, SQLITE_STATIC);
  sqlite3_stmt* records = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM \"STP B-1000\"", -1, &records, nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(types) + ReadAll(records));
  // Both statements go before the connection, since sqlite3_close refuses to close while a
  // prepared statement is still open.
  sqlite3_finalize(types);
  sqlite3_finalize(records);
  sqlite3_close(db);
}
BENCHMARK(BM_JointSelectionPlainRead_1000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
