// The welded-structure checker over plates in a row, each welded to the next by a joint that
// records both plates: the rapid check of 200 plates (init, then the four checks with two
// plates chosen) against reading the 199 joints' stored composite parameters once; the full
// collection of 50 plates against the same component-seam contact tests made directly.
#include <benchmark/benchmark.h>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "Frame/WeldingMng.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldData/WeldsChecker.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/WrapIntersect.h"

namespace {

// The pitch is kLength * 1.5, so plate i starts at X = 150 * i: plate 2 covers 300 to 400, plate 3
// starts at 450, and the seam between them spans the remaining 50.
constexpr double kLength = 100, kWidth = 50, kThickness = 10;

// Plates 100 x 50 x 10 in a row along X with 150 mm between them; joint i welds plate i to
// plate i + 1 along the fillet between them.
class WeldedRow {
 public:
  // All plates are made before the first weld because Weld(i) also reads plates_[i + 1]. Writing
  // the test as i + 1 < plates keeps it right for a count of zero, where plates - 1 would wrap
  // around: 200 plates give 199 joints, one or none gives no joint.
  explicit WeldedRow(size_t plates) : bench_("weldschecker-bench-", vtapi::vtDocumentAssembly, L"Ряд") {
    for (size_t i = 0; i < plates; ++i)
      plates_.push_back(bench_.Host().AddPlate(
          bench_.Document(), L"Пластина " + std::to_wstring(i + 1),
          MbPlacement3D({static_cast<double>(i) * kLength * 1.5, 0, 0}, {0, 0, 1}, {1, 0, 0}), kLength, kWidth,
          kThickness));
    WeldingMng manager(bench_.Document());
    const vtapi::IUserFolderPtr folder(manager.getWorkFolder());
    for (size_t i = 0; i + 1 < plates; ++i) Weld(folder, i);
  }

  vtapi::IPartPtr Top() const { return bench_.Top(); }
  const std::vector<vtapi::IModelObjectPtr>& Plates() const { return plates_; }
  const std::vector<vtapi::IModelObjectPtr>& Joints() const { return joints_; }
  const std::vector<vtapi::IModelObjectPtr>& Seams() const { return seams_; }

 private:
  // A fillet seam of leg 5 along a line from the end of plate i to the start of plate i + 1, on their tops.
  void Weld(const vtapi::IUserFolderPtr& folder, size_t i) {
    // For i = 2 the line runs from X = 400 to X = 450, halfway across the width and at the height
    // of the top faces.
    const double from = static_cast<double>(i) * kLength * 1.5 + kLength, to = from + kLength * 0.5;
    const auto curve = bench_.Host().AddCurve(bench_.Document(), L"Линия " + std::to_wstring(i + 1),
                                              {from, kWidth / 2, kThickness}, {to, kWidth / 2, kThickness});
    WeldingVisualCompObjEditor composite;
    composite.setWeldedParts({plates_[i], plates_[i + 1]});
    const auto joint = composite.createWeldingCompTreeObject(folder, bench_.Document3D());
    const auto seam = composite.createWeldingSingleTreeObject(bench_.Document3D());
    auto model = std::make_shared<WeldingModel>();
    auto path = WeldingModel::createParam(wbt_WeldingPath);
    // The path takes wrappers, not API pointers, so the line just drawn is wrapped before it can
    // serve as the seam's path.
    CompTrObject wrapper;
    VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(curve), wrapper, true);
    path->setPath({wrapper});
    model->setBuildingParams(path);
    RealisticSectionParam fillet;
    // The contour is a right triangle with both legs 5, so its area is 12.5; it goes with the
    // realistic section way chosen below.
    fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {5, 0}, {0, 5}}}, {}});
    model->setSectionWay(SectionWay::realistic);
    model->setRealisticSectionParam(fillet);
    // The seam and its finished model are paired in the composite before writeModels hands the
    // composite's models to the joint; written earlier, the joint would lack this seam.
    composite.addObject(1, seam, model);
    composite.writeModels(joint);
    vtapi::IModelUserObjectPtr(joint)->SetSeamList({seam->GetId()});
    VeltraAppl::SetUDOParamsModified(seam);
    // Both lists grow together, so joints_[i] and seams_[i] belong to the weld between plates i
    // and i + 1.
    joints_.push_back(joint);
    seams_.push_back(seam);
  }

  // Declared first and so destroyed last: the object pointers below are released while the host
  // still exists.
  BenchHost3D bench_;
  std::vector<vtapi::IModelObjectPtr> plates_, joints_, seams_;
};

