#pragma once
// What the standard and the non-standard seam dialogs share about their size rows.
#include <cstdint>

// The kinds of a size field (lTypeF, lTypeO).
constexpr int32_t kSizeNone = 0;
constexpr int32_t kSizePlain = 1;
constexpr int32_t kSizeLeg = 2;
constexpr int32_t kSizeDiameter = 3;
constexpr int32_t kSizeWidth = 4;

// A request for one input group of the size row.
struct DlgStdHov {
  int32_t iXTmp = 0;
  bool bVisible = false;
  bool bEnable = false;
  bool bLoadCB = false;
};
