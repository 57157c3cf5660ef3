/*
 * Keeps one ParamOther record and builds display strings from it according to the running command
 * and a few library flags. Most setters change the record and then rebuild the strings they can
 * affect; the getters of those strings return them as last built. SetParamTextOtherConnect reads
 * the flags that place and join the sizes, and has to run again when the command or settings
 * change, because SetParam keeps the old flags. Between calls the upper string is kept in its full
 * form with markup codes, so a method that needs another form builds it, copies it and then builds
 * the full form again.
 */
#include "CTextOtherConnect.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "vtapi/VtNumberText.h"

namespace {

constexpr uint32_t kCommandSoldering = 206;
constexpr uint32_t kCommandSewing = 209;
constexpr uint32_t kCommandBrackets = 210;
constexpr int kEntries = 5;
constexpr int kStoredEntries = 4;
constexpr size_t kOboznSize = 64;
constexpr size_t kHerohSize = 18;
constexpr size_t kStandartSize = 32;

// Without a g_CSeamline object every settings bit reads as clear, so the texts take their default
// layout.
bool IsParCom3Bit(int bit) { return g_CSeamline && g_CSeamline->IsParCom3(static_cast<int32_t>(1u << bit)); }
bool IsParCom4Bit(int bit) { return g_CSeamline && g_CSeamline->IsParCom4(static_cast<int32_t>(1u << bit)); }

// ParamOther is byte-packed: its texts are read and written as bytes at their offsets,
// never through pointers to its members.
size_t OboznOffset(int index) {
  return offsetof(ParamOther, wsObozn) + static_cast<size_t>(index) * kOboznSize * sizeof(wchar_t);
}

std::wstring PackedText(const ParamOther& stPar, size_t offset, size_t capacity) {
  // The buffer has the size of the longest field, so capacity must not exceed kOboznSize; the
  // shorter fields use only its beginning.
  wchar_t buffer[kOboznSize] = {};
  std::memcpy(buffer, reinterpret_cast<const unsigned char*>(&stPar) + offset, capacity * sizeof(wchar_t));
  return FieldText(buffer, capacity);
}

// A text that does not fit with its terminator is not stored.
bool SetPackedText(ParamOther& stPar, size_t offset, size_t capacity, const wchar_t* text) {
  const size_t len = wcsnlen(text, capacity);
  // With a capacity of 64, a text of 63 characters fits, while one of 64 or more gives len 64 and
  // is refused. The field then keeps its earlier text, and the setters of this class do not pass
  // that refusal on.
  if (len + 1 > capacity) return false;
  wchar_t buffer[kOboznSize] = {};
  std::wmemcpy(buffer, text, len);
  // The full capacity is copied, zeros included, so no tail of a longer earlier text stays in the
  // record.
  std::memcpy(reinterpret_cast<unsigned char*>(&stPar) + offset, buffer, capacity * sizeof(wchar_t));
  return true;
}

std::wstring FormatNumberTT(int iNumTT) {
  try {
    // The pattern is a resource string known only at run time, so a malformed one throws here; the
    // raw string is then shown instead of the exception leaving the method.
    return fmt::format(fmt::runtime(LoadStr(32070)), iNumTT);
  } catch (const fmt::format_error&) {
    return LoadStr(32070);
  }
}

}  // namespace

CTextOtherConnect::CTextOtherConnect() { stData_.iTypeZnHeroh = 1; }

// Resets the strings, the layout flags and the roughness type, but leaves the other fields of the
// record as they are; ClearParam empties those.
void CTextOtherConnect::Init() {
  stData_.iTypeZnHeroh = 1;
  sTextUp_.clear();
  sTextDown_.clear();
  sTextNum_.clear();
  bSpaceHeroh_ = bRazmerUp_ = bTireRazmer_ = bRazmerZnHag_ = false;
}

void CTextOtherConnect::SetParam(const ParamOther& stPar) {
  stData_ = stPar;
  UpdateTexts();
}

void CTextOtherConnect::UpdateSizeTexts() {
  UpdateTextUp(true, true);
  UpdateTextDown(true);
}

