// A drawing of 10,000 weld designations in an emulated host: the walk for the text-update
// purpose, whose callee reads every designation's record, against a bare visit of the same
// macro objects; and the cursor tip over an identical-seam designation, which looks up the
// seam of its number among all of them (the last one: the whole drawing is searched).
#include <benchmark/benchmark.h>

#include <cstring>

#include "BareVisit.h"
#include "BenchDesignations.h"
#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "CBaseProcess.h"
#include "CDataMacro.h"
#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr int kDesignations = 10000;
constexpr int kSoughtNumber = 7;

// The callee of the text-update walk: as the weld designation command's, it asks the holder for
// the kind of the designation every object holds.
class TextUpdateProcess : public CBaseProcess {
 public:
  void SetTextTableSeamsInProperties(void*, void*, const vtapi::IVeltraAPIObjectPtr& object) override {
    vtapi::IMacroObjectPtr macro = object;
    kinds += CDataMacro::GetKindMacroObozn2D(macro);
  }
  TabParWeldAndOther* GetTabPar() override { return &block; }
  long kinds = 0;
  TabParWeldAndOther block{};
};

std::vector<uint8_t> Record(int32_t kind, int number) {
  ParamMacroObozn record = BlankDesignation(kind);
  wcscpy_sSL(record.unOb.stParGost.wsStandart, 32, L"ГОСТ 5264-80");
  wcscpy_sSL(record.unOb.stParGost.wsParam, 10, L"5");
  if (kind == 0) record.unOb.stParGost.iNumHov = number;
  if (kind == 2) record.unOb.stParOdHov.iNumHov = number;
  return RecordBytes(record);
}

class BenchDrawing {
 public:
  BenchDrawing() : host_("seamline-walk-bench-") {
    host_.App().InitParamSeamline();
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views_->GetActiveView())->GetMacroObjects();
    for (int i = 0; i < kDesignations; ++i) Add(macros, 0, i + 1 == kDesignations ? kSoughtNumber : 1);
    identical_ = Add(macros, 2, kSoughtNumber);
    process_.SetViewsDoc(views_);
  }
  ~BenchDrawing() {
    identical_ = nullptr;
    views_ = nullptr;
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;

  TextUpdateProcess& Process() { return process_; }
  vtapi::IViewsPtr& Views() { return views_; }
  vtapi::IMacroObjectPtr& Identical() { return identical_; }

 private:
  static vtapi::IMacroObjectPtr Add(vtapi::IMacroObjectsPtr& macros, int32_t kind, int number) {
    return AddDesignationMacro(macros, Record(kind, number));
  }

  BenchHost host_;
  vtapi::IViewsPtr views_;
  vtapi::IMacroObjectPtr identical_;
  TextUpdateProcess process_;
};

BenchDrawing& Drawing() {
  static BenchDrawing drawing;
  return drawing;
}

// The same macro objects visited as the walker fetches them, without reading a record.
void BM_BareVisit(benchmark::State& state) { RunBareVisit(state, Drawing().Views(), kDesignations + 1); }
BENCHMARK(BM_BareVisit)->Unit(benchmark::kMillisecond);

// The floor of a walk that reads the records: each object's record bytes copied out of the host.
void BM_RecordCopyVisit(benchmark::State& state) { RunRecordCopyVisit(state, Drawing().Views(), kDesignations + 1); }
BENCHMARK(BM_RecordCopyVisit)->Unit(benchmark::kMillisecond);

void BM_WalkForTextUpdate(benchmark::State& state) {
  TextUpdateProcess& process = Drawing().Process();
  for (auto _ : state) {
    process.LoadParamAllObozn(slSetTextTableSeamsInParam, nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(process.kinds);
  }
  state.SetItemsProcessed(state.iterations() * (kDesignations + 1));
}
BENCHMARK(BM_WalkForTextUpdate)->Unit(benchmark::kMillisecond);

// A walk whose callee loads every designation's whole record into a holder.
class RecordReadingProcess : public CBaseProcess {
 public:
  void SetTextTableSeamsInProperties(void*, void*, const vtapi::IVeltraAPIObjectPtr& object) override {
    CDataMacro data;
    kinds += GetParamObjToDataMacro(object, data);
  }
  long kinds = 0;
};

void BM_WalkReadingWholeRecords(benchmark::State& state) {
  RecordReadingProcess process;
  process.SetViewsDoc(Drawing().Views());
  for (auto _ : state) {
    process.LoadParamAllObozn(slSetTextTableSeamsInParam, nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(process.kinds);
  }
  state.SetItemsProcessed(state.iterations() * (kDesignations + 1));
}
BENCHMARK(BM_WalkReadingWholeRecords)->Unit(benchmark::kMillisecond);

// The walker's own cost: the same walk handing every object to a callee that does nothing.
void BM_WalkWithoutDecoding(benchmark::State& state) {
  CBaseProcess process;
  process.SetViewsDoc(Drawing().Views());
  for (auto _ : state) process.LoadParamAllObozn(slSetTextTableSeamsInParam, nullptr, nullptr, nullptr);
  state.SetItemsProcessed(state.iterations() * (kDesignations + 1));
}
BENCHMARK(BM_WalkWithoutDecoding)->Unit(benchmark::kMillisecond);

void BM_CursorTipOverIdenticalSeams(benchmark::State& state) {
  TextUpdateProcess& process = Drawing().Process();
  for (auto _ : state) benchmark::DoNotOptimize(process.GetTextInfoCursor(Drawing().Identical(), false, false));
}
BENCHMARK(BM_CursorTipOverIdenticalSeams)->Unit(benchmark::kMillisecond);

// The part of the tip that searches the drawing for the seam of the number.
void BM_SeamOfNumberLookup(benchmark::State& state) {
  TextUpdateProcess& process = Drawing().Process();
  for (auto _ : state) {
    std::wstring text;
    vtapi::IMacroObjectPtr found;
    benchmark::DoNotOptimize(process.GetOboznWeldStrNumAndIntSumm(text, kSoughtNumber, found));
  }
}
BENCHMARK(BM_SeamOfNumberLookup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
