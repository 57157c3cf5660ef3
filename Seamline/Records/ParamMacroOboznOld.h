/*
 * Fixes the byte layout of the old stored record so that its bytes can be taken as these structs
 * and converted field by field. The kind in lTypeObozn decides which part of the union holds data,
 * while the header before the union and the tail after it are common to the kinds. Members must
 * not be reordered, resized or removed, because stored documents depend on their offsets. Packing
 * to 4 bytes belongs to that layout too, and the checks at the end stop the build when a checked
 * offset moves.
 */
#pragma once
// The designation record as record versions 0 to 4 stored it (2544 bytes). Documents of
// earlier releases carry it; it is read and converted, and written again as version 4
// when a document is saved for an older host. Same encoding as the current record.
#include "ParamMacroObozn.h"

#pragma pack(push, 4)

// Kind 0: standard seam.
struct ParGostOld_0_4 {
  // Holds 17 characters and a terminator, against 32 characters in the current record. A longer
  // name is cut when it is written back, while other texts that do not fit are left out.
  wchar_t wsStandart[18];
  // The step to version 4 copies it into wsTip. Version 4 data leaves it unread, and the way back
  // to the old layout does not fill it.
  wchar_t wsTip_vd3[6];  // joint type up to version 3
  wchar_t wsSposob[12];
  wchar_t wsParam[10];
  // The step to version 2 empties this field into wsParam before the step to version 4 puts the
  // joint type here. In the reverse order the joint type would be moved into the size.
  wchar_t wsTip[8];  // joint type from version 4; a second size value in versions 0 and 1
  wchar_t wsLhov[8];
  wchar_t wsHag[8];
  wchar_t wsHerohUp[18];
  wchar_t wsHerohDown[18];
  wchar_t wsSuffiks[128];
  wchar_t wsKatkontr[64];
  int32_t iSummHov;
  int32_t iNumHov;
  int32_t iTypeSvz;
  wchar_t wssSvz[8];
  wchar_t wssSvz1[8];
  wchar_t wssSvz3[8];
  wchar_t wsSsSvz[16];
  int32_t iSelectStr;
  wchar_t wsMaterial[96];
  int32_t iIndexMaterial;
  wchar_t wsImeFrw[16];
  int32_t iDopDetal;
  int32_t iTypeSkos;
  double dMassSumm;
  wchar_t wsParamObor[10];
  wchar_t wsParamDop[10];
  // Where versions 0 and 1 carry 0 here, the step to version 2 sets the code.
  int32_t lTypeParam;
  double dLwSeamSumm;
  // Same type as in the current record and copied whole, so a change made to ParamTipVariable for
  // the current record would move this layout as well.
  ParamTipVariable stPTV;
};

// Kind 1: non-standard seam.
struct ParNoGostOld_0_4 {
  // Opens this part, while the standard part opens with the standard name, so fields of the same
  // name lie at different offsets in the two parts.
  wchar_t wsTip_vd3[6];  // type text up to version 3
  wchar_t wsParam[10];
  wchar_t wsTip[8];  // type text from version 4; a second size value in versions 0 and 1
  wchar_t wsLhov[8];
  wchar_t wsHag[8];
  wchar_t wsHerohUp[18];
  wchar_t wsHerohDown[18];
  wchar_t wsSuffiks[128];
  wchar_t wsKatkontr[64];
  int32_t iSummHov;
  int32_t iNumHov;
  double dMassSumm;
  wchar_t wsParamObor[10];
  int32_t lTypeParam;
  double dLwSeamSumm;
  // Not copied in either direction; its 16 bytes keep wsText at its stored offset.
  wchar_t rezerv[4];
  wchar_t wsText[128];
  // Stands at the end, unlike in the standard part. The conversion copies by member name, so the
  // position matters only to the stored bytes.
  wchar_t wsSposob[12];
};

