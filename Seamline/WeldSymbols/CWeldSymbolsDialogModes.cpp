// The modes of one dialog or one pass: the designation of a 3D seam edited for the 3D library
// (196), its joint chosen (199), and the seam-table texts of all designations (218).
#include <memory>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "SLCommandObjects.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogPodbor.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"

namespace {

constexpr int32_t kNoWeldDesignations = 30474;
constexpr int32_t kTableTextsWritten = 30013;
constexpr int32_t kTableTextsFailed = 30014;

// The part or assembly the host shows is the one the library works on.
bool IsActiveModel() {
  if (!g_VeltraApp) return false;
  vtapi::IVeltraDocumentPtr active = g_VeltraApp->GetActiveDocument();
  vtapi::IVeltraDocumentPtr model = g_CSeamline->Get3Doc();
  return active && model && vtapi::IsSameObject(active, model);
}

}  // namespace

// The designation's texts and, through them, its 3D sizes go back to the caller's buffers.
bool CWeldSymbols::ReturnDesignation3D() {
  if (!CreateLeader3D()) return false;
  SetTextOboznahenie(true, true);
  return FillDesignationParam();
}

bool CWeldSymbols::RunWeldSetText3D() {
  const int32_t kind = GetTypeOboznWeld();
  if (kind < 0 || kind > 3) return false;
  // The kind's texts are edited in its dialog.
  if (!CreateDialogTextObozn(kind)) return false;
  if (kind == 0 || kind == 1) SetSeamSizeAndUpdatePropCtrl(kind);
  if ((textSt_.m_iTypeSvz & 1) != 0) stDataPhysical_.dSection = GetZnParam(textSt_.m_sSsSvz, false);
  if (IsActive3DDocument() && g_CSeamline->IsData3D()) return ReturnDesignation3D();
  g_CSeamline->SetLibError(kErrorLibraryStep, L"CWeldSymbols::RunWeldSetText::IsData3D");
  return true;
}

bool CWeldSymbols::RunWeldSetParam(bool bSet2D) {
  if (!ChooseJoint()) return false;
  SetSeamSizeAndUpdatePropCtrl(0);
  if (bSet2D) {
    ctrlMassLength_.SetSectionStandartWeld();
    SetEditDensityAndMassPerMeter(true);
    CalculateLengthAndMassMaterialSeam(true);
    SetCountHov(0, false);
    if (m_propTabs) UpdateContrlTypeWeld();
    SetTextOboznahenie(true, true);
    return true;
  }
  if (!IsActive3DDocument() || !g_CSeamline->IsData3D()) {
    g_CSeamline->SetLibError(kErrorLibraryStep, L"CWeldSymbols::RunWeldSetParam::IsData3D");
    return true;
  }
  if (!IsActiveModel() || g_CSeamline->GetData3D()->empty() || g_CSeamline->GetParam3D()->empty())
    return g_CSeamline->SetLibError(kErrorLibraryStep, L"CWeldSymbols::RunWeldSetParam");
  GetStrLenMassaWeld(false, true);
  return ReturnDesignation3D();
}

// The joint of the standard seam chosen in the joint selection dialog; false when cancelled.
// Written per the national standard, the size texts of the old variant go: the main size
// unless the joint has a leg, always the reverse and additional sizes.
bool CWeldSymbols::ChooseJoint() {
  std::unique_ptr<QDialogPodbor> dialog;
  try {
    dialog = std::make_unique<QDialogPodbor>(nullptr, this, &textSt_, nullptr, false);
  } catch (const std::exception&) {
    return false;
  }
  dialog->SetParamDialog(&iS1_S_, &iL2_L1_);
  DialogHostScope scope;
  if (scope.exec(*dialog) != QDialog::Accepted) return false;
  if (stTabPar_.iGostStHov != 0) {
    if (CSeamline::GetParamRazmHov(textSt_.m_lTypeParam, typeIsKatetH, typeParamHF) == 0) textSt_.m_sParam.clear();
    textSt_.m_sParamObor.clear();
    textSt_.m_sParamDop.clear();
  }
  return true;
}

// The seam-table texts of the designations whose stored composition is not the settings' one.
void CWeldSymbols::SetTextObznTabWeldParam() {
  if (IsActive3DDocument()) {
    LibMessage(L"Функционал команды временно недоступен!", vtapi::vtMessageInformation, true);
    return;
  }
  bool noWeldDesignation = true;
  std::vector<vtapi::IVeltraAPIObjectPtr> objects;
  LoadParamAllObozn(slSetTextTableSeamsInParam, &objects, &noWeldDesignation, this);
  if (noWeldDesignation) {
    LibMessage(kNoWeldDesignations, vtapi::vtMessageWarning, false);
    return;
  }
  const bool written = objects.empty() || UpdateTextOboznTabWeld(objects);
  LibMessage(written ? kTableTextsWritten : kTableTextsFailed, vtapi::vtMessageWarning, false);
}

// Identical-seam and simplified designations have no table text of their own: never collected.
void CWeldSymbols::SetTextTableSeamsInProperties(void* pvInParam, void* pvInOutParam,
                                                 const vtapi::IVeltraAPIObjectPtr& object) {
  vtapi::IMacroObjectPtr macro = object;
  if (!pvInOutParam || !macro) return;
  const int32_t kind = CDataMacro::GetKindMacroObozn2D(macro);
  if (kind < 0 || kind > 6) return;
  *static_cast<bool*>(pvInOutParam) = false;
  auto* objects = static_cast<std::vector<vtapi::IVeltraAPIObjectPtr>*>(pvInParam);
  if (!objects) return;
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  int32_t current = 0;
  switch (kind) {
    case 0: current = settings.lSostavTabGost; break;
    case 1: current = settings.lSostavTabNoGost; break;
    case 4:
    case 5: current = settings.lSostavTabISO; break;
    default: return;
  }
  CDataMacro data;
  if (GetParamObjToDataMacro(object, data) < 0) return;
  if (data.GetParData()->lSostavTextTabl != current) objects->push_back(object);
}
