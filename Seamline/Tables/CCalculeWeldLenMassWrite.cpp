// The length-and-mass command's write-back: totals and edited values into the designations'
// records (in a drawing) and their properties, and the mass of the whole document.
#include <QMessageBox>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CCalculeWeldLenMass.h"
#include "CDataMacro.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "DesignationRewriteScope.h"
#include "DialogHostScope.h"
#include "LengthMassCommon.h"
#include "SLHelpers.h"
#include "UnitConversion.h"
#include "WeldGenFunction.h"

using length_mass::Copy;
using length_mass::kLengthTotal;
using length_mass::kMassTotal;
using length_mass::kZero;

namespace {

constexpr int32_t kParComLengths = 1 << 25;
constexpr int32_t kParCom2SeamMass = 1 << 2;
constexpr int32_t kParCom2MassValues = 1 << 21;
constexpr int32_t kParCom2All3D = 1 << 23;
constexpr int32_t kParCom3ManualSums = 1 << 19;
constexpr int32_t kParamDopAllFromDrawing = 1 << 9;
constexpr vtapi::NumericId kMassMethod = 144213856131ull;
constexpr vtapi::NumericId kMassMethodText = 144167396638ull;
constexpr vtapi::NumericId kSection = 277814925733ull;
constexpr vtapi::NumericId kDensity = 157928306159ull;
constexpr vtapi::NumericId kMassPerMetre = 182861702170ull;
constexpr vtapi::NumericId kObjectLength = 143135688002ull;
constexpr vtapi::NumericId kSeamLength = 148514943132ull;
constexpr vtapi::NumericId kSeamMass = 306355507006ull;
constexpr vtapi::NumericId kDocumentMassProperty = 307894634301ull;
constexpr vtapi::NumericId kMaterial = 9;
constexpr vtapi::NumericId kSeamCount = 123329257641ull;
constexpr int kProgressText = 32003;
constexpr int kModelQuestion = 32004;
constexpr int kRecordNotStored = 30021;
constexpr int kPropertyFailed = 30010;
constexpr int kTotalsChanged = 32031;
constexpr int kFromDrawingText = 31666;

bool Differs(double a, double b) { return !IsEqualDouble(a, b, kZero); }

// A property by the settings: deleted when they leave it out, else written (0 when cleared).
struct PropertyTarget {
  vtapi::IPropertyMngPtr& lib;
  vtapi::IPropertyMngPtr& doc;
  vtapi::IPropertyKeeperPtr& keeper;
  int64_t& errorCode;

  void Write(vtapi::NumericId id, const vtapi::PropertyValue& value) {
    SetValueProperty(lib, doc, keeper, id, value, errorCode, true);
  }
  void Delete(vtapi::NumericId id) { DeleteProperty(doc, id); }
  void WriteOrDelete(bool write, vtapi::NumericId id, const vtapi::PropertyValue& value) {
    if (write) {
      Write(id, value);
    } else {
      Delete(id);
    }
  }
};

bool AskModelWrite() {
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  const QString title = QString::fromStdWString(kSeamlineDisplayName).toUpper();
  return CSeamline::LibMessageBox(title, QString::fromStdWString(LoadStr(kModelQuestion)),
                                  QMessageBox::Ok | QMessageBox::No, QMessageBox::Warning,
                                  GetMainWindowWidget()) == QMessageBox::Ok;
}

vtapi::IPropertyMngPtr DocumentPropertyManager() {
  vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  return services ? services->GetPropertyMng() : nullptr;
}

}  // namespace

