#pragma once
// The library settings record. It is written to the settings file and to settings
// profiles as a raw image, so every offset, width and alignment gap below is a stored
// format (little-endian, 4-byte wide characters). The gaps are named members so that
// copies carry them through unchanged.
#include <cstddef>
#include <cstdint>

static_assert(sizeof(wchar_t) == 4, "stored records hold 4-byte wide characters");
static_assert(sizeof(double) == 8, "stored records hold IEEE float64 values");

// Image strokes of seam images of kinds ST and UG: a factory-seam (Zv) and a
// mounting-seam (Mn) value of each stroke.
struct LibParamUOBHov {
  double dtZv;
  double dtMn;
  double dhZv;
  double dhMn;
  double dTZv;
  double dTMn;
  double dLZv;
  double dLMn;
  double dSZv;
  double dSMn;
  int32_t iTypeLine;  // host line style index
  uint8_t gapEnd_[4];
};

struct LibParamUOBKontHov {
  double dH;
  double dD;
  uint32_t color;
  int32_t iTypeLine;
};

struct LibParamUOBElZaklHov {
  double dH;
  double dD;
  int32_t iTypeLine;
  uint8_t gapEnd_[4];
};

struct LibParamUOBPointHov {
  double dH;
  int32_t iTypeLine;
  uint8_t gapEnd_[4];
};

struct LibParamUOBKatetHov {
  double dA;
  double dB;
  double dInside;
  double dOutside;
  uint32_t color;
  int32_t iTypeLine;
  int32_t iTypeZap;
  uint8_t gapEnd_[4];
};

struct LibParamFont {
  wchar_t wsName[128];
  double dHeight;
  double dSug;  // width in percent
  double dStep;
  double dSpace;
  uint32_t color;
  bool bNoVeltra;
  bool bItalic;
  bool bBold;
  bool bUnderline;
};

inline constexpr int kInterfaseParComCount = 12;

struct ParamLibCommand {
  int32_t lParCom;
  int32_t lParCom1;
  int32_t lParCom2;
  wchar_t wsStrStandart[32];
  int32_t lIndexTip;
  // ISO designation layout distances, mm.
  double p_t_y_ISO;
  double np_t_x_ISO;
  double npz_t_x_ISO;
  double kp_t_x_ISO;
  double z_t_x_ISO;
  double p_s_x_ISO;
  double s_t_xy_ISO;
  double z_z_y_ISO;
  double l_p_x_ISO;
  double r_h_xy_ISO;
  double s_z_xy_ISO;  // symbol size as a factor of the text height (bit 7 of lParCom clear)
  double r_z_xy_ISO;  // symbol size in mm (bit 7 of lParCom set)
  double p_l_y_ISO;
  double p_l_x_ISO;
  double h_h_x_ISO;
  double l_h_x_ISO;
  double h_z_y_ISO;
  double w_z_x_ISO;
  double o_f_y_ISO;
  double h_f_y_ISO;
  wchar_t wsPathDataWeld[260];
  wchar_t wsPathDataWeldWrite[260];
  int32_t nPage;
  uint8_t gapAfterNPage_[4];
  double dDefL1L2Smin;
  double dDefL1L2Smax;
  uint32_t colorBkParam;
  int32_t iSelTmplateTT;
  int32_t lSostavTabGost;
  int32_t lSostavTabNoGost;
  int32_t lSostavTabISO;
  uint8_t gapAfterSostavTab_[4];
  uint64_t uIdSvConstr[24];
  int32_t iSs;
  uint8_t gapAfterISs_[4];
  uint64_t uIdSvObSt[60];
  uint64_t uIdSvObNoSt[58];
  uint64_t uIdSvObOdin[24];
  uint64_t uIdSvObISO[32];
  uint64_t uIdSvUOSeam[24];
  uint32_t colorHide;
  int32_t iTypeDrawSumm;
  int32_t iTypeZnHerh;
  uint8_t gapAfterTypeZnHerh_[4];
  LibParamUOBHov stStHov;
  LibParamUOBHov stUglHov;
  LibParamUOBKontHov stKontHov;
  LibParamUOBElZaklHov stElzaklHov;
  LibParamUOBPointHov stPointHov;
  LibParamUOBKatetHov stKatetHov;
  LibParamFont stStuglFont;
  int32_t iSsUO;
  wchar_t wsStrStHablon[32];
  int32_t lInterfaseParCom[kInterfaseParComCount];
  int32_t iIdAutoCreateOboznHov;
  int32_t lSostavControlOboznHov;
  uint8_t gapAfterSostavControl_[4];
  double dDefaultSeamSize;
  int32_t iTypeRazmObozn;
  int32_t iTypeRazmTablHov;
  wchar_t wsSymbolRazd[4];
  wchar_t wsTextTHNoStandart[32];
  int32_t iFSParam;
  bool bSettingStandart;
  bool bIsSaveDataWeld;
  uint8_t gapAfterFlags_[2];
  int32_t iTableStandart;
  uint8_t gapAfterTableStandart_[4];
  double dRazmRazn;
  int32_t lParCom3;
  int32_t iTypeOther;
  int32_t iTypeOtherZnHerh;
  int32_t lParCom4;
  uint64_t uIdSvSoldering[16];
  uint64_t uIdSvGlue[10];
  uint64_t uIdSvRiveting[10];
  uint64_t uIdSvSewing[10];
  uint64_t uIdSvBrackets[10];
  double h2_ISO;
  double h5_ISO;
  double w2_ISO;
  double w5_ISO;
  bool bHov1Str;
  uint8_t gapEnd_[7];
};

