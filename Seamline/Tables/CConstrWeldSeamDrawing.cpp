// The construction element's drawing: which layers of the joint's template it keeps, and the
// template it is drawn from.
#include "CSeamline.h"
#include "SLConfigFiles.h"
#include "Tables/CConstrWeldSeam.h"

bool CConstrWeldSeam::IsDeleteObjLayer(int32_t layer) const {
  const TabParamConstr& p = stParConstr_;
  const bool T = p.bTypeConstr != 0, D1 = p.bDetal1 != 0, D2 = p.bDetal2 != 0, D3 = p.bDetal3 != 0;
  const bool C = p.bCromka != 0, H = p.bHtrix != 0, R = p.bRazm != 0;
  const bool M = textOboznStd_.m_iDopDetal != 0;
  const bool K = T && R && p.bRazmHov != 0;
  bool kept = true;
  switch (layer) {
    case 0: case 15: kept = false; break;
    case 1: kept = T || D1; break;
    case 2: kept = T || (D1 && H && !C); break;
    case 3: kept = (T || (D1 && !C)) && R && !K; break;
    case 4: kept = T || (D1 && !C); break;
    case 5: kept = T || D2; break;
    case 6: kept = T || (D2 && H && !C); break;
    case 7: kept = (T || (D2 && !C)) && R && !K; break;
    case 8: kept = T || (D2 && !C); break;
    case 9: kept = (T || D3) && M; break;
    case 10: kept = M && (T || (D3 && H && !C)); break;
    case 11: kept = (T || (D3 && !C)) && R && !K && M; break;
    case 12: kept = M && (T || (D3 && !C)); break;
    case 13: kept = R && (T || (D1 && D2 && (D3 || !M) && !C)); break;
    case 14: kept = T || (D1 && D2 && D3 && !C); break;
    default: break;
  }
  return !kept;
}

std::wstring CConstrWeldSeam::FragmentPath(const std::wstring& standard, const std::wstring& fragment,
                                           bool bTypeConstr, int32_t bevel) {
  CTextOboznSvHov text;
  text.m_sStandart = standard;
  text.m_sImeFrw = fragment;
  text.m_iTypeSkos = bevel;
  const std::wstring relative = text.GetGostAndFrw(bTypeConstr ? 0 : 1);
  return relative.empty() ? std::wstring() : GetSysPathSeamline(relative.c_str(), true);
}

std::wstring CConstrWeldSeam::RepairFragmentName(const CTextOboznSvHov& text, bool bTypeConstr) {
  const std::wstring& name = text.m_sImeFrw;
  static const std::wstring upper = L"НСТУ", lower = L"нсту";
  const size_t letter = name.empty() ? std::wstring::npos : upper.find(name.front());
  if (letter == std::wstring::npos) return name;
  if (!FragmentPath(text.m_sStandart, name, bTypeConstr, text.m_iTypeSkos).empty()) return name;
  const std::wstring repaired = lower.substr(letter, 1) + name;
  return FragmentPath(text.m_sStandart, repaired, bTypeConstr, text.m_iTypeSkos).empty() ? name : repaired;
}
