// The size variables of a designation's seam type: parsing a joint type's variable list,
// the constant variables, and the size texts.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <array>
#include <cwctype>
#include <vector>

#include "BoundedTextCopy.h"
#include "CTextOboznSvHov.h"
#include "ODBC/LoadDataBase.h"
#include "SLHelpers.h"

namespace {

// Size of one table field in characters, terminator included. An Entry holds the variable's name
// at index 0 and its value at index 1; it binds by reference to the ParamTipVariable arrays, so
// both sizes must agree.
constexpr size_t kFieldSize = 10;
// Limits on separators, not on names: the fifth comma in the face list, or the third in another
// list, makes the whole text malformed.
constexpr int kMaxCommasFace = 4;
constexpr int kMaxCommasOther = 2;

using Entry = wchar_t[2][kFieldSize];

// One side of the size-variable table as the variable list fills it.
struct SideNames {
  // Each place holds a variable name or, when it begins with a digit, a constant's value; FillSide
  // tells them apart.
  std::wstring first;
  std::wstring second;
};

bool BeginsWithDigit(const std::wstring& text) { return !text.empty() && std::iswdigit(text.front()); }
bool BeginsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }
std::wstring FieldText(const wchar_t* field) { return std::wstring(field, wcsnlen(field, kFieldSize)); }

// The names of the three lists; false for a malformed list.
bool ParsePerem(const wchar_t* perem, std::array<std::vector<std::wstring>, 3>& lists) {
  size_t list = 0;
  int commas = 0;
  std::wstring name;
  auto store = [&] {
    // Empty names are dropped, so later ones move up: "e,,g" gives e at index 0 and g at index 1.
    if (!name.empty()) lists[list].push_back(name);
    name.clear();
  };
  for (const wchar_t* c = perem; *c; ++c) {
    if (*c == L' ') continue;
    if (*c == L',') {
      store();
      if (++commas > (list == 0 ? kMaxCommasFace : kMaxCommasOther)) return false;
    } else if (*c == L';') {
      store();
      // Checked before the index is used again, so a third semicolon ends the parse instead of
      // reaching past the three lists.
      if (++list > 2) return false;
      commas = 0;
    } else {
      name += *c;
    }
  }
  // The last name has no separator after it and is stored here.
  store();
  return true;
}

std::wstring NameAt(const std::vector<std::wstring>& list, size_t index) {
  return index < list.size() ? list[index] : std::wstring();
}

struct SideRule {
  int side;        // 0 face, 1 back, 2 additional
  int32_t kind;    // size kind
  bool dished;     // dished meniscus
  bool* differ;    // the legs differ
  const wchar_t* suffix;  // "", "1", "2"
  int warningArgument;
};

// Turns the two places of one side into a pair of table entries. For a face side "e,g" gives e
// with an empty value and g with "0". The kind matters only for naming a constant in the first
// place.
void FillSide(const SideRule& rule, SideNames names, Entry& first, Entry& second) {
  std::wstring value1, value2;
  // A number in the first place is a value without a name, so a name is made from kind and side:
  // "5" with kind 2 on the back side becomes kc1 with value 5.
  if (BeginsWithDigit(names.first)) {
    value1 = names.first;
    names.first = CTextOboznSvHov::GetNameSizeConstParam(rule.kind, rule.side);
  }
  if (names.first.empty()) {
    names.first = std::wstring(L"x") + rule.suffix;
    std::wstring warning;
    try {
      // The pattern is loaded at run time, so a bad placeholder shows up only as an exception; the
      // unformatted text is then shown.
      warning = fmt::format(fmt::runtime(LoadStr(31881)), LoadStr(rule.warningArgument));
    } catch (const std::exception&) {
      warning = LoadStr(31881);
    }
    LibMessage(warning, vtapi::vtMessageWarning, false);
  }
  if (BeginsWithDigit(names.second)) {
    value2 = names.second;
    names.second = (BeginsWith(names.first, L"k") ? L"kc" : L"gc") + std::wstring(rule.suffix);
  }
  // Two legs share the first entry, which frees the second for the meniscus. The face list "k,3"
  // gives k/kc with value "/3", then gk with 1, or -1 when dished; "k,k" keeps the single name k
  // unless the caller has set the differ flag.
  if (BeginsWith(names.first, L"k") && BeginsWith(names.second, L"k")) {
    if (names.first != names.second) *rule.differ = true;
    if (*rule.differ) {
      names.first += L"/" + names.second;
      value1 += L"/" + value2;
    }
    names.second = L"gk" + std::wstring(rule.suffix);
    value2 = rule.dished ? L"-1" : L"1";
  }
  if (value2.empty()) value2 = L"0";
  wcscpy_sSL(first[0], kFieldSize, names.first.c_str());
  wcscpy_sSL(first[1], kFieldSize, value1.c_str());
  wcscpy_sSL(second[0], kFieldSize, names.second.c_str());
  wcscpy_sSL(second[1], kFieldSize, value2.c_str());
}

