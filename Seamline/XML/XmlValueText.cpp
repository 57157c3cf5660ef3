#include "XmlValueText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

const char* SkipBlanksAndPlus(const char* text) {
  while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n') ++text;
  if (*text == '+') ++text;
  return text;
}

}  // namespace

std::string XmlDoubleText(double value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 17);
  return std::string(buffer.data(), result.ptr);
}

std::string XmlIntText(int64_t value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

int XmlTextInt(const char* text) {
  const char* begin = SkipBlanksAndPlus(text);
  int value = 0;
  const auto result = std::from_chars(begin, begin + std::strlen(begin), value);
  return result.ec == std::errc() ? value : 0;
}

double XmlTextDouble(const char* text) {
  const char* begin = SkipBlanksAndPlus(text);
  double value = 0.0;
  const auto result = std::from_chars(begin, begin + std::strlen(begin), value);
  // "nan", "inf" and "infinity" are no measure of a seam: refused as a missing number is.
  return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

bool IsXmlNonFiniteNumber(const char* text) {
  const char* begin = SkipBlanksAndPlus(text);
  double value = 0.0;
  const auto result = std::from_chars(begin, begin + std::strlen(begin), value);
  if (result.ec == std::errc::result_out_of_range) return result.ptr != begin;
  return result.ec == std::errc() && !std::isfinite(value);
}
