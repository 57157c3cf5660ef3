// The clear area under one contour in an associated view of 5,000 objects through the
// construction-element command: layer 0 copied onto a new layer, the groups gathered, the thin
// copies made and the host's clear inside and outside the contour; against copying the same
// 5,000 objects of layer 0 in place once.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

#include "BenchHost.h"
#include "QtBenchmarkMain.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtLayers.h"

namespace {

constexpr int kObjects = 5000;

class BenchView {
 public:
  BenchView() : host_("seamline-clear-area-bench-") {
    document_ = host_.Drawing();
    operations_ = document_;
    veltra::ViewSpec spec;
    spec.name = L"Вид";
    spec.type = vtapi::vt_Standart;
    associated_ = host_.Host().AddView(document_, spec);
    associated_->SetCurrent(true);
    view_ = associated_;
    host_.StartWithDefaultSettings();
    g_CSeamline->SetCommandId(221);
    g_CSeamline->InitParamSeamline();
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
  // The command's clear; the copy layer it made goes again untimed, layer 0 shown.
  bool ClearThroughCommand(benchmark::State& state) {
    command_.LightObjClearAreaArray(false, true);
    for (const auto& line : contour_) command_.AddOrDeleteObjClearAreaArray(line, true);
    const bool cleared = command_.ClearConturSvHov();
    state.PauseTiming();
    vtapi::IDrawingLayersPtr layers = document_;
    vtapi::ILayerPtr layer0 = layers->FindLayer(associated_, 0);
    layer0->SetVisible(true);
    vtapi::ILayerStatePtr(layer0)->SetCurrent();
    layers->DeleteLayer(layers->FindLayer(associated_, 1));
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
  vtapi::IViewPtr associated_;
  CConstrWeldSeam command_;
  vtapi::IDocument2DOperationsPtr operations_;
  vtapi::IDrawingContainerPtr view_;
  std::vector<vtapi::IDrawingObjectPtr> objects_;
  std::vector<vtapi::IDrawingObjectPtr> contour_;
};

void BM_ClearArea_5000(benchmark::State& state) {
  BenchView view;
  for (auto _ : state) benchmark::DoNotOptimize(view.ClearThroughCommand(state));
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