void CTextOtherConnect::UpdateTexts() {
  UpdateNum();
  UpdateSizeTexts();
}

void CTextOtherConnect::SetParamTextOtherConnect() {
  bSpaceHeroh_ = IsParCom4Bit(1);
  bTireRazmer_ = IsParCom4Bit(0);
  bRazmerZnHag_ = IsParCom3Bit(25);
  // Soldering puts its sizes above the shelf in two cases: when its own bit 28 asks for it, or
  // when bit 25 is clear and sizes are written as thickness, width and length. The flag from bit
  // 25 must therefore be read first.
  bRazmerUp_ = IsRazmerUp() || (RunningCommandId() == kCommandSoldering && !bRazmerZnHag_);
  UpdateTexts();
}

// Soldering, sewing and brackets each have their own bit for this choice; under other commands the
// sizes stay below the shelf.
bool CTextOtherConnect::IsRazmerUp() {
  switch (RunningCommandId()) {
    case kCommandSoldering: return IsParCom3Bit(28);
    case kCommandSewing: return IsParCom3Bit(27);
    case kCommandBrackets: return IsParCom3Bit(26);
    default: return false;
  }
}

void CTextOtherConnect::UpdateNum() {
  sTextNum_ = stData_.iNum > 0 ? fmt::format(L"№{}", stData_.iNum) : std::wstring();
}

namespace {

// The decimals of a fixed format "{:0.Nf}"; -1 for any other format.
int DecimalsOfFixedFormat(const wchar_t* format) {
  const std::wstring_view text = format ? format : L"";
  const size_t point = text.find(L'.');
  if (!text.starts_with(L"{:") || !text.ends_with(L"f}") || point == std::wstring_view::npos) return -1;
  // For "{:0.2f}" the size is 7 and the point is at 3, so one character from position 4 is taken:
  // "2". The checks above make sure that the point exists and stands before the closing "f}",
  // which keeps the length from going below zero.
  const std::wstring_view digits = text.substr(point + 1, text.size() - point - 3);
  if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), iswdigit)) return -1;
  return std::stoi(std::wstring(digits));
}

}  // namespace

std::wstring CTextOtherConnect::GetStrFormat(const wchar_t* wsFormat, double dParam) {
  const int decimals = DecimalsOfFixedFormat(wsFormat);
  if (decimals < 0) return {};
  // Zeros at the end are dropped before the point, so 12.50 becomes "12.5" and 12.00 becomes "12";
  // in the other order the point of 12.00 would remain.
  std::wstring text = vtapi::FixedDecimalWText(dParam, decimals);
  TrimRight(text, L'0');
  TrimRight(text, L'.');
  return text;
}

// Builds the size in one of three forms: length with pitch, thickness by width by length, or count
// by length. Missing or non-positive values give an empty string, which callers take as no size to
// show. With bSpSymbol the separators are markup codes, otherwise plain characters.
std::wstring CTextOtherConnect::GetStrRazmer(slNumOtherHov index, bool bSpSymbol) const {
  if (index < slNum0 || index > slNumTmp) return {};
  const wchar_t* separator = bSpSymbol ? L"@+4~" : L"x";
  std::wstring size;
  if (RunningCommandId() == kCommandSoldering && bRazmerZnHag_) {
    // This form reads the typed entry whatever index is given. Length 100 with pitch 20 gives
    // "100/20" in plain characters, or "100Z20" when bZnakHagH is set; without a pitch it is just
    // "100".
    const double length = stData_.dLhov[slNumTmp];
    const double pitch = stData_.dWHhov[slNumTmp];
    if (length > 0) {
      size = GetStrFormat(L"{:0.2f}", length);
      if (pitch > 0) {
        const bool staggered = stData_.bZnakHagH;
        size += bSpSymbol ? (staggered ? L"@+39~" : L"@+15~") : (staggered ? L"Z" : L"/");
        size += GetStrFormat(L"{:0.2f}", pitch);
      }
    }
  } else if (RunningCommandId() == kCommandSoldering) {
    const double thickness = stData_.dThickness[index];
    const double width = stData_.dWHhov[index];
    const double length = stData_.dLhov[index];
    // All three values are required, since a partial size could not be told apart from another
    // one. Thickness 0.125, width 4 and length 12.5 give "0,125x4x12,5" in plain characters.
    if (thickness > 0 && width > 0 && length > 0) {
      size = GetStrFormat(L"{:0.3f}", thickness) + separator + GetStrFormat(L"{:0.2f}", width) + separator +
             GetStrFormat(L"{:0.2f}", length);
    }
  } else if (const int32_t count = stData_.iCount; count > 0 && stData_.dLen > 0) {
    // A copy: fmt binds a reference to its argument, and the record is packed.
    size = fmt::format(L"{}", count) + separator + GetStrFormat(L"{:0.2f}", stData_.dLen);
  }
  // Done once on the finished string, which is possible because none of the separators contains a
  // point.
  std::replace(size.begin(), size.end(), L'.', L',');
  return size;
}

