/*
 * Fixes the byte layout of the data stored for a weld designation and stops the build if a
 * compiler would lay it out differently. In the main record lTypeObozn tells which member of the
 * ParData union is in use, while the fields around the union are common to the kinds. Enum values
 * are held in the records as plain int32_t, so their numbers belong to the stored format too. The
 * checks at the end repeat sizes and offsets as literals: a field that is added, resized or moved
 * breaks them, which is the sign that data already stored no longer fits.
 */
#pragma once
// The designation record and the records that travel with it. ParamMacroObozn is the
// user data of a designation macro object and the 2D part exchanged with the 3D library,
// so its layout is a stored format: little-endian, packed to 4 bytes, texts as
// zero-terminated arrays of 4-byte characters, the version-and-size word last.
// TabParWeldAndOther and DATA_PHYSICAL_OBJ are stored raw in command settings files
// with natural alignment.
#include <cstddef>
#include <cstdint>

// Texts are sized in wchar_t, so a platform with 2-byte wchar_t, such as Windows, would halve each
// text and move the fields behind it. The build stops here first.
static_assert(sizeof(wchar_t) == 4, "stored records hold 4-byte wide characters");
static_assert(sizeof(bool) == 1, "stored records hold one-byte flags");
static_assert(sizeof(double) == 8, "stored records hold IEEE float64 values");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stored records are little-endian");

// Creation origin of a designation.
enum slCreationDesignation : int32_t {
  slCreateWeldError = -1,
  slCreateWeld2D = 0,
  slCreateWeld3D = 1,
  slCreateWeld2DLM3D = 2,  // a drawing designation made from a 3D one
};

// Basic and identification-line symbols of ISO seams. Shares one number space with
// slISOSymbolDop; an ImageDown value is the mirrored form drawn below the reference line.
enum slISOSymbol : int32_t {
  // This enum takes 0 to 33, 46 to 60 and 63; slISOSymbolDop takes 34 to 45, 61 and 62. Zero means
  // none in both. A new symbol has to take a number that is free in the two, and existing numbers
  // must stay, since they are stored.
  slISONoSymbol = 0,
  slISOButtOtbHov = 1,
  slISOButtNoEdgHov = 2,
  slISOButt2EdgHov = 3,
  slISOButt1EdgHov = 4,
  slISOButtW2EdgHov = 5,
  slISOButtW1EdgHov = 6,
  slISOButtCur2EdgHov = 7,
  slISOButtCur1EdgHov = 8,
  slISOSubcookingHov = 9,
  slISOAngleHov = 10,
  slISOPlugHov = 11,
  slISOPointHov = 12,
  slISORollerHov = 13,
  slISOButtCBev2EdgHov = 14,
  slISOButtCBev1EdgHov = 15,
  slISOFaceHov = 16,
  slISONaplSurfHov = 17,
  slISOSurfacesHov = 18,
  slISOInclinedHov = 19,
  slISODendHov = 20,
  // A mirrored value cannot be had by adding a fixed step: 1 maps to 21, 3 to 22 and 14 to 31.
  // Some symbols, such as 2, 12 and 13, have no mirrored value, so a conversion has to go case by
  // case.
  slISOButtOtbHovImageDown = 21,
  slISOButt2EdgHovImageDown = 22,
  slISOButt1EdgHovImageDown = 23,
  slISOButtW2EdgHovImageDown = 24,
  slISOButtW1EdgHovImageDown = 25,
  slISOButtCur2EdgHovImageDown = 26,
  slISOButtCur1EdgHovImageDown = 27,
  slISOSubcookingHovImageDown = 28,
  slISOAngleHovImageDown = 29,
  slISOPlugHovImageDown = 30,
  slISOButtCBev2EdgHovImageDown = 31,
  slISOButtCBev1EdgHovImageDown = 32,
  slISONaplSurfHovImageDown = 33,
  // In 46 to 49 the mirrored form is the next number, and so it is in 52 to 55. Between them, 50
  // stands alone and 51 is the mirrored form of slISOFaceHov, number 16.
  slISOVShapedCutting = 46,
  slISOVShapedCuttingImageDown = 47,
  slISORoundedFlat = 48,
  slISORoundedFlatImageDown = 49,
  slISOWeldedHairpin = 50,
  slISOFaceHovImageDown = 51,
  slISOCamberRoot = 52,
  slISOCamberRootImageDown = 53,
  slISOColumnSeam = 54,
  slISOColumnSeamImageDown = 55,
  slISOLayingNoDefined = 56,
  slISORemainingLining = 57,
  slISORemovTemLining = 58,
  slISOPlavuyushInsert = 59,
  slISOButtCuttingDef = 60,
  slISODividerIdentifLine = 63,
};

