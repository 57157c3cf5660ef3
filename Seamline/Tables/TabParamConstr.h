#pragma once
// The options of the construction-element command: a byte-packed record of 149 bytes, stored
// raw (settings file, element record), every flag one byte.
#include <cstddef>
#include <cstdint>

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
};
#pragma pack(pop)
static_assert(sizeof(TabParamConstr) == 149);
static_assert(offsetof(TabParamConstr, wsStrGost) == 15);
static_assert(offsetof(TabParamConstr, bCursorInfo) == 143);
