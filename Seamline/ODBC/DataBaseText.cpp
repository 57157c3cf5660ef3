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

std::optional<double> ParseDecimal(const std::string& text) {
  const std::string prepared = NumberText(text);
  if (prepared.empty()) return std::nullopt;
  double value = 0.0;
  const char* end = prepared.data() + prepared.size();
  const auto [ptr, ec] = std::from_chars(prepared.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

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
