// Seam length and mass of a designation: the seam objects under the leader's branches, the
// calculation, the reset, the seam count and the texts that report length and mass.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"
#include "SLPropCtrlBase.h"
#include "UnitConversion.h"
#include "RecordTextFields.h"
#include "WeldGenFunction.h"
#include "WeldSymbolsText.h"
#include "WeldSymbolsCommon.h"
#include "vtapi/VtNumberText.h"

using weld_symbols::kDensityEdit;
using weld_symbols::kMassPerMeterEdit;

namespace {

constexpr int32_t kMassControl = 30688;
constexpr int32_t kEditBranchAdding = 2;
constexpr int32_t kCursorStepFollowing = 3;
constexpr int32_t kOwnLengthOfIdenticalBit = 1 << 27;  // lParCom2
constexpr int32_t kLengthWithoutSizeBit = 1 << 24;     // lParCom2
constexpr int32_t kLengthWithoutLegBit = 1 << 25;      // lParCom2
// Buffer size for a length, pitch or element count: seven characters and the terminator. Callers
// of IsLenSvHovObozn must pass buffers this large.
constexpr size_t kLengthText = 8;
constexpr size_t kDesignationText = 256;
constexpr double kSameValue = 1e-5;
constexpr double kMillimetresPerInch = 25.4;
// On the identification line this value means no symbol, just like anything below 1.
constexpr int32_t kIdentificationNone = 63;
constexpr int32_t kSectionEdit = 30816;

void CopyText(wchar_t* target, size_t size, const std::wstring& text) {
  // A null target is skipped, which lets callers pass null for texts they do not want.
  if (target) wcscpy_sSL(target, size, text.c_str());
}

}  // namespace

// ---------------------------------------------------------------- the seam objects

void CWeldSymbols::ClearArrLenObj() {
  while (!arrLenObj_.empty()) arrLenObj_.pop_back();
}

void CWeldSymbols::UpdateObjArrayLenEditLeader() {
  UpdateObjArrayLen();
  if (!pCIntellect_) return;
  // Under the intelligent mode an edit of the leader also takes one off the seam count, in the
  // field and in the control alike.
  --iSummHov_;
  ctrlNumAndSumm_.SetCount(iSummHov_);
}

void CWeldSymbols::UpdateObjArrayLen() {
  if (stTabPar_.bCalculLenMassSvHov) {
    UpdateArrayObjLenAndCalculate(true);
  } else {
    ResetParamLenAndMassMatSeam(true);
  }
  // Needed after both ways above, since the calculation of the array runs without writing the
  // panel line.
  GetStrLenMassaWeld(false, true);
}

// Rebuilds the list of seam objects from the leader's branches. A model has no such list and
// answers true at once; without a leader the answer is false and the list stays untouched.
bool CWeldSymbols::UpdateArrayObjLenAndCalculate(bool bMessage) {
  if (IsActive3DDocument()) return true;
  if (!branchs2D_) return false;
  ClearArrLenObj();
  std::vector<int32_t> messages;
  int32_t last = 0;
  for (int32_t branch = 0; branch < branchs2D_->GetCount(); ++branch) {
    double x = 0, y = 0;
    // The seam is looked for at the last point of the branch; a branch whose point cannot be read
    // is passed over.
    if (!branchs2D_->GetPoint(branch, branchs2D_->GetPointCount(branch) - 1, x, y)) continue;
    // Both flags are off: messages are gathered for one joint warning, and the calculation runs
    // once after the loop instead of once per branch.
    last = AddObjGroupLenAndMass(x, y, false, false);
    if (last != 0) messages.push_back(last);
  }
  CalculateLengthAndMassMaterialSeam(false);
  if (!bMessage) return last == 0;
  if (messages.empty()) return true;
  std::wstring text = LoadStr(31353);
  for (const int32_t id : messages) text += L"&#xA; - " + LoadStr(id);
  LibMessage(text, vtapi::vtMessageWarning, true);
  return false;
}

