// A glued joint by bodies of a sheet and 100 strips lying on it (100 contact areas) in the
// running glued-joint process: the panel refreshed with updateControls, which must not search
// the contacts again, against reading the names of the contacts' 200 faces in a bare loop.
// The first search of the contacts is timed once and reported as a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "QtBenchmarkMain.h"

#include "Frame/GluingMng.h"
#include "Glue/GluingHelpers.h"
#include "Glue/vp_glued_joint.h"
#include "hlp22/VeltraAppl.h"
#include "veltra/Host.h"

namespace {

constexpr size_t kStrips = 100;

class GluedJointBench {
 public:
  GluedJointBench() : folder_(std::filesystem::temp_directory_path() / "glue-panel-bench") {
    std::filesystem::create_directories(folder_);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(folder_));
    VeltraAppl::SetVeltra(&host_->Api());
    document_ = host_->CreateDocument(vtapi::vtDocumentAssembly, L"Клеевое соединение");
    const vtapi::IModelObjectPtr sheet = host_->AddPlate(document_, L"Лист", MbPlacement3D(), 20.0 * kStrips, 60, 2);
    std::vector<vtapi::IModelObjectPtr> strips;
    for (size_t i = 0; i < kStrips; ++i)
      strips.push_back(host_->AddPlate(document_, L"Накладка " + std::to_wstring(i + 1),
                                       MbPlacement3D({20.0 * i + 5, 15, 2}, {0, 0, 1}, {1, 0, 0}), 10, 30, 2));
    process_ = std::make_shared<GluedJointVisualProcess>(std::make_shared<GluingMng>(document_));
    if (!process_->init() || !process_->runProcess()) return;
    GluingVisualEditor& editor = *process_->getEditor();
    editor.setGluedMode(gbt_ByBodies);
    editor.setGluObjs(0, {sheet});
    editor.setGluObjs(1, strips);
    process_->syncGluedObjs();
    const auto start = std::chrono::steady_clock::now();
    contacts_ = editor.getContacts().size();
    searchMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    process_->updateControls();
  }
  ~GluedJointBench() {
    host_->EndProcess3D();
    process_.reset();
    document_ = nullptr;
    VeltraAppl::SetVeltra(nullptr);
    host_.reset();
    std::filesystem::remove_all(folder_);
  }
  GluedJointVisualProcess& process() { return *process_; }
  GluingVisualEditor& editor() { return *process_->getEditor(); }
  void report(benchmark::State& state) const {
    state.counters["contacts"] = static_cast<double>(contacts_);
    state.counters["search_ms"] = searchMs_;
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<veltra::Host> host_;
  vtapi::IVeltraDocumentPtr document_;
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

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