std::wstring CTextOtherConnect::GetHerohText() const {
  const std::wstring value = GetHeroh();
  if (value.empty()) return {};
  switch (stData_.iTypeZnHeroh) {
    case 0: return L"@+171~ " + value + L"@$";
    case 1: return L"@+172~ " + value + L"@$";
    case 2: return L"@+364~ " + value + L"@$";
    default: return {};
  }
}

// Joins the parts in a fixed order: requirement reference, entries with their sizes, standard,
// roughness. A space is put in only when something already stands before the part, so a missing
// part leaves no double or leading space. Entries "A" and "B" with standard "S" give "A B S".
void CTextOtherConnect::UpdateTextUp(bool bSpSymbol, bool bTextFull) {
  sTextUp_ = stData_.iNumTT > 0 ? FormatNumberTT(stData_.iNumTT) : std::wstring();
  // An empty first entry means that the stored list is not in use, and the entry being typed is
  // shown instead. Stored entries after an empty first one are therefore not displayed.
  const bool onlyTyped = GetObozn(slNum0).empty();
  const int first = onlyTyped ? slNumTmp : slNum0;
  const int last = onlyTyped ? slNumTmp : slNum3;
  for (int entry = first; entry <= last; ++entry) {
    const std::wstring text = GetObozn(static_cast<slNumOtherHov>(entry));
    if (!text.empty()) {
      if (!sTextUp_.empty()) sTextUp_ += L' ';
      sTextUp_ += text;
    }
    if (!bRazmerUp_) continue;
    const std::wstring size = GetStrRazmer(static_cast<slNumOtherHov>(entry), bSpSymbol);
    if (size.empty()) continue;
    if (!text.empty()) {
      // The flag chooses a dash or a space only between an entry and its own size; a size without
      // entry text is always set off by a space.
      sTextUp_ += bTireRazmer_ ? L'-' : L' ';
    } else if (!sTextUp_.empty()) {
      sTextUp_ += L' ';
    }
    sTextUp_ += size;
  }
  const std::wstring standart = GetStandart();
  // Hiding the standard works only in the full form. The short form, built with bTextFull false,
  // shows the standard in any case and leaves out the roughness.
  if (!(stData_.bHideStandart && bTextFull) && !standart.empty()) {
    if (!sTextUp_.empty()) sTextUp_ += L' ';
    sTextUp_ += standart;
  }
  if (bTextFull && !GetHeroh().empty()) {
    if (bSpaceHeroh_ && !sTextUp_.empty()) sTextUp_ += L' ';
    sTextUp_ += GetHerohText();
  }
}

void CTextOtherConnect::UpdateTextDown(bool bSpSymbol) {
  // The sizes appear in one place only: when they are already in the upper string, this one is
  // empty.
  sTextDown_ = bRazmerUp_ ? std::wstring() : GetStrRazmer(slNumTmp, bSpSymbol);
}

std::wstring CTextOtherConnect::GetTextUpNoFull() {
  // The short form is built in the shared member sTextUp_, so it is copied and the full form is
  // restored before returning; GetTextUp would otherwise give the short one.
  UpdateTextUp(true, false);
  std::wstring text = sTextUp_;
  UpdateTextUp(true, true);
  return text;
}