// Returns 0 or the id of a message. A nonzero id does not always mean that the object was refused:
// 31105 is returned for an object that has been added.
int32_t CWeldSymbols::AddObjGroupLenAndMass(double x, double y, bool bMessage, bool bCalculate) {
  if (IsActive3DDocument()) return 0;
  // Applies only to calls that calculate at once; the rebuild from all branches passes false and
  // is not stopped here.
  if (bCalculate && !ctrlMassLength_.IsIncludeCalculateMassLength()) return 0;
  int error = 0;
  vtapi::IDrawingObjectPtr object = FindGeomObjectToPoint(x, y, baseLeader2D_, &error, false);
  const auto warn = [bMessage](int32_t id) {
    if (bMessage) LibMessage(id, vtapi::vtMessageWarning, true);
    return id;
  };
  // With bit 0x20 set as well, the id is returned without showing a message, even if bMessage is
  // set.
  if (error & 0x4) return (error & 0x20) ? 30887 : warn(30887);
  if (error & 0x1) return warn(31316);
  // Empty space and the designation's own leader are not errors; they just add nothing.
  if (!object || vtapi::IsSameObject(object, baseLeader2D_)) return 0;
  const double length = CurveLength(object);
  // Written as a negation so that a length that is not a number is refused along with zero and
  // negative ones.
  if (!(length > 0)) return warn(30887);
  // Two branches pointing at the same curve must not count its length twice, so objects are
  // compared by identity.
  const bool known = std::any_of(arrLenObj_.begin(), arrLenObj_.end(),
                                 [&](const DATA_LEN_OBJ& item) { return vtapi::IsSameObject(item.drawObj, object); });
  if (known) return warn(31108);
  int32_t result = 0;
  // A line style that is not among the seam styles only gives a warning; the object is still added
  // below.
  if (GetStyleLineFrontOrReverseSeam(object->GetStyle(), arrStyleLineSeam_) == 0) result = warn(31105);
  arrLenObj_.push_back({object, length});
  if (bCalculate) CalculateLengthAndMassMaterialSeam(true);
  return result;
}

void CWeldSymbols::IlluminateSeamCurves(bool bIlluminate) {
  for (const DATA_LEN_OBJ& item : arrLenObj_) LightObj(vtapi::IVeltraAPIObjectPtr(item.drawObj), bIlluminate);
}

// ---------------------------------------------------------------- calculation and reset

void CWeldSymbols::CalculateLengthAndMassMaterialSeam(bool bCalculate) {
  DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  // In a model nothing is summed from drawing objects; only the panel line is refreshed.
  if (IsActive3DDocument()) {
    GetStrLenMassaWeld(false, false);
    return;
  }
  // With bCalculate the call respects the user's switch and refreshes the panel line at the end.
  // Without it the values are computed whatever the switch says, and the panel is left to the
  // caller.
  if (bCalculate && !stTabPar_.bCalculLenMassSvHov) return;
  // A mass entered by hand must survive, so nothing is computed over it.
  if (p.iMassMethod == mcm_ByManualInputMass) {
    if (bCalculate) GetStrLenMassaWeld(false, true);
    return;
  }
  // An entered length stays in dLwSeam; only otherwise is it derived from the objects.
  if (!stTabPar_.bInputLenMassSvHov) {
    p.dLwObj = 0;
    for (const DATA_LEN_OBJ& item : arrLenObj_) p.dLwObj += item.dLenObj;
    // Starts as the whole object length, which stands when the designation states no length of its
    // own.
    double piece = p.dLwObj;
    double pitch = 0;
    PieceAndPitch(GetTypeOboznWeld(), piece, pitch);
    p.dLwSeam = CalculateLengthWeldSeam(p.dLwObj, piece, pitch);
  }
  // Cleared first, so a method that matches neither line below gives zero and not the previous
  // mass.
  p.dSeamMass = 0;
  // Millimetres, g/mm³ and mm² give grams, and 0.001 turns them into kilograms: 1000 mm at 0.00785
  // and 20 mm² is 157 g, or 0.157 kg.
  if (p.iMassMethod == mcm_ByDensityAndCrossSectionalArea) p.dSeamMass = 0.001 * p.dLwSeam * p.dSeamDensity * p.dSection;
  // Here 0.001 turns millimetres into metres: 2000 mm at 0.1541 kg/m gives 0.3082 kg.
  if (p.iMassMethod == mcm_ByWeightPerMeterOfSeam) p.dSeamMass = 0.001 * p.dLwSeam * p.dMassPerMeterOfSeam;
  // A tiny mass is raised to 0.0001, for example 0.00003; values of 0.00001 or less stay as
  // computed.
  if (p.dSeamMass > 1e-5 && p.dSeamMass < 1e-4) p.dSeamMass = 1e-4;
  if (bCalculate) GetStrLenMassaWeld(false, true);
}

