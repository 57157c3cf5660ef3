#pragma once
// The record of "WeldSymbols.cfg" and of the last-designation files: the command's panel
// state, the preview record, one designation record per text kind, the document the number
// and count belong to, the joint-selection locks, the template of the last designation and
// the physical seam data. Stored raw, little-endian, with natural alignment.
#include <cstddef>
#include <cstdint>

#include "ParamMacroObozn.h"
#include "ParamView.h"

// The document whose seam number and count the settings file keeps.
struct ParamDocOboznWeld {
  wchar_t wsFileName[260];  // full name of the document
  int32_t iSummHov;         // count of identical seams
  int32_t iNumHov;          // seam number
};

struct ParamFunkcLibOboznWeld {
  TabParWeldAndOther stParTab;
  ParamView stParamView;
  ParamMacroObozn stParSt;    // kind 0, standard seam
  ParamMacroObozn stParNoSt;  // kind 1, non-standard seam
  ParamMacroObozn stParOdin;  // kind 2, identical seams
  ParamMacroObozn stParISO;   // kinds 4 and 5
  ParamDocOboznWeld stParDocWeld;
  int32_t isS1_S;
  int32_t isL2_L1;
  wchar_t wsStrFrwHablon[1024];
  int32_t iTypeHovHablonOld;  // -1 when the template path is shorter than 2 characters
  DATA_PHYSICAL_OBJ stDataPhysical;
};

// Brings a record read from a file into a safe state: texts terminated within their fields,
// flags 0 or 1, kinds, shelf kinds, mass methods and units outside their ranges back to their
// defaults, and each designation record that the record holder refuses zeroed.
void ApplyRecordRule(ParamFunkcLibOboznWeld& record);

static_assert(sizeof(TabParWeldAndOther) == 248);
static_assert(sizeof(DATA_PHYSICAL_OBJ) == 2208);
static_assert(sizeof(ParamDocOboznWeld) == 1048);
static_assert(offsetof(ParamDocOboznWeld, iSummHov) == 1040);
static_assert(offsetof(ParamDocOboznWeld, iNumHov) == 1044);
static_assert(sizeof(ParamFunkcLibOboznWeld) == 35808);
static_assert(offsetof(ParamFunkcLibOboznWeld, stParamView) == 248);
static_assert(offsetof(ParamFunkcLibOboznWeld, stParSt) == 284);
static_assert(offsetof(ParamFunkcLibOboznWeld, stParNoSt) == 7324);
static_assert(offsetof(ParamFunkcLibOboznWeld, stParOdin) == 14364);
static_assert(offsetof(ParamFunkcLibOboznWeld, stParISO) == 21404);
static_assert(offsetof(ParamFunkcLibOboznWeld, stParDocWeld) == 28444);
static_assert(offsetof(ParamFunkcLibOboznWeld, isS1_S) == 29492);
static_assert(offsetof(ParamFunkcLibOboznWeld, isL2_L1) == 29496);
static_assert(offsetof(ParamFunkcLibOboznWeld, wsStrFrwHablon) == 29500);
static_assert(offsetof(ParamFunkcLibOboznWeld, iTypeHovHablonOld) == 33596);
static_assert(offsetof(ParamFunkcLibOboznWeld, stDataPhysical) == 33600);
