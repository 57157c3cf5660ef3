// Per-record cost of the version conversions, against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "TransformDataVer.h"

namespace {

// A version-0 standard-seam record as earlier releases stored it, with its texts set.
std::vector<uint8_t> StoredVersion0() {
  ParamMacroOboznOld_0_4 record{};
  record.lTypeObozn = 0;
  record.lParamAll = 0x180;
  ParGostOld_0_4& gost = record.unOb.stParGost;
  wcscpy_sSL(gost.wsStandart, 18, L"ГОСТ 5264-80");
  wcscpy_sSL(gost.wsTip_vd3, 6, L"Т1");
  wcscpy_sSL(gost.wsSposob, 12, L"РД");
  wcscpy_sSL(gost.wsParam, 10, L"6");
  wcscpy_sSL(gost.wsLhov, 8, L"50");
  wcscpy_sSL(gost.wsHag, 8, L"100");
  wcscpy_sSL(gost.wsSuffiks, 128, L"суффикс шва");
  wcscpy_sSL(gost.wsMaterial, 96, L"Сталь 09Г2С");
  wcscpy_sSL(gost.stPTV.parF1[0], 10, L"k");
  wcscpy_sSL(gost.stPTV.parF1[1], 10, L"6");
  record.dLwSeam = 250.0;
  record.ulVersionAndSizeDate = kParamMacroOboznOldSize;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return std::vector<uint8_t>(bytes, bytes + sizeof(record));
}

// The same designation read and brought to version 6.
ParamMacroObozn Version6Record() {
  const std::vector<uint8_t> stored = StoredVersion0();
  ParamMacroOboznOld_0_4 oldRecord{};
  std::memcpy(&oldRecord, stored.data(), sizeof(oldRecord));
  ParamMacroObozn record{};
  int iError = 0;
  TransformDataVerToVer(0, record, kParamMacroOboznOldSize, oldRecord, iError);
  return record;
}

void BM_PlainCopyOld(benchmark::State& state) {
  const std::vector<uint8_t> stored = StoredVersion0();
  ParamMacroOboznOld_0_4 target{};
  for (auto _ : state) {
    std::memcpy(&target, stored.data(), sizeof(target));
    benchmark::DoNotOptimize(&target);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainCopyOld);

// Reading the stored bytes into the old layout is part of the conversion.
void BM_Version0ToVersion6(benchmark::State& state) {
  const std::vector<uint8_t> stored = StoredVersion0();
  ParamMacroOboznOld_0_4 oldRecord{};
  ParamMacroObozn record{};
  for (auto _ : state) {
    std::memcpy(&oldRecord, stored.data(), sizeof(oldRecord));
    int iError = 0;
    benchmark::DoNotOptimize(TransformDataVerToVer(0, record, kParamMacroOboznOldSize, oldRecord, iError));
    benchmark::DoNotOptimize(&record);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Version0ToVersion6);

void BM_PlainCopyCurrent(benchmark::State& state) {
  const ParamMacroObozn source = Version6Record();
  ParamMacroObozn target{};
  for (auto _ : state) {
    std::memcpy(&target, &source, sizeof(target));
    benchmark::DoNotOptimize(&target);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainCopyCurrent);

// The caller clears the old record before it is filled.
void BM_Version6ToVersion4(benchmark::State& state) {
  const ParamMacroObozn source = Version6Record();
  ParamMacroOboznOld_0_4 oldRecord{};
  for (auto _ : state) {
    std::memset(&oldRecord, 0, sizeof(oldRecord));
    TransformDataVerToOldVer4(oldRecord, source);
    benchmark::DoNotOptimize(&oldRecord);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Version6ToVersion4);

}  // namespace

BENCHMARK_MAIN();
