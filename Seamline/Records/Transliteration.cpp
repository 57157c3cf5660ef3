/*
 * Replaces text character by character, trying the two letter tables, then the two Yo constants,
 * then the symbol switch, and keeps a character that none of them covers.
 */
#include "Transliteration.h"

namespace {

// Upper-case letters А..Я in code order; Ё apart.
constexpr const wchar_t* kUpperLetters[32] = {
    L"A", L"B", L"V", L"G", L"D", L"E",  L"J",   L"Z", L"I",  L"Y",  L"K", L"L",  L"M",  L"N",  L"O",  L"P",
    L"R", L"S", L"T", L"U", L"F", L"H",  L"C",   L"CH", L"SH", L"SCH", L"'", L"YI", L"'", L"E", L"YU", L"YA"};
constexpr const wchar_t* kUpperYo = L"YO";

// Lower-case letters а..я in code order; ё apart.
constexpr const wchar_t* kLowerLetters[32] = {
    L"a", L"b", L"v", L"g", L"d", L"e",  L"j",   L"z", L"i",  L"y",  L"k", L"l",  L"m",  L"n",  L"o",  L"p",
    L"r", L"s", L"t", L"u", L"f", L"h",  L"c",   L"ch", L"sh", L"sch", L"'", L"yi", L"'", L"e", L"yu", L"ya"};
constexpr const wchar_t* kLowerYo = L"yo";

// Characters that file names cannot hold, and the numero sign.
const wchar_t* SymbolText(wchar_t symbol) {
  switch (symbol) {
    case L'"': return L"qu";
    case L'*': return L"as";
    case L'/': return L"fl";
    case L':': return L"co";
    case L'<': return L"sm";
    case L'>': return L"bi";
    case L'?': return L"qm";
    case L'\\': return L"bs";
    case L'|': return L"vl";
    case L'\u2116': return L"N";
    default: return nullptr;
  }
}

const wchar_t* ReplacementOf(wchar_t symbol) {
  // The table index is the distance from the first letter: Ш is U+0428, so 0x28 - 0x10 = 24 gives
  // "SH". The order and length of the tables must therefore follow the code range exactly.
  if (symbol >= L'\u0410' && symbol <= L'\u042F') return kUpperLetters[symbol - L'\u0410'];
  if (symbol >= L'\u0430' && symbol <= L'\u044F') return kLowerLetters[symbol - L'\u0430'];
  // U+0401 and U+0451 lie outside the two runs above and need their own tests.
  if (symbol == L'\u0401') return kUpperYo;
  if (symbol == L'\u0451') return kLowerYo;
  return SymbolText(symbol);
}

}  // namespace

std::wstring Transliteration_RUS_LAT(const std::wstring& wstr) {
  std::wstring result;
  // Only a starting size, as one letter can grow to three; "Шов/1" becomes "SHovfl1".
  result.reserve(wstr.size());
  for (const wchar_t symbol : wstr) {
    if (const wchar_t* replacement = ReplacementOf(symbol)) {
      result += replacement;
    } else {
      result += symbol;
    }
  }
  return result;
}