bool CCalculeWeldLenMass::UpdateParamOboznLsM() {
  if (!g_CSeamline || !g_CSeamline->GetDoc()) return false;
  vtapi::IPropertyMngPtr lib;
  if (OpenDesignationPropertyLibrary(lib) != 0 || !lib) return false;
  vtapi::IPropertyMngPtr doc = DocumentPropertyManager();
  if (!doc) return false;
  const bool drawing = g_CSeamline->Is2Doc();
  if (!drawing && !AskModelWrite()) return true;
  int64_t errorCode = 0;
  bool changed = false;
  std::wstring error;
  {
    DesignationRewriteScope rewrite(kProgressText, arrParLsM_.size());
    for (size_t i = 0; i < arrParLsM_.size(); ++i) {
      ParamObozLsM& row = arrParLsM_[i];
      if (IsSelectedRow(row)) {
        CDataMacro data;
        const vtapi::IPropertyKeeperPtr found = DesignationPropertyKeeper(row.objectPtr, g_CSeamline->GetDoc(), doc);
        vtapi::IPropertyKeeperPtr keeper = found;
        if (keeper && GetParamObjToDataMacro(row.objectPtr, data) == row.iTypeOboz) {
          UpdateParamObozn(data.GetParData(), row, changed);
          UpdatePropertyObozn(row.iTypeOboz, data.GetParData(), row.iCountSummNew, lib, doc, keeper, errorCode);
          vtapi::IMacroObjectPtr macro = row.objectPtr;
          if (drawing && !data.SaveMacroObozn2D(macro, nullptr, -1, 0.0, 0, 0, nullptr))
            error = LoadStr(kRecordNotStored);
        }
      }
      rewrite.Advance(i + 1);
    }
    if (stTabParam_.bCalculeDocMass) WriteDocumentMass(lib, doc, errorCode);
  }
  if (!error.empty()) {
    LibMessage(error, vtapi::vtMessageWarning, true);
    return false;
  }
  if (errorCode < 1) {
    if (changed) LibMessage(kTotalsChanged, vtapi::vtMessageWarning, true);
    return true;
  }
  LibMessage(fmt::format(fmt::runtime(LoadStr(kPropertyFailed)), errorCode), vtapi::vtMessageWarning, true);
  return false;
}

void CCalculeWeldLenMass::WriteDocumentMass(vtapi::IPropertyMngPtr& lib, vtapi::IPropertyMngPtr& doc,
                                            int64_t& errorCode) {
  vtapi::IPropertyKeepersPtr keepers = doc;
  vtapi::IPropertyKeeperPtr keeper =
      keepers ? keepers->GetPropertyKeeper(vtapi::IAPIObjectPtr(g_CSeamline->GetDoc())) : nullptr;
  if (!keeper) return;
  SetValueProperty(lib, doc, keeper, kDocumentMassProperty, DoubleValue(dAllMassDoc_), errorCode, true);
}

void CCalculeWeldLenMass::UpdateParamObozn(ParamMacroObozn* record, const ParamObozLsM& row, bool& changed) const {
  if (!record) return;
  if (bUpdateParam_) {
    record->dSection = row.dSection;
    record->dMassPerMeterOfSeam = row.dMassPerMeterOfSeam;
    record->dSeamDensity = row.dSeamDensity;
    record->iMassMethod = row.iMassMethod;
    record->dSeamMass = row.dSeamMass;
    record->dLwObj = row.dLwObj;
    record->dLwSeam = row.dLwSeam;
    Copy(record->wsMaterial, row.wsMaterial);
    Copy(record->wsLocation, row.wsLocation);
    if (Differs(row.dMassSummNew, row.dMassSumm) || Differs(row.dLwSeamSummNew, row.dLwSeamSumm)) changed = true;
  }
  // Sums typed for a row of manual mass stay as they were applied.
  const bool manualSums = g_CSeamline && g_CSeamline->IsParCom3(kParCom3ManualSums) &&
                          row.iMassMethod == mcm_ByManualInputMass;
  const double mass = manualSums ? row.dMassSumm : row.dMassSummNew;
  const double length = manualSums ? row.dLwSeamSumm : row.dLwSeamSummNew;
  if (row.iTypeOboz == 0) {
    record->unOb.stParGost.dMassSumm = mass;
    record->unOb.stParGost.dLwSeamSumm = length;
  } else if (row.iTypeOboz == 1) {
    record->unOb.stParNoGost.dMassSumm = mass;
    record->unOb.stParNoGost.dLwSeamSumm = length;
  }
}

