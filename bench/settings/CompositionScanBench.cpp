// The scan of the seam-table composition page over a drawing of 10,000 standard designations of
// one composition in ten views (it ends telling that they agree with the settings), against the
// walker's bare visit of the same macro objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "BareVisit.h"
#include "BenchDesignations.h"
#include "BenchHost.h"
#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "QDialogBaseParam.h"
#include "QtBenchmarkMain.h"
#include "SLHelpers.h"
#include "Settings/SettingsPageRegistry.h"

namespace {

constexpr int kDesignations = 10000;
constexpr int kViews = 10;

class CompositionDrawing {
 public:
  CompositionDrawing() : host_("seamline-composition-bench-", SEAMLINE_BENCH_DATA) {
    const int32_t composition = host_.StartWithDefaultSettings().lSostavTabGost;
    ParamMacroObozn record = BlankDesignation(0);
    record.lSostavTextTabl = composition;
    const std::vector<uint8_t> bytes = RecordBytes(record);
    for (int v = 1; v <= kViews; ++v) {
      veltra::ViewSpec layout;
      layout.number = v + 1;
      vtapi::IDrawingContainerPtr view = host_.Host().AddView(host_.Drawing(), layout);
      vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
      for (int i = 0; i < kDesignations / kViews; ++i) {
        vtapi::IMacroObjectPtr macro = macros->Add(0);
        vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
        vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, kServiceName, 200);
        vtapi::IUserParametersPtr(macro)->SetUserData(bytes);
      }
    }
    host_.App().SetCommandId(229);
    host_.App().InitParamSeamline();
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
  }
  CompositionDrawing(const CompositionDrawing&) = delete;
  CompositionDrawing& operator=(const CompositionDrawing&) = delete;
  ~CompositionDrawing() { views_ = nullptr; }

  vtapi::IViewsPtr& Views() { return views_; }
  veltra::Host& Host() { return host_.Host(); }

 private:
  BenchHost host_;
  vtapi::IViewsPtr views_;
};

CompositionDrawing& Drawing() {
  static CompositionDrawing drawing;
  return drawing;
}

void BM_CompositionBareVisit_10000(benchmark::State& state) {
  RunBareVisit(state, Drawing().Views(), kDesignations);
}
BENCHMARK(BM_CompositionBareVisit_10000)->Unit(benchmark::kMillisecond);

void BM_CompositionScan_10000(benchmark::State& state) {
  CompositionDrawing& drawing = Drawing();
  std::unique_ptr<QDialogBaseParam> page(
      SettingsPageRegistry::Instance().Create(SettingsPageRegistry::PageId(7), nullptr));
  if (!page || !g_CSeamline->Is2Doc()) {
    state.SkipWithError("no page 7 or no active drawing");
    return;
  }
  for (auto _ : state) {
    drawing.Host().ClearMessages();
    QMetaObject::invokeMethod(page.get(), "OnLoadStructureDoc");
  }
  // A scan that read the whole drawing tells that its compositions agree with the settings.
  const std::vector<veltra::ShownMessage>& shown = drawing.Host().Messages();
  if (shown.empty() || shown.back().text != LoadStr(31641)) state.SkipWithError("the scan did not read the drawing");
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_CompositionScan_10000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
