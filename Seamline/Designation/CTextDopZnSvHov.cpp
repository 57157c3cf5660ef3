/*
 * Builds the signs and roughness that stand on both sides of the shelf, together with the
 * identical-seam text. SetLenZnHeroh first measures two column positions from the main text;
 * AddStrDopZnHerohUp and AddStrDopZnHerohDown then pad their own text to those same columns, which
 * is what lines the two sides up. Calling them without a fresh measurement pads to the previous
 * columns. GetTextControl takes another path: it joins both sides in one line with " / " and uses
 * no measured widths.
 */
#include "CTextDopZnSvHov.h"

#include <algorithm>

#include "CSeamline.h"
#include "HostTextWidth.h"
#include "SLHelpers.h"

namespace {

constexpr int kMaxPadSpaces = 512;
constexpr const wchar_t* kZnakNoClose = L"@+40~";

// The plain letters of the roughness kinds 0, 1 and 2.
const wchar_t* PlainHeroh(int kind) {
  switch (kind) {
    case 1: return L"V-";
    case 2: return L"Vo";
    default: return L"V ";
  }
}

}  // namespace

void CTextDopZnSvHov::CutShortText(std::wstring& text) {
  constexpr size_t kShortTextMax = 21;
  if (text.size() <= kShortTextMax) return;
  // The dots come on top of the 21 characters kept, so a text of 22 becomes one of 24.
  text.resize(kShortTextMax);
  text += L"...";
}

CTextDopZnSvHov::CTextDopZnSvHov() {
  MeasureReferenceWidths();
  Init();
}

// The side of the identical-seam text, the roughness kinds, the space attribute, the width factor
// and the reference widths keep their values through a reset.
void CTextDopZnSvHov::Init() {
  m_sText.clear();
  m_bUsHvUp = m_bUsHvDown = m_bNapUp = m_bNapDown = m_bNoZamUp = m_bNoZamDown = false;
  m_sHerohUp.clear();
  m_sHerohDown.clear();
  m_bNoShowZnak = m_bNoShowHeroh = false;
  m_sKatkontr.clear();
  m_sLOdHov.clear();
  dLenStrZnUpDown_ = dLenStrHerohUpDown_ = 0.0;
  // The constructor runs Init, so a new object has both roughness signs switched on in spite of
  // the false initializers in the class.
  m_bZnHerohUp = m_bZnHerohDown = true;
}

double CTextDopZnSvHov::GetTextWidth(const std::wstring& text) const {
  return text.empty() ? 0.0 : GetHostTextWidth(text) * m_dksuTextShelf;
}

void CTextDopZnSvHov::MeasureReferenceWidths() {
  // Both reference widths include m_dksuTextShelf, so they must be taken again whenever that
  // factor changes. The open-line sign is counted 8 percent wider than measured.
  m_dLenZnNoCloce = GetTextWidth(kZnakNoClose) * 1.08;
  m_dLenSpace = GetTextWidth(L" ");
}

void CTextDopZnSvHov::AddSpaceStrLen(std::wstring& s, double dLen) const {
  if (!IsHostTextMeasuring()) return;
  // A third of a space may be missing. With a space 3 wide, an empty text and dLen 10, the probes
  // 1 and 2 fail, 4 reaches, and halving settles on 3, since 9 + 1 is not less than 10.
  const double tolerance = m_dLenSpace / 3.0;
  const size_t base = s.size();
  // The width grows with every space: find the fewest spaces that reach dLen by doubling,
  // then halving, with one measure per probe.
  auto reaches = [&](int count) {
    s.resize(base + static_cast<size_t>(count), L' ');
    return !(dLen > GetTextWidth(s) + tolerance);
  };
  // A text that is already long enough stays as it is; this also proves that zero spaces fail,
  // which the lower bound below relies on when high stays at 1.
  if (reaches(0)) return;
  int high = 1;
  while (high < kMaxPadSpaces && !reaches(high)) high = std::min(high * 2, kMaxPadSpaces);
  int low = high / 2;  // never reaches
  // The loop can stop at the limit without having measured it. If even 512 spaces fall short, this
  // probe has already left them in s, and they stay.
  if (high == kMaxPadSpaces && !reaches(high)) return;
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (reaches(middle) ? high : low) = middle;
  }
  // The last probe may have been a failing, shorter one, so the length found is set once more.
  s.resize(base + static_cast<size_t>(high), L' ');
}