void CCalculeWeldLenMass::UpdatePropertyObozn(int32_t kind, const ParamMacroObozn* record, int32_t seams,
                                              vtapi::IPropertyMngPtr& lib, vtapi::IPropertyMngPtr& doc,
                                              vtapi::IPropertyKeeperPtr& keeper, int64_t& errorCode) {
  if (!record || !doc) return;
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  const bool all3D = g_CSeamline->Is3Doc() && g_CSeamline->IsParCom2(kParCom2All3D);
  PropertyTarget target{lib, doc, keeper, errorCode};
  if (kind == 0 || kind == 1) {
    const bool standard = kind == 0;
    const double length = standard ? record->unOb.stParGost.dLwSeamSumm : record->unOb.stParNoGost.dLwSeamSumm;
    const double mass = standard ? record->unOb.stParGost.dMassSumm : record->unOb.stParNoGost.dMassSumm;
    if (seams > 0) target.Write(kSeamCount, IntValue(seams));
    const std::pair<vtapi::NumericId, double> totals[] = {{kLengthTotal, LibValueMmToM(length)}, {kMassTotal, mass}};
    for (const auto& [id, value] : totals) {
      bool clear = false;
      if (IsDelValueProperty(id, kind, &settings, &clear, all3D)) {
        target.Delete(id);
      } else {
        target.Write(id, DoubleValue(clear ? 0.0 : value));
      }
    }
  }
  if (!bUpdateParam_) return;
  const bool massValues = all3D || g_CSeamline->IsParCom2(kParCom2MassValues);
  std::wstring methodText = LoadStr(GetIDStrMassMethodCalculate(record->iMassMethod));
  if (g_CSeamline->Is2Doc() && (record->lParamDopAll & kParamDopAllFromDrawing) == 0)
    methodText += LoadStr(kFromDrawingText);
  target.WriteOrDelete(massValues, kMassMethod, IntValue(record->iMassMethod));
  target.WriteOrDelete(massValues, kMassMethodText, TextValue(methodText));
  target.WriteOrDelete(massValues, kSection, DoubleValue(LibValueMm2ToM2(record->dSection)));
  target.WriteOrDelete(massValues, kDensity, DoubleValue(LibValueGMm3ToKgM3(record->dSeamDensity)));
  target.WriteOrDelete(massValues, kMassPerMetre, DoubleValue(record->dMassPerMeterOfSeam));
  const bool lengths = all3D || g_CSeamline->IsParCom(kParComLengths);
  target.WriteOrDelete(lengths, kObjectLength, DoubleValue(LibValueMmToM(record->dLwObj)));
  target.WriteOrDelete(lengths, kSeamLength, DoubleValue(LibValueMmToM(record->dLwSeam)));
  target.WriteOrDelete(all3D || g_CSeamline->IsParCom2(kParCom2SeamMass), kSeamMass, DoubleValue(record->dSeamMass));
  vtapi::IPropertyPtr material = doc->GetProperty(kMaterial);
  if (!material) {
    errorCode = static_cast<int64_t>(kMaterial);
    return;
  }
  if (keeper && !keeper->SetPropertyValue(material, TextValue(DesignationMaterialXml(*record))))
    errorCode = static_cast<int64_t>(kMaterial);
}

void CCalculeWeldLenMass::WriteSeamCountsOfTotals(CBaseProcess& walker) {
  if (!g_CSeamline || !g_CSeamline->GetDoc()) return;
  vtapi::IPropertyMngPtr lib;
  if (OpenDesignationPropertyLibrary(lib) != 0 || !lib) return;
  vtapi::IPropertyMngPtr doc = DocumentPropertyManager();
  if (!doc) return;
  CCalculeWeldLenMass counts;
  CountObozLsM counters;
  walker.LoadParamAllObozn(slLoadParamListParamLsM, nullptr, &counters, &counts);
  counts.SumNumbers(-1, false);
  int64_t errorCode = 0;
  for (const ParamObozLsM& row : counts.arrParLsM_) {
    if (row.iTypeOboz != 0 && row.iTypeOboz != 1) continue;
    vtapi::IPropertyKeeperPtr keeper = DesignationPropertyKeeper(row.objectPtr, g_CSeamline->GetDoc(), doc);
    if (keeper) SetValueProperty(lib, doc, keeper, kSeamCount, IntValue(row.iCountSummNew), errorCode, true);
  }
}
