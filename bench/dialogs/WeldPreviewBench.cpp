// One preview redraw after a keystroke in a weld designation dialog: the hidden document's
// leader filled from the working text, then the host drawing that document into a native window.
// Aimed at under 16 ms.
#include <benchmark/benchmark.h>

#include <QFrame>

#include "BenchHost.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogBaseWeld.h"
#include "vtapi/VtDialogs.h"

namespace {

class PreviewDialog : public QDialogBaseWeld {
 public:
  explicit PreviewDialog(CBaseProcess* command) : QDialogBaseWeld(nullptr, command, 1604) {}
  using QDialogBaseWeld::GetDocProsmotr;
  using QDialogBaseWeld::m_textTemp;
  using QDialogBaseWeld::RefreshPreviewDocument;
};

void BM_PreviewRedrawAfterKeystroke(benchmark::State& state) {
  BenchHost bench("seamline-preview-bench-");
  bench.App().InitParamSeamline();
  CWeldSymbols command;
  PreviewDialog dialog(&command);
  dialog.m_textTemp.m_sStandart = L"ГОСТ 5264-80";
  dialog.m_textTemp.m_sTip = L"Т1";
  dialog.m_textTemp.m_sParam = L"5";
  if (!dialog.GetDocProsmotr()) {
    state.SkipWithError("no preview document");
    return;
  }
  QFrame window;
  window.resize(280, 120);
  const auto id = static_cast<uintptr_t>(window.winId());
  vtapi::IApplicationDialogsUtilsPtr draw = GetDialogsUtils();
  int keystroke = 0;
  for (auto _ : state) {
    dialog.m_textTemp.m_CDopZnHer.m_sKatkontr = L"Контроль " + std::to_wstring(++keystroke % 100);
    dialog.RefreshPreviewDocument(nullptr, nullptr);
    benchmark::DoNotOptimize(draw->DrawDocumentToWindow(id, dialog.GetDocProsmotr()));
  }
  state.counters["objects"] = static_cast<double>(
      vtapi::IDrawingContainerPtr(dialog.GetDocProsmotr()->GetViewsAndLayersManager()->GetViews()->GetActiveView())
          ->GetObjects()
          .size());
}
BENCHMARK(BM_PreviewRedrawAfterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
