// The construction-element command (202) with the С8 joint of ГОСТ 5264-80: the phantom rebuilt
// after a click on an option button of the panel (dimensions, off and on in turn), through the
// host as a user clicks; against the host's own work on the same template: the working copy
// opened, its variables set and rebuilt, saved, closed and read into a group of the drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "QtBenchmarkMain.h"
#include "SLEntry.h"
#include "vtapi/VtParametric.h"

namespace {

using Clock = std::chrono::steady_clock;
using Kind = veltra::ProcessEvent::Kind;

constexpr int kClicksPerRun = 10;
constexpr int32_t kDrawingOptions = 30515;  // the multi-button of the drawing options
constexpr int32_t kDimensions = 30509;
constexpr int32_t kEscape = 2;

class PhantomBench {
 public:
  PhantomBench() : host_("seamline-constr-phantom-bench-", SEAMLINE_BENCH_DATA) { host_.StartWithDefaultSettings(); }
  PhantomBench(const PhantomBench&) = delete;
  PhantomBench& operator=(const PhantomBench&) = delete;

  veltra::Host& Host() { return host_.Host(); }
  const vtapi::IVeltraDocumentPtr& Drawing() const { return host_.Drawing(); }

  void Queue(Kind kind, int32_t id = 0, int32_t button = 0) { Host().QueueProcessEvent(kind, id, button); }
  // The joint dialog the command opens at its start accepted on С8 with the sizes of its first row.
  void QueueJointC8() {
    Host().Dialogs().Expect("QDialogPodbor");
    Host().Dialogs().Choose("tipList", L"С8");
    Host().Dialogs().ClickCell("tableWidget", 0, 1);
    Host().Dialogs().Click("okButton");
  }

 private:
  BenchHost host_;
};

PhantomBench& Bench() {
  static PhantomBench bench;
  return bench;
}

// One run of 202 per iteration: the joint chosen, then ten option clicks, each timed from the
// host's handing over of the click to the return of the library's handler; the iteration's time
// is the mean of one click.
void BM_ConstrPhantomRebuildC8(benchmark::State& state) {
  PhantomBench& bench = Bench();
  std::vector<Clock::time_point> marks;
  marks.reserve(2 * kClicksPerRun);
  bool rebuilt = true;
  for (auto _ : state) {
    marks.clear();
    bench.QueueJointC8();
    for (int i = 0; i < kClicksPerRun; ++i) {
      bench.Host().QueueProcessCall([&marks] { marks.push_back(Clock::now()); });
      bench.Queue(Kind::ControlCommand, kDrawingOptions, kDimensions);
      bench.Host().QueueProcessCall([&marks] { marks.push_back(Clock::now()); });
    }
    bench.Queue(Kind::ButtonClick, kEscape);
    const size_t told = bench.Host().Transcript().size();
    RunSeamlineCommand(202);
    const auto& transcript = bench.Host().Transcript();
    const bool refused = std::any_of(transcript.begin() + static_cast<std::ptrdiff_t>(std::min(told, transcript.size())),
                                     transcript.end(), [](const std::string& line) {
                                       return line.find("not available") != std::string::npos ||
                                              line.find("no control") != std::string::npos;
                                     });
    if (refused || marks.size() != 2 * kClicksPerRun) {
      rebuilt = false;
      break;
    }
    std::chrono::duration<double> spent{};
    for (size_t i = 0; i < marks.size(); i += 2) spent += marks[i + 1] - marks[i];
    state.SetIterationTime(spent.count() / kClicksPerRun);
  }
  if (!rebuilt) state.SkipWithError("the command did not take the option clicks");
}
// Three runs of the command (30 clicks) per repetition: each run opens the joint dialog first.
BENCHMARK(BM_ConstrPhantomRebuildC8)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The floor: the same template's working copy made by the host with the joint's values, saved,
// closed and read back into a group of the drawing (what any rebuild of the phantom needs).
void BM_ConstrPhantomFloorC8(benchmark::State& state) {
  PhantomBench& bench = Bench();
  const std::filesystem::path tmp = std::filesystem::temp_directory_path() / "seamline-phantom-floor.vfg";
  const std::filesystem::path tmpl =
      bench.Host().Paths().libraries / "Seamline" / "DataWeld" / "ГОСТ 5264-80" / "сС8__шов.vfg";
  vtapi::IVeltraDocumentsPtr documents = g_VeltraApp->GetDocuments();
  const std::map<std::wstring, double> values = {{L"s", 12}, {L"b", 2}, {L"e", 18}};
  for (auto _ : state) {
    std::filesystem::copy_file(tmpl, tmp, std::filesystem::copy_options::overwrite_existing);
    vtapi::IVeltraDocumentPtr copy = documents->Open(tmp.wstring(), false);
    vtapi::IParametricDocumentPtr parametric = copy;
    if (!parametric) {
      state.SkipWithError("the template did not open");
      break;
    }
    for (vtapi::IVariablePtr& variable : parametric->GetVariables(vtapi::vtVariablesAll)) {
      const auto value = values.find(variable->GetName());
      if (value != values.end()) variable->SetValue(value->second);
    }
    parametric->RebuildDocument();
    copy->Save();
    copy->Close(vtapi::vtSaveChanges);
    vtapi::IDrawingGroupPtr group =
        vtapi::IDocument2DOperationsPtr(bench.Drawing())->GetDrawingGroups()->Add(L"", false);
    vtapi::IFragmentReaderPtr(bench.Drawing())->ReadFragment(group, tmp.wstring(), 0, 0, 1.0, 0);
    benchmark::DoNotOptimize(group->GetCount());
    group->Clear(true);
    group->Delete();
  }
  std::filesystem::remove(tmp);
}
BENCHMARK(BM_ConstrPhantomFloorC8)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
