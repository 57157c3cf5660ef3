// Drawings of 1,000 and 10,000 weld designations (repeating numbers, identical seams, unnumbered
// and simplified designations): the walk, checks, linking and totals of the length-and-mass
// command (204) without its panel or write-back, and the fill of the identical-seam counts
// editor, against the walker's bare visit of the larger drawing. A drawing of 2,000 designations
// of the four kinds under 500 numbers: filling the length and mass table and setting a section
// for all its rows, against filling a table of 2,000 rows and 17 columns with plain items.
#include <benchmark/benchmark.h>

#include <QTableWidget>

#include <memory>
#include <string>
#include <vector>

#include "BareVisit.h"
#include "BenchDesignations.h"
#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "CCalculeWeldLenMass.h"
#include "CWeldSymbols.h"
#include "ParamMacroObozn.h"
#include "JointSelection/QDialogEditLsM.h"
#include "QDialogEditCount.h"
#include "QtBenchmarkMain.h"

namespace {

// Of every eight designations: two standard ones of one number (a repeating number), two
// identical seams of it, a non-standard numbered one, an unnumbered standard one, an unnumbered
// identical seam and a simplified designation.
template <size_t N>
void Put(wchar_t (&field)[N], const wchar_t* text) {
  wcscpy_sSL(field, N, text);
}

std::vector<uint8_t> Record(int i) {
  const int slot = i % 8;
  const int number = slot == 4 ? 100000 + i : (slot >= 5 ? 0 : i / 8 + 1);
  const int32_t kind = slot == 2 || slot == 3 || slot == 6 ? 2 : slot == 4 ? 1 : slot == 7 ? 3 : 0;
  ParamMacroObozn record = BlankDesignation(kind);
  record.iCountHov = 1;
  record.iMassMethod = 1;
  record.dSection = 20;
  record.dSeamDensity = 0.00785;
  record.dLwObj = record.dLwSeam = 100 + i % 50;
  record.dSeamMass = record.dLwSeam * 20 * 0.00785 / 1000;
  if (kind == 0) {
    Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
    Put(record.unOb.stParGost.wsTip, slot == 1 ? L"Т1" : L"С2");
    record.unOb.stParGost.iNumHov = number;
  } else if (kind == 1) {
    Put(record.unOb.stParNoGost.wsText, L"Шов по контуру");
    record.unOb.stParNoGost.iNumHov = number;
  } else if (kind == 2) {
    record.unOb.stParOdHov.iNumHov = number;
    Put(record.unOb.stParOdHov.wsText, L"1");
  }
  return RecordBytes(record);
}

// The table's drawing: the four kinds in turn under 500 numbers.
std::vector<uint8_t> TableRecord(int i) {
  const int32_t kind = i % 4;
  ParamMacroObozn record = BlankDesignation(kind);
  const int number = i % 500 + 1;
  record.iCountHov = 1;
  record.iMassMethod = 1;
  record.dSection = 20;
  record.dSeamDensity = 0.00785;
  record.dLwObj = record.dLwSeam = 100 + i % 50;
  record.dSeamMass = record.dLwSeam * 20 * 0.00785 / 1000;
  if (kind == 0) {
    Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
    Put(record.unOb.stParGost.wsTip, L"С2");
    record.unOb.stParGost.iNumHov = number;
  } else if (kind == 1) {
    Put(record.unOb.stParNoGost.wsText, L"Шов по контуру");
    record.unOb.stParNoGost.iNumHov = number;
  } else if (kind == 2) {
    record.unOb.stParOdHov.iNumHov = number;
    Put(record.unOb.stParOdHov.wsText, L"1");
  }
  return RecordBytes(record);
}

class BenchDrawing {
 public:
  BenchDrawing(int designations, std::vector<uint8_t> (*record)(int))
      : designations_(designations), record_(record), host_("seamline-length-mass-bench-", SEAMLINE_BENCH_DATA) {
    host_.StartWithDefaultSettings().lParCom |= 1 << 16;  // no notice window
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views_->GetActiveView())->GetMacroObjects();
    for (int i = 0; i < designations; ++i) AddDesignationMacro(macros, record(i));
    host_.App().SetCommandId(204);
    lengthMass_.SetViewsDoc(views_);
    counts_.SetViewsDoc(views_);
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;
  ~BenchDrawing() { views_ = nullptr; }

  bool Is(int designations, std::vector<uint8_t> (*record)(int)) const {
    return designations_ == designations && record_ == record;
  }
  vtapi::IViewsPtr& Views() { return views_; }
  CCalculeWeldLenMass& LengthMass() { return lengthMass_; }
  CWeldSymbols& Counts() { return counts_; }
  veltra::Host& Host() { return host_.Host(); }

