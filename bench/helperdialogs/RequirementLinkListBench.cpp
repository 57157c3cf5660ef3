// The section link list of the technical-requirements reference dialog on a drawing of 100 views
// with 10 cut lines each (1,000 rows: the designation text, its linked text, the row added),
// beside the bare reading of the same 1,000 designation texts through the host.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <memory>

#include "BenchHost.h"
#include "CDataMacro.h"
#include "CWeldSymbols.h"
#include "QDialogSsTT.h"
#include "QtBenchmarkMain.h"

namespace {

constexpr int kViews = 100;
constexpr int kCutLines = 10;

// The drawing of cut lines, a designation with a leader, and the weld command on it.
class LinkListBench {
 public:
  LinkListBench() : bench_("seamline-tt-links-bench-", SEAMLINE_BENCH_DATA) {
    bench_.StartWithDefaultSettings();
    for (int v = 0; v < kViews; ++v) {
      veltra::ViewSpec spec;
      spec.number = v + 1;
      spec.current = v == 0;
      vtapi::IViewPtr view = bench_.Host().AddView(bench_.Drawing(), spec);
      // A cut line is named by a letter c places after the first one, followed by the view's
      // index, so no two names in the drawing are the same: v = 3 gives ten names that end in 3.
      for (int c = 0; c < kCutLines; ++c)
        bench_.Host().AddCutLine(view, std::wstring(1, static_cast<wchar_t>(L'А' + c)) + std::to_wstring(v), 0,
                                 10.0 * c, 40, 10.0 * c);
    }
    views_ = vtapi::IVeltraDocument2DPtr(bench_.Drawing())->GetViewsAndLayersManager()->GetViews();
    macro_ = vtapi::IDrawingContainerPtr(views_->GetActiveView())->GetMacroObjects()->Add(0);
    // The leader is added to the macro's own container, not the view's, so it belongs to the macro
    // handed to the dialog.
    vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro_)->GetLeaders()->Add(vtapi::vtDrLeader);
    leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"ГОСТ 5264-80-Т1-6");
    bench_.App().SetCommandId(200);
    bench_.App().InitParamSeamline();
    command_ = std::make_unique<CWeldSymbols>();
    command_->SetViewsDoc(views_);
  }
  ~LinkListBench() {
    // The command, which was given the views, goes first, then the interface pointers; bench_ is
    // declared first and so is destroyed last, after everything taken from its host.
    command_.reset();
    macro_ = nullptr;
    views_ = nullptr;
  }
  LinkListBench(const LinkListBench&) = delete;
  LinkListBench& operator=(const LinkListBench&) = delete;

  vtapi::IViewsPtr& Views() { return views_; }
  vtapi::IMacroObjectPtr& Macro() { return macro_; }
  CWeldSymbols* Command() { return command_.get(); }

 private:
  BenchHost bench_;
  vtapi::IViewsPtr views_;
  vtapi::IMacroObjectPtr macro_;
  std::unique_ptr<CWeldSymbols> command_;
};

void BM_RequirementLinkList_1000(benchmark::State& state) {
  LinkListBench bench;
  // Declared before the dialog, which gets its address, so that it outlives the dialog.
  CDataMacro data;
  QDialogSsTT dialog(nullptr, bench.Macro(), &data, bench.Command());
  auto* source = dialog.findChild<QComboBox*>("obj1ComboBox");
  auto* links = dialog.findChild<QComboBox*>("link1ComboBox");
  source->setCurrentIndex(source->findData(static_cast<int>(slSsTTSection)));
  // The slot is called directly because choosing the index that is already current would emit no
  // change signal.
  for (auto _ : state) dialog.OnCbnSelchangeObj1();
  // Taken after the last pass: rows added without clearing the list first would make this number
  // grow with the iterations.
  state.counters["rows"] = links->count();
}
BENCHMARK(BM_RequirementLinkList_1000)->Unit(benchmark::kMillisecond);

void BM_RequirementLinkBareRead_1000(benchmark::State& state) {
  LinkListBench bench;
  size_t read = 0;
  for (auto _ : state) {
    // Reset in each pass, so the counter shows the rows of one pass, 100 * 10 = 1,000, and not the
    // sum over the iterations.
    read = 0;
    for (int32_t v = 0; v < bench.Views()->GetCount(); ++v) {
      vtapi::ICutLinesPtr lines = vtapi::ISymbols2DContainerPtr(bench.Views()->GetItem(v))->GetCutLines();
      for (int32_t i = 0; i < lines->GetCount(); ++i) {
        std::wstring text = lines->GetItem(i)->GetText()->GetStr();
        benchmark::DoNotOptimize(text);
        ++read;
      }
    }
  }
  state.counters["rows"] = static_cast<double>(read);
}
BENCHMARK(BM_RequirementLinkBareRead_1000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
