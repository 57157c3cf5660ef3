// Per-call cost of the standard lookups on the shipped databases, of loading the joint-type
// list of a standard and the variables of every type (each against one plain query on an open
// connection), and of rewriting and reading a 1000-row parameter table of a joint type. Runs
// on a copy of the shipped data root inside an emulated host installation in a temporary folder.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"
#include "SLHelpers.h"
#include "SLResources.h"
#include "veltra/Host.h"

namespace {

namespace fs = std::filesystem;

const std::wstring kStandard = L"ГОСТ 5264-80";
const std::wstring kTip = L"С2";
const std::wstring kBenchTip = L"Б1000";
constexpr int kRows = 1000;

// An emulated host whose drawing-library entry has the copied shipped data beside it.
class BenchInstallation {
 public:
  BenchInstallation() {
    std::random_device random;
    stage_ = fs::temp_directory_path() / ("seamline-bench-" + std::to_string(random()));
    const fs::path library = stage_ / "Libs" / "Seamline" / "libSeamline.vlb";
    fs::create_directories(library.parent_path());
    std::ofstream(library).put('\0');
    fs::copy(SEAMLINE_BENCH_DATA, DataRoot(), fs::copy_options::recursive);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(stage_));
    host_->RegisterStandardLibraries();
    g_VeltraApp = &host_->Api();
    g_VeltraApp->GetLibraryManager()->GetProceduresLibraries()->Add(library.wstring(), L"");
    LoadResources();
  }
  ~BenchInstallation() {
    FreeResources();
    g_VeltraApp = nullptr;
    host_.reset();
    std::error_code error;
    fs::remove_all(stage_, error);
  }
  BenchInstallation(const BenchInstallation&) = delete;
  BenchInstallation& operator=(const BenchInstallation&) = delete;

  fs::path DataRoot() const { return stage_ / "Libs" / "Seamline" / "DataWeld"; }
  std::wstring OwnFile() const { return FromUtf8((DataRoot() / ToUtf8(kStandard + L"/" + kStandard + L".db")).string()); }
  size_t MessageCount() const { return host_->Messages().size(); }

 private:
  fs::path stage_;
  std::unique_ptr<veltra::Host> host_;
};

BenchInstallation& Installation() {
  static BenchInstallation installation;
  return installation;
}

// A joint type's variables as the type-parameter editor holds them: the fixed columns, a
// thickness range and three sizes with tolerances, each with kRows rows.
struct ParamTable {
  std::vector<std::vector<stDataColumn>> rows;
  std::vector<stParamColumn> columns;

  ParamTable() {
    const struct {
      int type;
      std::vector<QString> names;
    } variables[] = {{4, {"iDopDet"}},
                     {5, {"imeFrw"}},
                     {0, {"s_str", "s_min", "s_max", "s_def"}},
                     {3, {"b_nom", "b_p", "b_m"}},
                     {3, {"e_nom", "e_p", "e_m"}},
                     {3, {"g_nom", "g_p", "g_m"}}};
    rows.resize(std::size(variables));
    for (size_t v = 0; v < std::size(variables); ++v) {
      stParamColumn column;
      column.type = variables[v].type;
      for (size_t c = 0; c < variables[v].names.size(); ++c) column.qPar[c] = variables[v].names[c];
      for (int r = 0; r < kRows; ++r) rows[v].push_back(Cells(variables[v].type, r));
      column.pArrData = &rows[v];
      columns.push_back(column);
    }
  }

  static stDataColumn Cells(int type, int row) {
    stDataColumn cells;
    const QString size = QString::number(1 + row * 0.5, 'f', 1);
    switch (type) {
      case 4: cells.qData[0] = QString::number(row % 2); break;
      case 5: cells.qData[0] = QStringLiteral("С2_%1").arg(row); break;
      case 0: cells = {{QStringLiteral("%1-%2").arg(size, size), size, size, size}}; break;
      default: cells = {{size, QStringLiteral("0.5"), QStringLiteral("-0.5"), {}}}; break;
    }
    return cells;
  }
};

void BM_GetSysParamStandart(benchmark::State& state) {
  Installation();
  stDBStandart record{};
  for (auto _ : state) benchmark::DoNotOptimize(GetSysParamStandart(kStandard, slTypeParamAll, nullptr, &record));
}
BENCHMARK(BM_GetSysParamStandart)->Unit(benchmark::kMicrosecond);