// Supplementary symbols of ISO designations (above and below the reference line).
enum slISOSymbolDop : int32_t {
  slISONoSymbolDop = 0,
  // From 34 to 45 an even number is the upper form and the next odd one the lower.
  slISOFlatFormHovImageUp = 34,
  slISOFlatFormHovImageDown = 35,
  slISOConvexFormHovImageUp = 36,
  slISOConvexFormHovImageDown = 37,
  slISOConcaveFormHovImageUp = 38,
  slISOConcaveFormHovImageDown = 39,
  slISOSmoothEdgHovImageUp = 40,
  slISOSmoothEdgHovImageDown = 41,
  slISOProMasonryTapeImageUp = 42,
  slISOProMasonryTapeImageDown = 43,
  slISORemProMasonryTapeImageUp = 44,
  slISORemProMasonryTapeImageDown = 45,
  // The parity turns round in this pair: the upper form is odd, 61, and the lower even, 62. A test
  // for odd or even would get it wrong.
  slISOLayingNoDefinedDopImageUp = 61,
  slISOLayingNoDefinedDopImageDown = 62,
};

// Held as int32_t iMassMethod in the record, the command block and the physical data, so the
// numbers are fixed. A stored field can hold a value outside this list.
enum MassCalculationMethod : int32_t {
  mcm_Unknown = 0,
  mcm_ByDensityAndCrossSectionalArea = 1,
  mcm_ByWeightPerMeterOfSeam = 2,
  mcm_ByManualInputMass = 3,
};

// Designation kinds held in ParamMacroObozn::lTypeObozn.
inline constexpr int32_t kTypeOboznNone = -1;   // a holder that holds no designation
// Negative like kTypeOboznNone, so both lie apart from kinds 0 to 5. Unlike that one, this kind
// has a part of its own in the union, stParOther.
inline constexpr int32_t kTypeOboznOther = -2;  // soldered, glued, riveted, sewn, bracket joints

// Record sizes and versions. The version-and-size word is size | version << 24.
inline constexpr uint32_t kParamMacroOboznSize = 7040;
// The size takes the low 24 bits and the version the high 8: 7040 is 0x1B80, so the current word
// is 0x06001B80.
inline constexpr int kParamMacroOboznVersion = 6;
inline constexpr uint32_t kParamMacroOboznOldSize = 2544;
// With the old size, 2544 or 0x9F0, the word becomes 0x040009F0.
inline constexpr int kParamMacroOboznOldVersion = 4;  // the old layout is written as version 4

// Bits of lParamAll that tell where a designation was made.
inline constexpr uint32_t kParamAllMadeFrom3D = 0x40000000u;  // bit 30: drawing made from 3D
// This is the sign bit of lParamAll, so a record made in 3D holds a negative int32_t there. The
// masks are unsigned, which keeps the sign out of the tests.
inline constexpr uint32_t kParamAllMadeIn3D = 0x80000000u;    // bit 31: made in a 3D model

// Creation origin of a stored designation: made in 3D wins over made from 3D.
inline slCreationDesignation GetCreationDesignation(int32_t lParamAll) {
  const auto bits = static_cast<uint32_t>(lParamAll);
  // With both bits set, 0xC0000000, this test answers first and the result is slCreateWeld3D;
  // 0x40000000 gives slCreateWeld2DLM3D. With neither bit the answer is slCreateWeld2D, so a
  // zeroed word counts as made in a drawing.
  if (bits & kParamAllMadeIn3D) return slCreateWeld3D;
  if (bits & kParamAllMadeFrom3D) return slCreateWeld2DLM3D;
  return slCreateWeld2D;
}

#pragma pack(push, 4)

// Size variables of a joint type: each pair holds [0] the name and [1] the value.
struct ParamTipVariable {
  // Each text has room for nine characters and the zero. One pair takes 2 x 10 x 4 = 80 bytes and
  // the structure 480. The text model methods copy it as raw bytes, so the order of the pairs must
  // stay as it is.
  wchar_t parF1[2][10];
  wchar_t parF2[2][10];
  wchar_t parO1[2][10];
  wchar_t parO2[2][10];
  wchar_t parFD1[2][10];
  wchar_t parFD2[2][10];
};

// One seam of an ISO designation.
struct ParamMacroSvHovISO {
  // A seam takes 4 + 40 + 4 + 3 x 32 = 144 bytes with no gaps. Two more properties of it,
  // m_bUglHov and m_bSetRazmOsnZnak in the model, are bits of the record's flag words, so copying
  // this structure alone does not carry them over.
  int32_t iSimvolUglHov;  // size letter before the main size
  wchar_t wsOsnRazmer[10];
  int32_t iOsnZnak;  // slISOSymbol
  wchar_t wsNElemHov[8];
  wchar_t wsDlinaHov[8];
  wchar_t wsHagElemHov[8];
};

