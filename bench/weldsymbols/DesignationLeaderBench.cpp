// Writing the five texts of a designation into its leader per change (a plain standard
// designation, and a hidden one whose other shelf text is shifted by the number text),
// completing designations one after another in one drawing: the cost of a creation must not
// grow with the designations already there (at most twice that of an empty drawing among
// 10,000), and the length and mass of an identical-seam designation among 10,000 (under 1 ms
// after the first). Runs in an emulated host.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchHost.h"
#include "CDataMacro.h"
#include "CWeldSymbols.h"
#include "QtBenchmarkMain.h"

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

// The first click of a designation at x: its leader in a new designation macro.
void PlaceLeader(CWeldSymbols& command, double x) {
  double tipX = x, tipY = 30;
  command.SetStartParamCursor(tipX, tipY);
  command.SetDlinaStrelki(x + 20, 50);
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
      PlaceLeader(*command, i * 10.0);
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

// A drawing of that many standard designations numbered 1 to 50, each a macro with its leader
// and its stored record.
vtapi::IVeltraDocumentPtr DrawingOfDesignations(int count) {
  vtapi::IVeltraDocumentPtr drawing = Bench().Host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IVeltraDocument2DPtr document = drawing;
  vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  TabParWeldAndOther panel{};
  CTextOboznSvHov text;
  text.m_sStandart = L"ГОСТ 5264-80";
  text.m_sTip = L"Т1";
  text.m_sLhov = L"50";
  for (int i = 0; i < count; ++i) {
    vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
    vtapi::IBranchsPtr branches = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
    branches->SetX0(i % 1000 * 10.0 + 20);
    branches->SetY0(50 + i / 1000 * 40.0);
    branches->AddBranch(i % 1000 * 10.0, 30 + i / 1000 * 40.0);
    int number = i % 50 + 1, identical = 0;
    CDataMacro data(&panel, 2, &identical, &number);
    data.SaveMacroObozn2D(macro, &text, 0, 28, 0, 1, nullptr);
  }
  return drawing;
}

// One designation, last click to stored macro with its properties, in an empty drawing and in
// one of 10,000 designations: the first of a command run, which also reads the document's
// designation list the command keeps from its first use, and the mean of the 20 after it.
void BM_CreateOneDesignation(benchmark::State& state) {
  Bench();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    vtapi::IVeltraDocumentPtr drawing = DrawingOfDesignations(count);
    std::unique_ptr<CWeldSymbols> command = StartCommand();
    command->GetTextSt().m_sTip = L"Т1";
    double first = 0, next = 0;
    for (int i = 0; i <= 20; ++i) {
      PlaceLeader(*command, i * 10.0);
      command->SetTypeRunCursor(3);
      const auto start = std::chrono::steady_clock::now();
      command->AutoCreateOboznWeld();
      (i == 0 ? first : next) += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["first_ms"] = first * 1000;
    state.counters["creation_ms"] = next / 20 * 1000;
    command.reset();
    Bench().Host().CloseDocument(drawing);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateOneDesignation)->Arg(0)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Length and mass of an identical-seam designation of number 7 in a drawing of 10,000
// designations: the first calculation, then each further one.
void BM_IdenticalSeamLengthAndMass(benchmark::State& state) {
  Bench();
  vtapi::IVeltraDocumentPtr drawing = DrawingOfDesignations(10000);
  std::unique_ptr<CWeldSymbols> command = StartCommand();
  command->GetTabPar()->lIndexTypeObozn = 2;
  command->GetTabPar()->bCalculLenMassSvHov = true;
  command->SetNumHov(7);
  command->GetArrLenObj().push_back({nullptr, 420});
  const auto start = std::chrono::steady_clock::now();
  command->CalculateLengthAndMassMaterialSeam(false);
  state.counters["first_ms"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1000;
  for (auto _ : state) command->CalculateLengthAndMassMaterialSeam(false);
  command.reset();
  Bench().Host().CloseDocument(drawing);
}
BENCHMARK(BM_IdenticalSeamLengthAndMass)->Unit(benchmark::kMicrosecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
