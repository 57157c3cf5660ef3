#include "CDataMacro.h"

#include "WeldGenFunction.h"

namespace {

const ParamMacroSvHovISO* FirstIsoSeam(const CDataMacro& data) {
  const ParISO& iso = data.GetParamMacro().unOb.stParISO;
  if (data.IsISOUp()) return &iso.stPsh1Up;
  if (data.IsISODown()) return &iso.stPsh1Down;
  return nullptr;
}

bool IsIsoKind(int32_t kind) { return kind == 4 || kind == 5; }

bool HasSizes(const ParamMacroSvHovISO& seam) { return seam.wsOsnRazmer[0] != 0 || seam.wsDlinaHov[0] != 0; }

template <typename Part>
void AppendLengthAndPitch(std::wstring& wstr, const Part& part, int32_t lParamAll) {
  wstr = part.wsLhov;
  if (!wstr.empty() && (lParamAll & 0x100)) wstr += L"@+1~";
  if (part.wsHag[0] == 0) return;
  if (lParamAll & 0x400) {
    wstr += L"@+15~";
  } else if (lParamAll & 0x800) {
    wstr += L"@+39~";
  }
  wstr += part.wsHag;
  if (lParamAll & 0x200) wstr += L"@+1~";
}

// The joined non-empty parts of a standard or non-standard seam's line.
void JoinDash(std::wstring& wstr, const wchar_t* part) {
  if (part[0] == 0) return;
  if (!wstr.empty()) wstr += L"-";
  wstr += part;
}

}  // namespace

CDataMacro::CDataMacro() = default;
CDataMacro::~CDataMacro() = default;

bool CDataMacro::IsISOUp() const { return HasSizes(stParamMacro_.unOb.stParISO.stPsh1Up); }
bool CDataMacro::IsISODown() const { return HasSizes(stParamMacro_.unOb.stParISO.stPsh1Down); }

double CDataMacro::GetZnahenKatetOsnovRazm(bool bKatet1) {
  const int32_t kind = stParamMacro_.lTypeObozn;
  if (kind == 0) return GetZnParam(stParamMacro_.unOb.stParGost.wsParam, bKatet1);
  if (kind == 1) return GetZnParam(stParamMacro_.unOb.stParNoGost.wsParam, bKatet1);
  if (!IsIsoKind(kind)) return 0.0;
  const ParamMacroSvHovISO* seam = FirstIsoSeam(*this);
  return seam ? GetZnParam(seam->wsOsnRazmer, bKatet1) : 0.0;
}

void CDataMacro::GetStringVspomogZnak(std::wstring& wstr, bool bSpSimbols) {
  wstr.clear();
  const int32_t kind = stParamMacro_.lTypeObozn;
  if (kind == 3 || IsIsoKind(kind)) return;
  const int32_t bits = stParamMacro_.lParamAll;
  if (bits & 0x10000) wstr += bSpSimbols ? L"@+40~" : L"R";
  if (bits & 0x1000) wstr += bSpSimbols ? ((bits & 0x20) ? L"@+35~" : L"@+36~") : L"U";
  if (bits & 0x4000) wstr += bSpSimbols ? ((bits & 0x20) ? L"@+37~" : L"@+38~") : L"N";
}

void CDataMacro::GetStringHeroh(std::wstring& wstr, bool) {
  const ParData& part = stParamMacro_.unOb;
  switch (stParamMacro_.lTypeObozn) {
    case 0: wstr = part.stParGost.wsHerohUp; break;
    case 1: wstr = part.stParNoGost.wsHerohUp; break;
    case 2: wstr = part.stParOdHov.wsHerohUp; break;
    case 4:
    case 5: wstr = IsISOUp() ? part.stParISO.wsHerohUp : (IsISODown() ? part.stParISO.wsHerohDown : L""); break;
    default: wstr.clear();
  }
}

