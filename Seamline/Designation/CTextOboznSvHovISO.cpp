/*
 * Resets, checks and names an ISO weld designation built from four seam records and a symbol on
 * the identification line. That symbol, when set, decides the name ahead of the seams. The name is
 * built on request into sTextImeHablon_ and returned by reference, so the next call replaces the
 * text an earlier caller still refers to. The checks change nothing and judge the fields as they
 * stand at the call.
 */
#include "CTextOboznSvHovISO.h"

#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr int kNoName = 30008;
constexpr int kNoSymbolName = 30009;
constexpr size_t kShortNameLength = 21;

bool HasFraction(const std::wstring& text) { return text.find(L'/') != std::wstring::npos; }

bool SeamHasFraction(const CParamOboznSvHovISO& seam) {
  return HasFraction(seam.m_sOsnRazmer) || HasFraction(seam.m_sDlinaHov) || HasFraction(seam.m_sHagElemHov);
}

}  // namespace

void CTextOboznSvHovISO::Init() {
  m_bSvHov2Up = m_bSvHov2Down = false;
  m_iIdentifLine = m_iDopZnakIdentifLine = m_iDopZnakUp = m_iDopZnakDown = 0;
  m_bAngl_widthUp = m_bSetAngl_widthUp = m_bAngl_widthDown = m_bSetAngl_widthDown = false;
  m_sAngl_widthUp.clear();
  m_sAngl_widthDown.clear();
  m_bZnHerohUp = m_bZnHerohDown = true;
  m_sHerohUp.clear();
  m_sHerohDown.clear();
  m_sSposob_TT.clear();
  m_bRamkaSposob_TT = m_bDuim = m_bPointHov = false;
  m_wcPoitStart = m_wcPoitEnd = 0;
  m_iTypeStrelka = m_iLineNoteOption = m_iIdentifLineUp = m_iIdentifLineDown = 0;
  for (CParamOboznSvHovISO* seam : {&m_CParamHov1Up, &m_CParamHov2Up, &m_CParamHov1Down, &m_CParamHov2Down})
    seam->Init();
}

// Init leaves both kinds as they are, so a kind set here survives a reset.
void CTextOboznSvHovISO::SetZnTypeZnHerh(int iTypeZnHerh) { m_iTypeZnHerohUp = m_iTypeZnHerohDown = iTypeZnHerh; }

int CTextOboznSvHovISO::GetIdNameSvHovISO(int iType) {
  if (iType >= 1 && iType <= 11) return 30329 + iType - 1;
  if (iType == 12 || iType == 13) return 30003 + iType - 12;
  if (iType >= 14 && iType <= 17) return 30340 + iType - 14;
  if (iType >= 18 && iType <= 20) return 30005 + iType - 18;
  // From here to 33 the symbols reuse names given above: 21 shares 30329 with symbol 1, and 22
  // gives 30331 like symbol 3.
  if (iType == 21) return 30329;
  if (iType >= 22 && iType <= 30) return 30331 + iType - 22;
  switch (iType) {
    case 31: return 30340;
    case 32: return 30341;
    case 33: return 30343;
    case 46:
    case 47: return 31435;
    case 48:
    case 49: return 31436;
    case 50: return 31437;
    case 51: return 30342;
    case 52:
    case 53: return 31438;
    case 54:
    case 55: return 31439;
    default: break;
  }
  if (iType >= 56 && iType <= 60) return 31440 + iType - 56;
  return kNoName;
}

