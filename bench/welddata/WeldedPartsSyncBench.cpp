// The welded parts of a joint of 200 picked edges (five of each of 40 plates) found again from
// its paths, against the checker's curve test of the same 200 edges in a bare loop; and one
// pick on the tee of two plates: the seam built and its phantom drawn; the panel refreshed on a
// joint of 200 seams and 200 picked edges against reading the names, masses and lengths bare.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "Frame/WeldingMng.h"
#include "WeldData/WeldsChecker.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"

namespace {

constexpr size_t kPlates = 40;
constexpr size_t kEdgesPerPlate = 5;
constexpr size_t kPanelPlates = 50;

// A host with an assembly of plates and a welded-joint process started on it.
class JointBench {
 public:
  explicit JointBench(size_t plates) : bench_("welded-parts-bench-", vtapi::vtDocumentAssembly, L"Плиты") {
    for (size_t i = 0; i < plates; ++i)
      plates_.push_back(bench_.Host().AddPlate(
          bench_.Document(), L"Плита " + std::to_wstring(i + 1),
          MbPlacement3D({static_cast<double>(i) * 150.0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 100, 50, 10));
  }
  // The process as the tee-weld command makes it, picking into its trajectories.
  // With its panel the process is run in the host as the command runs it.
  WeldedJointVisualProcess& Start(bool withPanel = false) {
    process_ = std::make_shared<WeldedJointVisualProcess>(std::make_shared<WeldingMng>(bench_.Document()));
    process_->OnButtonClick(IDB_CREATE_TEE_WELD);
    process_->init();
    if (withPanel) {
      process_->runProcess();
      return *process_;
    }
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
  // Edges that touch no other chosen one, so that each is a seam of its own: the four edges of a
  // plate along its length.
  std::vector<vtapi::IModelObjectPtr> SeparateEdges() const {
    std::vector<vtapi::IModelObjectPtr> edges;
    for (const auto& edge : Edges(12)) {
      const auto curve = VeltraAppl::GetCurve3DFromObj(edge);
      if (!curve) continue;
      MbCartPoint3D a, b;
      double tMin = curve->GetTMin(), tMax = curve->GetTMax();
      curve->PointOn(tMin, a);
      curve->PointOn(tMax, b);
      if (std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6) edges.push_back(edge);
    }
    return edges;
  }
  vtapi::IPartPtr Top() const { return bench_.Top(); }
  veltra::Host& host() { return bench_.Host(); }
  const vtapi::IVeltraDocumentPtr& document() const { return bench_.Document(); }

 private:
  BenchHost3D bench_;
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

// The panel of a joint of 200 picked edges, a seam along each, refreshed once.
void BM_WeldPanelUpdate_200(benchmark::State& state) {
  JointBench bench(kPanelPlates);
  WeldedJointVisualProcess& process = bench.Start(true);
  process.pathsMaker().addRemoveObjs(ActionType::onlyAdd, bench.SeparateEdges());
  process.updateSeams();
  if (process.dataMng().getActiveObjs().size() != 4 * kPanelPlates) return state.SkipWithError("not 200 seams");
  if (!process.getProcessTool().getPropertyControl(IDC_WELD_OBJS_1_LIST)) return state.SkipWithError("no panel");
  for (auto _ : state) benchmark::DoNotOptimize(process.updateControls());
}
BENCHMARK(BM_WeldPanelUpdate_200)->Unit(benchmark::kMillisecond);

// The same joint read bare: each picked object's name, each seam's mass and lengths.
void BM_WeldPanelBareVisit_200(benchmark::State& state) {
  JointBench bench(kPanelPlates);
  WeldedJointVisualProcess& process = bench.Start();
  const std::vector<vtapi::IModelObjectPtr> edges = bench.SeparateEdges();
  process.pathsMaker().addRemoveObjs(ActionType::onlyAdd, edges);
  process.updateSeams();
  if (process.dataMng().getActiveObjs().size() != 4 * kPanelPlates) return state.SkipWithError("not 200 seams");
  for (auto _ : state) {
    size_t letters = 0;
    double sum = 0;
    for (const auto& edge : edges) {
      std::wstring name;
      VeltraAppl::GetObjectName(edge, true, name);
      letters += name.size();
    }
    for (const auto& [id, seam] : process.dataMng().getActiveObjs())
      sum += seam.m_maker->getSeamMass() + seam.m_maker->getSeamLength() + seam.m_maker->getCurveLength();
    benchmark::DoNotOptimize(letters);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WeldPanelBareVisit_200)->Unit(benchmark::kMillisecond);

// The whole refresh of a changed value on the tee of two plates with the rib's foot picked:
// highlighting, phantom, manipulator, value edit and the panel.
void BM_WeldPanelRefreshTee(benchmark::State& state) {
  JointBench bench(0);
  bench.host().AddPlate(bench.document(), L"Основание", MbPlacement3D(), 200, 100, 10);
  bench.host().AddPlate(bench.document(), L"Ребро", MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80);
  WeldedJointVisualProcess& process = bench.Start(true);
  vtapi::IModel3DPtr model(bench.document());
  const auto found = model->FindObjectsAtPoint({100, 45, 10}, 0.5);
  const vtapi::IModelObjectPtr edge = found && found->GetCount() > 0 ? found->GetItem(0) : nullptr;
  if (!edge || !process.PlacementChange(edge)) return state.SkipWithError("no seam at the rib's foot");
  for (auto _ : state) {
    process.updateHighlighting();
    process.redrawPhantom();
    process.updateManipulator();
    process.UpdateDoubleEdit();
    benchmark::DoNotOptimize(process.updateControls());
  }
}
BENCHMARK(BM_WeldPanelRefreshTee)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
