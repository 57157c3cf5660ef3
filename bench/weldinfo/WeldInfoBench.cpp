// A drawing of 10,000 weld designations made in 3D, half of them identical seams of one
// numbered seam, each with its arrow on a seam line, all in a view made from a model. Against
// a bare visit of the designations as the walker fetches them: the weld-info total mass, the
// 3D-to-2D document pick and the conversion with recalculation; against one pass over the
// picks that takes each one's view and highlight off: dropping the picks of associative views;
// and a cursor move with all of them picked.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "BenchDesignations.h"
#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "CWeldSymbols3DTo2D.h"
#include "CWeldSymbolsInfo.h"
#include "ParamMacroObozn.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

constexpr int kDesignations = 10000;
// 10,000 designations at 100 per row fill a square grid of 100 rows, with X and Y both running
// from 0 to 3960.
constexpr int kPerRow = 100;
constexpr double kStep = 40;

// The mass fields are the same for both kinds. The number goes into the part of unOb that belongs
// to the kind: stParGost for 0, stParOdHov for 2. Another kind would keep whatever number
// BlankDesignation gave it.
std::vector<uint8_t> Record(int32_t kind, int number) {
  ParamMacroObozn record = BlankDesignation(kind);
  // This replaces the whole of lParamAll, so no other bit set by BlankDesignation survives.
  record.lParamAll = static_cast<int32_t>(kParamAllMadeIn3D);
  record.iMassMethod = mcm_ByDensityAndCrossSectionalArea;
  record.dSeamDensity = 0.0078;
  record.dSection = 10;
  record.dSeamMass = 0.01;
  if (kind == 0) {
    record.unOb.stParGost.iNumHov = number;
    wcscpy_sSL(record.unOb.stParGost.wsLhov, 8, L"50");
    wcscpy_sSL(record.unOb.stParGost.wsHag, 8, L"100");
  }
  if (kind == 2) record.unOb.stParOdHov.iNumHov = number;
  return RecordBytes(record);
}

class BenchDrawing {
 public:
  BenchDrawing() : host_("seamline-weldinfo-bench-") {
    // The length is passed explicitly because the data contains zero bytes, at which inserting it
    // as a string would stop. The stream is a temporary, so the file is closed at the end of this
    // statement, before the setup below goes on.
    std::ofstream(std::filesystem::path(GetPathLibConfigFile(L"Weld3DTo2D.cfg")), std::ios::binary)
        .write("\1\1\0\0\0\0\0\0", 8);
    veltra::ViewSpec spec;
    spec.number = 1;
    spec.type = vtapi::vt_Projected;
    view_ = host_.Host().AddView(host_.Drawing(), spec);
    host_.App().InitParamSeamline();
    vtapi::IDrawingContainerPtr container = view_;
    vtapi::IMacroObjectsPtr macros = container->GetMacroObjects();
    for (int i = 0; i < kDesignations; ++i) {
      // The integer division picks the row: i = 250 gives x = 50 * 40 = 2000 and y = 2 * 40 = 80.
      const double x = (i % kPerRow) * kStep, y = (i / kPerRow) * kStep;
      // Each line is 30 long in a step of 40, so neighbours in a row stay 10 apart. The leader's
      // branch below ends at x + 15, the middle of its own line.
      vtapi::ILineSegmentPtr line = container->GetLineSegments()->Add(0);
      line->SetX1(x);
      line->SetY1(y);
      line->SetX2(x + 30);
      line->SetY2(y);
      vtapi::IDrawingObjectPtr(line)->Update();
      vtapi::IMacroObjectPtr macro = macros->Add(0);
      vtapi::IBranchsPtr branches = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
      branches->SetX0(x + 10);
      branches->SetY0(y + 20);
      branches->AddBranch(x + 15, y);
      vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, kServiceName, 200);
      // Designation 0 is the numbered seam, number 7. The other even ones are of kind 0 with
      // number 0, and all 5,000 odd ones are identical seams of number 7, so they all refer to
      // designation 0.
      records_.push_back(Record(i % 2 == 0 ? 0 : 2, i == 0 ? 7 : (i % 2 == 0 ? 0 : 7)));
      vtapi::IUserParametersPtr(macro)->SetUserData(records_.back());
      macros_.push_back(macro);
    }
    // The command id is state of the global g_CSeamline, so it is set before each command object
    // is created and prepared. 214 is the last one set here.
    g_CSeamline->SetCommandId(223);
    transfer_ = std::make_unique<CWeldSymbols3DTo2D>();
    transfer_->CreateParamCommand();
    g_CSeamline->SetCommandId(214);
    info_ = std::make_unique<CWeldSymbolsInfo>();
    info_->CreateParamCommand();
  }
  // The commands go first, then the pointers to host objects, and host_ last of all, as it is the
  // first member declared; nothing is left holding a host object when the host goes.
  ~BenchDrawing() {
    info_.reset();
    transfer_.reset();
    macros_.clear();
    view_ = nullptr;
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;

  // Puts the original bytes back, matching macros_ and records_ by index. The benchmarks share one
  // drawing, so without this a conversion would find the records its previous run had left. Only
  // the user data is reset, not the leaders or lines.
  void RestoreRecords() {
    for (size_t i = 0; i < macros_.size(); ++i) vtapi::IUserParametersPtr(macros_[i])->SetUserData(records_[i]);
  }
  vtapi::IViewPtr& View() { return view_; }
  CWeldSymbols3DTo2D& Transfer() { return *transfer_; }
  CWeldSymbolsInfo& Info() { return *info_; }

 private:
  BenchHost host_;
  vtapi::IViewPtr view_;
  std::vector<std::vector<uint8_t>> records_;
  std::vector<vtapi::IMacroObjectPtr> macros_;
  std::unique_ptr<CWeldSymbols3DTo2D> transfer_;
  std::unique_ptr<CWeldSymbolsInfo> info_;
};

