// A glued joint by bodies of a sheet and 100 strips lying on it (100 contact areas) in the
// running glued-joint process: the panel refreshed with updateControls, which must not search
// the contacts again, against reading the names of the contacts' 200 faces in a bare loop.
// The first search of the contacts is timed once and reported as a counter; the search of a
// lap joint's one contact (a strip on a sheet, by the sheet's top face) is timed on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchHost3D.h"
#include "BenchLapJoint.h"
#include "QtBenchmarkMain.h"

#include "Frame/GluingMng.h"
#include "Glue/GluingHelpers.h"
#include "Glue/vp_glued_joint.h"
#include "hlp22/VeltraAppl.h"

namespace {

constexpr size_t kStrips = 100;

class GluedJointBench {
 public:
  GluedJointBench() : bench_("glue-panel-bench-", vtapi::vtDocumentAssembly, L"Клеевое соединение") {
    veltra::Host& host = bench_.Host();
    const vtapi::IVeltraDocumentPtr& document = bench_.Document();
    const vtapi::IModelObjectPtr sheet = host.AddPlate(document, L"Лист", MbPlacement3D(), 20.0 * kStrips, 60, 2);
    std::vector<vtapi::IModelObjectPtr> strips;
    for (size_t i = 0; i < kStrips; ++i) {
      const MbPlacement3D at({20.0 * i + 5, 15, 2}, {0, 0, 1}, {1, 0, 0});
      const std::wstring name = L"Накладка " + std::to_wstring(i + 1);
      strips.push_back(VeltraAppl::GetBodyObj(host.AddPlate(document, name, at, 10, 30, 2)));
    }
    process_ = std::make_shared<GluedJointVisualProcess>(std::make_shared<GluingMng>(document));
    if (!process_->init() || !process_->runProcess()) return;
    GluingVisualEditor& editor = *process_->getEditor();
    editor.setGluedMode(gbt_ByBodies);
    editor.setGluObjs(0, {VeltraAppl::GetBodyObj(sheet)});
    editor.setGluObjs(1, strips);
    process_->syncGluedObjs();
    const auto start = std::chrono::steady_clock::now();
    contacts_ = editor.getContacts().size();
    searchMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    process_->updateControls();
  }
  ~GluedJointBench() {
    bench_.Host().EndProcess3D();
    process_.reset();
  }
  GluedJointVisualProcess& process() { return *process_; }
  GluingVisualEditor& editor() { return *process_->getEditor(); }
  void report(benchmark::State& state) const {
    state.counters["contacts"] = static_cast<double>(contacts_);
    state.counters["search_ms"] = searchMs_;
  }

 private:
  BenchHost3D bench_;
  std::shared_ptr<GluedJointVisualProcess> process_;
  size_t contacts_ = 0;
  double searchMs_ = 0;
};

void BM_GluePanelUpdate_100(benchmark::State& state) {
  GluedJointBench bench;
  const size_t searches = bench.editor().getSearchCount();
  for (auto _ : state) benchmark::DoNotOptimize(bench.process().updateControls());
  bench.report(state);
  state.counters["searches_again"] = static_cast<double>(bench.editor().getSearchCount() - searches);
}
BENCHMARK(BM_GluePanelUpdate_100)->Unit(benchmark::kMillisecond);

void BM_GlueContactNamesBare_100(benchmark::State& state) {
  GluedJointBench bench;
  for (auto _ : state) {
    vtapi::IModelObjectPtr face1, face2;
    for (size_t index = 0; bench.editor().getContactFaces(index, face1, face2); ++index) {
      benchmark::DoNotOptimize(gluing::listedName(face1));
      benchmark::DoNotOptimize(gluing::listedName(face2));
    }
  }
  bench.report(state);
}
BENCHMARK(BM_GlueContactNamesBare_100)->Unit(benchmark::kMillisecond);

// A strip 200 x 30 x 2 on a sheet 200 x 60 x 2, the joint by the sheet's top face.
void BM_GlueContactSearch_Lap(benchmark::State& state) {
  BenchHost3D bench("glue-search-bench-", vtapi::vtDocumentAssembly, L"Нахлёстка");
  const vtapi::IModelObjectPtr top = BenchFaceAtHeight(AddBenchLapJoint(bench.Host(), bench.Document()).sheet, 2);
  size_t contacts = 0;
  for (auto _ : state) {
    GluingVisualEditor editor(std::make_shared<GluingModel>());
    editor.addRemoveObj(top, 0);
    contacts = editor.getContacts().size();
  }
  state.counters["contacts"] = static_cast<double>(contacts);
}
BENCHMARK(BM_GlueContactSearch_Lap)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