// The piece length the designation states (the object length when it states none) and its pitch.
void CWeldSymbols::PieceAndPitch(int32_t kind, double& piece, double& pitch) {
  const auto take = [&](const std::wstring& length, const std::wstring& step) {
    // Without a length the pitch is ignored as well, and both values stay as the caller set them.
    if (length.empty()) return;
    piece = GetZnParam(length, false);
    if (!step.empty()) pitch = GetZnParam(step, false);
  };
  if (kind == 0 || kind == 1) {
    const CTextOboznSvHov& text = kind == 0 ? textSt_ : textNoSt_;
    return take(text.m_sLhov, text.m_sHag);
  }
  if (kind == 2 || kind == 3) {
    CDataMacro numbered;
    // Kinds 2 and 3 carry no sizes of this sort, so they are taken from the designation with the
    // same number, or number 0 for kind 3. If there is none, the object length stands.
    if (!FindNumberedDesignation(kind == 2 ? iNumHov_ : 0, numbered)) return;
    const ParamMacroObozn& record = *numbered.GetParData();
    // The record keeps its sizes in a union, so the stored kind must decide which member is read.
    // Two members are enough, as only kinds 0 and 1 are collected.
    const bool standard = record.lTypeObozn == 0;
    return take(FieldText(standard ? record.unOb.stParGost.wsLhov : record.unOb.stParNoGost.wsLhov),
                FieldText(standard ? record.unOb.stParGost.wsHag : record.unOb.stParNoGost.wsHag));
  }
  if (kind != 4 && kind != 5) return;
  const CParamOboznSvHovISO& seam = IsoSeamOfLength(false);
  const int elements = stoiSL(seam.m_sNElemHov);
  // Three elements of 50 give 150; a missing or zero count is taken as one element. The pitch
  // stays at the caller's value.
  piece = GetZnParam(seam.m_sDlinaHov, false) * (elements > 0 ? elements : 1);
  if (textISO_.m_bDuim) piece *= kMillimetresPerInch;
}

// The first seam whose sizes give the length: the lower one when the upper carries no symbol
// (and the identification line none either), else the upper one. With bByLowerSymbol the
// lower one is taken whenever it carries a symbol.
const CParamOboznSvHovISO& CWeldSymbols::IsoSeamOfLength(bool bByLowerSymbol) const {
  const int32_t line = textISO_.m_iDopZnakIdentifLine;
  if (bByLowerSymbol) return textISO_.m_CParamHov1Down.m_iOsnZnak >= 1 ? textISO_.m_CParamHov1Down : textISO_.m_CParamHov1Up;
  const bool lower = (line < 1 || line == kIdentificationNone) && textISO_.m_CParamHov1Up.m_iOsnZnak < 1;
  return lower ? textISO_.m_CParamHov1Down : textISO_.m_CParamHov1Up;
}

void CWeldSymbols::SetEditDensityAndMassPerMeter(bool bInitParam) {
  if (IsActive3DDocument()) return;
  DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  // With bInitParam the density and mass per metre are fetched anew and only their two edits are
  // written; otherwise the current values are shown, along with the section and the method.
  if (bInitParam) {
    p.dSeamDensity = GetInitDensityOrMassPerMeter(true);
    p.dMassPerMeterOfSeam = GetInitDensityOrMassPerMeter(false);
  }
  ctrlMassLength_.SetEditDouble(kDensityEdit, p.dSeamDensity);
  ctrlMassLength_.SetEditDouble(kMassPerMeterEdit, p.dMassPerMeterOfSeam);
  if (bInitParam || !ctrlMassLength_.IsCreatePropCtrl()) return;
  ctrlMassLength_.SetEditDouble(kSectionEdit, p.dSection);
  // For kind 0 with an odd m_iTypeSvz the section cannot be typed in.
  ctrlMassLength_.SetEditReadOnly(kSectionEdit, GetTypeOboznWeld() == 0 && (textSt_.m_iTypeSvz & 1) != 0);
  ctrlMassLength_.CheckedSbosobCalculation(p.iMassMethod == mcm_ByWeightPerMeterOfSeam ? 2 : 1);
}

