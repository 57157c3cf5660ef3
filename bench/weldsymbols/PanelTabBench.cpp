// The start of command 200 (settings read, process, tool bar, phantom and tab 30157 built),
// against creating as many host controls directly on a new panel (id and caption each); and the
// refresh of every control of the full tab when the designation kind changes. Runs in an
// emulated host.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchHost.h"
#include "CWeldSymbols.h"

namespace {

BenchHost& Bench() {
  static BenchHost bench("seamline-panel-bench-");
  return bench;
}

// Command 200 as the dispatcher starts it: settings, process and panel with its tab.
std::unique_ptr<CWeldSymbols> StartCommand() {
  g_CSeamline->SetCommandId(200);
  g_CSeamline->ResetLibError();
  g_CSeamline->InitParamSeamline();
  auto command = std::make_unique<CWeldSymbols>();
  command->CreateParamCommand();
  return command;
}

// A command with an empty panel of its own, for building the tab alone.
std::unique_ptr<CWeldSymbols> CommandWithEmptyPanel() {
  auto command = std::make_unique<CWeldSymbols>();
  command->m_procParam = g_VeltraApp->NewProcessParam();
  command->m_propTabs = command->m_procParam->GetPropertyTabs();
  return command;
}

int32_t TabControlCount(CWeldSymbols& command) { return command.m_propTabs->GetItem(0)->GetControls()->GetCount(); }

void BM_StartCommandWithTab(benchmark::State& state) {
  Bench();
  int32_t controls = 0;
  for (auto _ : state) {
    std::unique_ptr<CWeldSymbols> command = StartCommand();
    state.PauseTiming();
    controls = TabControlCount(*command);
    command.reset();
    state.ResumeTiming();
  }
  state.counters["controls"] = controls;
}
BENCHMARK(BM_StartCommandWithTab)->Unit(benchmark::kMicrosecond);

void BM_BuildTabOnEmptyPanel(benchmark::State& state) {
  Bench();
  g_CSeamline->SetCommandId(200);
  g_CSeamline->InitParamSeamline();
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CWeldSymbols> command = CommandWithEmptyPanel();
    state.ResumeTiming();
    benchmark::DoNotOptimize(command->CreateTabWeld());
    state.PauseTiming();
    command.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildTabOnEmptyPanel)->Unit(benchmark::kMicrosecond);

// As many controls as the tab holds, made directly on a tab of the host panel.
void BM_CreateHostControlsDirectly(benchmark::State& state) {
  Bench();
  int32_t count = 0;
  {
    std::unique_ptr<CWeldSymbols> command = StartCommand();
    count = TabControlCount(*command);
  }
  for (auto _ : state) {
    vtapi::IProcessParamPtr parameters = g_VeltraApp->NewProcessParam();
    vtapi::IPropertyTabPtr tab = parameters->GetPropertyTabs()->Add(LoadStr(30157));
    vtapi::IPropertyControlsPtr controls = tab->GetControls();
    for (int32_t i = 0; i < count; ++i) {
      vtapi::IPropertyControlPtr control = controls->Add(vtapi::vtControlMultiButton);
      control->SetId(30160 + i);
      control->SetName(LoadStr(30160 + i));
    }
    benchmark::DoNotOptimize(controls->GetCount());
  }
  state.counters["controls"] = count;
}
BENCHMARK(BM_CreateHostControlsDirectly)->Unit(benchmark::kMicrosecond);

// The visibility and state updates a change of kind calls, on the full tab.
void BM_RefreshTabForKind(benchmark::State& state) {
  Bench();
  std::unique_ptr<CWeldSymbols> command = StartCommand();
  int32_t kind = 0;
  for (auto _ : state) {
    command->GetTabPar()->lIndexTypeObozn = kind;
    command->UpdateContrlTypeWeld();
    kind = (kind + 1) % 6;
  }
}
BENCHMARK(BM_RefreshTabForKind)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
