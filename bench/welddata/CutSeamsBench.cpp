// The cut-seams tool on 201 plates in a row, each butt-welded to the next by a seam with a V
// section and its groove as cut contours (200 seams, 400 component-seam pairs): switching the
// cut type (the allowed seams and the cut components recomputed) against loading the 200
// seams' models bare.
#include <benchmark/benchmark.h>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "Frame/WeldingMng.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldData/WeldingVisualEditor.h"
#include "WeldedJoints/CutSeamsVisualEditor.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"

namespace {

constexpr double kPlateLength = 150, kPlateWidth = 50, kPlateThickness = 10;
constexpr size_t kSeams = 200;

// Plates 150 x 50 x 10 side by side along X; seam i runs along the top edge plates i and i + 1 share.
class ButtWeldedRow {
 public:
  ButtWeldedRow() : bench_("cutseams-bench-", vtapi::vtDocumentAssembly, L"Ряд") {
    for (size_t i = 0; i <= kSeams; ++i)
      bench_.Host().AddPlate(bench_.Document(), L"Лист " + std::to_wstring(i + 1),
                             MbPlacement3D({static_cast<double>(i) * kPlateLength, 0, 0}, {0, 0, 1}, {1, 0, 0}),
                             kPlateLength, kPlateWidth, kPlateThickness);
    WeldingMng manager(bench_.Document());
    const vtapi::IUserFolderPtr folder(manager.getWorkFolder());
    for (size_t i = 0; i < kSeams; ++i) Weld(folder, i);
  }
  vtapi::IPartPtr Top() const { return bench_.Top(); }
  vtapi::IVeltraDocument3DPtr Document() const { return bench_.Document3D(); }
  const std::vector<vtapi::IModelObjectPtr>& Seams() const { return seams_; }

 private:
  void Weld(const vtapi::IUserFolderPtr& folder, size_t i) {
    const double x = static_cast<double>(i + 1) * kPlateLength;
    const auto line = bench_.Host().AddCurve(bench_.Document(), L"Стык " + std::to_wstring(i + 1),
                                             {x, 0, kPlateThickness}, {x, kPlateWidth, kPlateThickness});
    WeldingVisualCompObjEditor composite;
    const auto joint = composite.createWeldingCompTreeObject(folder, Document());
    const auto seam = composite.createWeldingSingleTreeObject(Document());
    auto model = std::make_shared<WeldingModel>();
    auto path = WeldingModel::createParam(wbt_WeldingPath);
    CompTrObject wrapper;
    VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(line), wrapper, true);
    path->setPath({wrapper});
    model->setBuildingParams(path);
    // The section plane's X runs up, its Y across the joint: the V opens upwards.
    const PlaneContour groove{{{0, -5}, {0, 5}, {-10, 0}}};
    RealisticSectionParam section;
    section.m_sectionContours.push_back({groove, {}});
    section.m_cutContours.push_back(groove);
    model->setSectionWay(SectionWay::realistic);
    model->setRealisticSectionParam(section);
    composite.addObject(1, seam, model);
    composite.writeModels(joint);
    vtapi::IModelUserObjectPtr(joint)->SetSeamList({seam->GetId()});
    VeltraAppl::SetUDOParamsModified(seam);
    seams_.push_back(seam);
  }

  BenchHost3D bench_;
  std::vector<vtapi::IModelObjectPtr> seams_;
};

void BM_CutTypeSwitch_200(benchmark::State& state) {
  ButtWeldedRow row;
  CutSeamsVisualEditor editor;
  editor.init(row.Top(), row.Document());
  if (editor.m_CutSeams.size() != kSeams || editor.m_CutComponents.size() != kSeams + 1)
    return state.SkipWithError("not 200 seams cutting 201 plates");
  bool byWay = false;
  for (auto _ : state) {
    byWay = !byWay;
    editor.setSeamCutType(byWay ? scm_ByWay : scm_CutContours);
    editor.filterAllowedCutSeams();
    editor.fillCutComponents();
    benchmark::DoNotOptimize(editor.m_CutComponents.size());
  }
  if (editor.m_filteredSeams.size() != kSeams) state.SkipWithError("a seam was not allowed");
}
BENCHMARK(BM_CutTypeSwitch_200)->Unit(benchmark::kMillisecond);

void BM_CutSeamModelsBare_200(benchmark::State& state) {
  ButtWeldedRow row;
  for (auto _ : state) {
    size_t contours = 0;
    for (const auto& seam : row.Seams()) {
      WeldingVisualEditor editor;
      waf::getEditor(seam, editor);
      contours += editor.getRealisticSectionParam().m_cutContours.size();
    }
    benchmark::DoNotOptimize(contours);
  }
}
BENCHMARK(BM_CutSeamModelsBare_200)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