 private:
  int designations_;
  std::vector<uint8_t> (*record_)(int);
  BenchHost host_;
  vtapi::IViewsPtr views_;
  CCalculeWeldLenMass lengthMass_;
  CWeldSymbols counts_;
};

// One drawing at a time: the host of the library is one per process.
BenchDrawing& Drawing(int designations, std::vector<uint8_t> (*record)(int) = Record) {
  static std::unique_ptr<BenchDrawing> drawing;
  if (!drawing || !drawing->Is(designations, record)) {
    drawing.reset();
    drawing = std::make_unique<BenchDrawing>(designations, record);
  }
  return *drawing;
}

void RunLengthMass(benchmark::State& state, int designations) {
  BenchDrawing& drawing = Drawing(designations);
  size_t rows = 0;
  for (auto _ : state) {
    CountObozLsM counters;
    benchmark::DoNotOptimize(drawing.LengthMass().CollectRows(counters));
    drawing.LengthMass().CalculeSummLenMassNum(-1);
    rows = drawing.LengthMass().GetArrParamLsM().size();
    benchmark::DoNotOptimize(drawing.LengthMass().GetAllMassDoc());
    drawing.Host().ClearMessages();
  }
  if (rows == 0) state.SkipWithError("no rows");
  state.SetItemsProcessed(state.iterations() * designations);
}
void BM_LengthMassAllSeams_1000(benchmark::State& state) { RunLengthMass(state, 1000); }
void BM_LengthMassAllSeams_10000(benchmark::State& state) { RunLengthMass(state, 10000); }
BENCHMARK(BM_LengthMassAllSeams_1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LengthMassAllSeams_10000)->Unit(benchmark::kMillisecond);

void BM_LengthMassBareWalk_10000(benchmark::State& state) {
  RunBareVisit(state, Drawing(10000).Views(), 10000);
}
BENCHMARK(BM_LengthMassBareWalk_10000)->Unit(benchmark::kMillisecond);

// The editor fills its table as it opens; its refresh fills it again.
void RunCountsFill(benchmark::State& state, int designations) {
  BenchDrawing& drawing = Drawing(designations);
  int next = 0;
  QDialogEditCount dialog(nullptr, &drawing.Counts(), &next);
  for (auto _ : state) {
    dialog.OnUpdate();
    drawing.Host().ClearMessages();
  }
  state.SetItemsProcessed(state.iterations() * designations);
}
void BM_SeamCountsFill_1000(benchmark::State& state) { RunCountsFill(state, 1000); }
void BM_SeamCountsFill_10000(benchmark::State& state) { RunCountsFill(state, 10000); }
BENCHMARK(BM_SeamCountsFill_1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeamCountsFill_10000)->Unit(benchmark::kMillisecond);

// The table over the command's rows of the 2,000 designations, as its button opens it.
class TableBench {
 public:
  TableBench() : drawing_(Drawing(2000, TableRecord)) {
    CountObozLsM counters;
    drawing_.LengthMass().CollectRows(counters);
    drawing_.LengthMass().CalculeSummLenMassNum(-1);
    dialog_ = std::make_unique<QDialogEditLsM>(nullptr, &drawing_.LengthMass(), &next_);
  }
  QDialogEditLsM& Dialog() { return *dialog_; }
  arrParamLsM& Rows() { return drawing_.LengthMass().GetArrParamLsM(); }
  void Clear() { drawing_.Host().ClearMessages(); }

 private:
  BenchDrawing& drawing_;
  uint32_t next_ = 0;
  std::unique_ptr<QDialogEditLsM> dialog_;
};

void BM_LengthMassTableFill_2000(benchmark::State& state) {
  TableBench bench;
  for (auto _ : state) {
    bench.Dialog().InitValues();
    bench.Clear();
  }
  auto* table = bench.Dialog().findChild<QTableWidget*>("tableWidget");
  if (!table || table->rowCount() != 2000) state.SkipWithError("rows not shown");
}

// A section pending on the first row, set for all rows: every row recalculated and refreshed.
void BM_LengthMassRecalcAll_2000(benchmark::State& state) {
  TableBench bench;
  bench.Dialog().InitValues();
  auto* table = bench.Dialog().findChild<QTableWidget*>("tableWidget");
  const int index = bench.Dialog().GetIndexArrStr(0);
  if (!table || index < 0) {
    state.SkipWithError("no rows");
    return;
  }
  double section = 10;
  for (auto _ : state) {
    section = section == 10 ? 15 : 10;
    bench.Rows()[static_cast<size_t>(index)].dSectionNew = section;
    table->setCurrentCell(0, 6);
    bench.Dialog().SetNewParamObozLsM(2);
    bench.Clear();
  }
  size_t pending = 0;
  for (const ParamObozLsM& row : bench.Rows()) pending += row.dSectionNew > 0 ? 1 : 0;
  if (pending < bench.Rows().size() / 2) state.SkipWithError("the section did not reach the rows");
}

void BM_LengthMassBareItems_2000(benchmark::State& state) {
  QTableWidget table(0, 17);
  for (auto _ : state) {
    table.setRowCount(0);
    table.setRowCount(2000);
    for (int row = 0; row < 2000; ++row)
      for (int column = 0; column < 17; ++column)
        table.setItem(row, column, new QTableWidgetItem(QString::number(row * 17 + column)));
  }
}

BENCHMARK(BM_LengthMassTableFill_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LengthMassRecalcAll_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LengthMassBareItems_2000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
