// The conversion of the picked designations, and the seam length and mass a converted
// designation gets from the drawing: the curves its leader's arrows rest on.
#include <algorithm>

#include "CDataMacro.h"
#include "CDrawOboznSvHovISO.h"
#include "CSeamline.h"
#include "CWeldSymbols3DTo2D.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"

namespace {

constexpr uint32_t kCreationBits = kParamAllMadeFrom3D | kParamAllMadeIn3D;
constexpr int kFindErrorBits = 0x1 | 0x4 | 0x20;
constexpr int32_t kPropertiesOfConvertedBit = 0x10000000;  // lParCom1 bit 28

vtapi::IDocument2DOperationsPtr Operations() {
  return g_CSeamline && g_CSeamline->Is2Doc() ? vtapi::IDocument2DOperationsPtr(g_CSeamline->Get2Doc()) : nullptr;
}

// The piece length and pitch of a designation's texts: the length text, else the whole seam;
// the pitch only with a length text.
void PieceAndPitch(const std::wstring& length, const std::wstring& pitch, double dLwObj, double& piece,
                   double& step) {
  // With dLwObj 500, no length text and a pitch text of 100, the result is piece 500 and step 0:
  // the pitch is not even read.
  piece = dLwObj;
  step = 0;
  if (length.empty()) return;
  piece = GetZnParam(length, false);
  if (!pitch.empty()) step = GetZnParam(pitch, false);
}

bool ReadLengthTexts(const ParamMacroObozn& record, int32_t kind, std::wstring& length, std::wstring& pitch) {
  // The kind selects the member of unOb to read. For kinds other than 0 and 1 both texts are left
  // untouched and the result is false.
  if (kind == 0) {
    length = record.unOb.stParGost.wsLhov;
    pitch = record.unOb.stParGost.wsHag;
    return true;
  }
  if (kind == 1) {
    length = record.unOb.stParNoGost.wsLhov;
    pitch = record.unOb.stParNoGost.wsHag;
    return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- the conversion

void CWeldSymbols3DTo2D::ExecuteTransformOboznWeld3DTo2D() {
  vtapi::IDocument2DOperationsPtr operations = Operations();
  vtapi::IChooseManagerPtr choose = operations ? operations->GetChooseManager() : nullptr;
  if (!choose) {
    if (g_CSeamline) g_CSeamline->SetLibError(30024, L"IChooseManagerPtr::chooseMng");
    return;
  }
  // The highlight under the cursor is no pick.
  if (macroTmp_ && !IsPicked(macroTmp_)) LightObj(vtapi::IVeltraAPIObjectPtr(macroTmp_), false);
  macroTmp_ = nullptr;
  // The conversion works on the document's highlighted objects, not on arrSelectObj_, which is why
  // the cursor highlight had to go first. Copying them out keeps the loop independent of changes
  // to the highlighting.
  std::vector<vtapi::IAPIObjectPtr> chosen;
  chosen.reserve(static_cast<size_t>(choose->GetCount()));
  for (int32_t i = 0; i < choose->GetCount(); ++i) chosen.push_back(choose->GetItem(i));

  // The cache holds for one run only, since the numbered designations may be edited before the
  // next one. bConverting_ switches it on for NumberedLengthTexts.
  numberedCache_.clear();
  bConverting_ = true;
  std::vector<vtapi::IViewPtr> unlinkedViews;
  bool failed = false;
  bool lengthProblem = false;
  // One failing designation does not stop the rest; the failure only selects the message shown at
  // the end.
  for (const vtapi::IAPIObjectPtr& object : chosen)
    if (!ConvertDesignation(object, unlinkedViews, lengthProblem)) failed = true;
  bConverting_ = false;
  numberedCache_.clear();

  ClearPicks();
  SetParamTransformOboznSvHov3DTo2D(false);
  std::wstring message;
  // A failure and a length problem can both occur and then take one line each. The success text,
  // chosen by creation kind, appears only when neither did.
  if (failed) message = LoadStr(31360);
  if (lengthProblem) message += (failed ? L"\n" : L"") + LoadStr(31361);
  if (message.empty()) message = LoadStr(typeCreateOb_ == slCreateWeld2D ? 31362 : 31363);
  LibMessage(message, vtapi::vtMessageWarning, true);
}

bool CWeldSymbols3DTo2D::ConvertDesignation(const vtapi::IAPIObjectPtr& chosen,
                                            std::vector<vtapi::IViewPtr>& unlinkedViews, bool& lengthProblem) {
  vtapi::IMacroObjectPtr macro = chosen;
  vtapi::IDrawingObjectPtr drawingObject = chosen;
  vtapi::IViewPtr view = macro && drawingObject ? drawingObject->GetView() : nullptr;
  if (view) {
    view->SetCurrent(true);
    view->Update();
  }
  // Several designations may share one associative view, so unlinkedViews remembers those already
  // handled and DestroyObjectList runs once for each. A view for which it failed is not
  // remembered, so the next designation in it tries again.
  if (view && stPar3DTo2D.bSelectAssocativView && IsAssociativeView(view)) {
    const bool unlinked = std::any_of(unlinkedViews.begin(), unlinkedViews.end(),
                                      [&](const vtapi::IViewPtr& item) { return vtapi::IsSameObject(item, view); });
    if (!unlinked) {
      vtapi::IDocument2DOperationsPtr operations = Operations();
      if (!operations || !operations->DestroyObjectList({vtapi::IAPIObjectPtr(view)})) return false;
      unlinkedViews.push_back(view);
    }
  }
  DATA_PHYSICAL_OBJ physical{};
  CDataMacro data(nullptr, 0, nullptr, nullptr, &physical);
  const int32_t kind = macro ? data.LoadMacroObozn2D(macro) : -1;
  if (kind < 0) return false;
  ParamMacroObozn& record = *data.GetParData();
  // Both creation marks are cleared before one may be set. A recalculated designation ends with
  // neither, one that keeps the model's values with kParamAllMadeFrom3D alone.
  record.lParamAll = static_cast<int32_t>(static_cast<uint32_t>(record.lParamAll) & ~kCreationBits);
  if (typeCreateOb_ == slCreateWeld2DLM3D)
    record.lParamAll = static_cast<int32_t>(static_cast<uint32_t>(record.lParamAll) | kParamAllMadeFrom3D);
  if (typeCreateOb_ == slCreateWeld2D) {
    data.GetParamMacroObozn(kind, nullptr);
    // A length problem is reported but does not prevent saving; whatever could be calculated is
    // still written.
    if (!UpdateArrayObjLenAndCalculate(macro, physical, &record, kind)) lengthProblem = true;
    // The calculation changes only physical, so its results have to be copied into the record
    // before SaveMacroObozn2D.
    record.dLwObj = physical.dLwObj;
    record.dLwSeam = physical.dLwSeam;
    record.dSeamMass = physical.dSeamMass;
  }
  if (!data.SaveMacroObozn2D(macro, nullptr, kind, 0.0, 0, 0, nullptr)) return false;
  // The properties come after the save because WriteConvertedProperties loads the record back from
  // the macro. g_CSeamline is set here, as Operations() would otherwise have returned null and
  // ended the command earlier.
  return !g_CSeamline->IsParCom1(kPropertiesOfConvertedBit) || WriteConvertedProperties(macro);
}

bool CWeldSymbols3DTo2D::WriteConvertedProperties(vtapi::IMacroObjectPtr macro) {
  vtapi::IVeltraDocumentPtr document = g_CSeamline->GetDoc();
  CDataMacro written;
  const int32_t kind = written.LoadMacroObozn2D(macro);
  if (!document || kind < 0) return false;
  CDrawOboznSvHovISO drawer;
  vtapi::ICancelableProgressBarPtr noBar;
  const bool iso = kind == 4 || kind == 5;
  return CreatePropertyOboznWeld(vtapi::IVeltraAPIObjectPtr(macro), &written, document, false, iso ? &drawer : nullptr,
                                 noBar, false) == 0;
}

// ---------------------------------------------------------------- length and mass

bool CWeldSymbols3DTo2D::UpdateArrayObjLenAndCalculate(vtapi::IMacroObjectPtr& macroObj,
                                                       DATA_PHYSICAL_OBJ& stDataPhysical, ParamMacroObozn* pstParData,
                                                       int iTypeObozn) {
  vtapi::IBaseLeaderPtr leader = CSeamline::GetFirstObjFromMacro(macroObj, vtapi::vtDrLeader);
  vtapi::IBranchsPtr branches = leader ? leader->GetBranchs() : nullptr;
  // Without a leader the method stops before the calculation, so the length and mass in
  // stDataPhysical stay as they were.
  if (!branches) return false;
  // The list belongs to one designation; left uncleared, the curves of the previous one would add
  // to this total.
  arrLenObj_.clear();
  bool result = true;
  for (int32_t branch = 0; branch < branches->GetCount(); ++branch) {
    double x = 0, y = 0;
    // The last point of a branch is where its arrow rests, and the curve is searched for there. A
    // branch without a usable curve makes the result false, but the other branches still count.
    const bool end = branches->GetPoint(branch, branches->GetPointCount(branch) - 1, x, y);
    if (!end || !AddObjGroupLenAndMass(x, y, leader)) result = false;
  }
  CalculateLengthAndMassMaterialSeam(stDataPhysical, pstParData, iTypeObozn);
  return result;
}

bool CWeldSymbols3DTo2D::AddObjGroupLenAndMass(double x, double y, vtapi::IBaseLeaderPtr& baseLeader2D) {
  int error = 0;
  vtapi::IDrawingObjectPtr object = FindGeomObjectToPoint(x, y, baseLeader2D, &error, false);
  // Only the bits in kFindErrorBits reject the find: error 2 passes, while 5 fails because it
  // contains 1 and 4.
  if (error > 0 && (error & kFindErrorBits) != 0) return false;
  if (!object || object.get() == vtapi::IDrawingObjectPtr(baseLeader2D).get() ||
      vtapi::IsSameObject(object, baseLeader2D))
    return false;
  const double length = CurveLength(object);
  // Written as a negation so that a NaN length is rejected along with zero and negative ones.
  if (!(length > 0)) return false;
  const bool known = std::any_of(arrLenObj_.begin(), arrLenObj_.end(), [&](const DATA_LEN_OBJ& item) {
    return item.drawObj.get() == object.get() || vtapi::IsSameObject(item.drawObj, object);
  });
  // Two arrows resting on the same curve add its length only once.
  if (known) return false;
  const int seamStyle = GetStyleLineFrontOrReverseSeam(object->GetStyle(), arrStyleLineSeam_);
  // The curve is added before its style is judged, so its length counts even when seamStyle is 0
  // and the method returns false.
  arrLenObj_.push_back({object, length});
  return seamStyle != 0;
}

void CWeldSymbols3DTo2D::CalculateLengthAndMassMaterialSeam(DATA_PHYSICAL_OBJ& stDataPhysical,
                                                            ParamMacroObozn* pstParData, int iTypeObozn) {
  DATA_PHYSICAL_OBJ& p = stDataPhysical;
  // With a manually entered mass, the lengths and the mass are all left alone.
  if (p.iMassMethod == mcm_ByManualInputMass) return;
  p.dLwObj = 0;
  for (const DATA_LEN_OBJ& item : arrLenObj_) p.dLwObj += item.dLenObj;
  std::wstring length, pitch;
  if (pstParData && (iTypeObozn == 0 || iTypeObozn == 1)) {
    ReadLengthTexts(*pstParData, iTypeObozn, length, pitch);
  } else if (pstParData && (iTypeObozn == 2 || iTypeObozn == 3)) {
    // Kind 2 looks up its own seam number, kind 3 looks up number 0. When nothing is found the
    // texts stay empty and the whole length counts as one piece.
    NumberedLengthTexts(iTypeObozn == 2 ? pstParData->unOb.stParOdHov.iNumHov : 0, length, pitch);
  }
  double piece = p.dLwObj, step = 0;
  PieceAndPitch(length, pitch, p.dLwObj, piece, step);
  p.dLwSeam = CalculateLengthWeldSeam(p.dLwObj, piece, step);
  // Mass methods other than the two below leave the mass at 0. For a seam length of 500 and 0.4
  // per meter, the second gives 0.001 * 500 * 0.4 = 0.2.
  p.dSeamMass = 0;
  if (p.iMassMethod == mcm_ByDensityAndCrossSectionalArea) p.dSeamMass = 0.001 * p.dLwSeam * p.dSeamDensity * p.dSection;
  if (p.iMassMethod == mcm_ByWeightPerMeterOfSeam) p.dSeamMass = 0.001 * p.dLwSeam * p.dMassPerMeterOfSeam;
  // A tiny mass is raised to the smallest value kept: 0.00005 becomes 0.0001, while 0.000005 stays
  // as it is.
  if (p.dSeamMass > 1e-5 && p.dSeamMass < 1e-4) p.dSeamMass = 1e-4;
}

bool CWeldSymbols3DTo2D::NumberedLengthTexts(int iNum, std::wstring& length, std::wstring& pitch) {
  if (bConverting_) {
    const auto cached = std::find_if(numberedCache_.begin(), numberedCache_.end(),
                                     [iNum](const NumberedTexts& item) { return item.iNum == iNum; });
    if (cached != numberedCache_.end()) {
      length = cached->length;
      pitch = cached->pitch;
      return cached->found;
    }
  }
  std::wstring text;
  vtapi::IMacroObjectPtr numbered;
  GetOboznWeldStrNumAndIntSumm(text, iNum, numbered);
  CDataMacro data;
  const int32_t kind = numbered ? data.LoadMacroObozn2D(numbered) : -1;
  const bool found = kind >= 0 && ReadLengthTexts(*data.GetParData(), kind, length, pitch);
  if (!found) length.clear(), pitch.clear();
  // Failed lookups are stored too, so a missing number is searched for only once per conversion.
  if (bConverting_) numberedCache_.push_back({iNum, found, length, pitch});
  return found;
}