// Built on the first call and shared by all benchmarks until the program ends, so changes made by
// one are seen by the next.
BenchDrawing& Drawing() {
  static BenchDrawing drawing;
  return drawing;
}

// The designations visited as the walker fetches them, without reading a record.
void BM_BareVisit(benchmark::State& state) {
  vtapi::IDrawingContainerPtr container = Drawing().View();
  for (auto _ : state) {
    long visited = 0;
    // Fetched inside the loop, so getting the collection counts as part of the visit.
    vtapi::IMacroObjectsPtr macros = container->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i) {
      const vtapi::IVeltraAPIObjectPtr object = vtapi::IAPIObjectPtr(macros->GetItem(i));
      visited += object ? 1 : 0;
    }
    benchmark::DoNotOptimize(visited);
  }
}
BENCHMARK(BM_BareVisit)->Unit(benchmark::kMillisecond);

void BM_TotalMass(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Drawing().Info().GetMassaAll(false));
}
BENCHMARK(BM_TotalMass)->Unit(benchmark::kMillisecond);

void BM_DocumentPick(benchmark::State& state) {
  CWeldSymbols3DTo2D& transfer = Drawing().Transfer();
  // Nothing is restored here: each iteration repeats the pick on the same records.
  for (auto _ : state) {
    transfer.SelectDocOboznSvHov3DTo2D();
    benchmark::DoNotOptimize(transfer.GetPicked().size());
  }
}
BENCHMARK(BM_DocumentPick)->Unit(benchmark::kMillisecond);

void BM_ConvertAllWithRecalculation(benchmark::State& state) {
  CWeldSymbols3DTo2D& transfer = Drawing().Transfer();
  for (auto _ : state) {
    // Restoring and picking again are kept out of the time. The records come first, so that the
    // pick works on the original ones and not on converted ones.
    state.PauseTiming();
    Drawing().RestoreRecords();
    transfer.SelectDocOboznSvHov3DTo2D();
    state.ResumeTiming();
    transfer.ExecuteTransformOboznWeld3DTo2D();
  }
}
BENCHMARK(BM_ConvertAllWithRecalculation)->Unit(benchmark::kMillisecond);

// One pass over the picks: each one's view looked at and its highlight taken off.
void BM_OnePassOverThePicks(benchmark::State& state) {
  CWeldSymbols3DTo2D& transfer = Drawing().Transfer();
  for (auto _ : state) {
    state.PauseTiming();
    Drawing().RestoreRecords();
    transfer.SelectDocOboznSvHov3DTo2D();
    state.ResumeTiming();
    long associative = 0;
    // The pass leaves the list of picks itself as it is; it gives the least work that dropping
    // them by view has to do, from the same untimed preparation.
    for (const vtapi::IMacroObjectPtr& pick : transfer.GetPicked()) {
      vtapi::IViewPtr view = vtapi::IDrawingObjectPtr(pick)->GetView();
      associative += CBaseProcessDrawing::IsAssociativeView(view) ? 1 : 0;
      transfer.LightObj(vtapi::IVeltraAPIObjectPtr(pick), false);
    }
    benchmark::DoNotOptimize(associative);
  }
}
BENCHMARK(BM_OnePassOverThePicks)->Unit(benchmark::kMillisecond);

void BM_DropPicksOfAssociativeViews(benchmark::State& state) {
  CWeldSymbols3DTo2D& transfer = Drawing().Transfer();
  for (auto _ : state) {
    // The call being timed removes picks, so they are collected anew for each iteration; otherwise
    // later iterations could start from a shortened list.
    state.PauseTiming();
    Drawing().RestoreRecords();
    transfer.SelectDocOboznSvHov3DTo2D();
    state.ResumeTiming();
    transfer.ExcludeOboznGroupSelect();
  }
}
BENCHMARK(BM_DropPicksOfAssociativeViews)->Unit(benchmark::kMillisecond);

void BM_CursorMoveWithAllPicked(benchmark::State& state) {
  CWeldSymbols3DTo2D& transfer = Drawing().Transfer();
  // Picked once before the loop, as the moves are meant to run with the same full set of picks.
  Drawing().RestoreRecords();
  transfer.SelectDocOboznSvHov3DTo2D();
  double x = 0;
  for (auto _ : state) {
    transfer.CallBeckProcCursorDynamic3DTo2D(x, 20);
    // X goes 0, 40, ... 3000, 3040 and then back to 0, so the cursor moves on every call and stays
    // within the width of the grid.
    x = x > 3000 ? 0 : x + kStep;
  }
}
BENCHMARK(BM_CursorMoveWithAllPicked)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
