// Writing the five texts of a designation into its leader per change (a plain standard
// designation, and a hidden one whose other shelf text is shifted by the number text), and
// completing designations one after another in one drawing: the cost of a creation must not
// grow with the designations already there. Runs in an emulated host.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchHost.h"
#include "CWeldSymbols.h"

namespace {

BenchHost& Bench() {
  static BenchHost bench("seamline-leader-bench-");
  return bench;
}

std::unique_ptr<CWeldSymbols> StartCommand() {
  g_CSeamline->SetCommandId(200);
  g_CSeamline->ResetLibError();
  g_CSeamline->InitParamSeamline();
  auto command = std::make_unique<CWeldSymbols>();
  command->CreateParamCommand();
  return command;
}

vtapi::IBaseLeaderPtr PlacedLeader(double x) {
  vtapi::IVeltraDocument2DPtr document = Bench().Drawing();
  vtapi::ISymbols2DContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::IBaseLeaderPtr leader = view->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IBranchsPtr branches = leader;
  branches->SetX0(x);
  branches->SetY0(50);
  branches->AddBranch(x - 20, 30);
  return leader;
}

void BM_WriteDesignationTexts(benchmark::State& state) {
  Bench();
  std::unique_ptr<CWeldSymbols> command = StartCommand();
  command->SetPhantomLeader(PlacedLeader(0));
  command->GetTextSt().m_bNoShowObozn = state.range(0) != 0;
  command->GetTextSt().m_CDopZnHer.m_sKatkontr = L"К1";
  command->SetSummHov(2);
  int number = 1;
  for (auto _ : state) {
    command->SetNumHov(++number % 50 + 1);
    command->SetTextOboznahenie(false, false);
  }
  state.SetLabel(state.range(0) ? "hidden designation" : "standard designation");
}
BENCHMARK(BM_WriteDesignationTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 1,000 designations in a row, the intelligent mode off: the last 100 against the first 100.
void BM_CreateThousandDesignations(benchmark::State& state) {
  Bench();
  for (auto _ : state) {
    std::unique_ptr<CWeldSymbols> command = StartCommand();
    command->GetTabPar()->lIndexTypeObozn = 0;
    double first = 0, last = 0;
    for (int i = 0; i < 1000; ++i) {
      command->SetPhantomLeader(PlacedLeader(i * 10.0));
      command->SetTypeRunCursor(3);
      const auto start = std::chrono::steady_clock::now();
      command->AutoCreateOboznWeld();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (i < 100) first += seconds;
      if (i >= 900) last += seconds;
    }
    state.counters["first100_ms"] = first * 1000;
    state.counters["last100_ms"] = last * 1000;
    state.counters["ratio"] = first > 0 ? last / first : 0;
  }
}
BENCHMARK(BM_CreateThousandDesignations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