// Kind 0: standard seam.
struct ParGost {
  // ParNoGost has no such field, which shifts the same-named fields behind it: wsTip lies at
  // record offset 156 here and at 28 there.
  wchar_t wsStandart[32];
  wchar_t wsTip[8];
  wchar_t wsSposob[12];
  wchar_t wsParam[10];
  wchar_t wsLhov[8];
  wchar_t wsHag[8];
  wchar_t wsOverlap[8];
  wchar_t wsDepth[8];
  wchar_t wsHerohUp[18];
  wchar_t wsHerohDown[18];
  wchar_t wsSuffiks[128];
  wchar_t wsKatkontr[64];
  int32_t iSummHov;
  int32_t iNumHov;
  wchar_t wsParamObor[10];
  wchar_t wsParamDop[10];
  int32_t lTypeParam;
  // At offset 1380 of the part, a multiple of 4 but not of 8. Without the 4-byte packing the
  // compiler would put a gap in front and move the rest.
  double dMassSumm;
  double dLwSeamSumm;
  int32_t iSelectStr;
  int32_t iDopDetal;
  int32_t iIndexMaterial;
  int32_t iTypeSkos;
  int32_t iTypeSvz;
  wchar_t wsImeFrw[16];
  wchar_t wsMaterial[96];
  wchar_t wssSvz[8];
  wchar_t wssSvz1[8];
  wchar_t wssSvz3[8];
  wchar_t wsSsSvz[16];
  ParamTipVariable stPTV;
  // Written along with wsStrParam when a standard is named. As the last field of the largest part
  // it ends at record offset 2536, so this part cannot grow without moving rezerv1 and what
  // follows.
  int32_t iParSt;
};

// Kind 1: non-standard seam.
struct ParNoGost {
  wchar_t wsTip[8];
  wchar_t wsSposob[12];
  wchar_t wsParam[10];
  wchar_t wsLhov[8];
  wchar_t wsHag[8];
  wchar_t wsOverlap[8];
  wchar_t wsDepth[8];
  wchar_t wsText[128];
  wchar_t wsHerohUp[18];
  wchar_t wsHerohDown[18];
  wchar_t wsSuffiks[128];
  wchar_t wsKatkontr[64];
  int32_t iSummHov;
  int32_t iNumHov;
  wchar_t wsParamObor[10];
  wchar_t wsParamDop[10];
  int32_t lTypeParam;
  double dMassSumm;
  double dLwSeamSumm;
  ParamTipVariable stPTV;
};

// Kind 2: identical seams.
struct ParOdHov {
  // This part has no seam size texts and no iSummHov, just the number iNumHov.
  wchar_t wsLOdHov[8];
  wchar_t wsText[128];
  wchar_t wsHerohUp[18];
  wchar_t wsHerohDown[18];
  wchar_t wsKatkontr[64];
  int32_t iNumHov;
  int32_t iTextUpDown;
};

// Kinds 4 and 5: ISO 2553 designations. The old layout holds the same part.
struct ParISO {
  int32_t iIdentifLine;         // 0 none, 1 above, 2 below
  int32_t iDopZnakIdentifLine;  // slISOSymbol
  int32_t iDopZnakUp;           // slISOSymbolDop
  int32_t iDopZnakDown;         // slISOSymbolDop
  wchar_t wsAngl_widthUp[8];
  wchar_t wsAngl_widthDown[8];
  wchar_t wsHerohUp[18];
  wchar_t wsHerohDown[18];
  wchar_t wsSposob_TT[128];
  // Four seams in a row, 4 x 144 = 576 bytes, from record offset 764 to 1340.
  ParamMacroSvHovISO stPsh1Up;
  ParamMacroSvHovISO stPsh2Up;
  ParamMacroSvHovISO stPsh1Down;
  ParamMacroSvHovISO stPsh2Down;
  // Single characters rather than texts: there is no closing zero, so they cannot be passed as
  // strings.
  wchar_t wcPoitStart;
  wchar_t wcPoitEnd;
  int32_t iLineNoteOption;  // 0 one line, 1 levelled, 2 displaced
  int32_t iIdentifLineUp;
  int32_t iIdentifLineDown;
};

#pragma pack(push, 1)
// Kind -2: other joints. Packed to 1 byte: the standard text is not 4-byte aligned.
struct ParamOther {
  int32_t iNum;
  int32_t iNumTT;
  int32_t iCount;
  int32_t iTypeZnHeroh;
  wchar_t wsObozn[5][64];
  wchar_t wsHeroh[18];
  double dThickness[5];
  double dLhov[5];
  double dWHhov[5];
  double dLen;
  bool bZnakHag;
  bool bZnakHagH;
  // Two one-byte flags precede it, so it starts at offset 1498, which is not a multiple of 4. A
  // plain wchar_t pointer to it would be misaligned; the text has to be copied as bytes into an
  // aligned buffer before string functions can use it.
  wchar_t wsStandart[32];
  bool bHideStandart;
};
#pragma pack(pop)

// The per-kind part, chosen by lTypeObozn.
union ParData {
  // The parts share the same bytes, so just the one chosen by the kind has meaning, and filling
  // another destroys it. A shorter part leaves the bytes behind it untouched: ParOdHov uses 952 of
  // 2508.
  ParGost stParGost;
  ParNoGost stParNoGost;
  ParOdHov stParOdHov;
  ParISO stParISO;
  ParamOther stParOther;
};

