// Fixed-array fields and number texts of the database layer. Number texts are read without
// the C locale, so a decimal comma in the user's locale never changes what is stored.
#include "ODBC/DataBaseText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <limits>

#include "BoundedTextCopy.h"

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The text prepared for from_chars: decimal comma turned into a point, a leading '+' dropped.
std::string NumberText(const std::string& text) {
  std::string prepared = Trimmed(text);
  std::replace(prepared.begin(), prepared.end(), ',', '.');
  if (!prepared.empty() && prepared.front() == '+') prepared.erase(0, 1);
  return prepared;
}

}  // namespace

bool CopyColumnText(wchar_t* field, size_t capacity, const std::wstring& text) {
  return field && wcscpy_sSL(field, capacity, text.c_str());
}

namespace {

constexpr size_t kShortNumber = 64;  // characters of a number text read without allocating

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// The whole text as a finite decimal, prepared as NumberText prepares it; a character outside
// ASCII is no part of a number.
template <class Char>
std::optional<double> DecimalOfChars(const Char* text, size_t size) {
  size_t first = 0, last = size;
  while (first < last && IsBlank(static_cast<char32_t>(text[first]))) ++first;
  while (last > first && IsBlank(static_cast<char32_t>(text[last - 1]))) --last;
  const size_t length = last - first;
  char shortText[kShortNumber];
  std::string longText;
  char* prepared = shortText;
  if (length > kShortNumber) {
    longText.resize(length);
    prepared = longText.data();
  }
  for (size_t i = 0; i < length; ++i) {
    const auto c = static_cast<char32_t>(text[first + i]);
    if (c >= 0x80) return std::nullopt;
    prepared[i] = c == U',' ? '.' : static_cast<char>(c);
  }
  const char* begin = prepared;
  const char* end = prepared + length;
  if (begin != end && *begin == '+') ++begin;
  if (begin == end) return std::nullopt;
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ParseDecimal(const std::string& text) {
  return DecimalOfChars(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::optional<double> ParseDecimal(QStringView text) { return DecimalOfChars(text.utf16(), static_cast<size_t>(text.size())); }

std::optional<int> ParseInteger32(const std::string& text) {
  const std::string prepared = NumberText(text);
  if (prepared.empty()) return std::nullopt;
  long long value = 0;
  const char* end = prepared.data() + prepared.size();
  const auto [ptr, ec] = std::from_chars(prepared.data(), end, value, 10);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

double ParseLeadingDecimal(const std::string& text) {
  const std::string prepared = NumberText(text);
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(prepared.data(), prepared.data() + prepared.size(), value,
                                         std::chars_format::general);
  if (ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

std::wstring StandardDesignation(const std::wstring& name) {
  const size_t separator = name.find(kStandardNameSeparator);
  return separator == std::wstring::npos ? name : name.substr(0, separator);
}
