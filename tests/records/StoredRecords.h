/*
 * Read takes the version from the last word of the bytes, fills the struct of the matching layout
 * and hands both structs to TransformDataVerToVer, which leaves the result in the current one. The
 * offset tables let tests write and check fields by position, without trusting the structs under
 * test. Offsets count from the start of the record, except the seam and pair offsets, which are
 * added to the base of their part.
 */
#pragma once
// Offsets of stored designation records, as the stored layouts give them, and a reader
// that decodes stored bytes the way a record holder does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CBufData.h"
#include "TransformDataVer.h"

namespace stored {

// Current record (7040 bytes).
namespace cur {
constexpr size_t kType = 0, kParamAll = 4, kParamDopAll = 8, kDlina = 16, kPolka = 24;
// The kGost, kNoGost, kOd, kIso and kOther groups overlap: they describe the same bytes from 28 on
// for different values of kType, so a fixture should fill one group only.
constexpr size_t kGostStandart = 28, kGostTip = 156, kGostSposob = 188, kGostParam = 236, kGostLhov = 276,
                 kGostHag = 308, kGostOverlap = 340, kGostSuffiks = 548, kGostNumHov = 1320,
                 kGostParamDop = 1364, kGostTypeParam = 1404, kGostMassSumm = 1408, kGostImeFrw = 1444,
                 kGostMaterial = 1508, kGostPTV = 2052, kGostParSt = 2532;
constexpr size_t kNoGostTip = 28, kNoGostSposob = 60, kNoGostParam = 108, kNoGostLhov = 148,
                 kNoGostText = 276, kNoGostParamDop = 1748, kNoGostTypeParam = 1788, kNoGostLwSeamSumm = 1800;
constexpr size_t kOdLOdHov = 28, kOdText = 60, kOdKatkontr = 716, kOdNumHov = 972, kOdTextUpDown = 976;
constexpr size_t kIsoIdentifLine = 28, kIsoDopZnakIdentifLine = 32, kIsoDopZnakUp = 36, kIsoDopZnakDown = 40,
                 kIsoSposobTT = 252, kIsoSeam1Up = 764, kIsoSeam2Up = 908, kIsoSeam1Down = 1052,
                 kIsoSeam2Down = 1196, kIsoPoitStart = 1340, kIsoIdentifLineDown = 1356;
// Relative to a seam base such as kIsoSeam1Up, whose symbol is at 764 + 44 = 808. The tests add
// them to the old bases too, giving 760 + 44 = 804.
constexpr size_t kSeamOsnRazmer = 4, kSeamOsnZnak = 44;
constexpr size_t kOtherStandart = 1526, kOtherHideStandart = 1654;
constexpr size_t kSeamSize3DObor = 3492, kSeamSize3D = 3500, kSection = 3508, kSeamMass = 3532,
                 kMassMethod = 3540, kLwObj = 3556, kLwSeam = 3564, kCountHov = 3572, kSostavTextTabl = 3576,
                 kSeamHeigh3D = 3452, kMaterial = 4988, kWord = 7036;
// Pairs of the size-variable table: name, then value 40 bytes further.
constexpr size_t kPairF1 = 0, kPairF2 = 80, kPairO1 = 160, kPairO2 = 240, kValue = 40;
}  // namespace cur

// Old record (2544 bytes).
namespace old {
constexpr size_t kType = 0, kParamAll = 4, kParamDopAll = 8, kDlina = 12, kPolka = 20;
// kGostTipVd3 spans 24 bytes, 6 characters, and kGostTip 32 bytes, 8 characters. Version 3 keeps
// the type text in the first, version 4 in the second.
constexpr size_t kGostStandart = 24, kGostTipVd3 = 96, kGostSposob = 120, kGostParam = 168, kGostTip = 208,
                 kGostLhov = 240, kGostHag = 272, kGostSuffiks = 448, kGostNumHov = 1220,
                 kGostMaterial = 1392, kGostImeFrw = 1780, kGostMassSumm = 1852, kGostParamDop = 1900,
                 kGostTypeParam = 1940, kGostPTV = 1952;
constexpr size_t kNoGostTipVd3 = 24, kNoGostParam = 48, kNoGostTip = 88, kNoGostLhov = 120,
                 kNoGostTypeParam = 1152, kNoGostLwSeamSumm = 1156, kNoGostText = 1180, kNoGostSposob = 1692;
constexpr size_t kOdNumHov = 172, kOdText = 176, kOdKatkontr = 688, kOdLOdHov = 944;
// Each ISO offset is 4 less than its current counterpart, because the old header is 4 bytes
// shorter.
constexpr size_t kIsoIdentifLine = 24, kIsoDopZnakIdentifLine = 28, kIsoDopZnakUp = 32, kIsoDopZnakDown = 36,
                 kIsoSposobTT = 248, kIsoSeam1Up = 760, kIsoSeam2Up = 904, kIsoSeam1Down = 1048,
                 kIsoSeam2Down = 1192, kIsoPoitStart = 1336, kIsoIdentifLineDown = 1352;
constexpr size_t kSeamSize3DObor = 2456, kSeamSize3D = 2464, kSection = 2472, kSeamMass = 2496,
                 kMassMethod = 2504, kLwObj = 2516, kLwSeam = 2524, kCountHov = 2532, kSostavTextTabl = 2536,
                 kWord = 2540;
}  // namespace old

struct ReadResult {
  bool bRead = false;
  // Holds kDataVerLost codes for sizes dropped on the way; it stays 0 when nothing was lost.
  int iDataVerError = 0;
  ParamMacroObozn record{};
};

// Decodes stored bytes into a holder's record (target) and brings it to version 6.
inline ReadResult Read(const std::vector<uint8_t>& bytes, const ParamMacroObozn& target = ParamMacroObozn{}) {
  ReadResult result;
  // Starting from the target lets fields without an old counterpart keep its values, and returns
  // it unchanged when the version word can't be read.
  result.record = target;
  vectorBufData data = bytes;
  CBufData reader(data, false);
  int8_t version = 0;
  uint32_t size = 0;
  if (!reader.GetVersionAndSizeData(&version, &size, false)) return result;
  ParamMacroOboznOld_0_4 oldRecord{};
  if (version <= kParamMacroOboznOldVersion) {
    // The size comes from the stored bytes, so it is capped at the struct to be filled.
    reader.GetParam(&oldRecord, std::min<size_t>(size, sizeof(oldRecord)));
  } else {
    reader.GetParam(&result.record, std::min<size_t>(size, sizeof(result.record)));
  }
  // The size is passed on uncapped, so that a wrong one such as 7041 can still be refused.
  result.bRead = TransformDataVerToVer(version, result.record, size, oldRecord, result.iDataVerError);
  return result;
}

}  // namespace stored
