// Per designation: its two shelf texts (signs and roughness on both sides, a two-level method,
// a back size under the shelf) and its one-line text, against a plain copy of its stored
// record. Runs in an emulated host with a drawing active and a copy of the shipped data.
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchHost.h"
#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "CTextOboznSvHov.h"
#include "ODBC/LoadDataBase.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

BenchHost& Drawing() {
  static BenchHost drawing("seamline-text-bench-", SEAMLINE_BENCH_DATA);
  return drawing;
}

CTextOboznSvHov FullDesignation() {
  CTextOboznSvHov model;
  model.m_sStandart = L"ГОСТ 14771-76";
  model.m_sTip = L"Т3";
  model.m_sSposob = L"ИП/УП";
  model.bSposobParam_ = true;
  model.m_lTypeParam = 0x22;
  model.m_sParam = L"5";
  model.m_sParamObor = L"6";
  model.m_sLhov = L"50";
  model.m_sHag = L"100";
  model.m_bZnakHag = true;
  CTextDopZnSvHov& signs = model.m_CDopZnHer;
  signs.m_bNoZamUp = signs.m_bUsHvUp = signs.m_bNapDown = true;
  signs.SetAttrSpaceDopZnTypeZnHerh(kSpaceBeforeHeroh, 1);
  signs.m_sHerohUp = L"Rz20";
  signs.m_sHerohDown = L"Ra6,3";
  signs.m_sText = L"2 шва";
  return model;
}

void BM_CopyRecord(benchmark::State& state) {
  static ParamMacroObozn source{};
  static ParamMacroObozn target{};
  wcscpy_sSL(source.unOb.stParGost.wsStandart, 32, L"ГОСТ 14771-76");
  for (auto _ : state) {
    std::memcpy(&target, &source, sizeof(ParamMacroObozn));
    benchmark::DoNotOptimize(&target);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyRecord);

void BM_DesignationTexts(benchmark::State& state) {
  Drawing();
  CTextOboznSvHov model = FullDesignation();
  model.SetWidthFactor(1.0);
  bool empty = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.GetOboznTextUp(false, &empty, true).data());
    benchmark::DoNotOptimize(model.GetOboznTextDown(false, &empty, false).data());
    benchmark::DoNotOptimize(model.GetOboznTextImeHablon(0, false).data());
  }
}
BENCHMARK(BM_DesignationTexts)->Unit(benchmark::kMicrosecond);

// The share of the two texts that reads the standard's filter word from the standards list.
void BM_StandardFilterLookup(benchmark::State& state) {
  Drawing();
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetSysParamStandart(L"ГОСТ 14771-76", slTypeParamFiltr, nullptr, nullptr));
  }
}
BENCHMARK(BM_StandardFilterLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
