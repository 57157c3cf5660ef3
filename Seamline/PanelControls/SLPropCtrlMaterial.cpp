#include "SLPropCtrlMaterial.h"

#include <string>
#include <vector>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "ODBC/LoadDataBase.h"
#include "ParamMacroObozn.h"
#include "QDialogListBox.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "TessaraIntegrator.h"

namespace {

constexpr const wchar_t* kMaterialProperty = L"8efb215c-dfe4-411c-b0ce-0b5018d5f718";

template <size_t N>
bool FitsField(const wchar_t (&)[N], const std::wstring& text) { return text.size() < N; }

}  // namespace

bool SLPropCtrlMaterial::CreatePropCtrlMaterial(CBaseProcess* pProcess, const wchar_t* lpwsMaterial) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  if (!pProcess->CreateSeparator(-1)) return false;
  const std::wstring none = LoadStr(32029);
  materialEdit_ = pProcess->CreateEditCheckBox(30559, none.c_str(), false, true);
  if (!materialEdit_) return false;
  if (lpwsMaterial) materialEdit_->SetStrValue(lpwsMaterial);
  materialEdit_->SetShowCaption(false);
  pProcess->AddAdditionButton(materialEdit_, 32033, 0xE709, false, nullptr);
  if (CSeamline::IsTessaraHelper()) pProcess->AddAdditionButton(materialEdit_, 32032, 0xEB2A, false, nullptr);
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlMaterial::ShowMaterial(const DATA_PHYSICAL_OBJ& stDataPhysical) {
  if (materialEdit_) materialEdit_->SetStrValue(FieldText(stDataPhysical.wsMaterial));
}

void SLPropCtrlMaterial::ListNewMaterial(DATA_PHYSICAL_OBJ& stDataPhysical, bool bDensityBookMaterial) {
  if (IsNoCreatePropCtrl()) return;
  slTypeDialogListBox type = slDialogListBoxMaterial;
  std::vector<std::wstring> chosen;
  double density = 0;
  int result = 0;
  {
    DialogHostScope scope;
    QDialogListBox dialog(nullptr, type, chosen, &density);
    result = scope.exec(dialog);
  }
  if (type == slDialogListEdit) {
    EditListValueBD(slBDListMaterialOther, "MaterialOther", slTypeValueMaterial, QStringLiteral("MaterialOther"),
                    SetStrDoubleRange(0.1, 25, 4), 255, true);
    return;
  }
  if (type == slDialogListClose || result != QDialog::Accepted || chosen.empty()) return;
  // A name the record cannot hold changes nothing: name, location and densities stay.
  if (!FitsField(stDataPhysical.wsMaterial, chosen.front())) return;
  stDataPhysical.wsLocation[0] = L'\0';
  wcscpy_sSL(stDataPhysical.wsMaterial, std::size(stDataPhysical.wsMaterial), chosen.front().c_str());
  ShowMaterial(stDataPhysical);
  if (density <= 0) return;
  stDataPhysical.dMaterialDensity = density;
  if (bDensityBookMaterial) stDataPhysical.dSeamDensity = density;
}

void SLPropCtrlMaterial::RunBookMaterial(DATA_PHYSICAL_OBJ& stDataPhysical, bool) {
  if (IsNoCreatePropCtrl()) return;
  const std::wstring location = FieldText(stDataPhysical.wsLocation);
  const std::vector<std::wstring> names = getTessaraIntegrator().SelectMaterial(location, {kMaterialProperty});
  if (names.empty() || location.empty() || !FitsField(stDataPhysical.wsMaterial, names.front())) return;
  wcscpy_sSL(stDataPhysical.wsMaterial, std::size(stDataPhysical.wsMaterial), names.front().c_str());
  ShowMaterial(stDataPhysical);
}