bool CTextDopZnSvHov::IsTextOdinIn(bool bMain, bool bStrUp) const {
  // With bStrUp the main text stands below the shelf and the second one above it. "Above" (0)
  // therefore means the main text when bStrUp is false and the second text when it is true; 1 is
  // the reverse. An unknown value puts the text in neither.
  switch (m_iTextUpDown) {
    case 0: return bMain != bStrUp;
    case 1: return bMain == bStrUp;
    case 2: return bMain;
    default: return false;
  }
}

bool CTextDopZnSvHov::IsShowDopText(bool bTextUpDown, bool bStrUp) const {
  if (m_sText.empty() && m_sLOdHov.empty()) return false;
  return IsTextOdinIn(bTextUpDown, bStrUp);
}

std::wstring CTextDopZnSvHov::GetTextOdin() const {
  std::wstring text;
  AppendTextOdin(text);
  return text;
}

void CTextDopZnSvHov::AppendTextOdin(std::wstring& text) const {
  text += m_sText;
  if (m_sLOdHov.empty()) return;
  // The string may already hold the shelf text, so the dash also parts m_sLOdHov from that when
  // m_sText is empty. "N1 " followed by "2" gives "N1-2"; an empty string gets no leading dash.
  TrimRight(text, L' ');
  if (!text.empty()) text += L'-';
  text += m_sLOdHov;
}

std::wstring CTextDopZnSvHov::GetTextZnak(bool bSideUp, bool bUpperGlyphs, bool bSpSimbol, bool bCloseLine) const {
  const bool noClose = bSideUp ? m_bNoZamUp : m_bNoZamDown;
  const bool reinforcement = bSideUp ? m_bUsHvUp : m_bUsHvDown;
  const bool smooth = bSideUp ? m_bNapUp : m_bNapDown;
  std::wstring text;
  if (noClose && bCloseLine) text += bSpSimbol ? kZnakNoClose : L"R";
  if (reinforcement) text += bSpSimbol ? (bUpperGlyphs ? L"@+35~" : L"@+36~") : L"U";
  if (smooth) text += bSpSimbol ? (bUpperGlyphs ? L"@+37~" : L"@+38~") : L"N";
  return text;
}

std::wstring CTextDopZnSvHov::GetTextZnHeroh(int iTypeZnHeroh, bool bUp, bool bSpSimbol) {
  if (!bSpSimbol) return PlainHeroh(iTypeZnHeroh);
  // Markup signs come from the global object; while it is absent the sign is empty and the
  // roughness value is written without it.
  return g_CSeamline ? g_CSeamline->GetStrZnHerh(iTypeZnHeroh, bUp, true) : std::wstring();
}

void CTextDopZnSvHov::SetLenZnHeroh(const std::wstring& info, bool bStrUp, bool bShowObozn) {
  if (!IsHostTextMeasuring()) return;
  const double wInfo = GetTextWidth(info);
  const std::wstring odin = GetTextOdin();
  const double wText = GetTextWidth(odin);
  const bool here = bShowObozn && !odin.empty() && IsTextOdinIn(true, bStrUp) && wText > 0;
  const bool own = !odin.empty() && m_iTextUpDown == 0 && wText > 0;
  if (!bStrUp) {
    // When the identical-seam text follows the main text the widths add up; when it stands on the
    // other side, the column has to clear the longer of the two. With 40 and 10 the column is at
    // 50 or at 40.
    dLenStrZnUpDown_ = here ? wInfo + wText : std::max(wInfo, wText);
  } else {
    // Here the main text is below the shelf, so kind 0 puts the identical-seam text alone in the
    // second text, and the longer width is enough.
    dLenStrZnUpDown_ = own ? std::max(wInfo, wText) : wInfo + wText;
  }
  const double wLower = GetTextWidth(GetTextZnak(false, false, true));
  const double wUpper = GetTextWidth(GetTextZnak(true, true, true));
  // Roughness starts after the wider of the two sign groups, so it can share one column on both
  // sides.
  dLenStrHerohUpDown_ = dLenStrZnUpDown_ + std::max(wLower, wUpper);
}

