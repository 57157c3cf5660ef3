// A drawing of 2,000 weld designations of every kind (numbers 1 to 500, each used by several) in
// an emulated host: the numbering dialog's list built against the walk that reads each record
// and composes its text without a table; every row given a new number and written (the list
// rebuilt) against storing the same records and number properties directly.
#include <benchmark/benchmark.h>

#include <QTableView>
#include <string>

#include "BenchDesignations.h"
#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CWeldSymbols.h"
#include "ParamLibCommand.h"
#include "ParamMacroObozn.h"
#include "QDialogNumSvHov.h"
#include "QtBenchmarkMain.h"

namespace {

constexpr int kDesignations = 2000;
constexpr int kNumbers = 500;

// Kinds in turn: standard, non-standard, identical seams, simplified; numbers 1 ... 500 again.
std::vector<uint8_t> Record(int place) {
  const int32_t kind = place % 4;
  const int number = place % kNumbers + 1;
  ParamMacroObozn record = BlankDesignation(kind);
  record.iCountHov = 1;
  if (kind == 0) {
    record.lSostavTextTabl = 255;
    wcscpy_sSL(record.unOb.stParGost.wsStandart, 32, L"ГОСТ 5264-80");
    wcscpy_sSL(record.unOb.stParGost.wsTip, 8, L"С2");
    wcscpy_sSL(record.unOb.stParGost.wsParam, 10, std::to_wstring(place % 7 + 3).c_str());
    record.unOb.stParGost.iNumHov = number;
  } else if (kind == 1) {
    record.lSostavTextTabl = 60;
    wcscpy_sSL(record.unOb.stParNoGost.wsText, 32, L"Т1");
    record.unOb.stParNoGost.iNumHov = number;
  } else if (kind == 2) {
    record.unOb.stParOdHov.iNumHov = number;
  }
  return RecordBytes(record);
}

class BenchDrawing {
 public:
  BenchDrawing() : host_("seamline-numbering-bench-") {
    host_.StartWithDefaultSettings();
    host_.App().GetParLib().lParCom |= 1 << 16;  // no notice window
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views_->GetActiveView())->GetMacroObjects();
    for (int i = 0; i < kDesignations; ++i) objects_.push_back(AddDesignationMacro(macros, Record(i)));
    host_.App().SetCommandId(215);
    command_.SetViewsDoc(views_);
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;
  ~BenchDrawing() { views_ = nullptr; }

  CWeldSymbols& Command() { return command_; }
  std::vector<vtapi::IMacroObjectPtr>& Objects() { return objects_; }

 private:
  BenchHost host_;
  vtapi::IViewsPtr views_;
  std::vector<vtapi::IMacroObjectPtr> objects_;
  CWeldSymbols command_;
};

BenchDrawing& Drawing() {
  static BenchDrawing drawing;
  return drawing;
}

QDialogNumSvHov& Dialog() {
  static int number = 0, next = 0;
  static QDialogNumSvHov dialog(nullptr, true, &Drawing().Command(), &number, &next);
  return dialog;
}

void BM_NumberingList_2000(benchmark::State& state) {
  QDialogNumSvHov& dialog = Dialog();
  for (auto _ : state) dialog.OnUpdate();
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_NumberingList_2000)->Unit(benchmark::kMillisecond);

// The floor: each record read as the list reads it and its text composed.
void BM_NumberingReadTexts_2000(benchmark::State& state) {
  BenchDrawing& drawing = Drawing();
  for (auto _ : state) {
    size_t length = 0;
    for (const vtapi::IMacroObjectPtr& macro : drawing.Objects()) {
      CDataMacro holder;
      std::wstring text;
      if (drawing.Command().GetParamObjToDataMacro(macro, holder) <= 1)
        holder.GetStringFullOboznWeld(text, nullptr, false, false);
      length += text.size();
    }
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_NumberingReadTexts_2000)->Unit(benchmark::kMillisecond);

void BM_NumberingApplyAll_2000(benchmark::State& state) {
  QDialogNumSvHov& dialog = Dialog();
  dialog.OnUpdate();
  QAbstractItemModel* rows = dialog.findChild<QTableView*>("tableWidget")->model();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int row = 0; row < rows->rowCount(); ++row)
      rows->setData(rows->index(row, 2), QString::number((row + round) % kNumbers + 1));
    dialog.OnSave();
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_NumberingApplyAll_2000)->Unit(benchmark::kMillisecond);

// The floor: the same records and number properties stored directly.
void BM_NumberingRewrite_2000(benchmark::State& state) {
  BenchDrawing& drawing = Drawing();
  int round = 0;
  for (auto _ : state) {
    ++round;
    int place = 0;
    for (vtapi::IMacroObjectPtr& macro : drawing.Objects())
      benchmark::DoNotOptimize(drawing.Command().UpdateNumOboznWeld(macro, (place++ + round) % kNumbers + 1));
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_NumberingRewrite_2000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
