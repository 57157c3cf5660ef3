// A drawing of 10,000 weld designations (2,000 identity texts numbered 1 to 2,000, all four
// kinds) in an emulated host: switching the intelligent mode on against the walker's bare visit
// of the same macro objects; one update run of the designation being placed for each kind; and
// the document-list mode of the last-designations list against building the document list.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "BareVisit.h"
#include "BenchDesignations.h"
#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "CIntellectWeldSymbols.h"
#include "CParamWeldSymbols.h"
#include "CWeldSymbols.h"
#include "ParamLibCommand.h"
#include "ParamMacroObozn.h"
#include "QtBenchmarkMain.h"

namespace {

constexpr int kDesignations = 10000;
constexpr int kTexts = 2000;
constexpr int32_t kIntellectOn = static_cast<int32_t>(0x80000000u);
constexpr int32_t kNoMessages = 1 << 18;   // lParCom1
constexpr int32_t kNoWaitMessage = 1 << 6; // lParCom2

// Designation i: kind i % 4, identity text and number i % 2,000 + 1 (kind 3 without number).
std::vector<uint8_t> Record(int i) {
  const int32_t kind = i % 4;
  const int number = i % kTexts + 1;
  ParamMacroObozn record = BlankDesignation(kind);
  record.iCountHov = 1;
  const std::wstring text = L"ГОСТ " + std::to_wstring(number);
  if (kind == 0) {
    wcscpy_sSL(record.unOb.stParGost.wsStandart, 32, text.c_str());
    record.unOb.stParGost.iNumHov = number;
  } else if (kind == 1) {
    wcscpy_sSL(record.unOb.stParNoGost.wsTip, 8, std::to_wstring(number).c_str());
    record.unOb.stParNoGost.iNumHov = number;
  } else if (kind == 2) {
    record.unOb.stParOdHov.iNumHov = number;
  }
  return RecordBytes(record);
}

class BenchDrawing {
 public:
  BenchDrawing() : host_("seamline-intellect-bench-") {
    ParamLibCommand& settings = host_.StartWithDefaultSettings();
    settings.lParCom1 |= kIntellectOn | kNoMessages;
    settings.lParCom2 |= kNoWaitMessage;
    settings.lSostavControlOboznHov = 0;
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views_->GetActiveView())->GetMacroObjects();
    for (int i = 0; i < kDesignations; ++i) AddDesignationMacro(macros, Record(i));
    host_.App().SetCommandId(200);
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;
  ~BenchDrawing() { views_ = nullptr; }

  vtapi::IViewsPtr& Views() { return views_; }

 private:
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

// Reading, grouping and checking every designation (the drawing's numbering is reported wrong:
// unnumbered simplified designations stand beside numbered identical seams).
void BM_IntellectOn(benchmark::State& state) {
  CWeldSymbols command;
  command.SetViewsDoc(Drawing().Views());
  for (auto _ : state) {
    CIntellectWeldSymbols mode(&command);
    benchmark::DoNotOptimize(mode.Create());
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_IntellectOn)->Unit(benchmark::kMillisecond);

void BM_UpdateRun(benchmark::State& state) {
  CWeldSymbols command;
  command.SetViewsDoc(Drawing().Views());
  CIntellectWeldSymbols mode(&command);
  mode.Create();
  command.GetTabPar()->lIndexTypeObozn = static_cast<int32_t>(state.range(0));
  command.GetTextSt().m_sStandart = L"ГОСТ 1999";
  command.GetTextNoSt().m_sTip = L"1999";
  for (auto _ : state) benchmark::DoNotOptimize(mode.UpdateParamCreateEditOboznHov(false));
}
BENCHMARK(BM_UpdateRun)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_DocumentList(benchmark::State& state) {
  CWeldSymbols command;
  command.SetViewsDoc(Drawing().Views());
  for (auto _ : state) {
    CParamWeldSymbols list(&command);
    benchmark::DoNotOptimize(list.GetNewNumberWeld(true));
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_DocumentList)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
