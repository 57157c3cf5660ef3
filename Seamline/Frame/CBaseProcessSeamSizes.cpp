// The explanatory lines of a standard seam that the weld information and the designation
// dialogs show: its material and fragment, the sizes of the seam's sides with their labels, and
// the sizes of the joint. Lengths are shown in the command's length unit.
#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CTextOboznSvHov.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"

namespace {


std::wstring Labelled(int label, const std::wstring& value) { return L"\n" + LoadStr(label) + L" " + value; }

}  // namespace

// One side's size: its label and value, the second value of a pair "a/b", and the second size
// of the side's variable pair when it has one; a missing size is the text of an empty field.
std::wstring CBaseProcess::SizeLines(int sizeType, int side, bool oneSeam, const std::wstring& size,
                                     const wchar_t (&pair)[2][10], int pairLabel) {
  if (size.empty()) return L"\n" + LoadStr(kEmptyFieldText);
  std::wstring text = L"\n" + GetTextMessageRazmer(sizeType, side, oneSeam, true, false) + L" " +
                      LengthText(GetZnParam(size, false));
  if (const double second = GetZnParam(size, true); second > 0)
    text += L"\n" + GetTextMessageRazmer(sizeType, side, oneSeam, true, true) + L" " + LengthText(second);
  if (pair[0][0] != L'\0') text += Labelled(pairLabel, LengthText(GetZnParam(FieldText(pair[1]), false)));
  return text;
}

std::wstring CBaseProcess::SeamSizesText(const CTextOboznSvHov& model) {
  const int faceType = CSeamline::GetParamRazmHov(model.m_lTypeParam, typeRazmerH, typeParamHF);
  const int backType = CSeamline::GetParamRazmHov(model.m_lTypeParam, typeRazmerH, typeParamHO);
  const int extraType = CSeamline::GetParamRazmHov(model.m_lTypeParam, typeRazmerH, typeParamHFD);
  const bool oneSeam = backType == 0;
  const ParamTipVariable& pairs = model.stPTV_;
  std::wstring text = SizeLines(faceType, typeParamHF, oneSeam, model.GetStrParamRazmer(typeParamHF, false),
                                pairs.parF2, oneSeam ? 31120 : 31029);
  if (!oneSeam)
    text += SizeLines(backType, typeParamHO, false, model.GetStrParamRazmer(typeParamHO, false), pairs.parO2, 31030);
  if (extraType != 0)
    text += SizeLines(extraType, typeParamHFD, oneSeam, model.GetStrParamRazmer(typeParamHFD, false), pairs.parFD2,
                      31050);
  return text;
}

std::wstring CBaseProcess::JointSizesText(const CTextOboznSvHov& model) {
  std::wstring text = Labelled(31122, LengthText(GetZnParam(model.m_ssSvz, false)));
  text += Labelled(31123, LengthText(GetZnParam(model.m_ssSvz1, false)));
  if (model.m_iDopDetal > 0) text += Labelled(31124, LengthText(GetZnParam(model.m_ssSvz3, false)));
  // An area: the panel's decimals and its own unit, no length factor.
  return text + Labelled(31106, GetFormatTextZnCommaAndUnits(LoadStr(30884).c_str(), GetZnParam(model.m_sSsSvz, false)));
}

std::wstring CBaseProcess::GetTextStandartObWeld(CTextOboznSvHov* pCTextObGost, int iSvz, bool bShowAllParam) {
  if (!pCTextObGost) return {};
  const CTextOboznSvHov& model = *pCTextObGost;
  std::wstring text;
  if (bShowAllParam && !model.m_sMaterial.empty()) text += Labelled(31114, model.m_sMaterial);
  if (bShowAllParam && !model.m_sImeFrw.empty()) text += Labelled(31115, model.m_sImeFrw + L".vfg");
  if (((iSvz | model.m_iTypeSvz) & 1) != 0) text += SeamSizesText(model);
  if (iSvz > 0 || model.m_iTypeSvz > 0) text += JointSizesText(model);
  return text;
}