bool CTextDopZnSvHov::AppendZnak(std::wstring& text, bool bSideUp, bool bUpperGlyphs, bool* pbEmpty) const {
  const std::wstring signs = GetTextZnak(bSideUp, bUpperGlyphs, true);
  // A non-null pbEmpty makes the hide flags count; with a null one the signs are written even if
  // m_bNoShowZnak is set.
  if (signs.empty() || (pbEmpty && m_bNoShowZnak)) return false;
  if (lAttrSpaceDopZn_ & kSpaceBeforeZnak) text += L' ';
  text += signs;
  return true;
}

void CTextDopZnSvHov::AddStrDopZnHerohUp(std::wstring& text, bool bStrUp, bool* pbEmpty, bool bShowObozn) {
  if (bShowObozn && IsTextOdinIn(true, bStrUp)) AppendTextOdin(text);
  // The open-line sign comes first in its group. If only the lower side has it, the upper signs
  // move right by its width, so that they stand over the lower signs that follow it.
  const bool shiftForLowerNoClose = m_bNoZamDown && !m_bNoZamUp && (m_bUsHvDown || m_bNapDown);
  AddSpaceStrLen(text, dLenStrZnUpDown_ + (shiftForLowerNoClose ? m_dLenZnNoCloce : 0.0));
  AppendZnak(text, true, !bStrUp, pbEmpty);
  if (!m_sHerohUp.empty() && !(pbEmpty && m_bNoShowHeroh)) {
    if (!m_bNoShowZnak) AddSpaceStrLen(text, dLenStrHerohUpDown_);
    if (lAttrSpaceDopZn_ & kSpaceBeforeHeroh) text += L' ';
    if (m_bZnHerohUp) text += GetTextZnHeroh(m_iTypeZnHerohUp, !bStrUp, true);
    text += m_sHerohUp;
    if (m_bZnHerohUp) text += L"@$";
  }
  // The padding is added before it is known whether a sign will follow; this removes it when none
  // did.
  TrimRight(text, L' ');
}

void CTextDopZnSvHov::AddStrDopZnHerohDown(std::wstring& text, bool bStrUp, bool* pbEmpty) {
  if (IsTextOdinIn(false, bStrUp)) AppendTextOdin(text);
  // Taken before the padding, because spaces alone would make the text look filled.
  bool empty = text.empty();
  const bool shiftForUpperNoClose = m_bNoZamUp && !m_bNoZamDown && (m_bUsHvUp || m_bNapUp);
  AddSpaceStrLen(text, dLenStrZnUpDown_ + (shiftForUpperNoClose ? m_dLenZnNoCloce : 0.0));
  if (AppendZnak(text, false, bStrUp, pbEmpty)) empty = false;
  if (m_sHerohDown.empty() || (pbEmpty && m_bNoShowHeroh)) {
    if (empty) text.clear();
  } else {
    if (!m_bNoShowZnak) AddSpaceStrLen(text, dLenStrHerohUpDown_);
    if (lAttrSpaceDopZn_ & kSpaceBeforeHeroh) text += L' ';
    if (!IsZnakDown()) text += L' ';
    if (m_bZnHerohDown) text += GetTextZnHeroh(m_iTypeZnHerohDown, bStrUp, true);
    text += m_sHerohDown;
    if (m_bZnHerohDown) text += L"@$";
  }
  TrimRight(text, L' ');
}

void CTextDopZnSvHov::SetAttrSpaceDopZnTypeZnHerh(int lAttrSpace, int iTypeZnHerh) {
  lAttrSpaceDopZn_ = lAttrSpace;
  m_iTypeZnHerohUp = m_iTypeZnHerohDown = iTypeZnHerh;
}