std::wstring CTextOtherConnect::GetStandart() const {
  return PackedText(stData_, offsetof(ParamOther, wsStandart), kStandartSize);
}

std::wstring CTextOtherConnect::GetObozn(slNumOtherHov index) const {
  if (!IsEntry(index)) return {};
  return PackedText(stData_, OboznOffset(index), kOboznSize);
}

std::wstring CTextOtherConnect::GetHeroh() const {
  return PackedText(stData_, offsetof(ParamOther, wsHeroh), kHerohSize);
}

std::wstring CTextOtherConnect::GetStrInfoCursor() {
  std::wstring hint = sTextNum_;
  // The hint is plain text, so both strings are rebuilt without markup codes, and rebuilt with
  // them once the hint is complete.
  UpdateTextUp(false, true);
  UpdateTextDown(false);
  if (!hint.empty()) hint += L'\n';
  hint += sTextUp_;
  if (!hint.empty()) hint += L'\n';
  hint += sTextDown_;
  UpdateTextUp(true, true);
  UpdateTextDown(true);
  return hint;
}

// ---------------------------------------------------------------- requirement reference

int CTextOtherConnect::GetNumStrTT(vtapi::ITechnicalDemand& tt) const {
  vtapi::ITextPtr text = tt.GetText();
  if (!text || stData_.iNumTT <= 0) return -1;
  int items = 0;
  for (int32_t i = 0; i < text->GetLineCount(); ++i) {
    vtapi::ITextParagraphPtr paragraph = text->GetLine(i);
    if (paragraph && paragraph->GetParagraphState() == vtapi::vtParagraphNumbered) ++items;
  }
  // An item that no longer exists is not replaced by another one.
  return stData_.iNumTT <= items ? stData_.iNumTT - 1 : -1;
}

bool CTextOtherConnect::GetTextUpSsilkaTT(vtapi::IText& text) {
  const int numTT = stData_.iNumTT;
  // The reference number is set to zero for a moment so that the string comes out without its
  // written reference, which the hyperlink replaces. The number is put back and the string rebuilt
  // before any early return can happen.
  stData_.iNumTT = 0;
  UpdateTextUp(true, true);
  std::wstring rest = sTextUp_;
  stData_.iNumTT = numTT;
  UpdateTextUp(true, true);
  if (rest.empty() || rest.front() != L' ') rest.insert(rest.begin(), L' ');
  // From here the host text is already emptied. When the method returns false it may hold nothing
  // or only the prefix, so the caller has to write the text in another way.
  text.SetStr(L"");
  vtapi::ITextLinePtr line = text.AddLine();
  vtapi::ITextItemPtr prefix = line ? line->AddItem() : nullptr;
  if (!prefix) return false;
  prefix->SetStr(LoadStr(32070).substr(0, 2));
  vtapi::ITechnicalDemandPtr tt = g_CSeamline ? vtapi::ITechnicalDemandPtr(g_CSeamline->Get2Doc()) : nullptr;
  const int index = tt ? GetNumStrTT(*tt) : -1;
  vtapi::ITextHypertextLinePtr links = line;
  if (index < 0 || !links || !links->AddHypertextItem(-1, tt, 0, 0, index, -1, 0)) return false;
  vtapi::ITextItemPtr item = line->AddItem();
  if (!item) return false;
  item->SetStr(rest);
  return true;
}

bool CTextOtherConnect::IsEntry(int index) const { return index >= slNum0 && index <= slNumTmp; }

// ---------------------------------------------------------------- setters

void CTextOtherConnect::SetNum(int iNum) {
  stData_.iNum = iNum;
  UpdateNum();
}

void CTextOtherConnect::SetNumTT(int iNumTT) {
  stData_.iNumTT = iNumTT;
  UpdateTextUp(true, true);
}

void CTextOtherConnect::SetTypeZnHeroh(int iType) {
  stData_.iTypeZnHeroh = iType;
  UpdateTextUp(true, true);
}