void CWeldSymbols::ResetLengthAndMassMaterialSeam() {
  ClearArrLenObj();
  CalculateLengthAndMassMaterialSeam(true);
}

void CWeldSymbols::ResetParamLenAndMassMatSeam(bool bInitEditObozn) {
  // Only plain drawing designations are reset; with typeCreateOb above 0, or in a model, the
  // physical data stays.
  if (IsActive3DDocument() || stTabPar_.typeCreateOb > 0) return;
  DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  ClearArrLenObj();
  p.dLwObj = p.dLwSeam = p.dSeamMass = 0;
  p.iCountLayers = 1;
  for (double* value : {&p.dPartThickness, &p.dSeamHeigh3D, &p.dSeamMenisc3DObor, &p.dSeamMenisc3D,
                        &p.dSeamSize3DObor1, &p.dSeamSize3D1, &p.dSeamSize3DObor, &p.dSeamSize3D, &p.dSeamMassSumm,
                        &p.dSeamLenSumm})
    *value = 0;
  const int32_t kind = GetTypeOboznWeld();
  if (kind == 1) SetSizeParamSeam3D(&textNoSt_.stPTV_, nullptr);
  if (kind == 0) SetSizeParamSeam3D(&textSt_.stPTV_, textSt_.m_ssSvz.c_str());
  // For kinds other than 0 a reset at the start of creation or editing ends here with an empty
  // section.
  if (kind != 0 && bInitEditObozn) {
    p.dSection = 0;
    return;
  }
  // A nonzero m_iTypeSvz keeps the section it already has.
  if (textSt_.m_iTypeSvz != 0) return;
  p.dSection = 0;
  if (!bInitEditObozn) SetEditDensityAndMassPerMeter(false);
}

void CWeldSymbols::InitParamMacroObozn(ParamMacroObozn* pstParam) {
  // Clears raw bytes, so the record must stay a plain structure without members that own memory.
  if (pstParam) std::memset(pstParam, 0, sizeof *pstParam);
}

void CWeldSymbols::InitDataPhysicalObj() { std::memset(&stDataPhysical_, 0, sizeof stDataPhysical_); }

int CWeldSymbols::GetCountCreateObozn(bool bCreate) {
  if (!branchs2D_) return 0;
  // While a branch is still following the cursor it is in the leader but not yet placed. Of three
  // branches two are then counted, unless bCreate asks for all of them.
  const int count = branchs2D_->GetCount();
  const bool following = iTypeRunCursor_ == kCursorStepFollowing || iTypeEditCursor_ == kEditBranchAdding;
  return !bCreate && following ? count - 1 : count;
}

// ---------------------------------------------------------------- what the designation states

