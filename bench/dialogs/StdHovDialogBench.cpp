// The standard seam designation dialog on the shipped databases: from the second click of a
// placement to the dialog shown (aimed at under 100 ms), and a change of standard with the whole
// cascade of types, methods, executions and sizes (aimed at under 30 ms). In the same run the
// non-standard seam dialog's same step (aimed at at most twice the standard one's and under
// 100 ms) and its switch of the rows for a mode (aimed at under 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdlib>

#include "BenchHost.h"
#include "CWeldSymbols.h"
#include "QDialogNoStdHov.h"
#include "QDialogStdHov.h"
#include "QtBenchmarkMain.h"

namespace {

const QString kStandards[] = {QString::fromWCharArray(L"ГОСТ 14771-76   Дуговая сварка в защитном газе"),
                              QString::fromWCharArray(L"ГОСТ 5264-80   Ручная дуговая сварка")};

void BM_DialogShownAtTheSecondClick(benchmark::State& state) {
  BenchHost bench("seamline-stdhov-bench-", SEAMLINE_BENCH_DATA);
  bench.App().InitParamSeamline();
  CWeldSymbols command;
  command.GetTextSt().m_sStandart = L"ГОСТ 5264-80";
  for (auto _ : state) {
    QDialogStdHov dialog(nullptr, &command);
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.isVisible());
  }
}
BENCHMARK(BM_DialogShownAtTheSecondClick)->Unit(benchmark::kMillisecond);

void BM_ChangeOfStandard(benchmark::State& state) {
  BenchHost bench("seamline-stdhov-bench-", SEAMLINE_BENCH_DATA);
  bench.App().InitParamSeamline();
  CWeldSymbols command;
  QDialogStdHov dialog(nullptr, &command);
  int next = 0;
  for (auto _ : state) {
    dialog.OnUpdateParamStandart(kStandards[next]);
    next = 1 - next;
  }
}
BENCHMARK(BM_ChangeOfStandard)->Unit(benchmark::kMillisecond);

void BM_NonStandardDialogShown(benchmark::State& state) {
  BenchHost bench("seamline-nostdhov-bench-", SEAMLINE_BENCH_DATA);
  bench.App().InitParamSeamline();
  CWeldSymbols command;
  command.GetTextNoSt().m_lTypeParam = 34;
  for (auto _ : state) {
    QDialogNoStdHov dialog(nullptr, &command);
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.isVisible());
  }
}
BENCHMARK(BM_NonStandardDialogShown)->Unit(benchmark::kMillisecond);

void BM_NonStandardModeSwitch(benchmark::State& state) {
  BenchHost bench("seamline-nostdhov-bench-", SEAMLINE_BENCH_DATA);
  bench.App().InitParamSeamline();
  CWeldSymbols command;
  QDialogNoStdHov dialog(nullptr, &command);
  for (auto _ : state) dialog.UpdateParamRazmerOrText(true);
}
BENCHMARK(BM_NonStandardModeSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
