// The spot-weld panel refreshed for a joint of 200 spot objects on the strip of a lap joint
// (every list, field and visibility rule), against one bare loop reading each reference
// object's name and each spot object's seam direction.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchHost3D.h"
#include "BenchLapJoint.h"
#include "QtBenchmarkMain.h"

#include "Frame/WeldingMng.h"
#include "Resistance/vp_resistance_joint.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"

namespace {

constexpr size_t kSpotObjects = 200;

// A host running the spot-weld process on a lap joint with 200 spot objects on the strip's top face.
class SpotPanelBench {
 public:
  SpotPanelBench() : bench_("spot-panel-bench-", vtapi::vtDocumentAssembly, L"Нахлёстка") {
    const BenchLapJoint lap = AddBenchLapJoint(bench_.Host(), bench_.Document());
    const vtapi::IModelObjectPtr top = BenchFaceAtHeight(lap.strip, 4);
    process_ = std::make_shared<ResistanceJointVisualProcess>(std::make_shared<WeldingMng>(bench_.Document()));
    process_->init();
    process_->runProcess();
    ResistanceCompObjVisualEditor& editor = process_->getCompObjEditor();
    const vtapi::IVeltraDocument3DPtr document3D = bench_.Document3D();
    for (size_t i = 0; i < kSpotObjects; ++i) {
      const uint32_t key = editor.addObjInModel(nullptr, editor.createWeldingSingleTreeObject(document3D), false, i == 0);
      ResistanceVisualObjData& data = editor.getActiveObjs().at(key);
      editor.fillParametersTo(data);
      data.m_maker->setWeldObj({top});
    }
    process_->setSelectedWeldObj(7);
  }
  ~SpotPanelBench() {
    bench_.Host().EndProcess3D();
    process_.reset();
  }
  ResistanceJointVisualProcess& process() { return *process_; }

 private:
  BenchHost3D bench_;
  std::shared_ptr<ResistanceJointVisualProcess> process_;
};

void BM_SpotPanelUpdate_200(benchmark::State& state) {
  SpotPanelBench bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.process().updateControls());
  state.counters["objects"] = benchmark::Counter(kSpotObjects, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpotPanelUpdate_200)->Unit(benchmark::kMillisecond);

void BM_SpotPanelBareVisit_200(benchmark::State& state) {
  SpotPanelBench bench;
  ResistanceCompObjVisualEditor& editor = bench.process().getCompObjEditor();
  for (auto _ : state) {
    for (const auto& [key, data] : editor.getActiveObjs()) {
      std::vector<vtapi::IModelObjectPtr> references;
      data.m_maker->getWeldObjs(references);
      std::wstring name;
      VeltraAppl::GetObjectName(references.front(), true, name);
      benchmark::DoNotOptimize(name);
      benchmark::DoNotOptimize(data.m_maker->getPrimaryModel()->m_seamDirection);
    }
  }
  state.counters["objects"] = benchmark::Counter(kSpotObjects, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpotPanelBareVisit_200)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