// Fills the value fields of a pair of entries from a size text.
void FillValues(const std::wstring& size, Entry& first, Entry& second) {
  // A name with a slash takes the size text whole, so 4/6 stays beside its pair of names and the
  // meniscus value is untouched. An empty size clears the value here, while in the other branch it
  // leaves both values alone.
  if (CTextOboznSvHov::IsToSizeParam(first[0])) {
    wcscpy_sSL(first[1], kFieldSize, size.c_str());
  } else {
    CTextOboznSvHov::SetParamTipVariable(size, first[1], second[1]);
  }
}

}  // namespace

// Needs lParam, perem and the differ flags set by the caller. The kinds and flags come from
// lParam, the table from perem.
void CTextOboznSvHov::InitImePerAndIdenticalRazmer(ParamTip& t) {
  t.lTypeF = CSeamline::GetParamRazmHov(t.lParam, typeRazmerH, typeParamHF);
  t.lTypeO = CSeamline::GetParamRazmHov(t.lParam, typeRazmerH, typeParamHO);
  t.lTypeFD = CSeamline::GetParamRazmHov(t.lParam, typeRazmerH, typeParamHFD);
  t.lIsp = CSeamline::GetParamRazmHov(t.lParam, typeIspH, typeParamHF);
  t.bIspSymb = CSeamline::GetParamRazmHov(t.lParam, typeIsIspSymH, typeParamHF) != 0;
  t.bIspShow = CSeamline::GetParamRazmHov(t.lParam, typeIsIspShowH, typeParamHF) != 0;
  t.bMeniscDishedF = CSeamline::GetParamRazmHov(t.lParam, typeFormH, typeParamHF) == 1;
  t.bMeniscDishedO = CSeamline::GetParamRazmHov(t.lParam, typeFormH, typeParamHO) == 1;
  t.bMeniscDishedFD = CSeamline::GetParamRazmHov(t.lParam, typeFormH, typeParamHFD) == 1;

  std::array<std::vector<std::wstring>, 3> lists;
  // After a malformed list the fields decoded above are already new, but stPTV keeps its former
  // contents.
  if (!ParsePerem(t.perem, lists)) {
    LibMessage(L"Error CTextOboznSvHov::InitImePerAndIdenticalRazmer()", vtapi::vtMessageWarning, false);
    return;
  }
  SideNames face{NameAt(lists[0], 0), NameAt(lists[0], 1)};
  SideNames back{NameAt(lists[0], 2), NameAt(lists[0], 3)};
  // A back list replaces both names taken from places three and four of the face list, even if it
  // holds only one.
  if (!lists[1].empty()) back = {NameAt(lists[1], 0), NameAt(lists[1], 1)};
  const SideNames additional{NameAt(lists[2], 0), NameAt(lists[2], 1)};

  // Built apart and zeroed, so sides the list does not name end up empty and stPTV changes only in
  // the last step.
  ParamTipVariable table{};
  // The face side is filled even from an empty list, which gives the name x and a warning.
  FillSide({0, t.lTypeF, t.bMeniscDishedF, &t.bDifferKF, L"", 31882}, face, table.parF1, table.parF2);
  // The back and additional sides are filled only when the list names a variable for them.
  if (!back.first.empty() || !back.second.empty()) {
    const int32_t kind = t.lTypeO != 0 ? t.lTypeO : t.lTypeF;
    FillSide({1, kind, t.bMeniscDishedO, &t.bDifferKO, L"1", 31883}, back, table.parO1, table.parO2);
  }
  if (!additional.first.empty() || !additional.second.empty()) {
    FillSide({2, t.lTypeFD, t.bMeniscDishedFD, &t.bDifferKFD, L"2", 31884}, additional, table.parFD1,
             table.parFD2);
  }
  t.stPTV = table;
}