// Fills the defaults of the settings record. iIdCommand 0 resets the whole record,
// -1 the whole record except the interface option words, a command id (200-204,
// 206-210, 228) only that command's fields; any other id changes nothing.
// bFirstStartManual adds the first-start extras (ids 0 and -1 only). Null does nothing.
void InitParamLibCommand(ParamLibCommand* pstParLib, int iIdCommand, bool bFirstStartManual);
// Resets the interface option words of the other-joint commands (indexes 5 to 9).
void InitInterfaseOtherParCom(ParamLibCommand* pstParLib);
// Makes a record read from a file sound: texts terminated within their fields, flags 0 or
// 1, kinds and list indexes outside their ranges set to their defaults.
void ApplyRecordRule(ParamLibCommand& stParLib);
// Whether bytes of the settings record's size are a settings record at all: not blank, and every
// measure a finite number of a sane size. Damage the record rule mends (texts, flags, kinds)
// does not make a record foreign.
bool IsSettingsRecordOfThisLibrary(const ParamLibCommand& stParLib);

static_assert(sizeof(LibParamUOBHov) == 88);
static_assert(offsetof(LibParamUOBHov, iTypeLine) == 80);
static_assert(sizeof(LibParamUOBKontHov) == 24);
static_assert(offsetof(LibParamUOBKontHov, color) == 16);
static_assert(offsetof(LibParamUOBKontHov, iTypeLine) == 20);
static_assert(sizeof(LibParamUOBElZaklHov) == 24);
static_assert(offsetof(LibParamUOBElZaklHov, iTypeLine) == 16);
static_assert(sizeof(LibParamUOBPointHov) == 16);
static_assert(offsetof(LibParamUOBPointHov, iTypeLine) == 8);
static_assert(sizeof(LibParamUOBKatetHov) == 48);
static_assert(offsetof(LibParamUOBKatetHov, color) == 32);
static_assert(offsetof(LibParamUOBKatetHov, iTypeZap) == 40);
static_assert(sizeof(LibParamFont) == 552);
static_assert(offsetof(LibParamFont, dHeight) == 512);
static_assert(offsetof(LibParamFont, dSpace) == 536);
static_assert(offsetof(LibParamFont, color) == 544);
static_assert(offsetof(LibParamFont, bNoVeltra) == 548);
static_assert(offsetof(LibParamFont, bUnderline) == 551);

