// A seam table placed over 2,000 weld designations by the table command (228): the report, the
// working fragment, the table stored in its own view and its attribute; against the floor of
// writing a fragment of the same cell texts and grid lines and reading it back into a group; the
// table placed over drawings of 1,000 and 10,000 designations of the example list of lengths and
// masses (the time grows linearly); and the update of 10 placed tables against placing them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>
#include <fmt/xchar.h>
#include <sstream>
#include <string>
#include <vector>

#include "BenchDesignationList.h"
#include "BenchDesignations.h"
#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "ParamMacroObozn.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "QtBenchmarkMain.h"
#include "SLDrawPrimitives.h"
#include "vtapi/VtReports.h"

namespace {

constexpr int kDesignations = 2000;
constexpr int kColumns = 6;
constexpr double kWidths[kColumns] = {15, 70, 25, 20, 22, 30};

std::vector<uint8_t> Record(int number) {
  ParamMacroObozn record = BlankDesignation(0);
  record.iCountHov = 1;
  record.lSostavTextTabl = 255;
  wcscpy_sSL(record.unOb.stParGost.wsStandart, 32, L"ГОСТ 5264-80");
  wcscpy_sSL(record.unOb.stParGost.wsTip, 8, number % 2 ? L"С2" : L"Т1");
  wcscpy_sSL(record.unOb.stParGost.wsParam, 10, std::to_wstring(number % 20 + 2).c_str());
  record.unOb.stParGost.iNumHov = number;
  record.unOb.stParGost.iSummHov = 1;
  return RecordBytes(record);
}

std::vector<std::vector<uint8_t>> NumberedRecords() {
  std::vector<std::vector<uint8_t>> records;
  for (int i = 1; i <= kDesignations; ++i) records.push_back(Record(i));
  return records;
}

// A drawing of designations whose properties and seam-table texts the library wrote; by default
// numbered standard seams.
class TableDrawing {
 public:
  explicit TableDrawing(const std::vector<std::vector<uint8_t>>& records = NumberedRecords())
      : host_("seamline-table-bench-", SEAMLINE_BENCH_DATA) {
    ParamLibCommand& settings = host_.StartWithDefaultSettings();
    // The totals of a number in the property lists, as the styles' length and mass columns need.
    for (const uint64_t total : {213980853038ull, 220614527190ull}) {
      *std::find(std::begin(settings.uIdSvObSt), std::end(settings.uIdSvObSt) - 1, 0ull) = total;
      *std::find(std::begin(settings.uIdSvObNoSt), std::end(settings.uIdSvObNoSt) - 1, 0ull) = total;
    }
    SaveLoadParamCommLibFileConfig(&settings, sizeof settings, true, 2, L"Seamline.cfg");
    vtapi::IViewsPtr views = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views->GetActiveView())->GetMacroObjects();
    for (int i = 1; i <= static_cast<int>(records.size()); ++i) {
      vtapi::IMacroObjectPtr macro = AddDesignationMacro(macros, records[static_cast<size_t>(i - 1)]);
      vtapi::IBaseLeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->GetItem(0);
      if (leader) {
        leader->GetBranchs()->SetX0(10.0 * (i % 40));
        leader->GetBranchs()->SetY0(10.0 * (i / 40));
      }
      vtapi::IDrawingObjectPtr(macro)->Update();
    }
    RunSeamlineCommand(219);
    RunSeamlineCommand(218);
    host_.Host().ClearMessages();
  }
  veltra::Host& Host() { return host_.Host(); }
  const vtapi::IVeltraDocumentPtr& Drawing() const { return host_.Drawing(); }

 private:
  BenchHost host_;
};

void QueuePlacing(veltra::Host& host) {
  veltra::ProcessEvent enter;
  enter.kind = veltra::ProcessEvent::Kind::ButtonClick;
  enter.id = vtapi::vtSpecButtonEnter;
  host.QueueProcessEvent(enter);
  veltra::ProcessEvent point;
  point.kind = veltra::ProcessEvent::Kind::ControlValue;
  point.id = 30793;
  point.value = L"9";
  host.QueueProcessEvent(point);
  veltra::ProcessEvent click;
  click.kind = veltra::ProcessEvent::Kind::Placement;
  click.x = 600;
  click.y = 100;
  host.QueueProcessEvent(click);
}

size_t TableCount(TableDrawing& drawing) {
  const std::string tables = drawing.Host().TablesText(drawing.Drawing());
  size_t placed = 0;
  for (size_t at = tables.find("table type=76"); at != std::string::npos; at = tables.find("table type=76", at + 1))
    ++placed;
  return placed;
}

// The check of the designations before the table or its update finds remarks: its report is
// closed and the command goes on.
void PassCheck(veltra::Host& host) {
  host.Dialogs().Expect("QDialogInfo");
  host.Dialogs().Reject();
  host.Dialogs().Expect("QDialogQuestion");
  host.Dialogs().Click("linkButton_Ok");
}

void PlaceTables(benchmark::State& state, TableDrawing& drawing, bool remarks = false) {
  for (auto _ : state) {
    if (remarks) PassCheck(drawing.Host());
    QueuePlacing(drawing.Host());
    RunSeamlineCommand(228);
  }
  if (TableCount(drawing) != static_cast<size_t>(state.iterations()) || drawing.Host().Dialogs().HasPendingScripts())
    state.SkipWithError("a table was not placed");
}

