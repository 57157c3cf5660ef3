// The host's clear-area operation under one contour over a view of 5,000 objects: the objects
// copied in place, gathered in a group and cleared inside the contour; against copying the same
// 5,000 objects in place once.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

#include "BenchHost.h"
#include "QtBenchmarkMain.h"

namespace {

constexpr int kObjects = 5000;

class BenchView {
 public:
  BenchView() : host_("seamline-clear-area-bench-") {
    document_ = host_.Host().CreateDocument(vtapi::vtDocumentFragment);
    operations_ = document_;
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    // 100 columns of 50 short segments over (0, 0) to (1000, 500); the contour is the square
    // (200, 100) to (600, 400), so about a third of the segments is cut or removed.
    for (int i = 0; i < kObjects; ++i) {
      const double x = (i % 100) * 10.0;
      const double y = (i / 100) * 10.0;
      objects_.push_back(Line(x, y, x + 9.0, y + 7.0));
    }
    contour_ = {Line(200, 100, 600, 100), Line(600, 100, 600, 400), Line(600, 400, 200, 400),
                Line(200, 400, 200, 100)};
  }
  BenchView(const BenchView&) = delete;
  BenchView& operator=(const BenchView&) = delete;

  std::vector<vtapi::IDrawingObjectPtr> CopyInPlace() {
    vtapi::ICopyObjectParamPtr param = operations_->CreateObject(vtapi::vtKindCopyObjectParam);
    param->SetValues(0, 0, 0, 0, 0, 1);
    return operations_->CopyObjects(objects_, param);
  }
  // The copies cleared inside the contour; what is left of them and the groups go untimed.
  bool ClearCopies(benchmark::State& state) {
    std::vector<vtapi::IDrawingObjectPtr> copies = CopyInPlace();
    vtapi::IDrawingGroupPtr objects = operations_->GetDrawingGroups()->Add(L"", true);
    vtapi::IDrawingGroupPtr contours = operations_->GetDrawingGroups()->Add(L"", true);
    objects->AddObjects(copies);
    contours->AddObjects(contour_);
    const bool cleared = operations_->ClearArea(objects, contours, 1);
    state.PauseTiming();
    objects->Clear(true);
    objects->Delete();
    contours->Clear(false);
    contours->Delete();
    state.ResumeTiming();
    return cleared;
  }
  void DeleteCopies(benchmark::State& state, const std::vector<vtapi::IDrawingObjectPtr>& copies) {
    state.PauseTiming();
    operations_->DeleteObjects(copies);
    state.ResumeTiming();
  }

 private:
  vtapi::IDrawingObjectPtr Line(double x1, double y1, double x2, double y2) {
    vtapi::ILineSegmentPtr line = view_->GetLineSegments()->Add(0);
    line->SetX1(x1);
    line->SetY1(y1);
    line->SetX2(x2);
    line->SetY2(y2);
    vtapi::IDrawingObjectPtr object = line;
    object->Update();
    return object;
  }

  BenchHost host_;
  vtapi::IVeltraDocumentPtr document_;
  vtapi::IDocument2DOperationsPtr operations_;
  vtapi::IDrawingContainerPtr view_;
  std::vector<vtapi::IDrawingObjectPtr> objects_;
  std::vector<vtapi::IDrawingObjectPtr> contour_;
};

void BM_ClearArea_5000(benchmark::State& state) {
  BenchView view;
  for (auto _ : state) benchmark::DoNotOptimize(view.ClearCopies(state));
}
BENCHMARK(BM_ClearArea_5000)->Unit(benchmark::kMillisecond);

void BM_ClearAreaFloor_5000(benchmark::State& state) {
  BenchView view;
  for (auto _ : state) {
    std::vector<vtapi::IDrawingObjectPtr> copies = view.CopyInPlace();
    benchmark::DoNotOptimize(copies.data());
    view.DeleteCopies(state, copies);
  }
}
BENCHMARK(BM_ClearAreaFloor_5000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
