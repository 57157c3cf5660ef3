// The designation command's length-and-mass controls: the information box, the input dialog,
// the calculate button, the density from the host's material choice, the mass per metre from
// the database and the help page on the formulas.
#include <QDesktopServices>
#include <QUrl>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "ODBC/DataBaseFiles.h"
#include "QDialogInputMass.h"
#include "QDialogMassMaterial.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "UnitConversion.h"
#include "vtapi/VtDialogs.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kDensityEdit;
using weld_symbols::kMassPerMeterEdit;

namespace {

constexpr int32_t kLengthMassGroup = 30688;
constexpr int32_t kInputButton = 30690;
constexpr int32_t kNoMassDatabase = 30913;
constexpr int32_t kHelpNotOpened = 30911;
constexpr int32_t kLengthMassTitle = 32233;

bool OpenWithDesktop(const std::wstring& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ToUtf8(file))));
}

}  // namespace

void CWeldSymbols::ClickLengthMassInfo() {
  IlluminateSeamCurves(true);
  const std::wstring preview = ctrlMassLength_.GetPreviewText() ? ctrlMassLength_.GetPreviewText()->GetStr() : L"";
  const bool noMass = preview.find(L"@+395~") == std::wstring::npos;
  const std::wstring text = GetStrLenMassaWeld(true, noMass);
  CSeamline::LibMessageBox(QLoadStr(kLengthMassTitle), QString::fromStdWString(text), QMessageBox::Ok,
                           QMessageBox::Information, nullptr);
  IlluminateSeamCurves(false);
}

void CWeldSymbols::ClickLengthMassInput() {
  if (ctrlMassLength_.IsNoCreatePropCtrl()) return;
  bool reset = false;
  bool textChanged = false;
  int result = QDialog::Rejected;
  try {
    QDialogInputMass dialog(nullptr, this, reset, textChanged, nullptr);
    DialogHostScope scope;
    result = scope.exec(dialog);
  } catch (const std::exception&) {
    return;
  }
  if (result == QDialog::Accepted) {
    stTabPar_.bInputLenMassSvHov = true;
  } else if (reset) {
    stTabPar_.bInputLenMassSvHov = false;
  }
  ctrlMassLength_.AdditionButtonChecked(kLengthMassGroup, kInputButton, stTabPar_.bInputLenMassSvHov);
  ctrlMassLength_.CheckedSbosobCalculation(stDataPhysical_.iMassMethod == 2 ? 2 : 1);
  ctrlMassLength_.VisibleOptionsCalculationMass();
  if (textChanged) {
    SetTextOboznahenie(false, true);
    UpdateObozn(false);
    SetOboznTextControl();
  }
  if (reset) UpdateArrayObjLenAndCalculate(true);
  GetStrLenMassaWeld(false, true);
}

void CWeldSymbols::ClickCalculate() {
  stTabPar_.bCalculLenMassSvHov = !stTabPar_.bCalculLenMassSvHov;
  if (stTabPar_.bCalculLenMassSvHov) {
    UpdateArrayObjLenAndCalculate(true);
  } else {
    ResetParamLenAndMassMatSeam(false);
    CalculateLengthAndMassMaterialSeam(false);
  }
  ctrlMassLength_.UpdateOptionsCalculationMass();
}

// The host's material choice gives a density in g/cm3; the designation keeps g/mm3.
void CWeldSymbols::ClickDensityFromMaterialChoice() {
  vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils();
  vtapi::IAPIObjectPtr param = utils ? utils->GetParamStruct(vtapi::kChoiceMaterialDialogParamKind) : nullptr;
  vtapi::IChoiceMaterialDialogParamPtr material = param;
  if (!material) return;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  if (!utils->ChoiceMaterial(GetMainWindowHandle(), param)) return;
  const double density = LibValueGsM3ToGMm3(material->GetDensity());
  if (density <= 0 || ctrlMassLength_.IsNoCreatePropCtrl()) return;
  if (SetDensityOrMassPerMeter(density, true, true)) {
    stDataPhysical_.dSeamDensity = density;
    ctrlMassLength_.SetEditDouble(kDensityEdit, density);
  }
  RecomputeLengthAndMass();
}

// A standard designation takes the mass per metre from its standard's own database, whose name
// is one path component below "MassMaterial/".
void CWeldSymbols::ClickMassPerMeterFromDatabase() {
  const bool standard = GetTypeOboznWeld() == 0;
  if (standard) {
    const std::wstring& name = textSt_.m_sStandart;
    const std::wstring file = GetSysPathSeamline(nullptr, true) + L"MassMaterial/" + name + L".db";
    if (name.empty() || !CheckPathComponent(name) || !IsFileExists(file)) {
      LibMessage(LoadStr(kNoMassDatabase) + name, vtapi::vtMessageWarning, false);
      return;
    }
  }
  double value = 0;
  QDialogMassMaterial dialog(nullptr, this, value, standard);
  dialog.InitStandartTipSposob(nullptr, nullptr, nullptr, nullptr);
  DialogHostScope scope;
  if (scope.exec(dialog) != QDialog::Accepted || value <= 0 || ctrlMassLength_.IsNoCreatePropCtrl()) return;
  if (SetDensityOrMassPerMeter(value, false, true)) {
    stDataPhysical_.dMassPerMeterOfSeam = value;
    ctrlMassLength_.SetEditDouble(kMassPerMeterEdit, value);
  }
  RecomputeLengthAndMass();
}

void CWeldSymbols::ClickSectionFormulaHelp() {
  const std::wstring file = GetSysPathSeamline(nullptr, true) + L"InfoVar/FormulCalcSectionMat.mht";
  if (!OpenWithDesktop(file)) LibMessage(kHelpNotOpened, vtapi::vtMessageWarning, false);
}