void CTextOboznSvHov::InitParamTipVariableEditObozn() {
  // A face value already present means the table is filled, and it must not be overwritten.
  if (stPTV_.parF1[1][0] != L'\0') return;
  stDBParamTip row;
  if (!LoadSysParamTip(m_sStandart, m_sTip, m_sSposob, row) || row.perem[0] == L'\0') return;
  ParamTip tip;
  // The parameter word comes from the designation, not from the database row; only the variable
  // list is taken from the row.
  tip.lParam = m_lTypeParam;
  wcscpy_sSL(tip.perem, std::size(tip.perem), row.perem);
  InitImePerAndIdenticalRazmer(tip);
  stPTV_ = tip.stPTV;
  // The designation's own sizes go over the constants of the list, so this must follow the table
  // copy.
  FillValues(m_sParam, stPTV_.parF1, stPTV_.parF2);
  FillValues(m_sParamObor, stPTV_.parO1, stPTV_.parO2);
  FillValues(m_sParamDop, stPTV_.parFD1, stPTV_.parFD2);
  if (stPTV_.parF1[1][0] == L'\0') m_iTypeSvz = 0;
}

std::wstring CTextOboznSvHov::GetParamStandartTip(slTypeStrParamTip type, stDBParamTip* pstParamTip,
                                                  int* pParam) const {
  stDBParamTip row;
  if (!LoadSysParamTip(m_sStandart, m_sTip, m_sSposob, row)) return {};
  // Filled before the text is chosen, so slTypeStrNull serves to fetch just the row or its
  // parameter word. Both outputs stay untouched when no row is found.
  if (pstParamTip) *pstParamTip = row;
  if (pParam) *pParam = row.param;
  switch (type) {
    case slTypeStrPerem: return row.perem;
    case slTypeStrComm: return row.comm;
    case slTypeStrTip: return row.tip;
    case slTypeStrSposob: return row.sposob;
    default: return {};
  }
}

void CTextOboznSvHov::CopyParamTipVariable(ParamTipVariable* lpstPTV, bool bSave) {
  if (!lpstPTV) return;
  if (bSave) {
    stPTV_ = *lpstPTV;
  } else {
    *lpstPTV = stPTV_;
  }
}

bool CTextOboznSvHov::IsToSizeParam(const wchar_t* lpwsSizeParam) {
  return lpwsSizeParam && wcschr(lpwsSizeParam, L'/') != nullptr;
}

void CTextOboznSvHov::SetParamTipVariable(const std::wstring& sParam, wchar_t* lpwsPerDataF, wchar_t* lpwsPerDataO) {
  if (!lpwsPerDataF || !lpwsPerDataO || sParam.empty()) return;
  const size_t slash = sParam.find(L'/');
  // Only the first slash splits: "5/2" gives 5 and 2, while "5" or "/2" leaves the field of the
  // absent part as it was. Both buffers must hold kFieldSize characters.
  const std::wstring first = sParam.substr(0, slash);
  const std::wstring second = slash == std::wstring::npos ? std::wstring() : sParam.substr(slash + 1);
  if (!first.empty()) wcscpy_sSL(lpwsPerDataF, kFieldSize, first.c_str());
  if (!second.empty()) wcscpy_sSL(lpwsPerDataO, kFieldSize, second.c_str());
}

