// Picking the 1,000 edges of the top outline of a 1,000-sided prism one by one, in contour
// order, in the trajectories mode of the weld paths maker, then asking for the seam paths;
// against its floor: the same 1,000 edges visited once, each one's identity interface, wrapper
// and curve end points taken.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "WeldData/WeldingPathsMaker.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplWrappers.h"

namespace {

constexpr size_t kSides = 1000;
constexpr double kHeight = 20;

// A prism of 1,000 sides placed as a component, in a host of its own.
class ManySidedPrism {
 public:
  ManySidedPrism() : bench_("weldpaths-bench-", vtapi::vtDocumentAssembly, L"Призма") {
    const auto prism = bench_.Host().AddPrism(bench_.Document(), L"Призма", MbPlacement3D(), kSides, 500, kHeight);
    // The top outline's edges, then put in contour order by their start corner's angle.
    const auto edges = vtapi::IPart3DPtr(prism)->GetEntityCollection(vtapi::vt3d_edge);
    std::vector<std::pair<double, vtapi::IModelObjectPtr>> top;
    for (int32_t i = 0; i < edges->GetCount(); ++i) {
      const auto curve = vtapi::IModelGeometryPtr(edges->GetItem(i))->GetCurve();
      const MbCartPoint3D a = curve->GetLimitPoint(1), b = curve->GetLimitPoint(2);
      if (std::abs(a.z - kHeight) > 1e-9 || std::abs(b.z - kHeight) > 1e-9) continue;
      const MbCartPoint3D middle((a.x + b.x) / 2, (a.y + b.y) / 2, kHeight);
      top.emplace_back(std::atan2(middle.y, middle.x), edges->GetItem(i));
    }
    std::sort(top.begin(), top.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
    for (auto& [angle, edge] : top) contour_.push_back(edge);
  }

  vtapi::IVeltraDocument3DPtr Doc3D() const { return bench_.Document3D(); }
  const std::vector<vtapi::IModelObjectPtr>& Contour() const { return contour_; }

 private:
  BenchHost3D bench_;
  std::vector<vtapi::IModelObjectPtr> contour_;
};

void BM_PathsMakerChain_1000(benchmark::State& state) {
  ManySidedPrism prism;
  if (prism.Contour().size() != kSides) state.SkipWithError("the prism's top outline is not 1,000 edges");
  for (auto _ : state) {
    WeldingPathsMaker maker(prism.Doc3D());
    maker.setPathMode(WeldingModeType::trajectories);
    for (const auto& edge : prism.Contour()) maker.addRemoveObj(edge, ActionType::addRemove, true);
    std::vector<BuildingParamPtr> results;
    maker.getResults(results);
    if (results.size() != 1 || results[0]->getPath().size() != kSides) state.SkipWithError("not one closed chain");
    benchmark::DoNotOptimize(results.data());
  }
}
BENCHMARK(BM_PathsMakerChain_1000)->Unit(benchmark::kMillisecond);

void BM_EdgeVisitFloor_1000(benchmark::State& state) {
  ManySidedPrism prism;
  for (auto _ : state) {
    double sum = 0;
    for (const auto& edge : prism.Contour()) {
      const vtapi::IAPIObjectPtr identity(edge);
      CompTrObject wrapper;
      VeltraAppl::GetWrapperFromVtAPI(identity, wrapper, true);
      const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
      sum += curve->GetLimitPoint(1).x + curve->GetLimitPoint(2).x;
      benchmark::DoNotOptimize(wrapper);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EdgeVisitFloor_1000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