bool CWeldSymbols::IsLenSvHovObozn(int32_t iTypeObozn, bool bIsLenObozn, wchar_t* pwsObozn, wchar_t* pwsLhov,
                                   wchar_t* pwsHag, wchar_t* pwsNElm, int32_t* piCountHov) {
  // The buffers can be filled even when the answer is false, so callers may read the sizes but
  // must not take filled texts for a stated total length.
  if (iTypeObozn == 4 || iTypeObozn == 5) return IsLenIsoObozn(bIsLenObozn, pwsLhov, pwsHag, pwsNElm, piCountHov);
  if (iTypeObozn == 0 || iTypeObozn == 1) {
    const CTextOboznSvHov& text = iTypeObozn == 0 ? textSt_ : textNoSt_;
    CopyText(pwsLhov, kLengthText, text.m_sLhov);
    CopyText(pwsHag, kLengthText, text.m_sHag);
    return text.IsLenSvHovObozn(bIsLenObozn, g_CSeamline->IsParCom2(kLengthWithoutSizeBit),
                                g_CSeamline->IsParCom2(kLengthWithoutLegBit));
  }
  if (iTypeObozn != 2 && iTypeObozn != 3) return false;
  // An identical seam uses its own length only for kind 2 and with the library setting on. When
  // bIsLenObozn is set the length must also be filled in.
  const bool ownLength = iTypeObozn == 2 && g_CSeamline->IsParCom2(kOwnLengthOfIdenticalBit) &&
                         (!bIsLenObozn || !textOdin_.m_sLOdHov.empty());
  if (ownLength) CopyText(pwsLhov, kLengthText, textOdin_.m_sLOdHov);
  // The search below reads the designations of a drawing, so a model can answer only from the own
  // length.
  if (IsActive3DDocument()) return ownLength;
  CDataMacro numbered;
  const bool found = FindNumberedDesignation(iTypeObozn == 2 ? iNumHov_ : 0, numbered);
  if (found && pwsObozn) {
    std::wstring text;
    numbered.GetStringFullOboznWeld(text, nullptr, true, false);
    if (ownLength) text += LoadStr(31635);
    CopyText(pwsObozn, kDesignationText, text);
  }
  // The own length wins over that of the numbered designation, whose text has been copied out by
  // now.
  if (ownLength) return true;
  if (!found) return false;
  const ParamMacroObozn& record = *numbered.GetParData();
  const bool standard = record.lTypeObozn == 0;
  const std::wstring length = FieldText(standard ? record.unOb.stParGost.wsLhov : record.unOb.stParNoGost.wsLhov);
  const std::wstring pitch = FieldText(standard ? record.unOb.stParGost.wsHag : record.unOb.stParNoGost.wsHag);
  if (length.empty()) return false;
  CopyText(pwsLhov, kLengthText, length);
  // With a pitch the length is that of one piece and not of the whole seam: both texts are handed
  // out, but the answer is false.
  if (!pitch.empty()) {
    CopyText(pwsHag, kLengthText, pitch);
    return false;
  }
  return bIsLenObozn;
}

// An ISO designation states its length when it has one seam only, with its own length (or,
// without bIsLenObozn, no element count).
bool CWeldSymbols::IsLenIsoObozn(bool bIsLenObozn, wchar_t* pwsLhov, wchar_t* pwsHag, wchar_t* pwsNElm,
                                 int32_t* piCountHov) {
  const CTextOboznSvHovISO& t = textISO_;
  // Takes the lower seam whenever it has a symbol. The three texts are copied before the count is
  // checked, so they are filled even for several seams.
  const CParamOboznSvHovISO& seam = IsoSeamOfLength(true);
  CopyText(pwsLhov, kLengthText, seam.m_sDlinaHov);
  CopyText(pwsHag, kLengthText, seam.m_sHagElemHov);
  CopyText(pwsNElm, kLengthText, seam.m_sNElemHov);
  const int32_t line = t.m_iDopZnakIdentifLine;
  const bool upper1 = t.m_CParamHov1Up.m_iOsnZnak > 0, upper2 = t.m_CParamHov2Up.m_iOsnZnak > 0;
  const bool lower1 = t.m_CParamHov1Down.m_iOsnZnak > 0, lower2 = t.m_CParamHov2Down.m_iOsnZnak > 0;
  const bool lineSeam = line > 0 && line != kIdentificationNone;
  // The first upper seam and a symbol on the identification line count as one. Together with a
  // first lower seam they make 2, and no single length is stated.
  const int32_t count = (upper1 || lineSeam ? 1 : 0) + (upper2 ? 1 : 0) + (lower1 ? 1 : 0) + (lower2 ? 1 : 0);
  if (piCountHov) *piCountHov = count;
  if (count != 1) return false;
  const auto states = [bIsLenObozn](const CParamOboznSvHovISO& only) {
    return bIsLenObozn ? !only.m_sDlinaHov.empty() : only.m_sNElemHov.empty();
  };
  // Only a first upper or first lower seam can state the length. A lone second seam, or a symbol
  // on the identification line alone, ends in false.
  if (upper1 && !upper2 && !lower1) return states(t.m_CParamHov1Up);
  if (lower1 && !upper1 && !lower2 && !lineSeam) return states(t.m_CParamHov1Down);
  return false;
}