// Kind 2: identical seams.
struct ParOdHovOld_0_4 {
  wchar_t wsHerohUp[18];
  wchar_t wsHerohDown[18];
  int32_t rezerv;
  int32_t iNumHov;
  wchar_t wsText[128];
  wchar_t wsKatkontr[64];
  wchar_t wsLOdHov[8];
};

// lTypeObozn tells which member is valid: 0, 1 and 2 select the first three, 4 and 5 both select
// stParISO. Writing through another member would overwrite unrelated numbers and texts. ParISO is
// the type of the current record, so a change made there reaches this layout too.
union ParDataOld_0_4 {
  ParGostOld_0_4 stParGost;
  ParNoGostOld_0_4 stParNoGost;
  ParOdHovOld_0_4 stParOdHov;
  ParISO stParISO;
};

// A header of 24 bytes, the union of 2408 and a tail of 112 make up the 2544 bytes.
struct ParamMacroOboznOld_0_4 {
  int32_t lTypeObozn;
  int32_t lParamAll;
  int32_t lParamDopAll;
  double dDlina;
  int32_t lIndexTypePolka;
  ParDataOld_0_4 unOb;
  wchar_t rezerv[6];
  double dSeamSize3DObor;
  double dSeamSize3D;
  double dSection;
  double dMassPerMeterOfSeam;
  double dSeamDensity;
  double dSeamMass;
  int32_t iMassMethod;
  int32_t iTypeZnHerhUp;
  int32_t iTypeZnHerhDown;
  double dLwObj;
  double dLwSeam;
  int32_t iCountHov;
  int32_t lSostavTextTabl;
  // The copy between the layouts leaves this word out, since the version differs between source
  // and target. The steps to versions 5 and 6 stamp it in the current record.
  uint32_t ulVersionAndSizeDate;
};

#pragma pack(pop)

// ---- Layout checks: offsets are given from the start of the old record. ----
inline constexpr size_t kParDataOldOffset = 24;

static_assert(sizeof(ParGostOld_0_4) == 2408);
// 18 characters of 4 bytes after the 24-byte header give 24 + 72 = 96. The sums hold only where
// wchar_t has 4 bytes; with 2-byte characters the build stops instead of misreading documents.
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsTip_vd3) == 96);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsSposob) == 120);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsParam) == 168);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsTip) == 208);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsLhov) == 240);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsHag) == 272);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsHerohUp) == 304);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsHerohDown) == 376);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsSuffiks) == 448);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsKatkontr) == 960);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, iSummHov) == 1216);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, iNumHov) == 1220);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, iTypeSvz) == 1224);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wssSvz) == 1228);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wssSvz1) == 1260);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wssSvz3) == 1292);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsSsSvz) == 1324);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, iSelectStr) == 1388);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsMaterial) == 1392);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, iIndexMaterial) == 1776);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsImeFrw) == 1780);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, iDopDetal) == 1844);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, iTypeSkos) == 1848);
// The double sits 1828 bytes into the part, a multiple of 4 but not of 8, so natural alignment
// would move it and the fields after it.
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, dMassSumm) == 1852);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsParamObor) == 1860);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, wsParamDop) == 1900);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, lTypeParam) == 1940);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, dLwSeamSumm) == 1944);
static_assert(kParDataOldOffset + offsetof(ParGostOld_0_4, stPTV) == 1952);

// 692 bytes shorter than the union; the rest carries no data for this kind.
static_assert(sizeof(ParNoGostOld_0_4) == 1716);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsParam) == 48);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsTip) == 88);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsLhov) == 120);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsHag) == 152);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsHerohUp) == 184);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsHerohDown) == 256);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsSuffiks) == 328);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsKatkontr) == 840);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, iSummHov) == 1096);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, iNumHov) == 1100);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, dMassSumm) == 1104);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsParamObor) == 1112);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, lTypeParam) == 1152);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, dLwSeamSumm) == 1156);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, rezerv) == 1164);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsText) == 1180);
static_assert(kParDataOldOffset + offsetof(ParNoGostOld_0_4, wsSposob) == 1692);

