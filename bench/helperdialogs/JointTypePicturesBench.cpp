// The joint-type picture dialog opened on a folder of 51 pictures (the types of ГОСТ 5264-80),
// shown and painted once, beside its floor: the folder listed, the descriptions read in one
// query and each file drawn once through the host into a widget of the button's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cwctype>
#include <filesystem>
#include <vector>

#include "BenchHost.h"
#include "DialogHostScope.h"
#include "ODBC/DataBaseRecords.h"
#include "ODBC/LoadDataBase.h"
#include "QButtonViewDoc.h"
#include "QDialogTypeSvHov.h"
#include "QtBenchmarkMain.h"
#include "RecordTextFields.h"

namespace {

namespace fs = std::filesystem;

const std::wstring kStandard = L"ГОСТ 5264-80";

// The standard's folder holds a picture of every type of its database: the shipped ones and
// copies of one of them for the others.
QString PreparePictures(BenchHost& bench) {
  bench.StartWithDefaultSettings();
  const QString folder =
      QString::fromStdWString(FieldText(bench.App().GetParLib().wsPathDataWeld) + kStandard);
  std::vector<stDBThicknessParts> types;
  LoadDataBase(slBDStandartAllTipInfo, &types, ToUtf8(kStandard), "", true, "");
  const fs::path root(folder.toStdString());
  const fs::path sample = root / "сС2.vfg";
  for (const stDBThicknessParts& type : types) {
    const std::wstring family(1, static_cast<wchar_t>(std::towlower(type.tip[0])));
    const fs::path picture = root / (ToUtf8(family + type.tip) + ".vfg");
    if (!fs::exists(picture)) fs::copy_file(sample, picture);
  }
  return folder;
}

QStringList Masks() {
  QStringList masks;
  QString mask = QStringLiteral("?");
  for (int i = 0; i < 6; ++i) masks << (mask += QLatin1Char('?')) + QStringLiteral(".vfg");
  return masks;
}

void BM_JointTypePictures_51(benchmark::State& state) {
  BenchHost bench("seamline-pictures-bench-", SEAMLINE_BENCH_DATA);
  PreparePictures(bench);
  size_t buttons = 0;
  for (auto _ : state) {
    QDialogTypeSvHov dialog(nullptr, kStandard, L"", L"", L".vfg");
    dialog.show();
    for (QButtonViewDoc* button : dialog.Buttons()) button->repaint();
    buttons = dialog.Buttons().size();
  }
  state.counters["pictures"] = static_cast<double>(buttons);
}
BENCHMARK(BM_JointTypePictures_51)->Unit(benchmark::kMillisecond);

void BM_JointTypePicturesFloor_51(benchmark::State& state) {
  BenchHost bench("seamline-pictures-bench-", SEAMLINE_BENCH_DATA);
  const QString folder = PreparePictures(bench);
  vtapi::IApplicationDialogsUtilsPtr draw = GetDialogsUtils();
  size_t drawn = 0;
  for (auto _ : state) {
    const QFileInfoList files = QDir(folder).entryInfoList(Masks(), QDir::Files);
    std::vector<stDBThicknessParts> descriptions;
    LoadDataBase(slBDStandartAllTipInfo, &descriptions, ToUtf8(kStandard), "", true, "");
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_NativeWindow);
    window.resize(65, 74);
    drawn = 0;
    for (const QFileInfo& file : files) {
      if (draw) draw->DrawFileToWindow(static_cast<uintptr_t>(window.winId()), file.filePath().toStdWString());
      benchmark::DoNotOptimize(window.grab());
      ++drawn;
    }
    benchmark::DoNotOptimize(descriptions.size());
  }
  state.counters["pictures"] = static_cast<double>(drawn);
}
BENCHMARK(BM_JointTypePicturesFloor_51)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