// The designation of kind 0 or 1 of the drawing that carries the number (the first one read).
bool CWeldSymbols::FindNumberedDesignation(int32_t number, CDataMacro& found) {
  // The drawing is read once, at the first question, and later ones are answered from the map for
  // as long as numberedDesignationsRead_ stays set.
  if (!numberedDesignationsRead_) ReadNumberedDesignations();
  const auto designation = numberedDesignations_.find(number);
  // On a miss the caller's holder is not changed.
  if (designation == numberedDesignations_.end()) return false;
  *found.GetParData() = designation->second;
  return true;
}

void CWeldSymbols::ReadNumberedDesignations() {
  numberedDesignations_.clear();
  vtapi::IVeltraDocument2DPtr document = g_CSeamline->Get2Doc();
  if (!document) return;
  // Set only once there is a document, so that a call without one leaves the reading to be tried
  // again.
  numberedDesignationsRead_ = true;
  CDataMacro read;
  for (int32_t i = 0; i < document->GetMacroObjectCount(); ++i) {
    vtapi::IMacroObjectPtr macro = document->GetMacroObject(i);
    const int32_t kind = read.LoadMacroObozn2D(macro);
    if (kind != 0 && kind != 1) continue;
    const ParamMacroObozn& record = *read.GetParData();
    // emplace does not replace an existing entry, so of several designations with one number the
    // first in document order is kept.
    numberedDesignations_.emplace(kind == 0 ? record.unOb.stParGost.iNumHov : record.unOb.stParNoGost.iNumHov, record);
  }
}

// Compares the length the designation gives with that of the objects. The result is a label for
// the relation, while pdLhov receives the length to be displayed with it.
std::wstring CWeldSymbols::GetStrLenObznAndLenObj(int32_t iTypeObozn, const wchar_t* pwsLhov,
                                                  const wchar_t* pwsHag, const wchar_t* pwsNElm,
                                                  double* pdLhov) {
  const DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  const bool model = IsActive3DDocument();
  const bool manual = p.iMassMethod == mcm_ByManualInputMass;
  // An entered mass or length has nothing to be compared with, so the seam length is passed on as
  // it is.
  if (manual || stTabPar_.bInputLenMassSvHov) {
    if (pdLhov) *pdLhov = p.dLwSeam;
    return manual ? L"Ls(-)" : L"Ls(Ls)";
  }
  double length = pwsLhov ? GetZnParam(pwsLhov, false) : 0;
  double stated = length;
  const int elements = pwsNElm ? stoiSL(pwsNElm) : 0;
  if ((iTypeObozn == 4 || iTypeObozn == 5) && elements > 0) {
    // n pieces of l with n - 1 gaps of e between them.
    const double gap = pwsHag ? GetZnParam(pwsHag, false) : 0;
    // Three pieces of 50 with gaps of 20 have 150 of weld but span (50 + 20) * 3 - 20 = 190. The
    // 150 is handed out, and the 190 is compared with the object.
    stated = length * elements;
    length = (length + gap) * elements - gap;
    if (textISO_.m_bDuim) {
      // Converted after the sum, so that the gaps are turned into millimetres together with the
      // pieces.
      stated *= kMillimetresPerInch;
      length *= kMillimetresPerInch;
    }
  }
  if (pdLhov) *pdLhov = stated;
  // With no measured object there is nothing to compare, so this comes before the other cases.
  if (std::fabs(p.dLwObj) <= kSameValue) return model ? L"" : L"Ls(L)";
  if (std::fabs(length - p.dLwObj) <= kSameValue) return model ? L"(Ls=L)" : L"Ls(L=Lo)";
  // Lengths up to 0.5 apart count as nearly equal. The exact case has to be tested first, as it
  // would match here too.
  if (std::fabs(length - p.dLwObj) <= 0.5) return model ? L"(Ls@+5~L)" : L"Ls(L@+5~Lo)";
  // A span of 190 against an object of 200 fails this test and gives "Ls(L<Lo)" in a drawing. The
  // model labels name the object first, so their sign is reversed.
  if (length > p.dLwObj) return model ? L"(Ls<L)" : L"Ls(L>Lo)";
  return model ? L"(Ls>L)" : L"Ls(L<Lo)";
}

// ---------------------------------------------------------------- the texts

