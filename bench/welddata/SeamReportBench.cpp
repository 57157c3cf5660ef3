// The seam report over 500 welding objects of a part, each with its mass, curve length and
// length variables, against reading those three variables of each seam in a bare loop.
#include <benchmark/benchmark.h>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "Frame/LibraryHelpers.h"
#include "Frame/WeldingMng.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldedJoints/vp_seams_info.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"

namespace {

constexpr int kReportSeams = 500;

class SeamReportHost {
 public:
  SeamReportHost() : bench_(BenchHost3D::OnStage(BONDARA_BENCH_STAGE)) {
    bench_.NewDocument(vtapi::vtDocumentPart, L"Рама");
    bench_.Host().AddPlate(bench_.Document(), L"Пластина", MbPlacement3D(), 200, 100, 10);
    notes_ = {LoadString(IDS_SEAM_MASS_VARIABLE_NAME), LoadString(IDS_CURVE_SEAM_LENGTH_VARIABLE_NAME),
              LoadString(IDS_SEAM_LENGTH_VARIABLE_NAME)};
    const vtapi::IPartPtr part = VeltraAppl::GetWorkPart(bench_.Document3D());
    for (int i = 0; i < kReportSeams; ++i) {
      const auto seam = VeltraAppl::NewEntity(part, vtapi::vt3d_UserDesignationObject3D);
      vtapi::IModelUserObjectPtr user = seam;
      if (!user) return;
      user->SetClassId(WeldingVisualCompObjEditor::WELDING_SINGLE_PLUGIN_GUID);
      seam->SetName(L"Шов " + std::to_wstring(i + 1));
      user->SetVariables({{L"m", 0.0125 + i * 1e-4, notes_[0]}, {L"c", 200.0 + i, notes_[1]}, {L"l", 190.0 + i, notes_[2]}});
      seams_.push_back(seam);
    }
    process_ = std::make_shared<SeamsInfoProcess>(std::make_shared<WeldingMng>(bench_.Document()));
    ready_ = process_->init();
  }
  bool ready() const { return ready_; }
  SeamsInfoProcess& process() { return *process_; }
  const std::vector<vtapi::IModelObjectPtr>& seams() const { return seams_; }
  const std::vector<std::wstring>& notes() const { return notes_; }
  std::wstring report() { return bench_.Host().InfoWindow().text; }

 private:
  BenchHost3D bench_;
  std::vector<vtapi::IModelObjectPtr> seams_;
  std::vector<std::wstring> notes_;
  std::shared_ptr<SeamsInfoProcess> process_;
  bool ready_ = false;
};

void BM_SeamReport_500(benchmark::State& state) {
  SeamReportHost host;
  if (!host.ready()) return state.SkipWithError("the seam report could not start");
  host.process().updateInfoWindow();
  if (host.report().find(L"Шов 500\r\n") == std::wstring::npos) return state.SkipWithError("the report misses a seam");
  for (auto _ : state) host.process().updateInfoWindow();
}
BENCHMARK(BM_SeamReport_500)->Unit(benchmark::kMicrosecond);

void BM_SeamVariablesBare_500(benchmark::State& state) {
  SeamReportHost host;
  if (!host.ready()) return state.SkipWithError("the seam report could not start");
  for (auto _ : state) {
    double sum = 0;
    for (const auto& seam : host.seams())
      for (const auto& note : host.notes())
        if (const auto variable = VeltraAppl::FindFeatureVarByParameterNote(seam, note, true)) sum += variable->value;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_SeamVariablesBare_500)->Unit(benchmark::kMicrosecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
