// Default densities and masses per metre of the material classes, and the seam length and
// mass of a drawing designation opened for editing.
#include <cmath>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ODBC/LoadDataBase.h"
#include "WeldSymbolsQuestion.h"
#include "WeldSymbolsText.h"

namespace {

constexpr int32_t kHideLengthAndMass = 2048;   // interface option
constexpr int32_t kAskRecollectedLength = 1 << 9;  // lParCom2
constexpr double kSameLength = 1e-5;

// What a material class keeps in the panel record and how its values are checked.
struct MaterialDefaults {
  double TabParWeldAndOther::*density;
  double TabParWeldAndOther::*massPerMeter;
  double densityFloor;
  double densityReset;
  double massPerMeterReset;
  double rangeMin;  // a new density outside the range is confirmed (no range: 0 and 0)
  double rangeMax;
  int questionId;
};

const MaterialDefaults& DefaultsOf(slMaterialClass materialClass) {
  using T = TabParWeldAndOther;
  static const MaterialDefaults kNone{&T::dSeamDensity, &T::dMassPerMeterOfSeam, 0.0002, 0.00785, 0.1541, 0, 0, 0};
  static const MaterialDefaults kPlastic{&T::dSeamDensityPlastic, &T::dMassPerMeterOfSeamPlastic, 0.0002, 0.00145,
                                         0.0286, 0.0002, 0.0015, 31158};
  static const MaterialDefaults kAluminium{&T::dSeamDensityAluminum, &T::dMassPerMeterOfSeamAluminum, 0.0015, 0.0027,
                                           0.0532, 0.0015, 0.009, 31159};
  static const MaterialDefaults kSteel{&T::dSeamDensitySteel, &T::dMassPerMeterOfSeamSteel, 0.004, 0.00785, 0.1541,
                                       0.004, 0.01, 31257};
  static const MaterialDefaults kSteelNarrow{&T::dSeamDensitySteel, &T::dMassPerMeterOfSeamSteel, 0.004, 0.00785,
                                             0.1541, 0.0015, 0.009, 31159};
  switch (materialClass) {
    case slMaterialClass::plastic: return kPlastic;
    case slMaterialClass::aluminium: return kAluminium;
    case slMaterialClass::steel: return kSteel;
    case slMaterialClass::steelNarrow: return kSteelNarrow;
    default: return kNone;
  }
}

}  // namespace

// The class of the standard-seam designation's standard, by its filter bits 0x10-0x80.
slMaterialClass CWeldSymbols::GetMaterialClass() const {
  if (GetTypeOboznWeld() != 0) return slMaterialClass::none;
  const int32_t filter = GetSysParamStandart(textSt_.m_sStandart, slTypeParamFiltr, nullptr, nullptr) & 0xF0;
  if (filter == 0) return slMaterialClass::none;
  if (filter >= 0x80) return slMaterialClass::plastic;
  if (filter & 0x20) return slMaterialClass::aluminium;
  return filter & 0x10 ? slMaterialClass::steel : slMaterialClass::steelNarrow;
}

double CWeldSymbols::GetInitDensityOrMassPerMeter(bool bDensity) {
  const MaterialDefaults& defaults = DefaultsOf(GetMaterialClass());
  double& density = stTabPar_.*defaults.density;
  double& massPerMeter = stTabPar_.*defaults.massPerMeter;
  if (!(density >= defaults.densityFloor)) density = defaults.densityReset;
  if (!(massPerMeter > 0)) massPerMeter = defaults.massPerMeterReset;
  return bDensity ? density : massPerMeter;
}

bool CWeldSymbols::SetDensityOrMassPerMeter(double dValue, bool bDensity, bool bMessage) {
  const slMaterialClass materialClass = GetMaterialClass();
  const MaterialDefaults& defaults = DefaultsOf(materialClass);
  if (!bDensity) {
    stTabPar_.*defaults.massPerMeter = dValue;
    return true;
  }
  const bool outside = dValue < defaults.rangeMin || dValue > defaults.rangeMax;
  if (materialClass != slMaterialClass::none && bMessage && outside && !AskDensityOutOfRange(materialClass, dValue))
    return false;
  stTabPar_.*defaults.density = dValue;
  return true;
}

bool CWeldSymbols::AskDensityOutOfRange(slMaterialClass materialClass, double dValue) {
  const MaterialDefaults& defaults = DefaultsOf(materialClass);
  SLQuestionTexts texts;
  texts.question = FormatText(defaults.questionId, textSt_.m_sStandart, defaults.rangeMin, defaults.rangeMax);
  texts.comment = FormatText(31258, stDataPhysical_.dSeamDensity);
  texts.button1 = LoadStr(31146);
  texts.comment1 = FormatText(31148, dValue);
  texts.button2 = LoadStr(31142);
  texts.comment2 = LoadStr(31144);
  return AskWeldQuestion(texts);
}

// ---------------------------------------------------------------- the edited designation

void CWeldSymbols::InitLenAndMassMatSeamOnEditObozn() {
  if (g_CSeamline->IsParInterfase(kHideLengthAndMass, -1) || g_CSeamline->Is3Doc() || !branchs2D_) return;
  if (stTabPar_.typeCreateOb == slCreateWeld3D || stTabPar_.typeCreateOb == slCreateWeld2DLM3D) return;
  if (!stTabPar_.bCalculLenMassSvHov) {
    ResetParamLenAndMassMatSeam(true);
    return;
  }
  const DATA_PHYSICAL_OBJ stored = stDataPhysical_;
  UpdateArrayObjLenAndCalculate(false);
  if (std::fabs(stDataPhysical_.dLwSeam - stored.dLwSeam) <= kSameLength ||
      !g_CSeamline->IsParCom2(kAskRecollectedLength))
    return;
  if (AskKeepRecollectedLength(stored)) return;
  stTabPar_.bCalculLenMassSvHov = false;
  stTabPar_.bInputLenMassSvHov = false;
  ResetParamLenAndMassMatSeam(true);
}

// The question whether the recollected seam length replaces the stored one, with the seam
// objects highlighted while it is open.
bool CWeldSymbols::AskKeepRecollectedLength(const DATA_PHYSICAL_OBJ& stored) {
  const DATA_PHYSICAL_OBJ& now = stDataPhysical_;
  SLQuestionTexts texts;
  texts.question = FormatText(31263, now.dLwSeam, now.dLwObj, now.dSeamMass);
  // Identical seams and simplified designations take their length from the designation of
  // their number: it is named under the question.
  const int32_t kind = GetTypeOboznWeld();
  if (kind == 2 || kind == 3) {
    const int32_t number = kind == 2 ? iNumHov_ : 0;
    std::wstring designation;
    vtapi::IMacroObjectPtr found;
    GetOboznWeldStrNumAndIntSumm(designation, number, found);
    if (!designation.empty()) {
      texts.question += LoadStr(31407);
      if (kind == 2 && number > 0) texts.question += fmt::format(L"№{}", number);
      texts.question += L" " + designation;
    }
  }
  texts.comment = FormatText(31264, stored.dLwSeam, stored.dLwObj, stored.dSeamMass);
  texts.button1 = LoadStr(31261);
  texts.comment1 = LoadStr(31262);
  texts.button2 = LoadStr(31259);
  texts.comment2 = LoadStr(31260);
  IlluminateSeamCurves(true);
  const bool accepted = AskWeldQuestion(texts);
  IlluminateSeamCurves(false);
  return accepted;
}
