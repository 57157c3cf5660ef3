// A spot-weld joint of 200 spot objects, each of two spots on the strip of a lap joint,
// committed with createOrEdit (the models written, the objects handed to the composite and
// marked for the host to rebuild), against writing the same 200 models into their objects in a
// bare loop; and the joint's property page switching the 2D designation of all 200.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchHost3D.h"
#include "BenchLapJoint.h"
#include "QtBenchmarkMain.h"

#include "Frame/LibraryFrame.h"
#include "Frame/WeldingMng.h"
#include "Resistance/ed_resistance_editor.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"

namespace {

constexpr size_t kSpotObjects = 200;

// A host with a lap joint and a joint of spot objects on the strip's top face, not committed.
class SpotJointBench {
 public:
  SpotJointBench() : bench_("spot-commit-bench-") {}

  // A new document with the joint's editor holding its 200 spot objects; the previous one is
  // closed, so repeated runs do not pile documents up.
  void Prepare() {
    editor_.reset();
    folderObject_ = nullptr;
    const vtapi::IVeltraDocumentPtr& document = bench_.NewDocument(vtapi::vtDocumentAssembly, L"Нахлёстка");
    const vtapi::IModelObjectPtr top = BenchFaceAtHeight(AddBenchLapJoint(bench_.Host(), document).strip, 4);
    const vtapi::IVeltraDocument3DPtr document3D(document);
    folderObject_ = vtapi::IUserFolderPtr(std::make_shared<WeldingMng>(document)->getWorkFolder());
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
  veltra::Host& host() { return bench_.Host(); }

 private:
  BenchHost3D bench_;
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
