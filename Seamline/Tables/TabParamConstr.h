#pragma once
// The options of the construction-element command: a byte-packed record of 149 bytes, stored
// raw (settings file, element record), every flag one byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "ParamView.h"

#pragma pack(push, 1)
struct TabParamConstr {
  uint8_t bTypeConstr;   // seam construction (1) or edge preparation (0)
  uint8_t bDetal1;       // draw part 1
  uint8_t bDetal2;       // draw part 2
  uint8_t bDetal3;       // draw part 3
  uint8_t bCromka;       // edge
  uint8_t bHtrix;        // hatching
  uint8_t bRazm;         // dimensions
  uint8_t bRazmHov;      // seam dimensions
  uint8_t bDelNullRazm;  // delete zero dimensions
  uint8_t bSetParLin;    // straighten break lines
  uint8_t bSetParam;     // parametrize the placed objects
  uint8_t bMacro;        // a plain macro object without the library's parameters
  uint8_t bNoMacro;      // the objects directly, without a macro object
  uint8_t bXX;           // mirror about the horizontal axis through the base point
  uint8_t bYY;           // mirror about the vertical axis through the base point
  char32_t wsStrGost[32];  // the remembered standard, zero-terminated
  uint8_t bCursorInfo;      // designation information at the cursor while choosing one
  uint8_t bEditConstr;      // size editing edits the construction element
  uint8_t bRunClerArea;     // clear the area under the contour after size editing
  uint8_t bRaznRazmerNull;  // the size difference goes into the template variables "nrb" and "nrf"
  uint8_t bRaznRazmerNo;    // the size difference goes into the template variable "nrfn"
  uint8_t bRezerv;

  // The remembered standard lies unaligned in the packed record, so it is read and written by
  // bytes; a text longer than the field keeps its first 31 characters.
  static constexpr size_t kStandardLength = sizeof(wsStrGost) / sizeof(char32_t);
  std::wstring StandardText() const {
    char32_t text[kStandardLength];
    std::memcpy(text, reinterpret_cast<const char*>(this) + offsetof(TabParamConstr, wsStrGost), sizeof text);
    std::wstring result;
    for (size_t i = 0; i + 1 < kStandardLength && text[i] != 0; ++i) result += static_cast<wchar_t>(text[i]);
    return result;
  }
  void SetStandardText(std::wstring_view text) {
    char32_t stored[kStandardLength] = {};
    for (size_t i = 0; i < text.size() && i + 1 < kStandardLength; ++i) stored[i] = static_cast<char32_t>(text[i]);
    std::memcpy(reinterpret_cast<char*>(this) + offsetof(TabParamConstr, wsStrGost), stored, sizeof stored);
  }
};
static_assert(sizeof(TabParamConstr) == 149);
static_assert(offsetof(TabParamConstr, wsStrGost) == 15);
static_assert(offsetof(TabParamConstr, bCursorInfo) == 143);

// The options as the first construction-element records (version 1) kept them: 92 bytes.
struct TabParamConstrOld {
  uint8_t bTypeConstr, bDetal1, bDetal2, bDetal3, bCromka, bHtrix, bRazm, bDelNullRazm, bSetParLin, bSetParam,
      bMacro, bNoMacro, bXX, bYY;
  uint8_t padding1[2];
  char32_t wsStrGost[18];
  uint8_t bCursorInfo, bEditConstr, bRunClerArea;
  uint8_t padding2;
};
static_assert(sizeof(TabParamConstrOld) == 92);
static_assert(offsetof(TabParamConstrOld, wsStrGost) == 16);
static_assert(offsetof(TabParamConstrOld, bCursorInfo) == 88);

// "ConstrWeldSeam.cfg": the options, the preview window and the joint dialog's two lock states.
struct ParamFunkcLibConstrWeldSeam {
  TabParamConstr stParConstr;
  uint8_t padding[3];
  ParamView stParamView;
  int32_t iS1_S;
  int32_t iL2_L1;
  int32_t iTypeHovView;
};
static_assert(sizeof(ParamFunkcLibConstrWeldSeam) == 200);
static_assert(offsetof(ParamFunkcLibConstrWeldSeam, stParamView) == 152);
static_assert(offsetof(ParamFunkcLibConstrWeldSeam, iS1_S) == 188);
#pragma pack(pop)