struct ParamMacroObozn {
  // Decides which member of unOb may be read. Changing it does not convert the part, so the new
  // part has to be filled as well.
  int32_t lTypeObozn;
  // Bits 30 and 31 give the creation origin. Among bits 6 to 29 are the flags of the text models,
  // and which of them count depends on the kind.
  int32_t lParamAll;
  int32_t lParamDopAll;
  int32_t lParamDop1All;  // no bit assigned; carried unchanged
  double dDlina;
  int32_t lIndexTypePolka;  // 0 none, 1 left, 2 right, 3 up, 4 down
  ParData unOb;
  // Holds 384 bytes in place, from 2536 to 2920. Shrinking it would move the fields that follow.
  wchar_t rezerv1[96];
  wchar_t wsStrParam[128];
  double dMaterialDensity;
  double dPartThickness;
  int32_t iCountLayers;
  // Follows iCountLayers at 3452 without a gap; natural alignment would start it at 3456 and shift
  // the later fields.
  double dSeamHeigh3D;
  double dSeamMenisc3DObor;
  double dSeamMenisc3D;
  double dSeamSize3DObor1;
  double dSeamSize3D1;
  double dSeamSize3DObor;
  double dSeamSize3D;
  double dSection;
  double dMassPerMeterOfSeam;
  double dSeamDensity;
  double dSeamMass;
  int32_t iMassMethod;  // MassCalculationMethod
  int32_t iDeterminationMethod;
  // This and the next field lie outside the union and serve kinds 0, 1, 2, 4 and 5, so they
  // outlive a change of kind.
  int32_t iTypeZnHerhUp;
  int32_t iTypeZnHerhDown;
  double dLwObj;
  double dLwSeam;
  int32_t iCountHov;
  int32_t lSostavTextTabl;
  // The text model methods write it from m_sZnParam for kind 0 alone; for the other kinds they
  // leave it as it was.
  wchar_t wsStrZnParam[256];
  wchar_t wcPropertySet[6][16];  // carried unchanged
  wchar_t wsMaterial[256];
  wchar_t wsLocation[256];
  // Occupies the last four bytes, 7036 to 7039, so a new field has to go in front of it.
  uint32_t ulVersionAndSizeDate;
};

#pragma pack(pop)

// Parameter block of a designation command, shared with its panel and dialogs.
struct TabParWeldAndOther {
  // Natural alignment puts gaps between flags and wider fields: these three flags are followed by
  // one unused byte before lIndexTypeObozn at 4. The gaps are saved with the block and hold
  // whatever the memory held, unless it was cleared first.
  bool bOtvetvl;
  bool bOtvetvlSave;
  bool bEditPoint;
  int32_t lIndexTypeObozn;  // 0-5 as lTypeObozn, 6 made from a template
  bool bCreateLineVin;
  int32_t iSvzRazmerObozn;
  uint32_t uNoListNumOdHov;
  uint32_t uNoListNumUprHov;
  uint32_t uNoListCountUprHov;
  int32_t iTypeTextObListNum;
  bool bStrelka;
  bool bMontHov;
  bool bSvKontur;
  int32_t iStateDlinaUpr;
  int32_t iStateDlina;
  double dDlinaUpr;
  double dDlina;
  int32_t lIndexTypePolka;
  bool bOboznUpDown;
  bool bCreateSsilka;
  int32_t iGostStHov;
  int32_t iGostNoStHov;
  int32_t iGostOdinHov;
  bool bSvKonturISO;
  int32_t iMontHovISO;
  int32_t lZnComma;
  int32_t lEILen;
  int32_t lEIMassa;
  bool bMinInfo;
  bool bCursorInfo;
  bool bProperty;
  int32_t xInfo;
  int32_t yInfo;
  bool bShowWndIAMessage;
  bool bRunIntellect;
  bool bTextObShowSpZnak;
  bool bTextObShowDoc;
  bool bShowParWidthShelf;
  bool bShowParWidthBrench;
  // The flags before it take 116 to 121, so six unused bytes come before offset 128. A flag added
  // there would move nothing, but files already saved hold no defined value for it.
  double dksuTextShelf;
  double dksuTextBrench;
  double dDefaultSeamSize;
  bool bCalculLenMassSvHov;
  bool bInputLenMassSvHov;
  int32_t iMassMethod;  // MassCalculationMethod
  double dSeamDensitySteel;
  double dSeamDensityAluminum;
  double dSeamDensityPlastic;
  double dMassPerMeterOfSeamSteel;
  double dMassPerMeterOfSeamAluminum;
  double dMassPerMeterOfSeamPlastic;
  double dSeamDensity;
  double dMassPerMeterOfSeam;
  int32_t typeCreateOb;  // slCreationDesignation
  bool bOboznDoc;
  bool bNoShowPar2DOdin;
  bool bNoShowPar3DOdin;
  bool bNoShowPar2DNoSt;
  bool bNoShowPar3DNoSt;
  bool bNoShowPar2DStnd;
  bool bNoShowPar3DStnd;
  bool bSectionKonstrElem;
  bool bDensityBookMaterial;
  bool bShowTT;
  bool bShowHeroh;
  int32_t iTypeHerohv;
  // At offset 244; three unused bytes behind it bring the size to 248, a multiple of 8 as the
  // doubles demand.
  bool bKompontObozn;
};