void BM_SeamTablePlace_2000(benchmark::State& state) {
  TableDrawing drawing;
  PlaceTables(state, drawing);
}
BENCHMARK(BM_SeamTablePlace_2000)->Unit(benchmark::kMillisecond);

// The table over the designations of the example list of lengths and masses repeated to the
// count, whose check finds remarks (a number written twice, identical seams without their
// designation).
void PlaceListTables(benchmark::State& state, int count) {
  TableDrawing drawing(RepeatedListRecords(ReadDesignationList(SEAMLINE_BENCH_LENGTH_MASS_LIST), count));
  PlaceTables(state, drawing, true);
}
void BM_SeamTablePlace_1000(benchmark::State& state) { PlaceListTables(state, 1000); }
BENCHMARK(BM_SeamTablePlace_1000)->Unit(benchmark::kMillisecond);
void BM_SeamTablePlace_10000(benchmark::State& state) { PlaceListTables(state, 10000); }
BENCHMARK(BM_SeamTablePlace_10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: a fragment of the table's cell texts and grid lines written and read back into a
// group of the drawing.
void BM_SeamTableFloor_2000(benchmark::State& state) {
  TableDrawing drawing;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "seamline-table-floor.vfg";
  const double row = 8;
  for (auto _ : state) {
    vtapi::IVeltraDocumentPtr fragment = drawing.Host().CreateDocument(vtapi::vtDocumentFragment);
    vtapi::IDrawingContainerPtr container =
        vtapi::IVeltraDocument2DPtr(fragment)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    vtapi::ILineSegmentsPtr lines = container->GetLineSegments();
    vtapi::IDrawingTextsPtr texts = container->GetDrawingTexts();
    double width = 0;
    for (double w : kWidths) width += w;
    for (int r = 0; r <= kDesignations + 1; ++r) {
      LineSegment(lines->Add(0), 0, -row * r, width, -row * r, vtapi::vtCSNormal);
      double x = 0;
      for (int c = 0; c < kColumns && r <= kDesignations; ++c) {
        DrawingText(texts->Add(0), x + 1, -row * r - 5.5, 0, 3.5, 1, 0,
                    c == 1 ? L"ГОСТ 5264-80-С2-" + std::to_wstring(r % 20 + 2) : std::to_wstring(r));
        x += kWidths[c];
      }
    }
    double x = 0;
    for (int c = 0; c <= kColumns; ++c) {
      LineSegment(lines->Add(0), x, 0, x, -row * (kDesignations + 1), vtapi::vtCSNormal);
      if (c < kColumns) x += kWidths[c];
    }
    drawing.Host().SaveDocument(fragment, file);
    fragment->Close(vtapi::vtDoNotSaveChanges);
    vtapi::IDrawingGroupPtr group =
        vtapi::IDocument2DOperationsPtr(drawing.Drawing())->GetDrawingGroups()->Add(L"", false);
    vtapi::IFragmentReaderPtr(drawing.Drawing())->ReadFragment(group, file.wstring(), 0, 0, 1.0, 0);
    group->Store();
    benchmark::DoNotOptimize(group->GetCount());
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_SeamTableFloor_2000)->Unit(benchmark::kMillisecond);

constexpr int kUpdatedTables = 10;

// The owners line of every attribute of the drawing: a rebuilt table has a new attribute id.
std::vector<std::string> AttributeLines(TableDrawing& drawing) {
  std::vector<std::string> lines;
  std::istringstream in(drawing.Host().TablesText(drawing.Drawing()));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("attribute ", 0) == 0 && line.find("owners:") != std::string::npos) lines.push_back(line);
  return lines;
}

// The update (224) of 10 tables with attributes over 2,000 designations: each rebuilt in place
// with a new attribute.
void BM_TableUpdate_10x2000(benchmark::State& state) {
  TableDrawing drawing;
  for (int i = 0; i < kUpdatedTables; ++i) {
    QueuePlacing(drawing.Host());
    RunSeamlineCommand(228);
  }
  const std::vector<std::string> before = AttributeLines(drawing);
  for (auto _ : state) {
    PassCheck(drawing.Host());
    RunSeamlineCommand(224);
  }
  // Every table rebuilt: as many attributes as before, none of them an old one.
  const std::vector<std::string> after = AttributeLines(drawing);
  bool rebuilt = after.size() == before.size();
  for (const std::string& line : after)
    rebuilt = rebuilt && std::find(before.begin(), before.end(), line) == before.end();
  if (!rebuilt || TableCount(drawing) != kUpdatedTables) state.SkipWithError("the tables were not all rebuilt");
}
BENCHMARK(BM_TableUpdate_10x2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: the same 10 tables built by the placing path.
void BM_TableUpdateFloor_10x2000(benchmark::State& state) {
  TableDrawing drawing;
  for (auto _ : state)
    for (int i = 0; i < kUpdatedTables; ++i) {
      QueuePlacing(drawing.Host());
      RunSeamlineCommand(228);
    }
  if (TableCount(drawing) != kUpdatedTables) state.SkipWithError("a table was not placed");
}
BENCHMARK(BM_TableUpdateFloor_10x2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
