// The physical sizes of a 3D seam: derived from the size variables of the designation text and
// shown in the panel's size grid.
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"

namespace {

// A size and its second value from one size variable; a leg without a second value has two
// equal legs. An empty value leaves both.
void TakeSizePair(const wchar_t (&variable)[2][10], double& size, double& second) {
  const std::wstring value = FieldText(variable[1]);
  if (value.empty()) return;
  size = GetZnParam(value, false);
  second = GetZnParam(value, true);
  const std::wstring name = FieldText(variable[0]);
  if (second <= 0 && !name.empty() && name[0] == L'k') second = size;
}

void TakeSize(const wchar_t (&variable)[2][10], double& size) {
  const std::wstring value = FieldText(variable[1]);
  if (!value.empty()) size = GetZnParam(value, false);
}

}  // namespace

void CWeldSymbols::SetSizeParamSeam3D(ParamTipVariable* pstPTV, const wchar_t* pwssSvz) {
  if (!pstPTV) return;
  DATA_PHYSICAL_OBJ& data = stDataPhysical_;
  TakeSizePair(pstPTV->parF1, data.dSeamSize3D, data.dSeamSize3D1);
  TakeSize(pstPTV->parF2, data.dSeamMenisc3D);
  TakeSizePair(pstPTV->parO1, data.dSeamSize3DObor, data.dSeamSize3DObor1);
  TakeSize(pstPTV->parO2, data.dSeamMenisc3DObor);
  const double thickness = pwssSvz && *pwssSvz ? GetZnParam(pwssSvz, false) : 0.0;
  if (pwssSvz && *pwssSvz) data.dPartThickness = thickness;
  data.dSeamHeigh3D = data.dSeamMenisc3D + data.dSeamMenisc3DObor + thickness;
}

void CWeldSymbols::SetSeamSizeAndUpdatePropCtrl(int32_t iTypeObozn) {
  ParamTipVariable* variables = nullptr;
  if (iTypeObozn == 0) {
    variables = &textSt_.stPTV_;
    SetSizeParamSeam3D(variables, textSt_.m_ssSvz.c_str());
  } else if (iTypeObozn == 1) {
    variables = &textNoSt_.stPTV_;
    SetSizeParamSeam3D(variables, nullptr);
  }
  ctrlRazm3D_.UpdateParamGrid(stDataPhysical_, variables);
  if (m_propTabs) UpdateContrlTypeWeld();
}
