#pragma once
// The records of the analysis of all weld designations of a drawing: the counts gathered with
// the designation records, the check of the linked 3D assembly and the error entries the
// report shows. They live in memory only, for one analysis.
#include <cstdint>
#include <vector>

#include "CWeldSymbols.h"

// The check of the 3D assembly linked to the drawing.
struct DATA_ADD_DOC3D {
  int32_t iCountAddDoc3D;  // linked assembly files; -1: not readable or without designations
  wchar_t wsFile3D[256];   // path of the first one
  int32_t iDiscrepancySt;  // designations in the drawing minus those in the assembly, per kind
  int32_t iDiscrepancyNoSt;
  int32_t iDiscrepancyOdin;
  int32_t iDiscrepancyUpr;
};

// The counts gathered with the designation records.
struct DATA_ANALIZ_OBOZN {
  int32_t iYesUprHov;    // sides of the simplified designations (bit values 1, 2; 3 both or another side)
  int32_t iUpDownHov;    // sides of the other designations
  int32_t iCountUprHov;  // seam counts of the simplified designations
  bool bYesISODIN;
  int32_t iNumMax;
  int32_t iCountSt;
  int32_t iCountNoSt;
  int32_t iCountOdin;
  int32_t iCountUpr;
  DATA_ADD_DOC3D stDataAddDoc3D;
  int32_t iCountUnreadable;  // designations whose records cannot be read (a newer version, damaged)
};

// One entry of the outcome: a designation with its findings, or the document-level entry
// (a record without an object).
struct ERROR_OBOZNSVHOV {
  ANALYS_OBOZNSVHOV stParAnalysOb;
  int32_t iError;   // group 1
  int32_t iError1;  // group 2: seam length and mass
  int32_t iCountHovAnalizError;
  double dMassaSeamCalculate;
  double dLwSeamCalculate;
};
using ArrayErrorObjObozn = std::vector<ERROR_OBOZNSVHOV>;

// Bits of ERROR_OBOZNSVHOV::iError.
namespace slAnalysisError {
inline constexpr int32_t kSimplifiedRule = 0x1;
inline constexpr int32_t kIsoMixed = 0x2;
inline constexpr int32_t kViewOffSheet = 0x4;
inline constexpr int32_t kDesignationOffSheet = 0x8;
inline constexpr int32_t kOtherSheet = 0x10;
inline constexpr int32_t kSameTextOtherNumber = 0x20;
inline constexpr int32_t kSameTextSameNumber = 0x40;
inline constexpr int32_t kNumberUsedTwice = 0x80;
inline constexpr int32_t kIdenticalWithoutReference = 0x100;
inline constexpr int32_t kNumberWithoutIdentical = 0x200;
inline constexpr int32_t kMissingNumbers = 0x400;
inline constexpr int32_t kTableComposition = 0x800;
inline constexpr int32_t kMissingProperty = 0x1000;
inline constexpr int32_t kCount = 0x2000;
inline constexpr int32_t kIso = 0x4000;
inline constexpr int32_t kSimplifiedSides = 0x8000;
inline constexpr int32_t kBranchOtherView = 0x10000;
inline constexpr int32_t kBranchNoSeamLine = 0x20000;
inline constexpr int32_t kBranchWrongSide = 0x40000;
inline constexpr int32_t kBranchSeveralObjects = 0x80000;
inline constexpr int32_t kBranchNearObjects = 0x100000;
inline constexpr int32_t kBranchNoObject = 0x200000;
inline constexpr int32_t kIsoOnly = 0x400000;
inline constexpr int32_t kUnreadableRecords = 0x800000;  // document: records that cannot be read
inline constexpr int32_t kCountAbove = 0x10000000;  // report only: a count above the computed one
inline constexpr int32_t kEmptyList = 0x20000000;
inline constexpr int32_t kNoStandard = 0x40000000;  // document: none; designation: no seam type
}  // namespace slAnalysisError

// Bits of ERROR_OBOZNSVHOV::iError1.
namespace slAnalysisMass {
inline constexpr int32_t kCalculatesAlone = 0x1;
inline constexpr int32_t kCounterpartCalculates = 0x2;
inline constexpr int32_t kMassZero = 0x4;
inline constexpr int32_t kLengthZero = 0x8;
inline constexpr int32_t kMethodsDiffer = 0x10;
inline constexpr int32_t kSectionsDiffer = 0x20;
inline constexpr int32_t kDensitiesDiffer = 0x40;
inline constexpr int32_t kMassPerMetreDiffers = 0x80;
inline constexpr int32_t kTotalMass = 0x100;
inline constexpr int32_t kTotalLength = 0x200;
inline constexpr int32_t kSectionsZero = 0x400;
inline constexpr int32_t kDensitiesZero = 0x800;
inline constexpr int32_t kMassPerMetreZero = 0x1000;
inline constexpr int32_t kTotalMassZero = 0x2000;
inline constexpr int32_t kTotalLengthZero = 0x4000;
inline constexpr int32_t kAny = 0x8000;
}  // namespace slAnalysisMass