std::wstring& CTextDopZnSvHov::GetTextControl(bool bStrFull, bool bSpSimbol) {
  // The result lives in a member, so the next call overwrites what an earlier returned reference
  // shows.
  sTextControl_.clear();
  const std::wstring upper = GetTextZnak(true, true, bSpSimbol);
  if (!upper.empty()) {
    if (lAttrSpaceDopZn_ & kSpaceBeforeZnak) sTextControl_ += L' ';
    sTextControl_ += upper;
  }
  if (!m_sHerohUp.empty()) {
    if (lAttrSpaceDopZn_ & kSpaceBeforeHeroh) sTextControl_ += L' ';
    if (m_bZnHerohUp) sTextControl_ += GetTextZnHeroh(m_iTypeZnHerohUp, true, bSpSimbol);
    sTextControl_ += m_sHerohUp;
    if (m_bZnHerohUp && bSpSimbol) sTextControl_ += L"@$";
  }
  std::wstring odin = m_sText;
  if (!m_sLOdHov.empty()) {
    if (!sTextControl_.empty() && sTextControl_.front() == L' ') TrimRight(odin, L' ');
    if (!odin.empty()) odin += L'-';
    odin += m_sLOdHov;
  }
  // Keeps " / " to a single occurrence, before the first thing written for the lower side. With
  // m_iTextUpDown 1, the text "N1", plain letters and lower reinforcement alone, the result is " /
  // N1U".
  bool lowerBegun = false;
  if (m_iTextUpDown != 1) {
    // The upper signs are already in the string, so the identical-seam text has to go in front of
    // them.
    sTextControl_.insert(0, odin);
  } else if (!odin.empty()) {
    sTextControl_ += L" / " + odin;
    lowerBegun = true;
  }
  const std::wstring lower = GetTextZnak(false, false, bSpSimbol);
  if (!lower.empty()) {
    if (!lowerBegun) sTextControl_ += L" / ";
    sTextControl_ += lower;
    lowerBegun = true;
  }
  if (!m_sHerohDown.empty()) {
    if (!lower.empty()) {
      if (lAttrSpaceDopZn_ & kSpaceBeforeHeroh) sTextControl_ += L' ';
    } else if (!lowerBegun) {
      sTextControl_ += L" / ";
    }
    if (m_bZnHerohDown) sTextControl_ += GetTextZnHeroh(m_iTypeZnHerohDown, false, bSpSimbol);
    sTextControl_ += m_sHerohDown;
    if (m_bZnHerohDown && bSpSimbol) sTextControl_ += L"@$";
  }
  if (!bStrFull) CutShortText(sTextControl_);
  return sTextControl_;
}

void CTextDopZnSvHov::CopyZnHerohData(const CTextDopZnSvHov& src) {
  if (&src == this) return;
  lAttrSpaceDopZn_ = src.lAttrSpaceDopZn_;
  m_sText = src.m_sText;
  m_iTextUpDown = src.m_iTextUpDown;
  m_bUsHvUp = src.m_bUsHvUp;
  m_bUsHvDown = src.m_bUsHvDown;
  m_bNapUp = src.m_bNapUp;
  m_bNapDown = src.m_bNapDown;
  m_bNoZamUp = src.m_bNoZamUp;
  m_bNoZamDown = src.m_bNoZamDown;
  m_bZnHerohUp = src.m_bZnHerohUp;
  m_iTypeZnHerohUp = src.m_iTypeZnHerohUp;
  m_sHerohUp = src.m_sHerohUp;
  m_bZnHerohDown = src.m_bZnHerohDown;
  m_iTypeZnHerohDown = src.m_iTypeZnHerohDown;
  m_sHerohDown = src.m_sHerohDown;
  m_bNoShowZnak = src.m_bNoShowZnak;
  m_bNoShowHeroh = src.m_bNoShowHeroh;
  m_sKatkontr = src.m_sKatkontr;
  m_sLOdHov = src.m_sLOdHov;
  // The reference widths go with the width factor they were measured with. The columns are not
  // taken over, so SetLenZnHeroh has to run on the copy before it pads anything.
  m_dLenSpace = src.m_dLenSpace;
  m_dLenZnNoCloce = src.m_dLenZnNoCloce;
  m_dksuTextShelf = src.m_dksuTextShelf;
}
