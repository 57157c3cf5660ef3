// A drawing of 2,000 weld designations of every kind (numbers 1 to 500, each used by several) in
// an emulated host: the numbering dialog's list built against the walk that reads each record
// and composes its text without a table; every row given a new number and written (the list
// rebuilt) against storing the same records and number properties directly. The whole command
// (215) handing new numbers to all rows and applying them on drawings of 1,000 and 10,000
// designations of the example list of lengths and masses (the time grows linearly).
#include <benchmark/benchmark.h>

#include <QTableView>
#include <string>

#include "BenchDesignationList.h"
#include "BenchDesignations.h"
#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CWeldSymbols.h"
#include "ParamLibCommand.h"
#include "ParamMacroObozn.h"
#include "QDialogNumSvHov.h"
#include "QtBenchmarkMain.h"
#include "SLEntry.h"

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

// A drawing of the designations of the example list of lengths and masses repeated to the count,
// with the properties and seam-table texts the library wrote.
class ListDrawing {
 public:
  explicit ListDrawing(int count) : host_("seamline-numbering-list-bench-", SEAMLINE_BENCH_DATA) {
    host_.StartWithDefaultSettings();
    host_.App().GetParLib().lParCom |= 1 << 16;  // no notice window
    vtapi::IViewsPtr views = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views->GetActiveView())->GetMacroObjects();
    for (const std::vector<uint8_t>& record :
         RepeatedListRecords(ReadDesignationList(SEAMLINE_BENCH_LENGTH_MASS_LIST), count))
      vtapi::IDrawingObjectPtr(AddDesignationMacro(macros, record))->Update();
    RunSeamlineCommand(219);
    RunSeamlineCommand(218);
    host_.Host().ClearMessages();
  }
  veltra::Host& Host() { return host_.Host(); }

 private:
  BenchHost host_;
};

// The numbering command: new numbers for all rows from 1 handed out by the new-numbers dialog,
// applied, and the dialog closed.
void NumberAll(benchmark::State& state, int count) {
  ListDrawing drawing(count);
  veltra::HostDialogs& dialogs = drawing.Host().Dialogs();
  for (auto _ : state) {
    dialogs.Expect("QDialogNumSvHov");
    dialogs.Click("newButton");
    dialogs.Click("saveButton");
    dialogs.Click("cancelButton");
    dialogs.Expect("QDialogNewNum");
    dialogs.Click("rb_all");
    dialogs.Key("cb_numStart", "select-all");
    dialogs.Type("cb_numStart", L"1");
    dialogs.Click("pb_ok");
    RunSeamlineCommand(215);
  }
  if (dialogs.HasPendingScripts() || !drawing.Host().Messages().empty())
    state.SkipWithError("the numbering did not run through");
  state.SetItemsProcessed(state.iterations() * count);
}
void BM_Numbering_1000(benchmark::State& state) { NumberAll(state, 1000); }
BENCHMARK(BM_Numbering_1000)->Unit(benchmark::kMillisecond);
void BM_Numbering_10000(benchmark::State& state) { NumberAll(state, 10000); }
BENCHMARK(BM_Numbering_10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
