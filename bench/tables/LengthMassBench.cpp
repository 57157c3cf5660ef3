// Drawings of 1,000 and 10,000 weld designations (repeating numbers, identical seams, unnumbered
// and simplified designations): the walk, checks, linking and totals of the length-and-mass
// command (204) without its panel or write-back, and the fill of the identical-seam counts
// editor, against the walker's bare visit of the larger drawing.
#include <benchmark/benchmark.h>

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

class BenchDrawing {
 public:
  explicit BenchDrawing(int designations)
      : designations_(designations), host_("seamline-length-mass-bench-", SEAMLINE_BENCH_DATA) {
    host_.StartWithDefaultSettings().lParCom |= 1 << 16;  // no notice window
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views_->GetActiveView())->GetMacroObjects();
    for (int i = 0; i < designations; ++i) AddDesignationMacro(macros, Record(i));
    host_.App().SetCommandId(204);
    lengthMass_.SetViewsDoc(views_);
    counts_.SetViewsDoc(views_);
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;
  ~BenchDrawing() { views_ = nullptr; }

  int Designations() const { return designations_; }
  vtapi::IViewsPtr& Views() { return views_; }
  CCalculeWeldLenMass& LengthMass() { return lengthMass_; }
  CWeldSymbols& Counts() { return counts_; }
  veltra::Host& Host() { return host_.Host(); }

 private:
  int designations_;
  BenchHost host_;
  vtapi::IViewsPtr views_;
  CCalculeWeldLenMass lengthMass_;
  CWeldSymbols counts_;
};

// One drawing at a time: the host of the library is one per process.
BenchDrawing& Drawing(int designations) {
  static std::unique_ptr<BenchDrawing> drawing;
  if (!drawing || drawing->Designations() != designations) {
    drawing.reset();
    drawing = std::make_unique<BenchDrawing>(designations);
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

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
