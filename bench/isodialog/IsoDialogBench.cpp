// The ISO designation dialog: made and shown on the weld designation command (aimed at under
// 100 ms from the click that opens it), and one live preview redraw of a full designation after
// a keystroke in a size field (aimed at under 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdlib>

#include "BenchHost.h"
#include "CWeldSymbols.h"
#include "QComboBoxSL.h"
#include "QDialogSvHovISO.h"
#include "QtBenchmarkMain.h"

namespace {

// Times showing the ISO dialog and changing a size field while its preview is open. Both
// benchmarks start from IsoCommand, which prepares the host and a CWeldSymbols whose ISO text is
// filled here, and the dialog works on that command. The first makes a new dialog in each pass,
// the second keeps one dialog open and changes only the text of the field.
void FullDesignation(CTextOboznSvHovISO& iso) {
  iso.m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  iso.m_CParamHov1Up.m_iSymbolUglHov = slISOSymbThickHov;
  iso.m_CParamHov1Up.m_sOsnRazmer = L"5";
  iso.m_CParamHov1Up.m_sNElemHov = L"3";
  iso.m_CParamHov1Up.m_sDlinaHov = L"50";
  iso.m_CParamHov1Up.m_sHagElemHov = L"100";
  iso.m_CParamHov2Up.m_iOsnZnak = slISOButt2EdgHov;
  iso.m_bSvHov2Up = true;
  iso.m_CParamHov1Down.m_iOsnZnak = slISOAngleHovImageDown;
  iso.m_CParamHov1Down.m_sOsnRazmer = L"4";
  iso.m_iDopZnakUp = slISOFlatFormHovImageUp;
  iso.m_sAngl_widthUp = L"60";
  iso.m_bAngl_widthUp = true;
  iso.m_sHerohUp = L"Ra3,2";
  iso.m_sSposob_TT = L"135";
  iso.m_bRamkaSposob_TT = true;
  iso.m_iLineNoteOption = slISOLineNoteLeveled;
}

struct IsoCommand {
  IsoCommand() : bench("seamline-isodialog-bench-", SEAMLINE_BENCH_DATA) {
    bench.App().SetCommandId(200);
    bench.App().InitParamSeamline();
    command = std::make_unique<CWeldSymbols>();
    command->GetTabPar()->lIndexTypeObozn = 4;
    FullDesignation(command->GetTextISO());
  }
  BenchHost bench;
  // Held by pointer because the command must be made in the constructor body, after the command id
  // and the parameters are set.
  std::unique_ptr<CWeldSymbols> command;
};

void BM_IsoDialogShown(benchmark::State& state) {
  IsoCommand iso;
  for (auto _ : state) {
    // Destroyed at the end of each pass, so the time covers teardown as well as construction and
    // showing.
    QDialogSvHovISO dialog(nullptr, iso.command.get());
    dialog.show();
    benchmark::DoNotOptimize(dialog.isVisible());
  }
}
BENCHMARK(BM_IsoDialogShown)->Unit(benchmark::kMillisecond);

void BM_IsoPreviewRedrawAfterKeystroke(benchmark::State& state) {
  IsoCommand iso;
  iso.command->GetParamView()->iGeomHov = 1;
  QDialogSvHovISO dialog(nullptr, iso.command.get());
  dialog.show();
  auto* size = dialog.findChild<QComboBoxSL*>("cBox_LenUp1");
  // Without the preview or the field there is nothing to measure, so the benchmark ends with an
  // error before the null field could be used.
  if (!dialog.GetWndProsmotr() || !size) {
    state.SkipWithError("no preview window");
    return;
  }
  int keystroke = 0;
  // The values run 41 to 89, then 40, and repeat. Neighbouring passes always differ, which matters
  // because QLineEdit sends no textChanged signal when the text stays the same.
  for (auto _ : state) size->lineEdit()->setText(QString::number(40 + ++keystroke % 50));
}
BENCHMARK(BM_IsoPreviewRedrawAfterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