// Physical data of one seam as a command holds it.
struct DATA_PHYSICAL_OBJ {
  // Shares many field names with ParamMacroObozn but in another order and with other alignment, so
  // data has to go between the two field by field, not by memcpy.
  double dLwObj;
  double dLwSeam;
  int32_t iCountLayers;
  int32_t iMassMethod;  // MassCalculationMethod
  double dSeamMass;
  double dSeamDensity;
  double dMassPerMeterOfSeam;
  double dSection;
  double dPartThickness;
  double dSeamHeigh3D;
  double dSeamMenisc3DObor;
  double dSeamMenisc3D;
  double dSeamSize3DObor1;
  double dSeamSize3D1;
  double dSeamSize3DObor;
  double dSeamSize3D;
  double dSeamMassSumm;
  double dSeamLenSumm;
  // This text and the next have the same 256 characters as their namesakes in ParamMacroObozn, so
  // either fits the other uncut. ParGost::wsMaterial has room for 96.
  wchar_t wsMaterial[256];
  wchar_t wsLocation[256];
  double dMaterialDensity;
  double dMaterialThickness;
  double dMaterialkFilling;
};

// ---- Layout checks: offsets are given from the start of the record. ----
inline constexpr size_t kParDataOffset = 28;

// Checks without kParDataOffset count from the start of their own structure, as here; those that
// add it count from the start of the record.
static_assert(sizeof(ParamTipVariable) == 480);
static_assert(offsetof(ParamTipVariable, parF2) == 80);
static_assert(offsetof(ParamTipVariable, parO1) == 160);
static_assert(offsetof(ParamTipVariable, parO2) == 240);
static_assert(offsetof(ParamTipVariable, parFD1) == 320);
static_assert(offsetof(ParamTipVariable, parFD2) == 400);

static_assert(sizeof(ParamMacroSvHovISO) == 144);
static_assert(offsetof(ParamMacroSvHovISO, wsOsnRazmer) == 4);
static_assert(offsetof(ParamMacroSvHovISO, iOsnZnak) == 44);
static_assert(offsetof(ParamMacroSvHovISO, wsNElemHov) == 48);
static_assert(offsetof(ParamMacroSvHovISO, wsDlinaHov) == 80);
static_assert(offsetof(ParamMacroSvHovISO, wsHagElemHov) == 112);

// sizeof alone would miss two fields of equal size being swapped, such as wsLhov and wsHag; the
// offset checks below catch that.
static_assert(sizeof(ParGost) == 2508);
static_assert(kParDataOffset + offsetof(ParGost, wsTip) == 156);
static_assert(kParDataOffset + offsetof(ParGost, wsSposob) == 188);
static_assert(kParDataOffset + offsetof(ParGost, wsParam) == 236);
static_assert(kParDataOffset + offsetof(ParGost, wsLhov) == 276);
static_assert(kParDataOffset + offsetof(ParGost, wsHag) == 308);
static_assert(kParDataOffset + offsetof(ParGost, wsOverlap) == 340);
static_assert(kParDataOffset + offsetof(ParGost, wsDepth) == 372);
static_assert(kParDataOffset + offsetof(ParGost, wsHerohUp) == 404);
static_assert(kParDataOffset + offsetof(ParGost, wsHerohDown) == 476);
static_assert(kParDataOffset + offsetof(ParGost, wsSuffiks) == 548);
static_assert(kParDataOffset + offsetof(ParGost, wsKatkontr) == 1060);
static_assert(kParDataOffset + offsetof(ParGost, iSummHov) == 1316);
static_assert(kParDataOffset + offsetof(ParGost, iNumHov) == 1320);
static_assert(kParDataOffset + offsetof(ParGost, wsParamObor) == 1324);
static_assert(kParDataOffset + offsetof(ParGost, wsParamDop) == 1364);
static_assert(kParDataOffset + offsetof(ParGost, lTypeParam) == 1404);
static_assert(kParDataOffset + offsetof(ParGost, dMassSumm) == 1408);
static_assert(kParDataOffset + offsetof(ParGost, dLwSeamSumm) == 1416);
static_assert(kParDataOffset + offsetof(ParGost, iSelectStr) == 1424);
static_assert(kParDataOffset + offsetof(ParGost, iDopDetal) == 1428);
static_assert(kParDataOffset + offsetof(ParGost, iIndexMaterial) == 1432);
static_assert(kParDataOffset + offsetof(ParGost, iTypeSkos) == 1436);
static_assert(kParDataOffset + offsetof(ParGost, iTypeSvz) == 1440);
static_assert(kParDataOffset + offsetof(ParGost, wsImeFrw) == 1444);
static_assert(kParDataOffset + offsetof(ParGost, wsMaterial) == 1508);
static_assert(kParDataOffset + offsetof(ParGost, wssSvz) == 1892);
static_assert(kParDataOffset + offsetof(ParGost, wssSvz1) == 1924);
static_assert(kParDataOffset + offsetof(ParGost, wssSvz3) == 1956);
static_assert(kParDataOffset + offsetof(ParGost, wsSsSvz) == 1988);
static_assert(kParDataOffset + offsetof(ParGost, stPTV) == 2052);
static_assert(kParDataOffset + offsetof(ParGost, iParSt) == 2532);

