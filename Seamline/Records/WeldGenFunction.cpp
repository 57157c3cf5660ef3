#include "WeldGenFunction.h"

#include <algorithm>
#include <charconv>

#include "SLHelpers.h"

double GetZnParam(std::wstring wstr, bool bToValue) {
  if (wstr.empty()) return 0.0;
  std::replace(wstr.begin(), wstr.end(), L',', L'.');
  const size_t slash = wstr.find(L'/');
  if (slash == std::wstring::npos) {
    if (bToValue) return 0.0;
  } else {
    wstr = bToValue ? wstr.substr(0, slash) : wstr.substr(slash + 1);
  }
  // The number must fill the text but for blanks around it.
  const size_t first = wstr.find_first_not_of(L" \t");
  const size_t last = wstr.find_last_not_of(L" \t");
  if (first == std::wstring::npos) return 0.0;
  const std::string number = ToUtf8(wstr.substr(first, last - first + 1));
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  return result.ec == std::errc() && result.ptr == number.data() + number.size() ? value : 0.0;
}
