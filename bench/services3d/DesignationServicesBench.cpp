// FillDesignationParam per call on the shipped databases (a standard seam's record and the
// seam's parameter XML), against parsing and writing the same XML with the editor alone; and
// the cost of the last hundred of 1,000 calls in a row against the first hundred.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BenchHost.h"
#include "CDataMacro.h"
#include "CSeamline.h"
#include "CTextOboznSvHov.h"
#include "SeamlineExports.h"
#include "XML/xml_editor.h"
#include "vtapi/VtText.h"

extern "C" SeamlineFillDesignationParamFn FillDesignationParam;

namespace {

BenchHost& Part() {
  static BenchHost bench("seamline-services3d-bench-", SEAMLINE_BENCH_DATA);
  static const bool prepared = [] {
    bench.Host().CreateDocument(vtapi::vtDocumentPart);
    bench.App().SetLoadParamLib(true);
    bench.App().InitParamSeamline();
    return true;
  }();
  (void)prepared;
  return bench;
}

std::wstring SeamXml() {
  std::ifstream in(std::filesystem::path(SEAMLINE_EXAMPLES_DIR) / "seam-designation.xml");
  std::stringstream text;
  text << in.rdbuf();
  return vtapi::Utf8ToWide(text.str());
}

std::vector<uint8_t> StandardSeamRecord() {
  CTextOboznSvHov text;
  text.m_sStandart = L"ГОСТ 5264-80";
  text.m_sTip = L"Т1";
  text.m_sSposob = L"РД";
  text.m_sParam = L"6";
  text.m_lTypeParam = 2;
  text.m_CDopZnHer.m_sKatkontr = L"К2";
  TabParWeldAndOther block{};
  int count = 0, number = 3;
  CDataMacro data(&block, 0, &count, &number, nullptr);
  std::vector<uint8_t> bytes;
  data.SaveParamToVector(&text, 0, bytes, 1, 0, 1, -1);
  return bytes;
}

void BM_XmlEditorAlone(benchmark::State& state) {
  const std::wstring xml = SeamXml();
  std::wstring out;
  std::wstring text = L"ГОСТ 5264-80-Т1-РД-⊿6";
  for (auto _ : state) {
    SeamlineParamsXmlEditor editor;
    editor.Read(xml);
    editor.setSeamNumber(editor.getSeamNumber());
    editor.setTextWithoutSpecSimbols(text);
    editor.setPropString(L"WeldNotFullDesignationText", 323499895979.0, text);
    editor.Write(out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_XmlEditorAlone);

int32_t FillOnce(const std::vector<uint8_t>& record, const std::wstring& xml) {
  int32_t version = 6;
  std::vector<uint8_t> bytes = record;
  std::wstring params = xml;
  const int32_t result = FillDesignationParam(2, version, bytes, params);
  benchmark::DoNotOptimize(params.data());
  return result;
}

void BM_FillDesignationParam(benchmark::State& state) {
  Part();
  const std::vector<uint8_t> record = StandardSeamRecord();
  const std::wstring xml = SeamXml();
  for (auto _ : state) {
    if (!FillOnce(record, xml)) state.SkipWithError("FillDesignationParam failed");
  }
}
BENCHMARK(BM_FillDesignationParam);

// 1,000 calls in a row: counter "last100/first100" is the cost of the last hundred over the first.
void BM_FillDesignationParamInARow(benchmark::State& state) {
  Part();
  const std::vector<uint8_t> record = StandardSeamRecord();
  const std::wstring xml = SeamXml();
  using Clock = std::chrono::steady_clock;
  double ratio = 0;
  for (auto _ : state) {
    Clock::duration first{}, last{};
    for (int call = 0; call < 1000; ++call) {
      const auto start = Clock::now();
      FillOnce(record, xml);
      const auto spent = Clock::now() - start;
      if (call < 100) first += spent;
      if (call >= 900) last += spent;
    }
    ratio = static_cast<double>(last.count()) / static_cast<double>(first.count());
  }
  state.counters["last100/first100"] = ratio;
}
BENCHMARK(BM_FillDesignationParamInARow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