std::wstring& CTextOboznSvHovISO::GetOboznTextImeHablon(bool bPrimer) {
  int id = kNoSymbolName;
  if (!IsIdentifLineSymbol()) {
    // Only the first seams are asked, upper before lower; a designation with just second seams
    // keeps kNoSymbolName.
    if (m_CParamHov1Up.IsSymbol())
      id = GetIdNameSvHovISO(m_CParamHov1Up.m_iOsnZnak);
    else if (m_CParamHov1Down.IsSymbol())
      id = GetIdNameSvHovISO(m_CParamHov1Down.m_iOsnZnak);
  } else {
    // Any other identification line symbol leaves kNoSymbolName, even when a seam has a symbol
    // with a name.
    switch (m_iDopZnakIdentifLine) {
      case 12:
      case 13: id = 30003 + m_iDopZnakIdentifLine - 12; break;
      case 18:
      case 19:
      case 20: id = 30005 + m_iDopZnakIdentifLine - 18; break;
      default: break;
    }
  }
  sTextImeHablon_ = LoadStr(id);
  // A name of 21 characters stays whole; one of 22 becomes 21 characters and the dots, 24 in all.
  if (bPrimer && sTextImeHablon_.size() > kShortNameLength)
    sTextImeHablon_ = sTextImeHablon_.substr(0, kShortNameLength) + L"...";
  return sTextImeHablon_;
}

void CTextOboznSvHovISO::CopyOboznTextDataISO(const CTextOboznSvHovISO& other) {
  if (&other == this) return;
  // The assignment overwrites every member, so this object's own name is moved aside first and put
  // back afterwards.
  std::wstring name = std::move(sTextImeHablon_);
  *this = other;
  sTextImeHablon_ = std::move(name);
}

bool CTextOboznSvHovISO::AnalizDuim() const {
  if (m_bDuim) return true;
  if (HasFraction(m_sAngl_widthUp) || HasFraction(m_sAngl_widthDown)) return false;
  for (const CParamOboznSvHovISO* seam : {&m_CParamHov1Up, &m_CParamHov2Up, &m_CParamHov1Down, &m_CParamHov2Down})
    if (SeamHasFraction(*seam)) return false;
  return true;
}

bool CTextOboznSvHovISO::AnalizDataParam() const {
  // The second seams are judged too, whatever m_bSvHov2Up and m_bSvHov2Down say.
  return m_CParamHov1Up.AnalizDataParam() && m_CParamHov2Up.AnalizDataParam() &&
         m_CParamHov1Down.AnalizDataParam() && m_CParamHov2Down.AnalizDataParam();
}

bool CTextOboznSvHovISO::IsLenSvHovObozn(bool bIsLenObozn, int* lpiCountHov) const {
  // A symbol on the identification line counts as the first upper seam even when that seam has no
  // symbol itself.
  const bool up1 = m_CParamHov1Up.IsSymbol() || (m_iDopZnakIdentifLine > 0 && m_iDopZnakIdentifLine != 63);
  const bool present[4] = {up1, m_CParamHov2Up.IsSymbol(), m_CParamHov1Down.IsSymbol(), m_CParamHov2Down.IsSymbol()};
  // The seam whose texts judge each seam when it stands alone.
  const CParamOboznSvHovISO* judge[4] = {&m_CParamHov1Up, &m_CParamHov1Down, &m_CParamHov1Down, &m_CParamHov1Up};
  int count = 0;
  int single = -1;
  for (int i = 0; i < 4; ++i) {
    if (!present[i]) continue;
    ++count;
    single = i;
  }
  // The count is handed out before the test for a single seam, so a caller gets it even when the
  // result is false.
  if (lpiCountHov) *lpiCountHov = count;
  if (count != 1) return false;
  const CParamOboznSvHovISO& seam = *judge[single];
  return bIsLenObozn ? !seam.m_sDlinaHov.empty() : seam.m_sNElemHov.empty();
}

bool CTextOboznSvHovISO::IsNoDopZnakIdentifLine() const {
  return m_iDopZnakIdentifLine == slISONoSymbol || m_iDopZnakIdentifLine == slISODividerIdentifLine;
}

bool CTextOboznSvHovISO::IsInput2UpDownHov() const {
  if (m_iLineNoteOption <= slISOLineNoteOne) return false;
  return !IsNoDopZnakIdentifLine() || m_CParamHov1Up.IsSymbol() || m_CParamHov1Down.IsSymbol();
}

bool CTextOboznSvHovISO::IsIdentifLineSymbol() const {
  // Zero, negative values and the divider all count as no symbol.
  return m_iDopZnakIdentifLine > 0 && m_iDopZnakIdentifLine != slISODividerIdentifLine;
}