void BM_LoadSysParamTip(benchmark::State& state) {
  Installation();
  stDBParamTip row{};
  for (auto _ : state) benchmark::DoNotOptimize(LoadSysParamTip(kStandard, kTip, L"", row));
}
BENCHMARK(BM_LoadSysParamTip)->Unit(benchmark::kMicrosecond);

void BM_LoadJointTypeVariables(benchmark::State& state) {
  Installation();
  for (auto _ : state) {
    std::vector<stDBOpisPeremen> variables;
    benchmark::DoNotOptimize(LoadDataBase(slBDStandartOpisPerem, &variables, ToUtf8(kStandard), ToUtf8(kTip), true, {}));
  }
}
BENCHMARK(BM_LoadJointTypeVariables)->Unit(benchmark::kMicrosecond);

// A read-only connection to a file of the data root, opened once, with another file attached
// as "list" when given; closed with the object.
class OpenConnection {
 public:
  OpenConnection(const fs::path& file, const fs::path& attached) {
    sqlite3_stmt* attach = nullptr;
    ok_ = sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (ok_ && !attached.empty()) {
      const std::string path = attached.string();
      ok_ = sqlite3_prepare_v2(db_, "ATTACH DATABASE ? AS list", -1, &attach, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(attach, 1, path.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(attach) == SQLITE_DONE;
    }
    sqlite3_finalize(attach);
  }
  ~OpenConnection() {
    sqlite3_finalize(statement_);
    sqlite3_close(db_);
  }
  OpenConnection(const OpenConnection&) = delete;
  OpenConnection& operator=(const OpenConnection&) = delete;

  bool Prepare(const char* sql) { return ok_ && sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr) == SQLITE_OK; }

  // Runs the prepared statement with one bound text; each row's column texts go to onRow.
  template <typename OnRow>
  void Run(const std::string& bound, OnRow onRow) {
    sqlite3_reset(statement_);
    sqlite3_bind_text(statement_, 1, bound.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<char*> values(static_cast<size_t>(sqlite3_column_count(statement_)));
    while (sqlite3_step(statement_) == SQLITE_ROW) {
      for (size_t c = 0; c < values.size(); ++c) {
        values[c] = const_cast<char*>(reinterpret_cast<const char*>(sqlite3_column_text(statement_, static_cast<int>(c))));
      }
      onRow(values.data());
    }
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  bool ok_ = false;
};

fs::path StandartFile() { return Installation().DataRoot() / "SysWeld" / "Standart.db"; }

// The joint-selection dialog's list of a standard's joint types, as the dialog reads it when
// the standard is chosen: the TipSposob rows (types and methods) and the standard's
// designation rows of every type (with the variables of the designation).
void BM_LoadJointTypeList(benchmark::State& state) {
  Installation();
  size_t count = 0;
  for (auto _ : state) {
    std::vector<stDBTipSposob> types;
    std::vector<stDBParamTip> rows;
    if (!LoadDataBase(slBDTipSposob, &types, ToUtf8(kStandard), {}, true, {}) ||
        !LoadDataBase(slBDParTipStandart, &rows, ToUtf8(kStandard), {}, true, {})) {
      state.SkipWithError("not read");
    }
    count = rows.size();
    benchmark::DoNotOptimize(types);
  }
  state.counters["types"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadJointTypeList)->Unit(benchmark::kMicrosecond);

// The columns of TipSposob, the first of each row of the plain queries below.
constexpr const char* kTipSposobColumns =
    "SELECT t.name, t.tip, t.typeTip, t.sposob1, t.sposob2, t.sposob3, t.sposob4, t.sposob5, t.sposob6,"
    " t.sposob7, t.sposob8, ";
constexpr int kTipSposobColumnCount = 11;

// One plain query on the open connection: each row the standard's TipSposob columns, then the
// columns of one detail row of the type; fills the type records (one per type) and the detail
// records with the library's own row readers.
template <typename Detail>
void RunPlainJointQuery(benchmark::State& state, OpenConnection& db, const std::string& detailSql,
                        CallBackFunction detailReader, int detailColumns, const char* counter) {
  if (!db.Prepare((kTipSposobColumns + detailSql).c_str())) {
    state.SkipWithError("cannot prepare");
    return;
  }
  size_t count = 0;
  for (auto _ : state) {
    std::vector<stDBTipSposob> types;
    std::vector<Detail> details;
    db.Run(ToUtf8(kStandard), [&](char** values) {
      if (types.empty() || FieldText(types.back().tip) != FromUtf8(values[1])) {
        CDataBase::GetTipSposobDataCallback(&types, kTipSposobColumnCount, values, nullptr);
      }
      detailReader(&details, detailColumns, values + kTipSposobColumnCount, nullptr);
    });
    count = details.size();
    benchmark::DoNotOptimize(types);
  }
  state.counters[counter] = static_cast<double>(count);
}

// The same rows by one plain query on a connection opened once, into the same records.
void BM_PlainQueryJointTypeList(benchmark::State& state) {
  OpenConnection db(StandartFile(), {});
  RunPlainJointQuery<stDBParamTip>(state, db,
                                   "p.tip, p.sposob, p.comm, p.perem, p.param FROM TipSposob AS t"
                                   " JOIN \"ГОСТ 5264-80\" AS p ON p.tip = t.tip WHERE t.name = ? ORDER BY t.rowid",
                                   &CDataBase::GetTipStandartDataCallback, 5, "types");
}
BENCHMARK(BM_PlainQueryJointTypeList)->Unit(benchmark::kMicrosecond);

// The variable descriptions of every joint type of the standard (table Peremen of its own
// database), each type read by the library's loader as the dialog reads the chosen type.
void BM_LoadVariablesOfEveryJointType(benchmark::State& state) {
  Installation();
  size_t count = 0;
  for (auto _ : state) {
    std::vector<stDBTipSposob> types;
    if (!LoadDataBase(slBDTipSposob, &types, ToUtf8(kStandard), {}, true, {})) state.SkipWithError("no types");
    count = 0;
    for (const stDBTipSposob& type : types) {
      std::vector<stDBOpisPeremen> variables;
      LoadDataBase(slBDStandartOpisPerem, &variables, ToUtf8(kStandard), ToUtf8(FieldText(type.tip)), true, {});
      count += variables.size();
    }
    benchmark::DoNotOptimize(count);
  }
  state.counters["variables"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadVariablesOfEveryJointType)->Unit(benchmark::kMicrosecond);

// The same rows by one plain query on a connection opened once, into the same records.
void BM_PlainQueryVariablesOfEveryJointType(benchmark::State& state) {
  OpenConnection db(fs::path(ToUtf8(Installation().OwnFile())), StandartFile());
  RunPlainJointQuery<stDBOpisPeremen>(state, db,
                                      "p.tip, p.ime, p.comm, p.type, p.relation, p.edit FROM list.TipSposob AS t"
                                      " JOIN Peremen AS p ON p.tip = t.tip WHERE t.name = ? ORDER BY t.rowid, p.rowid",
                                      &CDataBase::GetTipPeremenDataCallback, 6, "variables");
}
BENCHMARK(BM_PlainQueryVariablesOfEveryJointType)->Unit(benchmark::kMicrosecond);

void BM_RewriteParamTable1000(benchmark::State& state) {
  BenchInstallation& installation = Installation();
  ParamTable table;
  std::wstring file = installation.OwnFile();
  std::wstring tip = kBenchTip;
  for (auto _ : state) {
    if (!CreateDataBaseParamPer(file, tip, table.columns)) state.SkipWithError("rewrite failed");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RewriteParamTable1000)->Unit(benchmark::kMillisecond);

// Reads the same table as the type-parameter editor does: one query per variable.
void BM_ReadParamTable1000(benchmark::State& state) {
  BenchInstallation& installation = Installation();
  ParamTable table;
  std::wstring file = installation.OwnFile();
  std::wstring tip = kBenchTip;
  if (!CreateDataBaseParamPer(file, tip, table.columns)) {
    state.SkipWithError("table not written");
    return;
  }
  std::wstring standard = kStandard;
  for (auto _ : state) {
    for (stParamColumn& column : table.columns) {
      std::vector<stDataColumn> rows;
      stParamColumn reader = column;
      reader.pArrData = &rows;
      if (!LoadDBstDataColumn(standard, QString::fromStdWString(tip), reader) || rows.size() != kRows) {
        state.SkipWithError("read failed");
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadParamTable1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