static_assert(sizeof(ParNoGost) == 2260);
static_assert(kParDataOffset + offsetof(ParNoGost, wsSposob) == 60);
static_assert(kParDataOffset + offsetof(ParNoGost, wsParam) == 108);
static_assert(kParDataOffset + offsetof(ParNoGost, wsLhov) == 148);
static_assert(kParDataOffset + offsetof(ParNoGost, wsHag) == 180);
static_assert(kParDataOffset + offsetof(ParNoGost, wsOverlap) == 212);
static_assert(kParDataOffset + offsetof(ParNoGost, wsDepth) == 244);
static_assert(kParDataOffset + offsetof(ParNoGost, wsText) == 276);
static_assert(kParDataOffset + offsetof(ParNoGost, wsHerohUp) == 788);
static_assert(kParDataOffset + offsetof(ParNoGost, wsHerohDown) == 860);
static_assert(kParDataOffset + offsetof(ParNoGost, wsSuffiks) == 932);
static_assert(kParDataOffset + offsetof(ParNoGost, wsKatkontr) == 1444);
static_assert(kParDataOffset + offsetof(ParNoGost, iSummHov) == 1700);
static_assert(kParDataOffset + offsetof(ParNoGost, iNumHov) == 1704);
static_assert(kParDataOffset + offsetof(ParNoGost, wsParamObor) == 1708);
static_assert(kParDataOffset + offsetof(ParNoGost, wsParamDop) == 1748);
static_assert(kParDataOffset + offsetof(ParNoGost, lTypeParam) == 1788);
// Offset 1764 within the part is no multiple of 8, so kind 1 depends on the 4-byte packing too.
static_assert(kParDataOffset + offsetof(ParNoGost, dMassSumm) == 1792);
static_assert(kParDataOffset + offsetof(ParNoGost, dLwSeamSumm) == 1800);
static_assert(kParDataOffset + offsetof(ParNoGost, stPTV) == 1808);

static_assert(sizeof(ParOdHov) == 952);
static_assert(kParDataOffset + offsetof(ParOdHov, wsText) == 60);
static_assert(kParDataOffset + offsetof(ParOdHov, wsHerohUp) == 572);
static_assert(kParDataOffset + offsetof(ParOdHov, wsHerohDown) == 644);
static_assert(kParDataOffset + offsetof(ParOdHov, wsKatkontr) == 716);
static_assert(kParDataOffset + offsetof(ParOdHov, iNumHov) == 972);
static_assert(kParDataOffset + offsetof(ParOdHov, iTextUpDown) == 976);

static_assert(sizeof(ParISO) == 1332);
static_assert(kParDataOffset + offsetof(ParISO, iDopZnakIdentifLine) == 32);
static_assert(kParDataOffset + offsetof(ParISO, iDopZnakUp) == 36);
static_assert(kParDataOffset + offsetof(ParISO, iDopZnakDown) == 40);
static_assert(kParDataOffset + offsetof(ParISO, wsAngl_widthUp) == 44);
static_assert(kParDataOffset + offsetof(ParISO, wsAngl_widthDown) == 76);
static_assert(kParDataOffset + offsetof(ParISO, wsHerohUp) == 108);
static_assert(kParDataOffset + offsetof(ParISO, wsHerohDown) == 180);
static_assert(kParDataOffset + offsetof(ParISO, wsSposob_TT) == 252);
// The seams are 144 bytes apart: 764, 908, 1052 and 1196.
static_assert(kParDataOffset + offsetof(ParISO, stPsh1Up) == 764);
static_assert(kParDataOffset + offsetof(ParISO, stPsh2Up) == 908);
static_assert(kParDataOffset + offsetof(ParISO, stPsh1Down) == 1052);
static_assert(kParDataOffset + offsetof(ParISO, stPsh2Down) == 1196);
static_assert(kParDataOffset + offsetof(ParISO, wcPoitStart) == 1340);
static_assert(kParDataOffset + offsetof(ParISO, wcPoitEnd) == 1344);
static_assert(kParDataOffset + offsetof(ParISO, iLineNoteOption) == 1348);
static_assert(kParDataOffset + offsetof(ParISO, iIdentifLineUp) == 1352);
static_assert(kParDataOffset + offsetof(ParISO, iIdentifLineDown) == 1356);

// The size is odd because 1-byte packing adds no filler at the end: 1626 bytes up to bHideStandart
// plus one.
static_assert(sizeof(ParamOther) == 1627);
static_assert(offsetof(ParamOther, iTypeZnHeroh) == 12);
static_assert(offsetof(ParamOther, wsObozn) == 16);
static_assert(offsetof(ParamOther, wsHeroh) == 1296);
static_assert(offsetof(ParamOther, dThickness) == 1368);
static_assert(offsetof(ParamOther, dLhov) == 1408);
static_assert(offsetof(ParamOther, dWHhov) == 1448);
static_assert(offsetof(ParamOther, dLen) == 1488);
static_assert(offsetof(ParamOther, bZnakHag) == 1496);
static_assert(offsetof(ParamOther, bZnakHagH) == 1497);
static_assert(offsetof(ParamOther, wsStandart) == 1498);
static_assert(offsetof(ParamOther, bHideStandart) == 1626);
static_assert(kParDataOffset + offsetof(ParamOther, wsStandart) == 1526);
static_assert(kParDataOffset + offsetof(ParamOther, bHideStandart) == 1654);

