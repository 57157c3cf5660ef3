#pragma once
// Numbers shown with a fixed count of decimals, rounded half up as a person rounds the number
// written out: 0.2355 with three decimals is 0.236, although the double nearest to 0.2355 lies
// just below it. The rounding works on the shortest decimal text that reads back as the same
// double (so it never adds an epsilon that would move other values), and halves go away from
// zero. No locale takes part: the point is '.', or the separator asked for.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vtapi {

inline std::string FixedDecimalText(double value, int decimals, char separator = '.') {
  decimals = std::clamp(decimals, 0, 17);
  if (!std::isfinite(value)) return value != value ? "nan" : (value < 0 ? "-inf" : "inf");
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
  std::string shortest(buffer, end);
  const bool negative = !shortest.empty() && shortest.front() == '-';
  if (negative) shortest.erase(0, 1);
  const size_t point = shortest.find('.');
  std::string digits = point == std::string::npos ? shortest : shortest.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : shortest.substr(point + 1);
  const bool roundUp = fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  std::string all = digits + fraction;
  if (roundUp) {
    size_t at = all.size();
    while (at > 0 && all[at - 1] == '9') all[--at] = '0';
    if (at == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[at - 1];
    }
  }
  std::string text = all.substr(0, all.size() - decimals);
  if (decimals > 0) text += separator + all.substr(all.size() - decimals);
  const bool zero = std::all_of(all.begin(), all.end(), [](char c) { return c == '0'; });
  return negative && !zero ? "-" + text : text;
}

inline std::wstring FixedDecimalWText(double value, int decimals, wchar_t separator = L'.') {
  const std::string text = FixedDecimalText(value, decimals, static_cast<char>(separator));
  return {text.begin(), text.end()};
}

}  // namespace vtapi