// Plates 10 and 11 are neighbours welded by joint 10; seams 10 and 11 meet at plate 11. Seam 11
// needs plate 12, so the row must have at least 13 plates.
void RunChecks(WeldsChecker& checker, const WeldedRow& row) {
  checker.clearCheckObjects();
  checker.addRemoveCheckObj(row.Plates()[10]);
  checker.addRemoveCheckObj(row.Plates()[11]);
  for (auto kind : {CheckSeamsEnum::ShowNotWelded, CheckSeamsEnum::CompsToSelect, CheckSeamsEnum::SeamsToSelect}) {
    checker.checkWelds(kind, false);
  }
  // The last check starts from seams instead of plates, so the plate choice is cleared first.
  checker.clearCheckObjects();
  checker.addRemoveCheckObj(row.Seams()[10]);
  checker.addRemoveCheckObj(row.Seams()[11]);
  checker.checkWelds(CheckSeamsEnum::SeamsToComps, false);
}

// The row is built once, outside the timed loop, while the checker is new in each iteration, so
// the cost of init is measured every time.
void BM_CheckerRapid_200(benchmark::State& state) {
  WeldedRow row(200);
  for (auto _ : state) {
    WeldsChecker checker;
    checker.init(row.Top(), true, true);
    RunChecks(checker, row);
    // Each of the 199 joints should add its two plates, 398 entries in all; another number means
    // the checks ran on an incomplete collection.
    if (checker.getCompsWithSeams().size() != 2 * 199) state.SkipWithError("not two welded parts per joint");
    benchmark::DoNotOptimize(checker.getSeams().data());
  }
}
BENCHMARK(BM_CheckerRapid_200)->Unit(benchmark::kMillisecond);

void BM_ReadCompositesFloor_200(benchmark::State& state) {
  WeldedRow row(200);
  for (auto _ : state) {
    size_t parts = 0;
    for (const auto& joint : row.Joints()) {
      // A new editor for each joint keeps one joint's parts out of the next one's count.
      WeldingVisualCompObjEditor composite;
      composite.addCompObject(joint);
      parts += composite.getCompObjParam().getWeldedParts().size();
    }
    benchmark::DoNotOptimize(parts);
  }
}
BENCHMARK(BM_ReadCompositesFloor_200)->Unit(benchmark::kMillisecond);

void BM_CheckerFull_50(benchmark::State& state) {
  WeldedRow row(50);
  for (auto _ : state) {
    WeldsChecker checker;
    // The last argument is what separates this run from the rapid one, which passes true; the four
    // checks are left out here, so only the collection is timed.
    checker.init(row.Top(), true, false);
    // The two end plates touch one seam each and the 48 inner ones two, 2 + 96 = 98 entries.
    if (checker.getCompsWithSeams().size() != 2 * 49) state.SkipWithError("not two touching parts per seam");
    benchmark::DoNotOptimize(checker.getSeams().data());
  }
}
BENCHMARK(BM_CheckerFull_50)->Unit(benchmark::kMillisecond);

void BM_ContactTestsFloor_50(benchmark::State& state) {
  WeldedRow row(50);
  for (auto _ : state) {
    WrapIntersect intersect(0.0, 100.0);
    size_t contacts = 0;
    for (const auto& plate : row.Plates()) {
      CompTrObject component;
      VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(plate), component, true);
      // Each plate is tested against each seam, 50 * 49 = 2450 tests per iteration. The plate is
      // wrapped once per outer step, the seam again for each test, and both costs count towards
      // the floor.
      for (const auto& seam : row.Seams()) {
        CompTrObject wrapper;
        VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(seam), wrapper);
        contacts += intersect.checkIntersectCompWithSeam(component, wrapper) ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(contacts);
  }
}
BENCHMARK(BM_ContactTestsFloor_50)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