// The size of the largest member, ParGost. Another part could grow up to 2508 bytes without moving
// the common fields, though its own stored data would then differ.
static_assert(sizeof(ParData) == 2508);

// Ties the constant meant for the version-and-size word to the real size, so the two cannot differ
// in a build.
static_assert(sizeof(ParamMacroObozn) == kParamMacroOboznSize);
static_assert(offsetof(ParamMacroObozn, lParamAll) == 4);
static_assert(offsetof(ParamMacroObozn, lParamDopAll) == 8);
static_assert(offsetof(ParamMacroObozn, lParamDop1All) == 12);
static_assert(offsetof(ParamMacroObozn, dDlina) == 16);
static_assert(offsetof(ParamMacroObozn, lIndexTypePolka) == 24);
static_assert(offsetof(ParamMacroObozn, unOb) == kParDataOffset);
static_assert(offsetof(ParamMacroObozn, rezerv1) == 2536);
static_assert(offsetof(ParamMacroObozn, wsStrParam) == 2920);
static_assert(offsetof(ParamMacroObozn, dMaterialDensity) == 3432);
static_assert(offsetof(ParamMacroObozn, dPartThickness) == 3440);
static_assert(offsetof(ParamMacroObozn, iCountLayers) == 3448);
static_assert(offsetof(ParamMacroObozn, dSeamHeigh3D) == 3452);
static_assert(offsetof(ParamMacroObozn, dSeamMenisc3DObor) == 3460);
static_assert(offsetof(ParamMacroObozn, dSeamMenisc3D) == 3468);
static_assert(offsetof(ParamMacroObozn, dSeamSize3DObor1) == 3476);
static_assert(offsetof(ParamMacroObozn, dSeamSize3D1) == 3484);
static_assert(offsetof(ParamMacroObozn, dSeamSize3DObor) == 3492);
static_assert(offsetof(ParamMacroObozn, dSeamSize3D) == 3500);
static_assert(offsetof(ParamMacroObozn, dSection) == 3508);
static_assert(offsetof(ParamMacroObozn, dMassPerMeterOfSeam) == 3516);
static_assert(offsetof(ParamMacroObozn, dSeamDensity) == 3524);
static_assert(offsetof(ParamMacroObozn, dSeamMass) == 3532);
static_assert(offsetof(ParamMacroObozn, iMassMethod) == 3540);
static_assert(offsetof(ParamMacroObozn, iDeterminationMethod) == 3544);
static_assert(offsetof(ParamMacroObozn, iTypeZnHerhUp) == 3548);
static_assert(offsetof(ParamMacroObozn, iTypeZnHerhDown) == 3552);
static_assert(offsetof(ParamMacroObozn, dLwObj) == 3556);
static_assert(offsetof(ParamMacroObozn, dLwSeam) == 3564);
static_assert(offsetof(ParamMacroObozn, iCountHov) == 3572);
static_assert(offsetof(ParamMacroObozn, lSostavTextTabl) == 3576);
static_assert(offsetof(ParamMacroObozn, wsStrZnParam) == 3580);
static_assert(offsetof(ParamMacroObozn, wcPropertySet) == 4604);
static_assert(offsetof(ParamMacroObozn, wsMaterial) == 4988);
static_assert(offsetof(ParamMacroObozn, wsLocation) == 6012);
static_assert(offsetof(ParamMacroObozn, ulVersionAndSizeDate) == 7036);

