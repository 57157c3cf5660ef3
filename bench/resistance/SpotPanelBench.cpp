// The spot-weld panel refreshed for a joint of 200 spot objects on the strip of a lap joint
// (every list, field and visibility rule), against one bare loop reading each reference
// object's name and each spot object's seam direction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "QtBenchmarkMain.h"

#include "Frame/WeldingMng.h"
#include "Resistance/vp_resistance_joint.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "veltra/Host.h"

namespace {

constexpr size_t kSpotObjects = 200;

// A host running the spot-weld process on a lap joint with 200 spot objects on the strip's top face.
class SpotPanelBench {
 public:
  SpotPanelBench() : folder_(std::filesystem::temp_directory_path() / "spot-panel-bench") {
    std::filesystem::create_directories(folder_);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(folder_));
    VeltraAppl::SetVeltra(&host_->Api());
    document_ = host_->CreateDocument(vtapi::vtDocumentAssembly, L"Нахлёстка");
    host_->AddPlate(document_, L"Лист", MbPlacement3D(), 200, 60, 2);
    const vtapi::IModelObjectPtr strip =
        host_->AddPlate(document_, L"Накладка", MbPlacement3D({0, 30, 2}, {0, 0, 1}, {1, 0, 0}), 200, 30, 2);
    vtapi::IModelObjectPtr top;
    for (const auto& face : VeltraAppl::GetEntityCollection(VeltraAppl::GetBodyObj(strip), vtapi::vt3d_face, false))
      if (const auto geometry = VeltraAppl::getFaceFromPlane(face)) {
        MbCartPoint3D min, max;
        geometry->GetBox(min, max);
        if (min.z > 3.9) top = face;
      }
    process_ = std::make_shared<ResistanceJointVisualProcess>(std::make_shared<WeldingMng>(document_));
    process_->init();
    process_->runProcess();
    ResistanceCompObjVisualEditor& editor = process_->getCompObjEditor();
    const vtapi::IVeltraDocument3DPtr document3D(document_);
    for (size_t i = 0; i < kSpotObjects; ++i) {
      const uint32_t key = editor.addObjInModel(nullptr, editor.createWeldingSingleTreeObject(document3D), false, i == 0);
      ResistanceVisualObjData& data = editor.getActiveObjs().at(key);
      editor.fillParametersTo(data);
      data.m_maker->setWeldObj({top});
    }
    process_->setSelectedWeldObj(7);
  }
  ~SpotPanelBench() {
    host_->EndProcess3D();
    process_.reset();
    document_ = nullptr;
    VeltraAppl::SetVeltra(nullptr);
    host_.reset();
    std::filesystem::remove_all(folder_);
  }
  ResistanceJointVisualProcess& process() { return *process_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<veltra::Host> host_;
  vtapi::IVeltraDocumentPtr document_;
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
