// The size pick of size editing on one cursor move over a view of 200 construction elements
// (each a macro of a dozen lines and three dimensions, turned): the element under the cursor,
// the size inside it at the point in its own coordinates, and the highlight moved to it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchHost.h"
#include "QtBenchmarkMain.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtInteractive.h"

namespace {

constexpr int kPickElements = 200;
constexpr int kPickColumns = 20;
constexpr double kPickStep = 60;

void PickLine(vtapi::IDrawingContainerPtr& macro, double x1, double y1, double x2, double y2) {
  vtapi::ILineSegmentPtr line = macro->GetLineSegments()->Add(0);
  line->SetX1(x1);
  line->SetY1(y1);
  line->SetX2(x2);
  line->SetY2(y2);
  vtapi::IDrawingObjectPtr(line)->Update();
}

void PickDimension(vtapi::ISymbols2DContainerPtr& macro, double x1, double y1, double x2, double y2, double y3) {
  vtapi::ILineDimensionPtr size = macro->GetLineDimensions()->Add(0);
  size->SetPoints(x1, y1, x2, y2);
  size->SetLinePoint((x1 + x2) / 2, y3);
  size->SetOrientation(vtapi::vtDimHorizontal);
  vtapi::IDrawingObjectPtr(size)->Update();
}

class BenchSizePick {
 public:
  BenchSizePick() : host_("seamline-size-pick-bench-") {
    host_.StartWithDefaultSettings();
    host_.App().SetCommandId(202);
    host_.App().InitParamSeamline();
    vtapi::IVeltraDocument2DPtr document = host_.Drawing();
    vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    for (int i = 0; i < kPickElements; ++i) {
      const double x = (i % kPickColumns) * kPickStep, y = (i / kPickColumns) * kPickStep;
      vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
      vtapi::IDrawingContainerPtr content = macro;
      vtapi::ISymbols2DContainerPtr symbols = macro;
      for (int k = 0; k < 12; ++k) PickLine(content, x + k * 2, y, x + k * 2, y + 30);
      PickDimension(symbols, x, y, x + 22, y, y - 8);
      PickDimension(symbols, x, y + 30, x + 22, y + 30, y + 38);
      PickDimension(symbols, x, y, x + 10, y, y - 16);
      vtapi::IMacroFramePtr(macro)->SetFullPlacement(x, y, 30, false);
      vtapi::IDrawingObjectPtr(macro)->Update();
    }
  }
  BenchSizePick(const BenchSizePick&) = delete;
  BenchSizePick& operator=(const BenchSizePick&) = delete;

 private:
  BenchHost host_;
};

BenchSizePick& PickBench() {
  static BenchSizePick bench;
  return bench;
}

// The cursor moves in turn onto a size, onto a line of an element and into empty space.
void BM_SizePick_200(benchmark::State& state) {
  PickBench();
  CConstrWeldSeam command;
  int step = 0;
  size_t found = 0;
  for (auto _ : state) {
    const int element = (step * 37) % kPickElements;
    const double x = (element % kPickColumns) * kPickStep, y = (element / kPickColumns) * kPickStep;
    switch (step++ % 3) {
      case 0: command.OnCallBeckDynamicEdit(x + 11, y - 8); break;
      case 1: command.OnCallBeckDynamicEdit(x + 4, y + 15); break;
      default: command.OnCallBeckDynamicEdit(x + 45, y + 45); break;
    }
    found += command.EditSizesObject() ? 1 : 0;
  }
  benchmark::DoNotOptimize(found);
  state.counters["picked"] = static_cast<double>(found) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_SizePick_200)->Unit(benchmark::kMicrosecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
