// The picture cells of a 200-row seam table whose rows name 10 seam templates filled by the table
// command's picture fill (a prepared copy per template, each cell's fragment inserted and
// scaled), against the floor of reading the 10 templates into groups once each and inserting 200
// cell items.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BenchHost.h"
#include "CTableWeldSeam.h"
#include "QtBenchmarkMain.h"
#include "vtapi/VtReports.h"

namespace {

// Both benchmarks use a PictureTable, which writes a table fragment to the temporary folder once
// and opens it anew for each iteration. Opening the table, counting its pictures and closing it
// happen with the timer paused, which keeps them out of the measured fill. One benchmark hands the
// table to the table command, the other reads templates and fills cells through the host's
// interfaces. Closing discards the inserted pictures, so each iteration starts from the cells as
// written, and the count of the last iteration must equal the number of rows.
constexpr int kRows = 200;
constexpr const char* kTemplates[] = {"сС2__шов.vfg",  "сС4__шов.vfg",  "сС5__шов.vfg",  "сС7__шов.vfg",
                                      "сС8__шов.vfg",  "сС10__шов.vfg", "сС12__шов.vfg", "сС15__шов.vfg",
                                      "сС17__шов.vfg", "нН1__шов.vfg"};
constexpr int kTemplateCount = sizeof kTemplates / sizeof kTemplates[0];

// Rows take the templates in turn: row 13 gives 13 % 10 = 3, the fourth name, so each template
// serves 20 of the 200 rows. An index below 10 selects the template of that index, which the
// floor's reading loop relies on.
std::string TemplateOfRow(int row) { return std::string("ГОСТ 5264-80/") + kTemplates[row % kTemplateCount]; }

// A fragment holding a plain table of one picture column: each cell's report text names a
// template of the data folder.
std::filesystem::path WriteTableFragment(const std::filesystem::path& folder) {
  std::string text =
      "veltra-document 1\ndocument kind=\"fragment\" name=\"pictures\"\n"
      "  view number=0 name=\"v\" type=0 scale=1 angle=0 x=0 y=0 current=1\n"
      "    dtable ref=1 layer=0 style=0\n";
  // The table itself has ref 1, so the cell texts continue with 2 to 201 and no number repeats.
  int ref = 2;
  for (int row = 0; row < kRows; ++row) {
    // Rows go downwards in steps of the cell height: row 0 has y -40 and row 199 has y -8000. The
    // text is placed half a cell higher, at -20 for row 0.
    const double y = -40.0 * (row + 1);
    text += fmt::format("      tcell row={} col=0 x=0 y={} w=60 h=40 tstyle=26\n", row, y);
    text += fmt::format(
        "        text ref={} layer=0 style=0 x=1 y={} angle=0 width=0 limit=0 mirrorh=0 mirrorv=0 align=0\n"
        "          tline align=0 option=0\n"
        "            titem text=\"{}\" height=3.5 widthfactor=1 italic=0 bold=0 underline=0 color=0\n"
        "          end\n        end\n      end\n",
        ref++, y + 20, TemplateOfRow(row));
  }
  text += "    end\n  end\nend\n";
  const std::filesystem::path file = folder / "pictures-table.vfg";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before its path is returned.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

class PictureTable {
 public:
  PictureTable() : host_("seamline-table-pictures-bench-", SEAMLINE_BENCH_DATA) {
    host_.StartWithDefaultSettings();
    file_ = WriteTableFragment(std::filesystem::temp_directory_path());
  }
  ~PictureTable() { std::filesystem::remove(file_); }
  PictureTable(const PictureTable&) = delete;
  PictureTable& operator=(const PictureTable&) = delete;
  veltra::Host& Host() { return host_.Host(); }
  // The table of a freshly opened copy of the fragment.
  vtapi::IDrawingObjectPtr OpenTable() {
    std::string error;
    document_ = host_.Host().OpenDocument(file_, error);
    vtapi::IDrawingContainerPtr view =
        vtapi::IVeltraDocument2DPtr(document_)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    for (const vtapi::IDrawingObjectPtr& object : view->GetObjects())
      if (vtapi::IDrawingTablePtr(object)) return object;
    return nullptr;
  }
  void CloseTable() {
    // Nothing is saved, so the file on disk stays as written for the next opening. With no
    // document open, the method only clears the pointer.
    if (document_) document_->Close(vtapi::vtDoNotSaveChanges);
    document_ = nullptr;
  }
  std::wstring DataFolder() { return host_.App().GetParLib().wsPathDataWeld; }
  const vtapi::IVeltraDocumentPtr& Document() const { return document_; }
  // The cells of the open table that show a picture.
  size_t Pictures() {
    const std::string text = host_.Host().TablesText(document_);
    size_t count = 0;
    for (size_t at = text.find("[picture "); at != std::string::npos; at = text.find("[picture ", at + 1)) ++count;
    return count;
  }

 private:
  BenchHost host_;
  std::filesystem::path file_;
  vtapi::IVeltraDocumentPtr document_;
};

void BM_TablePictures_200(benchmark::State& state) {
  PictureTable table;
  size_t pictures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vtapi::IDrawingObjectPtr placed = table.OpenTable();
    // A new command object per iteration means that no state held in it carries over from the
    // previous fill.
    CTableWeldSeam command;
    command.TabParam().bSeamFrw = true;
    command.TabParam().bSeam = true;
    command.TabParam().stFrwHov = {true, false, false, false, false};
    state.ResumeTiming();
    command.InsertFrwTable(placed, 0, CTableWeldSeam::typeFrwHOV);
    command.DeleteFileTmpFrw();
    state.PauseTiming();
    pictures = table.Pictures();
    table.CloseTable();
    state.ResumeTiming();
  }
  if (pictures != kRows) state.SkipWithError("a cell got no picture");
}
BENCHMARK(BM_TablePictures_200)->Unit(benchmark::kMillisecond);

// The floor: each template read into a group once, and 200 cell items inserted from them.
void BM_TablePicturesFloor_200(benchmark::State& state) {
  PictureTable table;
  size_t pictures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vtapi::IDrawingObjectPtr placed = table.OpenTable();
    state.ResumeTiming();
    const vtapi::IVeltraDocumentPtr& document = table.Document();
    vtapi::IFragmentReaderPtr reader = document;
    vtapi::IDrawingGroupsPtr groups = vtapi::IDocument2DOperationsPtr(document)->GetDrawingGroups();
    for (int t = 0; t < kTemplateCount; ++t) {
      vtapi::IDrawingGroupPtr group = groups->Add(L"", true);
      // The folder and the template name are joined without a separator, so the configured folder
      // has to end with one.
      const std::wstring file = table.DataFolder() + vtapi::Utf8ToWide(TemplateOfRow(t));
      reader->ReadFragment(group, file, 0, 0, 1.0, 0);
      benchmark::DoNotOptimize(group->GetCount());
      // Each group is emptied and deleted before the next one is added. The cells below are filled
      // from file paths, not from these groups.
      group->Clear(true);
      group->Delete();
    }
    vtapi::IDrawingTablePtr drawingTable = placed;
    for (int row = 0; row < kRows; ++row) {
      vtapi::ITableCellPicturePtr cell = drawingTable->GetCell(row, 0);
      cell->InsertFragment(table.DataFolder() + vtapi::Utf8ToWide(TemplateOfRow(row)),
                           vtapi::ITableCellPicture::kFragmentInsertion, 1.0);
    }
    drawingTable->Update();
    state.PauseTiming();
    pictures = table.Pictures();
    table.CloseTable();
    state.ResumeTiming();
  }
  if (pictures != kRows) state.SkipWithError("a cell got no picture");
}
BENCHMARK(BM_TablePicturesFloor_200)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN();
