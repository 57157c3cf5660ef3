// A drawing of 10,000 weld designations in an emulated host: the count of identical seams of a
// number (menu item 42152) and the sums of length and mass of a number (42304) against the
// walker's bare visit, and the rewrite of the properties of all designations (219) over the
// first 1,000 and over all 10,000 of them, per designation.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "BareVisit.h"
#include "BenchDesignations.h"
#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "CWeldSymbols.h"
#include "ParamLibCommand.h"
#include "ParamMacroObozn.h"
#include "QtBenchmarkMain.h"

namespace {

constexpr int kDesignations = 10000;

// Standard designations numbered 1 ... n; every tenth is an identical seam of the number before.
std::vector<uint8_t> Record(int32_t kind, int number) {
  ParamMacroObozn record = BlankDesignation(kind);
  record.iCountHov = 1;
  record.iMassMethod = 2;
  record.dMassPerMeterOfSeam = 0.15;
  record.dLwObj = record.dLwSeam = 100;
  record.dSeamMass = 0.015;
  if (kind == 0) {
    wcscpy_sSL(record.unOb.stParGost.wsStandart, 32, L"ГОСТ 5264-80");
    wcscpy_sSL(record.unOb.stParGost.wsTip, 8, number % 2 ? L"С2" : L"Т1");
    record.unOb.stParGost.iNumHov = number;
  } else {
    record.unOb.stParOdHov.iNumHov = number;
  }
  return RecordBytes(record);
}

class BenchDrawing {
 public:
  BenchDrawing() : host_("seamline-counts-bench-", SEAMLINE_BENCH_DATA) {
    host_.StartWithDefaultSettings().lParCom |= 1 << 16;  // no notice window
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views_->GetActiveView())->GetMacroObjects();
    for (int i = 1; i <= kDesignations; ++i) {
      vtapi::IMacroObjectPtr macro =
          AddDesignationMacro(macros, Record(i % 10 == 0 ? 2 : 0, i % 10 == 0 ? i - 1 : i));
      objects_.emplace_back(vtapi::IAPIObjectPtr(macro));
    }
    host_.App().SetCommandId(200);
    command_.SetViewsDoc(views_);
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;
  ~BenchDrawing() { views_ = nullptr; }

  vtapi::IViewsPtr& Views() { return views_; }
  CWeldSymbols& Command() { return command_; }
  std::vector<vtapi::IVeltraAPIObjectPtr>& Objects() { return objects_; }
  veltra::Host& Host() { return host_.Host(); }

 private:
  BenchHost host_;
  vtapi::IViewsPtr views_;
  CWeldSymbols command_;
  std::vector<vtapi::IVeltraAPIObjectPtr> objects_;
};

BenchDrawing& Drawing() {
  static BenchDrawing drawing;
  return drawing;
}

CDataMacro Reference() {
  CDataMacro reference;
  reference.LoadParamByVector(Record(0, 9));
  return reference;
}

void BM_BareVisit(benchmark::State& state) { RunBareVisit(state, Drawing().Views(), kDesignations); }
BENCHMARK(BM_BareVisit)->Unit(benchmark::kMillisecond);

// The floor of a walk that reads the records: each object's record bytes copied out of the host.
void BM_RecordCopyVisit(benchmark::State& state) { RunRecordCopyVisit(state, Drawing().Views(), kDesignations); }
BENCHMARK(BM_RecordCopyVisit)->Unit(benchmark::kMillisecond);

void BM_CountOfNumber(benchmark::State& state) {
  CDataMacro reference = Reference();
  for (auto _ : state) {
    int error = 0;
    benchmark::DoNotOptimize(Drawing().Command().GetCountWeldNum(false, 9, reference, &error));
    Drawing().Host().ClearMessages();
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_CountOfNumber)->Unit(benchmark::kMillisecond);

void BM_SumsOfNumber(benchmark::State& state) {
  CDataMacro reference = Reference();
  for (auto _ : state) {
    double length = 0, mass = 0;
    benchmark::DoNotOptimize(Drawing().Command().GetCalculateLenAndMassWeldNum(false, 9, reference, &length, &mass));
    Drawing().Host().ClearMessages();
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_SumsOfNumber)->Unit(benchmark::kMillisecond);

// Items per second of the two sizes compare the cost per designation.
void BM_PropertiesOfAll(benchmark::State& state) {
  std::vector<vtapi::IVeltraAPIObjectPtr>& all = Drawing().Objects();
  std::vector<vtapi::IVeltraAPIObjectPtr> objects(all.begin(), all.begin() + state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Drawing().Command().UpdatePropertyObznWeld(objects));
    Drawing().Host().ClearMessages();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PropertiesOfAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