void CTextOtherConnect::SetObozn(const wchar_t* wsObozn, slNumOtherHov index) {
  // A null text clears all five entries, the typed one included, and the index is ignored.
  if (wsObozn == nullptr) {
    for (int entry = 0; entry < kEntries; ++entry) SetPackedText(stData_, OboznOffset(entry), kOboznSize, L"");
  } else if (IsEntry(index)) {
    SetPackedText(stData_, OboznOffset(index), kOboznSize, wsObozn);
  }
  UpdateTextUp(true, true);
}

void CTextOtherConnect::SetHeroh(const wchar_t* wsHeroh) {
  // Null leaves the stored roughness alone; an empty string is what clears it.
  if (wsHeroh) SetPackedText(stData_, offsetof(ParamOther, wsHeroh), kHerohSize, wsHeroh);
  UpdateTextUp(true, true);
}

void CTextOtherConnect::SetStandart(const wchar_t* wsStandart) {
  if (wsStandart) SetPackedText(stData_, offsetof(ParamOther, wsStandart), kStandartSize, wsStandart);
  UpdateTextUp(true, true);
}

void CTextOtherConnect::SetShowStandart(bool bHide) {
  // True hides the standard, in spite of the method's name.
  stData_.bHideStandart = bHide;
  UpdateTextUp(true, true);
}

void CTextOtherConnect::SetCount(int iCount) {
  // Both strings are rebuilt because the flags decide which of them carries the size.
  stData_.iCount = iCount;
  UpdateSizeTexts();
}

void CTextOtherConnect::SetThickness(double d, slNumOtherHov index) {
  if (IsEntry(index)) stData_.dThickness[index] = d;
  UpdateSizeTexts();
}

void CTextOtherConnect::SetLhov(double d, slNumOtherHov index) {
  if (IsEntry(index)) stData_.dLhov[index] = d;
  UpdateSizeTexts();
}

void CTextOtherConnect::SetWHhov(double d, slNumOtherHov index) {
  if (IsEntry(index)) stData_.dWHhov[index] = d;
  UpdateSizeTexts();
}

void CTextOtherConnect::SetLen(double d) {
  stData_.dLen = d;
  UpdateSizeTexts();
}

void CTextOtherConnect::SetZnakHag(bool b) {
  stData_.bZnakHag = b;
  UpdateSizeTexts();
}

void CTextOtherConnect::SetZnakHagH(bool b) {
  stData_.bZnakHagH = b;
  UpdateSizeTexts();
}

void CTextOtherConnect::ClearObozn(bool bClearAll) {
  // With bClearAll false the typed entry survives. The strings are not rebuilt here, so the caller
  // does that, as ClearParam does.
  const int last = bClearAll ? slNumTmp : slNum3;
  for (int entry = slNum0; entry <= last; ++entry) SetPackedText(stData_, OboznOffset(entry), kOboznSize, L"");
}

void CTextOtherConnect::ClearParam(bool bNum, bool bNumTT, bool bObozn, bool bHeroh, bool bRazm, bool bStandart) {
  if (bNum) {
    stData_.iNum = 0;
    // The number string is cleared by hand because UpdateSizeTexts at the end does not touch it.
    sTextNum_.clear();
  }
  if (bNumTT) stData_.iNumTT = 0;
  if (bObozn) ClearObozn(true);
  if (bHeroh) SetPackedText(stData_, offsetof(ParamOther, wsHeroh), kHerohSize, L"");
  if (bRazm) {
    stData_.iCount = 0;
    for (int entry = 0; entry < kEntries; ++entry) {
      stData_.dThickness[entry] = 0;
      stData_.dLhov[entry] = 0;
      stData_.dWHhov[entry] = 0;
    }
    stData_.dLen = 0;
    stData_.bZnakHag = stData_.bZnakHagH = false;
  }
  if (bStandart) SetPackedText(stData_, offsetof(ParamOther, wsStandart), kStandartSize, L"");
  UpdateSizeTexts();
}