static_assert(sizeof(ParOdHovOld_0_4) == 952);
static_assert(kParDataOldOffset + offsetof(ParOdHovOld_0_4, wsHerohDown) == 96);
static_assert(kParDataOldOffset + offsetof(ParOdHovOld_0_4, rezerv) == 168);
static_assert(kParDataOldOffset + offsetof(ParOdHovOld_0_4, iNumHov) == 172);
static_assert(kParDataOldOffset + offsetof(ParOdHovOld_0_4, wsText) == 176);
static_assert(kParDataOldOffset + offsetof(ParOdHovOld_0_4, wsKatkontr) == 688);
static_assert(kParDataOldOffset + offsetof(ParOdHovOld_0_4, wsLOdHov) == 944);

// The ISO part sits 4 bytes earlier than in the current record.
static_assert(kParDataOldOffset + offsetof(ParISO, stPsh1Up) == 760);
// The four seam parts stand 144 bytes apart: 760, 904, 1048, 1192.
static_assert(kParDataOldOffset + offsetof(ParISO, stPsh2Up) == 904);
static_assert(kParDataOldOffset + offsetof(ParISO, stPsh1Down) == 1048);
static_assert(kParDataOldOffset + offsetof(ParISO, stPsh2Down) == 1192);
static_assert(kParDataOldOffset + offsetof(ParISO, iIdentifLineUp) == 1348);
static_assert(kParDataOldOffset + offsetof(ParISO, iIdentifLineDown) == 1352);

// The standard part is the largest and sets the size of the union. A part that grew beyond it
// would shift the whole tail of the record.
static_assert(sizeof(ParDataOld_0_4) == 2408);

// TransformDataVerToVer compares the stored size with this constant before it touches a record of
// versions 0 to 4.
static_assert(sizeof(ParamMacroOboznOld_0_4) == kParamMacroOboznOldSize);
static_assert(offsetof(ParamMacroOboznOld_0_4, lParamDopAll) == 8);
// Three 4-byte words end at 12; default alignment would put the double at 16.
static_assert(offsetof(ParamMacroOboznOld_0_4, dDlina) == 12);
static_assert(offsetof(ParamMacroOboznOld_0_4, lIndexTypePolka) == 20);
static_assert(offsetof(ParamMacroOboznOld_0_4, unOb) == kParDataOldOffset);
// 24 + 2408 = 2432, and the six reserve characters take 24 bytes up to 2456, where the masses and
// sizes begin.
static_assert(offsetof(ParamMacroOboznOld_0_4, rezerv) == 2432);
static_assert(offsetof(ParamMacroOboznOld_0_4, dSeamSize3DObor) == 2456);
static_assert(offsetof(ParamMacroOboznOld_0_4, dSeamSize3D) == 2464);
static_assert(offsetof(ParamMacroOboznOld_0_4, dSection) == 2472);
static_assert(offsetof(ParamMacroOboznOld_0_4, dMassPerMeterOfSeam) == 2480);
static_assert(offsetof(ParamMacroOboznOld_0_4, dSeamDensity) == 2488);
static_assert(offsetof(ParamMacroOboznOld_0_4, dSeamMass) == 2496);
static_assert(offsetof(ParamMacroOboznOld_0_4, iMassMethod) == 2504);
static_assert(offsetof(ParamMacroOboznOld_0_4, iTypeZnHerhUp) == 2508);
static_assert(offsetof(ParamMacroOboznOld_0_4, iTypeZnHerhDown) == 2512);
static_assert(offsetof(ParamMacroOboznOld_0_4, dLwObj) == 2516);
static_assert(offsetof(ParamMacroOboznOld_0_4, dLwSeam) == 2524);
static_assert(offsetof(ParamMacroOboznOld_0_4, iCountHov) == 2532);
static_assert(offsetof(ParamMacroOboznOld_0_4, lSostavTextTabl) == 2536);
static_assert(offsetof(ParamMacroOboznOld_0_4, ulVersionAndSizeDate) == 2540);
