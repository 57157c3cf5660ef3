/*
 * Assembles a weld designation from its stored parts, as two shelf texts for the drawing, as a
 * one-line text, and as library and file names. CreateStrText joins the parts in a fixed order
 * into a main and a second text, measures the sign columns and lets m_CDopZnHer complete both;
 * GetOboznTextUp and GetOboznTextDown then pick the one for their side of the shelf.
 * GetOboznTextImeHablon builds its line separately, without padding. Filter bits of the standard
 * choose the separators, and display settings loaded from the global object choose how the sizes
 * are shown.
 */
#include "CTextOboznSvHov.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "ODBC/LoadDataBase.h"
#include "SLHelpers.h"

namespace {

// Filter bits of a standard that shape the designation text.
constexpr int32_t kFiltrZnakLength = 0x200;      // the sign before the length
constexpr int32_t kFiltrSpaceStandart = 0x1000;  // a space after the standard instead of "-"
constexpr int32_t kFiltrSpaceTip = 0x2000;       // after the seam type
constexpr int32_t kFiltrSpaceSposob = 0x4000;    // after the method

const wchar_t* Separator(int32_t filtr, int32_t bit) { return (filtr & bit) ? L" " : L"-"; }

// A name taken from data may stand in a path only as one plain component.
bool IsPathComponent(const std::wstring& name) {
  // Two dots in a row are refused anywhere in the name, so "a..b" fails as well as "..".
  if (name.empty() || name.find(L"..") != std::wstring::npos) return false;
  for (const wchar_t c : name) {
    if (c == L'/' || c == L'\\' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

void TrimDashesAndSpaces(std::wstring& text) {
  // Dashes go first and spaces second: "C1 -" becomes "C1", but "C1- " keeps its dash.
  TrimRight(text, L'-');
  TrimRight(text, L' ');
}

// The method split at its first '/' into an upper and a lower level; false without one.
bool SplitSposob(const std::wstring& sposob, std::wstring& up, std::wstring& down) {
  // Only the first slash divides: "A/B/C" gives "A" and "B/C". Without a slash both outputs keep
  // what the caller put in them.
  const size_t slash = sposob.find(L'/');
  if (slash == std::wstring::npos) return false;
  up = sposob.substr(0, slash);
  down = sposob.substr(slash + 1);
  return true;
}

}  // namespace

CTextOboznSvHov::CTextOboznSvHov() : sSymbolRazd_(L";") { Init(); }

// Clears the data of the designation but not the display settings: the space attribute, the two
// size modes, the divider and bSposobParam_ stay as they were loaded.
void CTextOboznSvHov::Init() {
  m_bNoShowObozn = m_bNoShowStandart = m_bNoShowSposob = m_bTipSposob = m_bEmptyNoStHov = false;
  m_bZnakDim = m_bAnglL = m_bAnglH = m_bZnakHag = m_bZnakHagH = false;
  for (std::wstring* text : {&m_sStandart, &m_sTip, &m_sSposob, &m_sIsp, &m_sParam, &m_sParamObor, &m_sParamDop,
                             &m_sLhov, &m_sHag, &m_sOverlap, &m_sDepth, &m_sSuffiks, &m_sMaterial, &m_sImeFrw}) {
    text->clear();
  }
  m_lTypeParam = m_iSelectStr = m_iIndexMaterial = m_iDopDetal = m_iTypeSkos = 0;
  m_CDopZnHer.Init();
  InitSvz(true);
}

// Clears the selection, material and m_sImeFrw data along with the InitSvz group, while the
// designation texts, the signs and m_lTypeParam stay.
void CTextOboznSvHov::InitDop(bool bClearAll) {
  m_iSelectStr = m_iIndexMaterial = m_iDopDetal = m_iTypeSkos = 0;
  m_sMaterial.clear();
  m_sImeFrw.clear();
  InitSvz(bClearAll);
}

void CTextOboznSvHov::InitSvz(bool bClearAll) {
  m_iTypeSvz = 0;
  m_ssSvz.clear();
  m_ssSvz1.clear();
  m_ssSvz3.clear();
  m_sSsSvz.clear();
  m_arrVar.clear();
  m_sZnParam.clear();
  // With bClearAll false stPTV_ survives, although the variable list and the text made from it are
  // emptied.
  if (bClearAll) InitParamTipVariable(&stPTV_);
}

bool CTextOboznSvHov::IsZnak() const { return m_CDopZnHer.IsZnakUp() || m_CDopZnHer.IsZnakDown(); }

bool CTextOboznSvHov::IsHeroh() const { return !m_CDopZnHer.m_sHerohUp.empty() || !m_CDopZnHer.m_sHerohDown.empty(); }

int32_t CTextOboznSvHov::GetFiltr() const {
  // Without a standard no filter bit is set, so Separator gives a dash everywhere.
  return m_sStandart.empty() ? 0 : GetSysParamStandart(m_sStandart, slTypeParamFiltr, nullptr, nullptr);
}

bool CTextOboznSvHov::IsKatet(slHovParamRazmer side) const {
  return CSeamline::GetParamRazmHov(m_lTypeParam, typeIsKatetH, side) != 0;
}

void CTextOboznSvHov::PadMainToSecond() {
  const double second = m_CDopZnHer.GetTextWidth(sTextInfoDown_);
  // The sign columns are measured from the main text. Were the second text longer, it would run
  // past them and its signs would no longer stand under the upper ones.
  if (second > m_CDopZnHer.GetTextWidth(sTextInfoUp_)) m_CDopZnHer.AddSpaceStrLen(sTextInfoUp_, second);
}

void CTextOboznSvHov::CreateStrText(bool bStrUp, bool* pbEmpty) {
  CTextDopZnSvHov& signs = m_CDopZnHer;
  sTextInfoUp_.clear();
  sTextInfoDown_.clear();
  // A null pbEmpty asks for the full text and overrides the hide flags here and in the sign
  // methods, which get the same pointer.
  const bool shown = !m_bNoShowObozn || !pbEmpty;
  const int32_t mode = iTypeRazmObozn_;
  const bool overUnder = mode == slShowObOverUnderShelf;
  std::wstring str;
  std::wstring sposobDown;
  double xSposob = 0.0;
  double xSize = 0.0;
  if (shown) {
    const int32_t filtr = GetFiltr();
    if ((!pbEmpty || !m_bNoShowStandart) && !m_sStandart.empty()) {
      str += m_sStandart + Separator(filtr, kFiltrSpaceStandart);
    }
    // A type that begins with a space is left out together with its separator.
    if (!m_sTip.empty() && m_sTip.front() != L' ') {
      std::wstring tip = m_sTip;
      TrimRight(tip, L' ');
      str += tip + Separator(filtr, kFiltrSpaceTip);
    }
    if ((!pbEmpty || !m_bNoShowSposob) && !m_sSposob.empty()) {
      std::wstring up = m_sSposob;
      std::wstring down;
      // The range check relies on the numeric order of the modes: from slShowObOverUnderShelf up
      // to, but not including, slShowObThroughDivider.
      const bool twoLevels = bSposobParam_ && mode >= slShowObOverUnderShelf && mode < slShowObThroughDivider &&
                             SplitSposob(m_sSposob, up, down);
      if (twoLevels && !overUnder) {
        std::wstring start, end;
        CSeamline::GetSpZnakRazmer(start, end, mode, true);
        up = start + up + L"; " + down + end;
      } else if (twoLevels) {
        // Centres the lower level under the upper one. With the text so far 20 wide, the levels 10
        // and 6 and a space of 2, it starts at 20 + (10 - 6 - 2) / 2 = 21, or at 23 with bStrUp.
        xSposob = signs.GetTextWidth(str) +
                  (signs.GetTextWidth(up) - signs.GetTextWidth(down) - signs.m_dLenSpace) * 0.5 +
                  (bStrUp ? signs.m_dLenSpace : 0.0);
        sposobDown = down;
      }
      str += up + Separator(filtr, kFiltrSpaceSposob);
    }
    if (!m_sIsp.empty()) str += m_sIsp + L"-";
    // The leg sign wins over the m_bZnakDim sign when both would apply.
    const std::wstring face =
        m_sParam.empty() ? std::wstring()
                         : (IsKatet(typeParamHF) ? L"@+34~" : (m_bZnakDim ? L"@+2~" : L"")) + m_sParam;
    if (overUnder) {
      // Measured before the face size is added, so that the back size can start under the
      // beginning of the face size.
      xSize = signs.GetTextWidth(str);
      if (!face.empty()) str += face + L"-";
    } else if (!face.empty() || !m_sParamObor.empty()) {
      std::wstring start, end, mid;
      if (!m_sParamObor.empty()) {
        // Sizes 5 and 6 without signs join as "5;6" in divider mode with the initial divider,
        // otherwise as "5; 6", between the marks that GetSpZnakRazmer returns.
        mid = mode == slShowObThroughDivider ? sSymbolRazd_ : L"; ";
        CSeamline::GetSpZnakRazmer(start, end, mode, true);
      }
      str += start + face + mid + (IsKatet(typeParamHO) && !m_sParamObor.empty() ? L"@+84~" : L"") + m_sParamObor +
             end + L"-";
    }
    if (!m_sParamDop.empty()) str += (IsKatet(typeParamHFD) ? L"@+34~" : L"") + m_sParamDop + L"-";
    AppendLengthToDepth(str, filtr, true);
    // Each part brings its own separator, so the last one is left over and must go before the
    // width is measured.
    TrimDashesAndSpaces(str);
    sTextInfoUp_ = str;
  }
  // Remembered before signs and the identical-seam text are added, which could fill an empty
  // designation.
  const bool builtEmpty = str.empty();
  if (!sposobDown.empty()) {
    signs.AddSpaceStrLen(sTextInfoDown_, xSposob);
    sTextInfoDown_ += sposobDown;
  }
  if (overUnder && shown) {
    if (!m_sParamObor.empty()) {
      if (xSize > 0) signs.AddSpaceStrLen(sTextInfoDown_, xSize);
      PadMainToSecond();
      if (IsKatet(typeParamHO)) sTextInfoDown_ += L"@+84~";
      sTextInfoDown_ += m_sParamObor;
    }
    PadMainToSecond();
  }
  // The text can be hidden only if pbEmpty was given, so the pointer is valid in this branch.
  if (!shown) {
    *pbEmpty = true;
    signs.SetLenZnHeroh(std::wstring(), bStrUp, false);
  } else {
    if (pbEmpty) *pbEmpty = false;
    // Must come before both AddStrDopZn calls, which pad to the columns set here, and must see the
    // main text before the identical-seam text is appended, since that width is added separately.
    signs.SetLenZnHeroh(sTextInfoUp_, bStrUp, true);
  }
  signs.AddStrDopZnHerohUp(sTextInfoUp_, bStrUp, pbEmpty, shown);
  signs.AddStrDopZnHerohDown(sTextInfoDown_, bStrUp, pbEmpty);
  // Comes after the sign methods because they trim trailing spaces and would remove this one.
  if (m_bEmptyNoStHov && shown && builtEmpty && sTextInfoUp_.empty() && sTextInfoDown_.empty()) sTextInfoUp_ = L" ";
}

void CTextOboznSvHov::AppendLengthToDepth(std::wstring& str, int32_t filtr, bool bSpSimbol) const {
  if (!m_sLhov.empty()) {
    if ((filtr & kFiltrZnakLength) || CSeamline::GetParamRazmHov(m_lTypeParam, typeZnakH, typeParamHF) == 4) {
      // A sign takes the place of the dash before it. In plain letters "T1-" with length 50 and
      // pitch 100 becomes "T1x50/100-" when the length sign and m_bZnakHag apply; the callers trim
      // the last dash.
      TrimRight(str, L'-');
      str += bSpSimbol ? L"@+4~" : L"x";
    }
    str += m_sLhov;
    if (m_bAnglL) str += bSpSimbol ? L"@+1~" : L"°";
  }
  if (!m_sHag.empty()) {
    if (m_bZnakHag) {
      TrimRight(str, L'-');
      str += bSpSimbol ? L"@+15~" : L"/";
    }
    if (m_bZnakHagH) {
      TrimRight(str, L'-');
      str += bSpSimbol ? L"@+39~" : L"Z";
    }
    str += m_sHag;
    if (m_bAnglH) str += bSpSimbol ? L"@+1~" : L"°";
    str += L"-";
  }
  if (!m_sOverlap.empty()) str += m_sOverlap + L"%-";
  if (!m_sDepth.empty()) str += m_sDepth;
}

std::wstring& CTextOboznSvHov::GetOboznTextUp(bool bStrUp, bool* pbEmpty, bool bCreateText) {
  // One build fills both texts, so the other side can be fetched with bCreateText false, provided
  // that bStrUp is the same.
  if (bCreateText) CreateStrText(bStrUp, pbEmpty);
  // With bStrUp this side carries the second text. The empty mark concerns the main text, so it is
  // taken back here.
  if (pbEmpty && bStrUp) *pbEmpty = false;
  return bStrUp ? sTextInfoDown_ : sTextInfoUp_;
}

std::wstring& CTextOboznSvHov::GetOboznTextDown(bool bStrUp, bool* pbEmpty, bool bCreateText) {
  if (bCreateText) CreateStrText(bStrUp, pbEmpty);
  // The mirror case: below the shelf the second text stands when bStrUp is false.
  if (pbEmpty && !bStrUp) *pbEmpty = false;
  return bStrUp ? sTextInfoUp_ : sTextInfoDown_;
}

void CTextOboznSvHov::AppendStandartTipSposob(std::wstring& str, int32_t filtr, bool bHonour, bool bSpSimbol) const {
  if (!m_sStandart.empty() && !(bHonour && m_bNoShowStandart)) str += m_sStandart + Separator(filtr, kFiltrSpaceStandart);
  if (!m_sTip.empty() && m_sTip.front() != L' ') {
    std::wstring tip = m_sTip;
    TrimRight(tip, L' ');
    str += tip + Separator(filtr, kFiltrSpaceTip);
  }
  if (m_sSposob.empty() || (bHonour && m_bNoShowSposob)) return;
  std::wstring up, down;
  // Splitting into levels needs the marks of the markup form; plain text and the divider mode keep
  // the method with its slash.
  if (bSpSimbol && bSposobParam_ && iTypeRazmTablHov_ != slShowTabThroughDivider && SplitSposob(m_sSposob, up, down)) {
    std::wstring start, end;
    CSeamline::GetSpZnakRazmer(start, end, iTypeRazmTablHov_, false);
    str += start + up + L"; " + down + end;
  } else {
    str += m_sSposob;
  }
  str += Separator(filtr, kFiltrSpaceSposob);
}

void CTextOboznSvHov::AppendZnakHeroh(std::wstring& str, bool bHonour, bool bSpSimbol, bool bNoZnakCloseLine) const {
  const CTextDopZnSvHov& signs = m_CDopZnHer;
  const bool showZnak = !(bHonour && signs.m_bNoShowZnak);
  const bool showHeroh = !(bHonour && signs.m_bNoShowHeroh);
  const std::wstring upper = signs.GetTextZnak(true, true, bSpSimbol, bNoZnakCloseLine);
  if (showZnak && !upper.empty()) {
    if (lAttrSpace_ & kSpaceBeforeZnak) str += L' ';
    str += upper;
  }
  if (showHeroh && !signs.m_sHerohUp.empty()) {
    if (lAttrSpace_ & kSpaceBeforeHeroh) str += L' ';
    if (signs.m_bZnHerohUp) str += CTextDopZnSvHov::GetTextZnHeroh(signs.m_iTypeZnHerohUp, true, bSpSimbol);
    str += signs.m_sHerohUp;
    if (signs.m_bZnHerohUp && bSpSimbol) str += L"@$";
  }
  const std::wstring lower = signs.GetTextZnak(false, false, bSpSimbol, bNoZnakCloseLine);
  // The lower side gets its " / " once, from whichever comes first, signs or roughness. In plain
  // letters, upper reinforcement with a lower smooth transition gives "U / N" when no space is
  // asked for.
  const bool lowerWritten = showZnak && !lower.empty();
  if (lowerWritten) str += L" / " + lower;
  if (showHeroh && !signs.m_sHerohDown.empty()) {
    if (!lowerWritten) {
      str += L" / ";
    } else if (lAttrSpace_ & kSpaceBeforeHeroh) {
      str += L' ';
    }
    if (signs.m_bZnHerohDown) str += CTextDopZnSvHov::GetTextZnHeroh(signs.m_iTypeZnHerohDown, false, bSpSimbol);
    str += signs.m_sHerohDown;
    if (signs.m_bZnHerohDown && bSpSimbol) str += L"@$";
  }
}

std::wstring& CTextOboznSvHov::GetOboznTextImeHablon(int iTypePrimer, bool bNoZnakCloseLine) {
  std::wstring& str = sTextImeHablon_;
  str.clear();
  const int32_t filtr = GetFiltr();
  // The number selects a form: 6 and 7 use markup, 3 and 7 obey the hide flags, 4 and 5 leave out
  // signs and roughness, 2 and 5 are cut short, and 1 ends after the method.
  const bool markup = iTypePrimer == 6 || iTypePrimer == 7;
  const bool honour = iTypePrimer == 3 || iTypePrimer == 7;
  const bool withSigns = iTypePrimer != 4 && iTypePrimer != 5;
  if (!(honour && m_bNoShowObozn)) {
    AppendStandartTipSposob(str, filtr, honour, markup);
    if (iTypePrimer == 1) {
      TrimDashesAndSpaces(str);
      return str;
    }
    if (!m_sIsp.empty()) str += m_sIsp + L"-";
    if (!m_sParam.empty()) {
      const bool backPresent = !m_sParamObor.empty();
      const bool backLeg = IsKatet(typeParamHO);
      const std::wstring faceSign = IsKatet(typeParamHF) ? (markup ? L"@+34~" : L"K")
                                    : m_bZnakDim         ? (markup ? L"@+2~" : L"d")
                                                         : L"";
      if (markup) {
        std::wstring start, end, mid;
        if (backPresent) {
          mid = iTypeRazmTablHov_ == slShowTabThroughDivider ? sSymbolRazd_ : L"; ";
          CSeamline::GetSpZnakRazmer(start, end, iTypeRazmTablHov_, false);
        }
        str += start + faceSign + m_sParam + mid + (backPresent && backLeg ? L"@+84~" : L"") + m_sParamObor + end;
      } else {
        str += faceSign + m_sParam;
        if (backPresent) {
          // With legs on both sides, 5 and 6 read "K5|K6"; the divider mode puts sSymbolRazd_ in
          // place of the bar.
          str += iTypeRazmTablHov_ == slShowTabThroughDivider ? sSymbolRazd_ : L"|";
          str += (backLeg ? L"K" : L"") + m_sParamObor;
        }
      }
      str += L"-";
    }
    if (!m_sParamDop.empty()) str += (IsKatet(typeParamHFD) ? (markup ? L"@+34~" : L"K") : L"") + m_sParamDop + L"-";
    AppendLengthToDepth(str, filtr, markup);
  }
  TrimDashesAndSpaces(str);
  // The trimming above comes first, so leftover separators do not hide that the designation is
  // empty. The identical-seam text then stands in, and after it the resource string if
  // m_bEmptyNoStHov is set.
  if (str.empty()) str = m_CDopZnHer.GetTextOdin();
  if (str.empty() && m_bEmptyNoStHov) str = LoadStr(31266);
  if (withSigns) AppendZnakHeroh(str, honour, markup, bNoZnakCloseLine);
  if (iTypePrimer == 2 || iTypePrimer == 5) CTextDopZnSvHov::CutShortText(str);
  // These dots tell that signs or roughness exist but are not written. A text that was also cut
  // ends in six dots: 21 characters, three from the cut and three from here.
  if (iTypePrimer == 5 && (IsZnak() || IsHeroh())) str += L"...";
  return str;
}

std::wstring& CTextOboznSvHov::GetRazdLibProsmotr(bool bStandart) {
  sTextRazdLib_.clear();
  // Must precede the folder query, which goes through this pointer. An empty result means that no
  // path could be formed.
  if (bStandart && !g_CSeamline) return sTextRazdLib_;
  if (bStandart && !g_CSeamline->IsFolderConstrWeldSeam(m_sStandart.c_str())) return sTextRazdLib_;
  if (bStandart && !IsPathComponent(m_sStandart)) return sTextRazdLib_;
  // Without m_sImeFrw the name is a question mark and the seam type, such as "?T1".
  const std::wstring name = m_sImeFrw.empty() ? L"?" + m_sTip : m_sImeFrw;
  // Checked before anything is written, so a refused name does not leave half a path with the
  // standard alone.
  if (!IsPathComponent(name)) return sTextRazdLib_;
  if (bStandart) sTextRazdLib_ = m_sStandart + L"/";
  sTextRazdLib_ += name;
  return sTextRazdLib_;
}

std::wstring CTextOboznSvHov::GetGostAndFrw(int iTypeFrw) const {
  if (m_sImeFrw.empty() || m_sStandart.empty()) return {};
  if (!IsPathComponent(m_sStandart) || !IsPathComponent(m_sImeFrw)) return {};
  if (iTypeFrw == -1 && (m_sTip.empty() || !IsPathComponent(m_sTip))) return {};
  if (iTypeFrw < -1 || iTypeFrw > 1) return {};
  // One string, made once: element properties ask for the three names of every element.
  std::wstring path;
  // The 24 covers the slash, the longer suffix of 8, an underscore, ten digits and the extension
  // of 4. It is a reservation, not a limit.
  path.reserve(m_sStandart.size() + m_sImeFrw.size() + m_sTip.size() + 24);
  path += m_sStandart;
  path += L'/';
  // For standard "S", m_sImeFrw "abc" and type "T1", kind -1 gives "S/aT1.vfg". Kind 0 with
  // m_iTypeSkos 2 gives "S/abc__шов_2.vfg"; with 0 the number is dropped.
  if (iTypeFrw == -1) {
    path += m_sImeFrw.front();
    path += m_sTip;
  } else {
    path += m_sImeFrw;
    path += iTypeFrw == 0 ? L"__шов" : L"__кромка";
    if (m_iTypeSkos != 0) {
      path += L'_';
      path += std::to_wstring(m_iTypeSkos);
    }
  }
  path += L".vfg";
  return path;
}

void CTextOboznSvHov::CopyOboznTextData(const CTextOboznSvHov& src) {
  // Needed for more than speed: the insert further down must not take its range from the vector it
  // is growing.
  if (&src == this) return;
  lAttrSpace_ = src.lAttrSpace_;
  iTypeRazmObozn_ = src.iTypeRazmObozn_;
  iTypeRazmTablHov_ = src.iTypeRazmTablHov_;
  sSymbolRazd_ = src.sSymbolRazd_;
  bSposobParam_ = src.bSposobParam_;
  m_bNoShowObozn = src.m_bNoShowObozn;
  m_bNoShowStandart = src.m_bNoShowStandart;
  m_bNoShowSposob = src.m_bNoShowSposob;
  m_bTipSposob = src.m_bTipSposob;
  m_bEmptyNoStHov = src.m_bEmptyNoStHov;
  m_sStandart = src.m_sStandart;
  m_sTip = src.m_sTip;
  m_sSposob = src.m_sSposob;
  m_sIsp = src.m_sIsp;
  m_sParam = src.m_sParam;
  m_sParamObor = src.m_sParamObor;
  m_sParamDop = src.m_sParamDop;
  m_sLhov = src.m_sLhov;
  m_bZnakDim = src.m_bZnakDim;
  m_bAnglL = src.m_bAnglL;
  m_bAnglH = src.m_bAnglH;
  m_bZnakHag = src.m_bZnakHag;
  m_bZnakHagH = src.m_bZnakHagH;
  m_sHag = src.m_sHag;
  m_sOverlap = src.m_sOverlap;
  m_sDepth = src.m_sDepth;
  m_lTypeParam = src.m_lTypeParam;
  m_CDopZnHer.CopyZnHerohData(src.m_CDopZnHer);
  m_sSuffiks = src.m_sSuffiks;
  m_iTypeSvz = src.m_iTypeSvz;
  m_ssSvz = src.m_ssSvz;
  m_ssSvz1 = src.m_ssSvz1;
  m_ssSvz3 = src.m_ssSvz3;
  m_sSsSvz = src.m_sSsSvz;
  m_iSelectStr = src.m_iSelectStr;
  m_sMaterial = src.m_sMaterial;
  m_iIndexMaterial = src.m_iIndexMaterial;
  m_sImeFrw = src.m_sImeFrw;
  m_iDopDetal = src.m_iDopDetal;
  m_iTypeSkos = src.m_iTypeSkos;
  stPTV_ = src.stPTV_;
  // The variables are added after those already here, unlike the other fields, which are replaced.
  // The parameter text is then made from the joined list, so it has to come second. The built
  // shelf texts are not copied.
  m_arrVar.insert(m_arrVar.end(), src.m_arrVar.begin(), src.m_arrVar.end());
  m_sZnParam = CSeamline::GetStrZnParam(m_arrVar);
}

void CTextOboznSvHov::SetSpZnHerTypeRObRTablSymRazd() {
  if (!g_CSeamline) return;
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  lAttrSpace_ = settings.lParCom1;
  // The signs object keeps its own copy of the attribute for the shelf texts, while lAttrSpace_
  // serves the one-line form; both are set together to agree.
  m_CDopZnHer.SetAttrSpaceDopZnTypeZnHerh(settings.lParCom1, settings.iTypeZnHerh);
  iTypeRazmObozn_ = settings.iTypeRazmObozn;
  iTypeRazmTablHov_ = settings.iTypeRazmTablHov;
  // The length is bounded by the array, so a divider that fills it without a terminating zero is
  // still read within its limits.
  sSymbolRazd_.assign(settings.wsSymbolRazd, wcsnlen(settings.wsSymbolRazd, std::size(settings.wsSymbolRazd)));
  bSposobParam_ = (settings.lParCom2 & 0x100) != 0;
}

void CTextOboznSvHov::SetWidthFactor(double d) {
  m_CDopZnHer.m_dksuTextShelf = d;
  // The widths of a space and of the open-line sign still hold the old factor and would put the
  // padding off. Shelf texts already built do not change until the next CreateStrText.
  m_CDopZnHer.MeasureReferenceWidths();
}
