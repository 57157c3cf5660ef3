// A drawing of 10,000 weld designations in an emulated host: gathering and checking all of them
// with the report's text built (the report is closed as soon as it is shown), with the default
// settings and the leader checks off and on, against the walker's bare visit of the same
// macro objects.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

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
constexpr int32_t kLeaderChecks = (1 << 11) | (1 << 12) | (1 << 13) | (1 << 14);

// Standard designations numbered 1 ... n, each its own text; every tenth designation is an
// identical seam of the number before it, whose designation counts both.
std::vector<uint8_t> Record(int32_t kind, int number) {
  ParamMacroObozn record = BlankDesignation(kind);
  record.iCountHov = 1;
  record.lSostavTextTabl = 255;
  if (kind == 0) {
    wcscpy_sSL(record.unOb.stParGost.wsStandart, 32, L"ГОСТ 5264-80");
    wcscpy_sSL(record.unOb.stParGost.wsTip, 8, number % 2 ? L"С2" : L"Т1");
    wcscpy_sSL(record.unOb.stParGost.wsParam, 10, std::to_wstring(number).c_str());
    record.unOb.stParGost.iNumHov = number;
    record.unOb.stParGost.iSummHov = number % 10 == 9 ? 2 : 1;
  } else {
    record.unOb.stParOdHov.iNumHov = number;
  }
  return RecordBytes(record);
}

class BenchDrawing {
 public:
  BenchDrawing() : host_("seamline-analysis-bench-") {
    host_.StartWithDefaultSettings();
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views_->GetActiveView())->GetMacroObjects();
    for (int i = 1; i <= kDesignations; ++i) Add(macros, i % 10 == 0 ? 2 : 0, i % 10 == 0 ? i - 1 : i, i);
    host_.App().SetCommandId(217);
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;
  ~BenchDrawing() { views_ = nullptr; }

  vtapi::IViewsPtr& Views() { return views_; }
  veltra::Host& Host() { return host_.Host(); }
  ParamLibCommand& Settings() { return host_.App().GetParLib(); }

 private:
  static void Add(vtapi::IMacroObjectsPtr& macros, int32_t kind, int number, int place) {
    vtapi::IMacroObjectPtr macro = macros->Add(0);
    vtapi::IBaseLeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
    leader->GetBranchs()->SetX0(20 + place % 150);
    leader->GetBranchs()->SetY0(20 + place % 250);
    leader->GetBranchs()->AddBranch(10 + place % 150, 12 + place % 250);
    vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, kServiceName, 200);
    vtapi::IUserParametersPtr(macro)->SetUserData(Record(kind, number));
  }

  BenchHost host_;
  vtapi::IViewsPtr views_;
};

BenchDrawing& Drawing() {
  static BenchDrawing drawing;
  return drawing;
}

void BM_BareVisit(benchmark::State& state) { RunBareVisit(state, Drawing().Views(), kDesignations); }
BENCHMARK(BM_BareVisit)->Unit(benchmark::kMillisecond);

// The floor of a walk that reads the records: each object's record bytes copied out of the host.
void BM_RecordCopyVisit(benchmark::State& state) { RunRecordCopyVisit(state, Drawing().Views(), kDesignations); }
BENCHMARK(BM_RecordCopyVisit)->Unit(benchmark::kMillisecond);

void RunAnalysis(benchmark::State& state, bool leaderChecks) {
  BenchDrawing& drawing = Drawing();
  ParamLibCommand& settings = drawing.Settings();
  settings.lParCom |= 1 << 16;  // no notice window
  settings.lParCom2 = leaderChecks ? (settings.lParCom2 | kLeaderChecks) : (settings.lParCom2 & ~kLeaderChecks);
  CWeldSymbols command;
  command.SetViewsDoc(drawing.Views());
  QWidget parent;
  for (auto _ : state) {
    drawing.Host().Dialogs().Expect("QDialogInfo");
    drawing.Host().Dialogs().Reject();
    benchmark::DoNotOptimize(command.AnalizOboznWeld(&parent));
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}

void BM_AnalysisLeaderChecksOff(benchmark::State& state) { RunAnalysis(state, false); }
BENCHMARK(BM_AnalysisLeaderChecksOff)->Unit(benchmark::kMillisecond);

void BM_AnalysisLeaderChecksOn(benchmark::State& state) { RunAnalysis(state, true); }
// The host's point search scans the view for every branch end: one run is enough to see it.
BENCHMARK(BM_AnalysisLeaderChecksOn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