void CDataMacro::GetStringDopRazmer(std::wstring& wstr) {
  wstr.clear();
  const int32_t kind = stParamMacro_.lTypeObozn;
  if (kind == 0) return AppendLengthAndPitch(wstr, stParamMacro_.unOb.stParGost, stParamMacro_.lParamAll);
  if (kind == 1) return AppendLengthAndPitch(wstr, stParamMacro_.unOb.stParNoGost, stParamMacro_.lParamAll);
  if (!IsIsoKind(kind)) return;
  const ParamMacroSvHovISO* seam = FirstIsoSeam(*this);
  if (!seam) return;
  const bool inches = stParamMacro_.lParamAll & 0x2000000;
  wstr = seam->wsNElemHov;
  if (!wstr.empty()) wstr += L"@+4~";
  if (seam->wsDlinaHov[0] != 0) wstr += std::wstring(seam->wsDlinaHov) + (inches ? L"''" : L"");
  if (seam->wsHagElemHov[0] != 0) wstr += L"(" + std::wstring(seam->wsHagElemHov) + (inches ? L"''" : L"") + L")";
}

void CDataMacro::GetStringOsnRazmer(std::wstring& wstr, CDrawOboznSvHovISO*, int iTypeRazmTablHov,
                                    const wchar_t* pwsSymbolRazd) {
  wstr.clear();
  const int32_t kind = stParamMacro_.lTypeObozn;
  if (kind != 0 && kind != 1) {
    const ParamMacroSvHovISO* seam = IsIsoKind(kind) ? FirstIsoSeam(*this) : nullptr;
    if (seam) wstr = seam->wsOsnRazmer;
    return;
  }
  const bool standard = kind == 0;
  const wchar_t* param = standard ? stParamMacro_.unOb.stParGost.wsParam : stParamMacro_.unOb.stParNoGost.wsParam;
  const wchar_t* back = standard ? stParamMacro_.unOb.stParGost.wsParamObor : stParamMacro_.unOb.stParNoGost.wsParamObor;
  wstr = param;
  if (back[0] != 0) wstr += (iTypeRazmTablHov == 3 && pwsSymbolRazd ? pwsSymbolRazd : L"; ") + std::wstring(back);
  if (standard && stParamMacro_.unOb.stParGost.wsParamDop[0] != 0)
    wstr += L"-" + std::wstring(stParamMacro_.unOb.stParGost.wsParamDop);
}

void CDataMacro::GetStringFullOboznWeld(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, bool bFull, bool bSpSimbols) {
  wstr.clear();
  const int32_t kind = stParamMacro_.lTypeObozn;
  if (IsIsoKind(kind)) {
    if (!pCDrawISO) return;
    GetStringOsnRazmer(wstr, pCDrawISO, 0, nullptr);
    return;
  }
  if (kind != 0 && kind != 1) return;
  std::wstring sizes, dop;
  GetStringOsnRazmer(sizes, nullptr, 0, nullptr);
  GetStringDopRazmer(dop);
  if (kind == 0) {
    const ParGost& part = stParamMacro_.unOb.stParGost;
    JoinDash(wstr, part.wsStandart);
    JoinDash(wstr, part.wsTip);
    JoinDash(wstr, part.wsSposob);
  } else {
    const ParNoGost& part = stParamMacro_.unOb.stParNoGost;
    JoinDash(wstr, part.wsTip);
    JoinDash(wstr, part.wsSposob);
  }
  JoinDash(wstr, sizes.c_str());
  JoinDash(wstr, dop.c_str());
  if (kind == 1 && wstr.empty()) wstr = stParamMacro_.unOb.stParNoGost.wsText;
  if (!bFull) return;
  std::wstring signs, roughness;
  GetStringVspomogZnak(signs, bSpSimbols);
  GetStringHeroh(roughness, bSpSimbols);
  wstr += signs + roughness;
}

void CDataMacro::GetStringOboznTabWeld(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, int32_t,
                                       bool bSpSimbols, const wchar_t* pwsTextTHNoStHov) {
  GetStringFullOboznWeld(wstr, pCDrawISO, false, bSpSimbols);
  if (wstr.empty() && stParamMacro_.lTypeObozn == 1 && pwsTextTHNoStHov) wstr = pwsTextTHNoStHov;
}
