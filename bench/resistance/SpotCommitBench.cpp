// A spot-weld joint of 200 spot objects, each of two spots on the strip of a lap joint,
// committed with createOrEdit (the models written, the objects handed to the composite and
// marked for the host to rebuild), against writing the same 200 models into their objects in a
// bare loop; and the joint's property page switching the 2D designation of all 200.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "QtBenchmarkMain.h"

#include "Frame/LibraryFrame.h"
#include "Frame/WeldingMng.h"
#include "Resistance/ed_resistance_editor.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"
#include "veltra/Host.h"

namespace {

constexpr size_t kSpotObjects = 200;

// A host with a lap joint and a joint of spot objects on the strip's top face, not committed.
class SpotJointBench {
 public:
  SpotJointBench() : folder_(std::filesystem::temp_directory_path() / "spot-commit-bench") {
    std::filesystem::create_directories(folder_);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(folder_));
    VeltraAppl::SetVeltra(&host_->Api());
  }
  ~SpotJointBench() {
    CloseDocument();
    VeltraAppl::SetVeltra(nullptr);
    host_.reset();
    std::filesystem::remove_all(folder_);
  }

  // A new document with the joint's editor holding its 200 spot objects; the previous one is
  // closed, so repeated runs do not pile documents up.
  void Prepare() {
    CloseDocument();
    document_ = host_->CreateDocument(vtapi::vtDocumentAssembly, L"Нахлёстка");
    host_->AddPlate(document_, L"Лист", MbPlacement3D(), 200, 60, 2);
    const vtapi::IModelObjectPtr strip =
        host_->AddPlate(document_, L"Накладка", MbPlacement3D({0, 30, 2}, {0, 0, 1}, {1, 0, 0}), 200, 30, 2);
    const vtapi::IVeltraDocument3DPtr document3D(document_);
    vtapi::IModelObjectPtr top;
    for (const auto& face : VeltraAppl::GetEntityCollection(VeltraAppl::GetBodyObj(strip), vtapi::vt3d_face, false))
      if (const auto geometry = VeltraAppl::getFaceFromPlane(face)) {
        MbCartPoint3D min, max;
        geometry->GetBox(min, max);
        if (min.z > 3.9) top = face;
      }
    folderObject_ = vtapi::IUserFolderPtr(std::make_shared<WeldingMng>(document_)->getWorkFolder());
    editor_ = std::make_unique<ResistanceCompObjVisualEditor>();
    editor_->setCompObj(editor_->createWeldingCompTreeObject(folderObject_, document3D));
    editor_->setPointCount(2);
    for (size_t i = 0; i < kSpotObjects; ++i) {
      const uint32_t key = editor_->addObjInModel(nullptr, editor_->createWeldingSingleTreeObject(document3D), false, i == 0);
      ResistanceVisualObjData& data = editor_->getActiveObjs().at(key);
      editor_->fillParametersTo(data);
      data.m_maker->setWeldObj({top});
    }
  }
  ResistanceCompObjVisualEditor& editor() { return *editor_; }
  const vtapi::IUserFolderPtr& folder() const { return folderObject_; }
  veltra::Host& host() { return *host_; }

 private:
  void CloseDocument() {
    editor_.reset();
    folderObject_ = nullptr;
    if (document_) host_->CloseDocument(document_);
    document_ = nullptr;
  }

  std::filesystem::path folder_;
  std::unique_ptr<veltra::Host> host_;
  vtapi::IVeltraDocumentPtr document_;
  vtapi::IUserFolderPtr folderObject_;
  std::unique_ptr<ResistanceCompObjVisualEditor> editor_;
};

void BM_SpotCommit_200(benchmark::State& state) {
  SpotJointBench bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.Prepare();
    state.ResumeTiming();
    bench.editor().createOrEdit(bench.folder());
  }
  state.counters["objects"] = benchmark::Counter(kSpotObjects, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpotCommit_200)->Unit(benchmark::kMillisecond);

void BM_SpotModelsWriteBare_200(benchmark::State& state) {
  SpotJointBench bench;
  bench.Prepare();
  for (auto _ : state) {
    for (const auto& [key, data] : bench.editor().getActiveObjs()) {
      CompTrObject wrapper;
      VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(data.m_obj), wrapper);
      benchmark::DoNotOptimize(writeModel(wrapper, *data.m_maker->getPrimaryModel()));
    }
  }
  state.counters["objects"] = benchmark::Counter(kSpotObjects, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpotModelsWriteBare_200)->Unit(benchmark::kMillisecond);

// The property page of the committed joint switching the 2D designation of its 200 spot objects.
void BM_SpotPageApply3004_200(benchmark::State& state) {
  SpotJointBench bench;
  bench.Prepare();
  bench.editor().createOrEdit(bench.folder());
  const vtapi::SmartPtr<vtapi::ILibraryPropertiesObject> page = vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>::Attach(
      bondara::GetLibraryPropertiesObject(vtapi::IVeltraAPIObjectPtr(bench.editor().getCompObj())));
  bool on = false;
  for (auto _ : state) {
    vtapi::PropertyValue value;
    value.SetBool(on = !on);
    benchmark::DoNotOptimize(bench.host().ChangeProperty(page, 3004, value));
  }
  state.counters["objects"] = benchmark::Counter(kSpotObjects, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpotPageApply3004_200)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
