#pragma once
// The options of the weld-seam table command and of each placed table: the whole content of
// "TableWeldSeam.cfg" (a raw little-endian copy of the record, padding included), and the
// records of the offered table styles and of one column's layout.
#include <cstddef>
#include <cstdint>

#include "vtapi/VtReports.h"

// Options of a seam or edge picture column.
struct ParamSetFrw {
  bool bRazm;            // keep the dimension layers
  bool bRazmHov;         // seam picture: with dimensions kept, still remove layers 3, 7 and 11
  bool bDelNullRazm;     // delete zero linear dimensions
  bool bRaznRazmerNull;  // size-difference variables "nrb", "nrf"
  bool bRaznRazmerNo;    // size-difference variable "nrfn"
};

struct TableTabParam {
  int32_t iIndexStyle;        // the chosen style in the offered list
  bool bAssocTabl;            // associative table
  bool bTextSsilka;           // text reference of the report's table parameters
  bool bOnFiltrType;          // rows filtered by designation kind
  int32_t iIndexKomp;         // 0 parts side by side, 1 parts one under another
  int32_t iNGor;              // parts of composition 0
  int32_t iNVert;             // parts of composition 1
  double dZazor;              // gap between parts, mm
  int32_t iIndexPriv;         // base point (vtTablePointEnum)
  bool bNewDoc;               // 3D: a new target document
  int32_t iIndexSaveTypeDoc;  // target kind of a 3D table: 0 drawing, 1 fragment, 2 text document
  bool bTable3D;              // a table made from a 3D model (read back from its attribute)
  wchar_t wsFileName[256];    // the model file a placed table was made from
  bool bSeamConstrFrw;        // the style has a seam-and-edge picture column
  bool bSeamFrw;              // the style has a seam picture column
  bool bConstrFrw;            // the style has an edge picture column
  bool bSeam;                 // seam pictures on
  bool bConstr;               // edge pictures on
  ParamSetFrw stFrwHov;
  ParamSetFrw stFrwKromka;
};
static_assert(sizeof(TableTabParam) == 1088);
static_assert(offsetof(TableTabParam, bAssocTabl) == 4 && offsetof(TableTabParam, bOnFiltrType) == 6);
static_assert(offsetof(TableTabParam, iIndexKomp) == 8 && offsetof(TableTabParam, dZazor) == 24);
static_assert(offsetof(TableTabParam, iIndexPriv) == 32 && offsetof(TableTabParam, iIndexSaveTypeDoc) == 40);
static_assert(offsetof(TableTabParam, wsFileName) == 48 && offsetof(TableTabParam, bSeamConstrFrw) == 1072);
static_assert(offsetof(TableTabParam, stFrwHov) == 1077 && offsetof(TableTabParam, stFrwKromka) == 1082);

// One offered table style.
struct DataTablWeldStyle {
  vtapi::NumericId uIdStyle;  // unique id of the style item in the style library
  int32_t iIndexStyleDoc;     // its index among the document's report styles
  wchar_t wsImeStyle[256];    // its name
};

// One column's layout.
struct ParamColumnTable {
  bool bVisible;
  bool bWordWrap;
  vtapi::vtAlignEnum TextAlign;
  double Width;  // mm
};

// The options' defaults (the whole record is written over).
void SetDefaultTableTabParam(TableTabParam& param);
