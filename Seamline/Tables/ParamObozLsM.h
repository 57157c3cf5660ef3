#pragma once
// The rows and options of the length-and-mass command: one row per designation with its
// current values and the new ones the editor or the command proposes (0, an empty text or
// method 0: no new value).
#include <cstdint>
#include <vector>

#include "ParamMacroObozn.h"
#include "vtapi/VtAPI.h"

// Options of the command; "WeldLenMass.cfg" is a raw image of it (8 bytes).
struct TableTabParamLM {
  int32_t iTextObozn;  // which of the row's four display texts is shown and compared
  bool bCalculeAll;    // total every seam number (false: only the checked ones)
  bool bCalculeDocMass;
  bool bDensityListBool;
};
static_assert(sizeof(TableTabParamLM) == 8);
// A record read from its file: flags of any byte value read as set, a text index outside 0-3 as 0.
void ApplyRecordRule(TableTabParamLM& record);

// Lengths in mm, areas in mm², densities in g/mm³, masses in kg, mass per metre in kg/m.
struct ParamObozLsM {
  vtapi::IVeltraAPIObjectPtr objectPtr;
  int32_t iTypeOboz = 0;      // 0 standard, 1 non-standard, 2 identical seams, 3 simplified
  int32_t iIndexStNoSt = -1;  // row of the standard or non-standard designation; -1 unknown
  wchar_t wsStandart[32]{};
  wchar_t wsTip[8]{};
  wchar_t wsSposob[12]{};
  wchar_t wsControl[4][256]{};
  int32_t iNum = 0;
  int32_t iCount = 0;
  int32_t iCountAll = 0;
  int32_t iCountSummNew = 0;  // seams the new totals add: this designation's and those added to it
  double dSection = 0, dSectionNew = 0;
  double dMassPerMeterOfSeam = 0, dMassPerMeterOfSeamNew = 0;
  double dSeamDensity = 0, dSeamDensityNew = 0;
  double dSeamMass = 0, dSeamMassNew = 0;
  int32_t iMassMethod = 0, iMassMethodNew = 0;
  int32_t iDeterminationMethod = 0;
  double dLwObj = 0, dLwObjNew = 0;
  double dLwSeam = 0, dLwSeamNew = 0;
  double dLwSeamSumm = 0, dLwSeamSummNew = 0, dLwSeamSummManual = 0;
  double dMassSumm = 0, dMassSummNew = 0, dMassSummManual = 0;
  wchar_t wsLhov[8]{};
  wchar_t wsHag[8]{};
  bool bAnglL = false, bAnglH = false, bZnakHag = false, bZnakHagH = false;
  bool bSetSvz = false;
  bool bGost = false;
  slCreationDesignation iCreate = slCreateWeld2D;
  wchar_t wsMaterial[256]{}, wsMaterialNew[256]{};
  wchar_t wsLocation[256]{}, wsLocationNew[256]{};
};

using arrParamLsM = std::vector<ParamObozLsM>;
// Seam numbers; a number below 1 stands for seams without a number.
using ArrayNumObozLsM = std::vector<int32_t>;