std::wstring CWeldSymbols::GetStrLenMassaWeld(bool bAllInfo, bool bNoMassa) {
  const int32_t kind = GetTypeOboznWeld();
  // The full report is only returned; the panel line and the length menu change only on the short
  // way below.
  if (bAllInfo) return GetReportLenMass(kind, bNoMassa);
  std::wstring line = GetPanelLenMassLine(kind, bNoMassa);
  SLPropCtrlBase panel;
  panel.InitPropCtrlBase(this);
  panel.SetPreviewText(kMassControl, line);
  UpdateLengthMenu(kind);
  return line;
}

// The length menu of the mass control: the object length in its captions, and each item enabled
// where it applies.
void CWeldSymbols::UpdateLengthMenu(int32_t kind) {
  vtapi::IMenuPtr& menu = ctrlMassLength_.GetPreviewTextMenu();
  if (!menu) return;
  const double objects = stDataPhysical_.dLwObj;
  const std::wstring unit = LoadStr(30183);
  menu->SetItemCaption(42301, LoadStr(31138) + vtapi::FixedDecimalWText(objects, 0) + unit);
  menu->SetItemCaption(42302, LoadStr(31138) + vtapi::FixedDecimalWText(objects, 1) + unit);
  wchar_t length[kLengthText] = {}, pitch[kLengthText] = {}, elements[kLengthText] = {};
  // The object length is offered only while the designation does not already state its own. Asking
  // with bIsLenObozn off uses the looser test for that.
  const bool objectLength = IsLenMassShown() && !IsLenSvHovObozn(kind, false, nullptr, length, pitch, elements, nullptr);
  menu->SetItemEnabled(42301, objectLength);
  menu->SetItemEnabled(42302, objectLength);
  menu->SetItemEnabled(42303, stTabPar_.typeCreateOb == slCreateWeld2DLM3D);
  menu->SetItemEnabled(42304, (kind == 0 || kind == 1) && (stTabPar_.bCalculLenMassSvHov || IsActive3DDocument()));
  ctrlMassLength_.SetPreviewTextMenu();
}

// A model and the kinds of creation above 0 show values even with the calculation switch off; a
// plain drawing designation needs the switch.
bool CWeldSymbols::IsLenMassShown() {
  return IsActive3DDocument() || stTabPar_.typeCreateOb > 0 || (stTabPar_.bCalculLenMassSvHov && IsActive2DDocument());
}

std::wstring CWeldSymbols::GetPanelLenMassLine(int32_t kind, bool bNoMassa) {
  const DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  if (!IsLenMassShown()) return LoadStr(30910);
  if (!IsActive2DDocument()) return FormatText(bNoMassa ? 30223 : 31278, p.dSeamMass, p.dLwSeam);
  wchar_t length[kLengthText] = {}, pitch[kLengthText] = {}, elements[kLengthText] = {};
  // A length stated in the designation is shown in preference to the one computed from the
  // objects, so this test comes first.
  if (IsLenSvHovObozn(kind, true, nullptr, length, pitch, elements, nullptr)) {
    double len = 0;
    const std::wstring text = GetStrLenObznAndLenObj(kind, length, pitch, elements, &len);
    return FormatText(31102, p.dSeamMass, text, len);
  }
  if (p.iMassMethod == mcm_ByManualInputMass) return FormatText(31102, p.dSeamMass, L"Ls(-)", p.dLwSeam);
  return FormatText(stTabPar_.bInputLenMassSvHov ? 31577 : 30223, p.dSeamMass, p.dLwSeam);
}