static_assert(sizeof(ParamLibCommand) == 5952);
static_assert(offsetof(ParamLibCommand, lParCom2) == 8);
static_assert(offsetof(ParamLibCommand, wsStrStandart) == 12);
static_assert(offsetof(ParamLibCommand, lIndexTip) == 140);
static_assert(offsetof(ParamLibCommand, p_t_y_ISO) == 144);
static_assert(offsetof(ParamLibCommand, h_f_y_ISO) == 296);
static_assert(offsetof(ParamLibCommand, wsPathDataWeld) == 304);
static_assert(offsetof(ParamLibCommand, wsPathDataWeldWrite) == 1344);
static_assert(offsetof(ParamLibCommand, nPage) == 2384);
static_assert(offsetof(ParamLibCommand, dDefL1L2Smin) == 2392);
static_assert(offsetof(ParamLibCommand, colorBkParam) == 2408);
static_assert(offsetof(ParamLibCommand, lSostavTabISO) == 2424);
static_assert(offsetof(ParamLibCommand, uIdSvConstr) == 2432);
static_assert(offsetof(ParamLibCommand, iSs) == 2624);
static_assert(offsetof(ParamLibCommand, uIdSvObSt) == 2632);
static_assert(offsetof(ParamLibCommand, uIdSvObNoSt) == 3112);
static_assert(offsetof(ParamLibCommand, uIdSvObOdin) == 3576);
static_assert(offsetof(ParamLibCommand, uIdSvObISO) == 3768);
static_assert(offsetof(ParamLibCommand, uIdSvUOSeam) == 4024);
static_assert(offsetof(ParamLibCommand, colorHide) == 4216);
static_assert(offsetof(ParamLibCommand, iTypeZnHerh) == 4224);
static_assert(offsetof(ParamLibCommand, stStHov) == 4232);
static_assert(offsetof(ParamLibCommand, stUglHov) == 4320);
static_assert(offsetof(ParamLibCommand, stKontHov) == 4408);
static_assert(offsetof(ParamLibCommand, stElzaklHov) == 4432);
static_assert(offsetof(ParamLibCommand, stPointHov) == 4456);
static_assert(offsetof(ParamLibCommand, stKatetHov) == 4472);
static_assert(offsetof(ParamLibCommand, stStuglFont) == 4520);
static_assert(offsetof(ParamLibCommand, iSsUO) == 5072);
static_assert(offsetof(ParamLibCommand, wsStrStHablon) == 5076);
static_assert(offsetof(ParamLibCommand, lInterfaseParCom) == 5204);
static_assert(offsetof(ParamLibCommand, iIdAutoCreateOboznHov) == 5252);
static_assert(offsetof(ParamLibCommand, lSostavControlOboznHov) == 5256);
static_assert(offsetof(ParamLibCommand, dDefaultSeamSize) == 5264);
static_assert(offsetof(ParamLibCommand, iTypeRazmTablHov) == 5276);
static_assert(offsetof(ParamLibCommand, wsSymbolRazd) == 5280);
static_assert(offsetof(ParamLibCommand, wsTextTHNoStandart) == 5296);
static_assert(offsetof(ParamLibCommand, iFSParam) == 5424);
static_assert(offsetof(ParamLibCommand, bSettingStandart) == 5428);
static_assert(offsetof(ParamLibCommand, bIsSaveDataWeld) == 5429);
static_assert(offsetof(ParamLibCommand, iTableStandart) == 5432);
static_assert(offsetof(ParamLibCommand, dRazmRazn) == 5440);
static_assert(offsetof(ParamLibCommand, lParCom3) == 5448);
static_assert(offsetof(ParamLibCommand, iTypeOther) == 5452);
static_assert(offsetof(ParamLibCommand, iTypeOtherZnHerh) == 5456);
static_assert(offsetof(ParamLibCommand, lParCom4) == 5460);
static_assert(offsetof(ParamLibCommand, uIdSvSoldering) == 5464);
static_assert(offsetof(ParamLibCommand, uIdSvGlue) == 5592);
static_assert(offsetof(ParamLibCommand, uIdSvRiveting) == 5672);
static_assert(offsetof(ParamLibCommand, uIdSvSewing) == 5752);
static_assert(offsetof(ParamLibCommand, uIdSvBrackets) == 5832);
static_assert(offsetof(ParamLibCommand, h2_ISO) == 5912);
static_assert(offsetof(ParamLibCommand, w5_ISO) == 5936);
static_assert(offsetof(ParamLibCommand, bHov1Str) == 5944);