void CTextOtherConnect::AnalizZnHag(int lButtonID) {
  // The pitch sign has a meaning only when the typed entry has both a length and a pitch;
  // otherwise both flags go off. The strings are not rebuilt by this method.
  if (!(stData_.dLhov[slNumTmp] > 0) || !(stData_.dWHhov[slNumTmp] > 0)) {
    stData_.bZnakHag = stData_.bZnakHagH = false;
    return;
  }
  const bool chain = stData_.bZnakHag;
  const bool staggered = stData_.bZnakHagH;
  switch (lButtonID) {
    case 30301:
      // Exactly one flag is set afterwards: pressing the inactive button selects it, and pressing
      // the active one moves the choice to the other. The old values were copied above, so the
      // order of the two assignments does not matter.
      stData_.bZnakHag = !chain;
      stData_.bZnakHagH = chain;
      break;
    case 30303:
      stData_.bZnakHagH = !staggered;
      stData_.bZnakHag = staggered;
      break;
    case 0:
      // Id 0 stands for no button press and only settles the state: with both flags or neither
      // set, bZnakHag is left as the single choice.
      if (chain && staggered) stData_.bZnakHagH = false;
      if (!chain && !staggered) stData_.bZnakHag = true;
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- entry list

void CTextOtherConnect::CopyNumToNum(slNumOtherHov indexOut, slNumOtherHov indexIn) {
  if (!IsEntry(indexOut) || !IsEntry(indexIn)) return;
  SetPackedText(stData_, OboznOffset(indexOut), kOboznSize, GetObozn(indexIn).c_str());
  stData_.dThickness[indexOut] = stData_.dThickness[indexIn];
  stData_.dLhov[indexOut] = stData_.dLhov[indexIn];
  stData_.dWHhov[indexOut] = stData_.dWHhov[indexIn];
}

void CTextOtherConnect::ZeroNum(slNumOtherHov index) {
  if (!IsEntry(index)) return;
  SetPackedText(stData_, OboznOffset(index), kOboznSize, L"");
  stData_.dThickness[index] = 0;
  stData_.dLhov[index] = 0;
  stData_.dWHhov[index] = 0;
}

bool CTextOtherConnect::AddParam(int iSel, int iCount, bool bUpDown) {
  if (iSel == -1 || iCount == -1) return false;
  // Nothing is selected and the list is empty, so the typed entry becomes the first stored one
  // without any shifting.
  if (iSel == 0 && iCount == 0) {
    CopyNumToNum(slNum0, slNumTmp);
  } else {
    // The header row with insertion above it inserts at the top.
    const int position = std::max(bUpDown ? iSel - 1 : iSel, 0);
    if (position < kStoredEntries - 1) {
      // Shifting runs from the bottom up so that no entry is overwritten before it has been
      // copied. Inserting above row 2 gives position 1: entry 2 goes to 3, entry 1 to 2, the typed
      // entry to 1, and the former entry 3 is dropped.
      for (int entry = kStoredEntries - 1; entry > position; --entry) {
        CopyNumToNum(static_cast<slNumOtherHov>(entry), static_cast<slNumOtherHov>(entry - 1));
      }
      CopyNumToNum(static_cast<slNumOtherHov>(position), slNumTmp);
    }
  }
  UpdateTextUp(true, true);
  return true;
}

bool CTextOtherConnect::DeleteParam(int iSel) {
  if (iSel == 0) return false;
  if (iSel == -1) {
    for (int entry = slNum0; entry <= slNum3; ++entry) ZeroNum(static_cast<slNumOtherHov>(entry));
  } else if (iSel >= 1 && iSel <= kStoredEntries) {
    // Row r holds entry r - 1, so deleting row 2 copies entry 2 to 1 and entry 3 to 2, after which
    // the last entry is zeroed to avoid a duplicate. The typed entry is not changed.
    for (int entry = iSel - 1; entry < kStoredEntries - 1; ++entry) {
      CopyNumToNum(static_cast<slNumOtherHov>(entry), static_cast<slNumOtherHov>(entry + 1));
    }
    ZeroNum(slNum3);
  }
  UpdateTextUp(true, true);
  return true;
}