std::wstring CWeldSymbols::GetReportLenMass(int32_t kind, bool bNoMassa) {
  const DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  const bool drawing = IsActive2DDocument();
  // A plain drawing designation with the calculation off gets one line in place of a report.
  if (drawing && !stTabPar_.bCalculLenMassSvHov && stTabPar_.typeCreateOb == slCreateWeld2D) return LoadStr(30917);
  // Brings the numbers up to date before they are printed; false keeps the panel from being
  // rewritten on the way.
  CalculateLengthAndMassMaterialSeam(false);
  std::wstring report;
  if (IsActive3DDocument()) report += LoadStr(IsEdited() ? 31703 : 31277);
  if (stTabPar_.typeCreateOb == slCreateWeld3D) report += LoadStr(30696);
  if (stTabPar_.typeCreateOb == slCreateWeld2DLM3D) report += LoadStr(31351);
  wchar_t designation[kDesignationText] = {};
  wchar_t length[kLengthText] = {}, pitch[kLengthText] = {}, elements[kLengthText] = {};
  int32_t seams = 0;
  const bool givesLength = IsLenSvHovObozn(kind, true, designation, length, pitch, elements, &seams);
  double len = 0;
  const std::wstring comparison = GetStrLenObznAndLenObj(kind, length, pitch, elements, &len);
  // Filled only for kinds 2 and 3, when the numbered designation was found.
  if (designation[0] != L'\0') {
    report += LoadStr(31401);
    if (kind == 2) report += fmt::format(L"№{} ", iNumHov_);
    report += designation;
    report += L"\n";
  }
  report += LoadStr(30770);
  // The caption depends on the texts alone: pitch with element count, pitch only, or neither.
  report += LoadStr(pitch[0] && elements[0] ? 31476 : pitch[0] ? 31406 : 30935);
  report += length[0] ? vtapi::FixedDecimalWText(len, 1) + L" " + LoadStr(30183) : LoadStr(30136);
  report += L"\n";
  if (pitch[0]) {
    // ISO lengths and distances in inches are reported in millimetres.
    const auto millimetres = [&](const wchar_t* text) {
      const double value = GetZnParam(text, false);
      return textISO_.m_bDuim ? LibValueInchToMM(value) : value;
    };
    const std::wstring unit = L" " + LoadStr(30183) + L"\n";
    if (elements[0]) report += LoadStr(31402) + vtapi::FixedDecimalWText(millimetres(length), 1) + unit;
    // A pitch with an element count comes from an ISO designation and may be in inches: 2 is then
    // reported as 50.8. Any other pitch is taken as written, because the inch flag belongs to the
    // ISO text.
    const double step = elements[0] ? millimetres(pitch) : GetZnParam(pitch, false);
    report += LoadStr(elements[0] ? 31403 : 31140) + vtapi::FixedDecimalWText(step, 1) + unit;
  }
  if (elements[0]) report += LoadStr(31404) + fmt::format(L"{}", stoiSL(elements)) + L"\n";
  report += FormatText(30692, p.dLwObj, p.dLwSeam);
  std::wstring mass = FormatText(30730, p.dSeamMass);
  if (!bNoMassa) {
    // Without bNoMassa the mass is printed with a "not equal" sign and an added note.
    std::replace(mass.begin(), mass.end(), L'=', L'\u2260');
    mass += LoadStr(31279);
  }
  report += mass;
  // Totals over the seams of one number are reported for kinds 0 and 1 only.
  if (kind == 0 || kind == 1) {
    report += L"\n\n";
    report += iNumHov_ > 0 ? FormatText(30785, iNumHov_) : LoadStr(30786);
    report += FormatText(31496, p.dSeamLenSumm) + FormatText(30731, p.dSeamMassSumm);
  }
  if (p.iMassMethod > mcm_Unknown) {
    const int method = p.iMassMethod == 1 ? 31128 : p.iMassMethod == 2 ? 31129 : 31130;
    report += LoadStr(30763) + L" " + L" - " + LoadStr(method);
    if (p.iMassMethod != mcm_ByManualInputMass) {
      const bool input = stTabPar_.bInputLenMassSvHov;
      report += LoadStr(input && drawing ? 31579 : drawing && givesLength ? 30931 : 30930);
      // The comparison is left out for an entered length, which has not been measured against any
      // object.
      if (!input && givesLength) report += comparison;
      if (p.iMassMethod == mcm_ByDensityAndCrossSectionalArea) {
        const std::wstring link = kind == 0 && (textSt_.m_iTypeSvz % 2) != 0 ? LoadStr(31136) : std::wstring();
        report += FormatText(30764, link, p.dSection) + L" " + LoadStr(30884) + FormatText(30765, p.dSeamDensity);
      }
      if (p.iMassMethod == mcm_ByWeightPerMeterOfSeam) report += FormatText(30766, p.dMassPerMeterOfSeam);
    }
  }
  // The count is filled in for ISO designations only; for the others it stays 0 and the note is
  // not added.
  if (seams >= 2) report += LoadStr(31405);
  return report;
}