// The block has no version-and-size word like the one in ParamMacroObozn, so a changed layout
// could not be told from its contents; these checks make such a change show at build time.
static_assert(sizeof(TabParWeldAndOther) == 248);
static_assert(offsetof(TabParWeldAndOther, bEditPoint) == 2);
static_assert(offsetof(TabParWeldAndOther, lIndexTypeObozn) == 4);
static_assert(offsetof(TabParWeldAndOther, bCreateLineVin) == 8);
static_assert(offsetof(TabParWeldAndOther, iSvzRazmerObozn) == 12);
static_assert(offsetof(TabParWeldAndOther, uNoListNumOdHov) == 16);
static_assert(offsetof(TabParWeldAndOther, uNoListNumUprHov) == 20);
static_assert(offsetof(TabParWeldAndOther, uNoListCountUprHov) == 24);
static_assert(offsetof(TabParWeldAndOther, iTypeTextObListNum) == 28);
static_assert(offsetof(TabParWeldAndOther, bStrelka) == 32);
static_assert(offsetof(TabParWeldAndOther, bMontHov) == 33);
static_assert(offsetof(TabParWeldAndOther, bSvKontur) == 34);
static_assert(offsetof(TabParWeldAndOther, iStateDlinaUpr) == 36);
static_assert(offsetof(TabParWeldAndOther, iStateDlina) == 40);
static_assert(offsetof(TabParWeldAndOther, dDlinaUpr) == 48);
static_assert(offsetof(TabParWeldAndOther, dDlina) == 56);
static_assert(offsetof(TabParWeldAndOther, lIndexTypePolka) == 64);
static_assert(offsetof(TabParWeldAndOther, bOboznUpDown) == 68);
static_assert(offsetof(TabParWeldAndOther, bCreateSsilka) == 69);
static_assert(offsetof(TabParWeldAndOther, iGostStHov) == 72);
static_assert(offsetof(TabParWeldAndOther, iGostNoStHov) == 76);
static_assert(offsetof(TabParWeldAndOther, iGostOdinHov) == 80);
static_assert(offsetof(TabParWeldAndOther, bSvKonturISO) == 84);
static_assert(offsetof(TabParWeldAndOther, iMontHovISO) == 88);
static_assert(offsetof(TabParWeldAndOther, lZnComma) == 92);
static_assert(offsetof(TabParWeldAndOther, lEILen) == 96);
static_assert(offsetof(TabParWeldAndOther, lEIMassa) == 100);
static_assert(offsetof(TabParWeldAndOther, bMinInfo) == 104);
static_assert(offsetof(TabParWeldAndOther, bProperty) == 106);
static_assert(offsetof(TabParWeldAndOther, xInfo) == 108);
static_assert(offsetof(TabParWeldAndOther, yInfo) == 112);
static_assert(offsetof(TabParWeldAndOther, bShowWndIAMessage) == 116);
static_assert(offsetof(TabParWeldAndOther, bShowParWidthBrench) == 121);
static_assert(offsetof(TabParWeldAndOther, dksuTextShelf) == 128);
static_assert(offsetof(TabParWeldAndOther, dksuTextBrench) == 136);
static_assert(offsetof(TabParWeldAndOther, dDefaultSeamSize) == 144);
static_assert(offsetof(TabParWeldAndOther, bCalculLenMassSvHov) == 152);
static_assert(offsetof(TabParWeldAndOther, bInputLenMassSvHov) == 153);
static_assert(offsetof(TabParWeldAndOther, iMassMethod) == 156);
static_assert(offsetof(TabParWeldAndOther, dSeamDensitySteel) == 160);
static_assert(offsetof(TabParWeldAndOther, dSeamDensityAluminum) == 168);
static_assert(offsetof(TabParWeldAndOther, dSeamDensityPlastic) == 176);
static_assert(offsetof(TabParWeldAndOther, dMassPerMeterOfSeamSteel) == 184);
static_assert(offsetof(TabParWeldAndOther, dMassPerMeterOfSeamAluminum) == 192);
static_assert(offsetof(TabParWeldAndOther, dMassPerMeterOfSeamPlastic) == 200);
static_assert(offsetof(TabParWeldAndOther, dSeamDensity) == 208);
static_assert(offsetof(TabParWeldAndOther, dMassPerMeterOfSeam) == 216);
static_assert(offsetof(TabParWeldAndOther, typeCreateOb) == 224);
static_assert(offsetof(TabParWeldAndOther, bOboznDoc) == 228);
static_assert(offsetof(TabParWeldAndOther, bNoShowPar3DStnd) == 234);
static_assert(offsetof(TabParWeldAndOther, bSectionKonstrElem) == 235);
static_assert(offsetof(TabParWeldAndOther, bDensityBookMaterial) == 236);
static_assert(offsetof(TabParWeldAndOther, bShowTT) == 237);
static_assert(offsetof(TabParWeldAndOther, bShowHeroh) == 238);
static_assert(offsetof(TabParWeldAndOther, iTypeHerohv) == 240);
static_assert(offsetof(TabParWeldAndOther, bKompontObozn) == 244);

static_assert(sizeof(DATA_PHYSICAL_OBJ) == 2208);
static_assert(offsetof(DATA_PHYSICAL_OBJ, iCountLayers) == 16);
// The two int32_t fields fill 16 to 23, so dSeamMass starts at 24 and the structure has no gaps; a
// lone int32_t added here would bring one.
static_assert(offsetof(DATA_PHYSICAL_OBJ, iMassMethod) == 20);
static_assert(offsetof(DATA_PHYSICAL_OBJ, dSeamMass) == 24);
static_assert(offsetof(DATA_PHYSICAL_OBJ, dSection) == 48);
static_assert(offsetof(DATA_PHYSICAL_OBJ, dSeamSize3D) == 112);
static_assert(offsetof(DATA_PHYSICAL_OBJ, dSeamMassSumm) == 120);
static_assert(offsetof(DATA_PHYSICAL_OBJ, dSeamLenSumm) == 128);
static_assert(offsetof(DATA_PHYSICAL_OBJ, wsMaterial) == 136);
static_assert(offsetof(DATA_PHYSICAL_OBJ, wsLocation) == 1160);
static_assert(offsetof(DATA_PHYSICAL_OBJ, dMaterialDensity) == 2184);
static_assert(offsetof(DATA_PHYSICAL_OBJ, dMaterialThickness) == 2192);
static_assert(offsetof(DATA_PHYSICAL_OBJ, dMaterialkFilling) == 2200);
