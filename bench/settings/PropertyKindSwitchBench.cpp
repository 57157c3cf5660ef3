// A kind switch of the weld designations' property-composition page: the ticks of the kind
// shown kept and the list of the other kind built from the shipped property library.
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QRadioButton>

#include <memory>

#include "BenchHost.h"
#include "QDialogBaseParam.h"
#include "QtBenchmarkMain.h"
#include "Settings/SettingsPageRegistry.h"

namespace {

void BM_PropertyKindSwitch(benchmark::State& state) {
  BenchHost host("seamline-kind-switch-bench-", SEAMLINE_BENCH_DATA);
  host.StartWithDefaultSettings();
  std::unique_ptr<QDialogBaseParam> page(
      SettingsPageRegistry::Instance().Create(SettingsPageRegistry::PageId(8), nullptr));
  if (!page) {
    state.SkipWithError("no page 8");
    return;
  }
  QRadioButton* kinds[] = {page->findChild<QRadioButton*>("radioButton_1"),
                           page->findChild<QRadioButton*>("radioButton_4")};
  if (!kinds[0] || !kinds[1]) {
    state.SkipWithError("no kind buttons");
    return;
  }
  int next = 1;
  for (auto _ : state) {
    kinds[next]->click();
    next = 1 - next;
  }
  // The ISO kind offers 15 rows, the standard kind 29: a switch that built nothing is no switch.
  const QListWidget* list = page->findChild<QListWidget*>("listWidget");
  if (!list || list->count() != (next == 0 ? 15 : 29)) state.SkipWithError("the list was not built");
}
BENCHMARK(BM_PropertyKindSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
