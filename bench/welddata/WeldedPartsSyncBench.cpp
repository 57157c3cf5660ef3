// The welded parts of a joint of 200 picked edges (five of each of 40 plates) found again from
// its paths, against the checker's curve test of the same 200 edges in a bare loop; and one
// pick on the tee of two plates: the seam built and its phantom drawn.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "QtBenchmarkMain.h"

#include "Frame/WeldingMng.h"
#include "WeldData/WeldsChecker.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"
#include "veltra/Host.h"

namespace {

constexpr size_t kPlates = 40;
constexpr size_t kEdgesPerPlate = 5;

// A host with an assembly of plates and a welded-joint process started on it.
class JointBench {
 public:
  explicit JointBench(size_t plates) : folder_(std::filesystem::temp_directory_path() / "welded-parts-bench") {
    std::filesystem::create_directories(folder_);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(folder_));
    VeltraAppl::SetVeltra(&host_->Api());
    document_ = host_->CreateDocument(vtapi::vtDocumentAssembly, L"Плиты");
    for (size_t i = 0; i < plates; ++i)
      plates_.push_back(host_->AddPlate(document_, L"Плита " + std::to_wstring(i + 1),
                                        MbPlacement3D({static_cast<double>(i) * 150.0, 0, 0}, {0, 0, 1}, {1, 0, 0}),
                                        100, 50, 10));
  }
  ~JointBench() {
    process_.reset();
    plates_.clear();
    document_ = nullptr;
    VeltraAppl::SetVeltra(nullptr);
    host_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The process as the tee-weld command makes it, picking into its trajectories.
  WeldedJointVisualProcess& Start() {
    process_ = std::make_shared<WeldedJointVisualProcess>(std::make_shared<WeldingMng>(document_));
    process_->OnButtonClick(IDB_CREATE_TEE_WELD);
    process_->init();
    process_->initObj();
    process_->resetState();
    return *process_;
  }
  std::vector<vtapi::IModelObjectPtr> Edges(size_t perPlate) const {
    std::vector<vtapi::IModelObjectPtr> edges;
    for (const auto& plate : plates_) {
      const auto all = VeltraAppl::GetEntityCollection(plate, vtapi::vt3d_edge, false);
      edges.insert(edges.end(), all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(perPlate, all.size())));
    }
    return edges;
  }
  vtapi::IPartPtr Top() const { return vtapi::IVeltraDocument3DPtr(document_)->GetTopPart(); }
  veltra::Host& host() { return *host_; }
  const vtapi::IVeltraDocumentPtr& document() const { return document_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<veltra::Host> host_;
  vtapi::IVeltraDocumentPtr document_;
  std::vector<vtapi::IModelObjectPtr> plates_;
  std::shared_ptr<WeldedJointVisualProcess> process_;
};

void BM_WeldedPartsSync_200(benchmark::State& state) {
  JointBench bench(kPlates);
  WeldedJointVisualProcess& process = bench.Start();
  process.pathsMaker().addRemoveObjs(ActionType::onlyAdd, bench.Edges(kEdgesPerPlate));
  WeldingPathsMaker::Objects objects;
  process.pathsMaker().getObjs(objects);
  if (objects.size() != kPlates * kEdgesPerPlate) return state.SkipWithError("not 200 picked edges");
  for (auto _ : state) {
    process.syncWeldedObjs();
    std::vector<vtapi::IModelObjectPtr> parts;
    process.dataMng().getActiveEditor().getWeldedParts(parts);
    if (parts.size() != kPlates) state.SkipWithError("not every plate welded");
    benchmark::DoNotOptimize(parts.data());
  }
}
BENCHMARK(BM_WeldedPartsSync_200)->Unit(benchmark::kMillisecond);

void BM_CurveContactBare_200(benchmark::State& state) {
  JointBench bench(kPlates);
  const std::vector<vtapi::IModelObjectPtr> edges = bench.Edges(kEdgesPerPlate);
  WeldsChecker checker;
  checker.init(bench.Top(), false, false);
  for (auto _ : state) {
    size_t found = 0;
    for (const auto& edge : edges) {
      checker.checkIntersectCompWithCurv(edge);
      auto touched = checker.newEmptySet();
      checker.getResultsWeldComponents(touched);
      found += touched.size();
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_CurveContactBare_200)->Unit(benchmark::kMillisecond);

// One pick of the rib's foot on the tee, as the host hands it: the seam built and drawn.
void BM_TeePickBuildsAndDrawsASeam(benchmark::State& state) {
  JointBench bench(0);
  bench.host().AddPlate(bench.document(), L"Основание", MbPlacement3D(), 200, 100, 10);
  bench.host().AddPlate(bench.document(), L"Ребро", MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80);
  WeldedJointVisualProcess& process = bench.Start();
  vtapi::IModel3DPtr model(bench.document());
  const auto found = model->FindObjectsAtPoint({100, 45, 10}, 0.5);
  const vtapi::IModelObjectPtr edge = found && found->GetCount() > 0 ? found->GetItem(0) : nullptr;
  if (!edge) return state.SkipWithError("no edge at the rib's foot");
  for (auto _ : state) {
    for (int pick = 0; pick < 2; ++pick) {  // on, then off again
      process.PlacementChange(edge);
    }
    if (process.dataMng().getActiveObjs().size() != 0) state.SkipWithError("the second pick kept the seam");
  }
  state.counters["picks"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TeePickBuildsAndDrawsASeam)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
