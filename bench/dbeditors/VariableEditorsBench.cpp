// The editors of a joint type's variables on fixture types of a copy of the shipped ГОСТ 5264-80,
// in one run: filling the variable column editor for a text-and-range variable of 2,000 rows
// with 500 distinct values per column, against adding the same distinct texts to four combo
// boxes; loading a type of 1,000 rows and 12 variables of every kind into the table editor,
// against reading the same records' cells through the database layer, and a row move there;
// opening the wizard of variable descriptions on С8.
#include <sqlite3.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QSet>
#include <QTableWidget>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "ODBC/DataBasePerem.h"
#include "QDialogOpisTypeSvHov.h"
#include "QDialogParTypeSvHov.h"
#include "QDialogParamPer.h"
#include "QtBenchmarkMain.h"
#include "SLConfigFiles.h"

namespace {

const std::wstring kStandard = L"ГОСТ 5264-80";
constexpr int kColumnRows = 2000, kDistinct = 500, kTableRows = 1000;

void Execute(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// С2: one variable L1 of kind 0 over 2,000 rows, 500 distinct values in each of its columns.
std::string ColumnFixture() {
  std::string sql = "BEGIN; DELETE FROM Peremen WHERE tip = 'С2';"
                    "INSERT INTO Peremen VALUES ('С2', 'L1', 'Длина', 0, 0, 1);"
                    "DROP TABLE IF EXISTS \"С2\";"
                    "CREATE TABLE \"С2\" (iDopDet INTEGER, imeFrw TEXT, L1_str TEXT, L1_min REAL, L1_max REAL, L1_def REAL);";
  for (int row = 0; row < kColumnRows; ++row) {
    const int v = row % kDistinct;
    sql += "INSERT INTO \"С2\" VALUES (0, 'сС2', 'от " + std::to_string(v) + "', " + std::to_string(v) + ".5, " +
           std::to_string(v + 1000) + ".25, " + std::to_string(v + 10) + ".75);";
  }
  return sql + "COMMIT;";
}

// С3: 12 variables of kinds 0, 1, 2, 3 and 6 over 1,000 rows.
std::string TableFixture() {
  const int kinds[12] = {0, 1, 2, 3, 6, 0, 1, 2, 3, 6, 0, 3};
  std::string sql = "BEGIN; DELETE FROM Peremen WHERE tip = 'С3'; DROP TABLE IF EXISTS \"С3\";";
  std::string columns = "iDopDet INTEGER, imeFrw TEXT";
  std::string values = "0, 'сС3'";
  for (int v = 0; v < 12; ++v) {
    const std::string name = "v" + std::to_string(v);
    sql += "INSERT INTO Peremen VALUES ('С3', '" + name + "', 'Переменная', " + std::to_string(kinds[v]) + ", 0, 0);";
    switch (kinds[v]) {
      case 0: columns += ", " + name + "_str TEXT, " + name + "_min REAL, " + name + "_max REAL, " + name + "_def REAL";
              values += ", 'от', 1.5, 20.25, 3.5"; break;
      case 1: columns += ", " + name + "_str TEXT, " + name + "_minf TEXT, " + name + "_maxf TEXT, " + name + "_deff TEXT";
              values += ", 'от', 's', '2*s', 's'"; break;
      case 2: columns += ", " + name + "_strf TEXT"; values += ", 'текст'"; break;
      case 3: columns += ", " + name + "_nom REAL, " + name + "_p REAL, " + name + "_m REAL"; values += ", 2.5, 0.5, -0.5"; break;
      default: columns += ", " + name + "_strf TEXT, " + name + "_tip INTEGER"; values += ", '45', 31"; break;
    }
  }
  sql += "CREATE TABLE \"С3\" (" + columns + ");";
  for (int row = 0; row < kTableRows; ++row) sql += "INSERT INTO \"С3\" VALUES (" + values + ");";
  return sql + "COMMIT;";
}

class Bench {
 public:
  Bench() : host_("seamline-variable-editors-bench-", SEAMLINE_BENCH_DATA) {
    ParamLibCommand& settings = host_.StartWithDefaultSettings();
    const std::wstring root = GetSysPathSeamline(nullptr, true);
    std::wcsncpy(settings.wsPathDataWeld, root.c_str(), std::size(settings.wsPathDataWeld) - 1);
    const std::string db = ToUtf8(root + kStandard + L"/" + kStandard + L".db");
    Execute(db, ColumnFixture());
    Execute(db, TableFixture());
    editor_ = std::make_unique<QDialogParTypeSvHov>(nullptr, standard_, type_, comment_);
  }
  // Destroyed after the application: the editor's widgets are left to the process's end.
  ~Bench() {
    if (!QCoreApplication::instance()) static_cast<void>(editor_.release());
  }
  QDialogParTypeSvHov& Editor() { return *editor_; }

 private:
  BenchHost host_;
  std::wstring standard_ = kStandard, type_, comment_;
  std::unique_ptr<QDialogParTypeSvHov> editor_;
};

Bench& Data() {
  static Bench bench;
  return bench;
}

void BM_VariableColumnFill_2000(benchmark::State& state) {
  QDialogParTypeSvHov& editor = Data().Editor();
  editor.OnLoadOpisPer(QStringLiteral("С2"));
  for (auto _ : state) {
    QDialogParamPer dialog(&editor, 0, 3);  // the L1_min cell
    benchmark::DoNotOptimize(&dialog);
  }
}

// The same editor on a cell of С8 (16 rows): the dialog's own cost, without a long fill.
void BM_VariableColumnDialog_C8(benchmark::State& state) {
  QDialogParTypeSvHov& editor = Data().Editor();
  editor.OnLoadOpisPer(QStringLiteral("С8"));
  for (auto _ : state) {
    QDialogParamPer dialog(&editor, 0, 3);  // the s_min cell
    benchmark::DoNotOptimize(&dialog);
  }
}

// The same dialog shown, as the user opens it: its widgets polished with the dialog's styles.
void BM_VariableColumnDialogShown_C8(benchmark::State& state) {
  QDialogParTypeSvHov& editor = Data().Editor();
  editor.OnLoadOpisPer(QStringLiteral("С8"));
  for (auto _ : state) {
    QDialogParamPer dialog(&editor, 0, 3);
    dialog.show();
    benchmark::DoNotOptimize(&dialog);
  }
}

void BM_VariableColumnBareItems_2000(benchmark::State& state) {
  QDialogParTypeSvHov& editor = Data().Editor();
  editor.OnLoadOpisPer(QStringLiteral("С2"));
  const std::vector<stDataColumn>& rows = *editor.GetArrParam().back().pArrData;
  for (auto _ : state) {
    QComboBox fields[4];
    for (int k = 0; k < 4; ++k) {
      QSet<QString> seen;
      QStringList texts;
      for (const stDataColumn& row : rows)
        if (!seen.contains(row.qData[k])) {
          seen.insert(row.qData[k]);
          texts << row.qData[k];
        }
      fields[k].addItems(texts);
    }
    benchmark::DoNotOptimize(&fields);
  }
}

void BM_VariableTableEditorLoad_1000(benchmark::State& state) {
  QDialogParTypeSvHov& editor = Data().Editor();
  for (auto _ : state) editor.OnLoadOpisPer(QStringLiteral("С3"));
}

void BM_VariableTableRead_1000(benchmark::State& state) {
  QDialogParTypeSvHov& editor = Data().Editor();
  editor.OnLoadOpisPer(QStringLiteral("С3"));
  std::vector<stParamColumn> records = editor.GetArrParam();
  for (stParamColumn& record : records) record.pArrData = nullptr;
  std::wstring standard = kStandard;
  for (auto _ : state) {
    for (stParamColumn& record : records) {
      std::vector<stDataColumn> rows;
      record.pArrData = &rows;
      LoadDBstDataColumn(standard, QStringLiteral("С3"), record);
      record.pArrData = nullptr;
      benchmark::DoNotOptimize(rows.data());
    }
  }
}

void BM_VariableTableRowMove_1000(benchmark::State& state) {
  QDialogParTypeSvHov& editor = Data().Editor();
  editor.OnLoadOpisPer(QStringLiteral("С3"));
  QTableWidget* table = editor.GetTableWidget();
  for (auto _ : state) {
    table->setCurrentCell(500, 0);
    table->selectRow(500);
    editor.OnMoveDown();
  }
}

void BM_VariableWizardOpen_C8(benchmark::State& state) {
  Data();
  for (auto _ : state) {
    std::wstring type = L"С8";
    QDialogOpisTypeSvHov wizard(nullptr, kStandard, type, L"Ручная дуговая сварка");
    benchmark::DoNotOptimize(&wizard);
  }
}

BENCHMARK(BM_VariableColumnFill_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariableColumnDialog_C8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariableColumnDialogShown_C8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariableColumnBareItems_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariableTableEditorLoad_1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariableTableRead_1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariableTableRowMove_1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariableWizardOpen_C8)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