bool CTextOboznSvHov::IsSizeParam(const std::wstring& wstr) { return BeginsWithDigit(wstr); }

std::wstring CTextOboznSvHov::GetNameSizeConstParam(int lType, int iTypeSide) {
  static constexpr std::array<const wchar_t*, 4> kPrefixes = {L"ec", L"kc", L"dc", L"ec Кш"};
  if (lType < 1 || lType > 4) return {};
  std::wstring name = kPrefixes[static_cast<size_t>(lType - 1)];
  // Kind 4 has the same name on all sides; the others get a suffix, as in kc, kc1 and kc2 for kind
  // 2.
  if (lType == 4) return name;
  return name + (iTypeSide == 0 ? L"" : iTypeSide == 1 ? L"1" : L"2");
}

bool CTextOboznSvHov::IsSizeConstParam(const wchar_t* pwsImeSizeParam) const {
  if (!pwsImeSizeParam || !*pwsImeSizeParam) return false;
  const std::wstring name = pwsImeSizeParam;
  // A letter that does not exist fails the test that reads it.
  auto isConstant = [](const std::wstring& part) { return part.size() >= 2 && part[1] == L'c'; };
  // With a link every size counts as constant except the gk meniscus names. Without one the second
  // letter decides: kc1 is constant, but k/kc is not, since both parts must pass.
  const bool linked = m_iTypeSvz > 0;
  const size_t slash = name.find(L'/');
  if (slash == std::wstring::npos) {
    if (isConstant(name)) return true;
    return linked && !BeginsWith(name, L"gk");
  }
  const std::wstring first = name.substr(0, slash);
  const std::wstring second = name.substr(slash + 1);
  if (isConstant(first) && isConstant(second)) return true;
  return linked && !(BeginsWith(first, L"gk") && BeginsWith(second, L"gk"));
}

std::wstring CTextOboznSvHov::GetStrCommMeniscParam(int lType, const wchar_t* pwsNameParam, bool bMeniscDished) {
  std::wstring text = LoadStr(31889);
  if (!pwsNameParam || !*pwsNameParam) return text + LoadStr(30831);
  if (lType >= 1 && lType <= 4) text += (bMeniscDished ? L"-" : L"") + std::wstring(pwsNameParam);
  return text;
}

bool CTextOboznSvHov::IsLenSvHovObozn(bool bIsLenObozn, bool bNullParE, bool bNullParK) const {
  // An empty face size passes only if the caller allows it for its kind: bNullParK for a leg,
  // bNullParE otherwise.
  if (m_sParam.empty() && !(IsKatet(typeParamHF) ? bNullParK : bNullParE)) return false;
  if (bIsLenObozn && m_sLhov.empty()) return false;
  return m_sHag.empty();
}

std::wstring CTextOboznSvHov::GetStrParamRazmer(slHovParamRazmer typeParamRazmer, bool bMenisc) const {
  const Entry* first = nullptr;
  const Entry* second = nullptr;
  const std::wstring* size = nullptr;
  switch (typeParamRazmer) {
    case typeParamHF: first = &stPTV_.parF1, second = &stPTV_.parF2, size = &m_sParam; break;
    case typeParamHO: first = &stPTV_.parO1, second = &stPTV_.parO2, size = &m_sParamObor; break;
    case typeParamHFD: first = &stPTV_.parFD1, second = &stPTV_.parFD2, size = &m_sParamDop; break;
    default: return {};
  }
  // No fallback here: the meniscus value is given as the table holds it.
  if (bMenisc) return FieldText((*second)[1]);
  const std::wstring value = FieldText((*first)[1]);
  // The designation's own text stands in while the table has no value for this side.
  return value.empty() ? *size : value;
}
