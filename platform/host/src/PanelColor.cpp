// The colour control of a property panel: the control keeps the colour as the libraries store it
// (0x00BBGGRR); the user gives it as #RRGGBB and the panel text shows it the same way. The
// line-style list: the user gives a curve style's number.
#include <algorithm>
#include <cstdio>
#include <string>

#include "PanelControl.h"

namespace veltra {

namespace {

constexpr size_t kColorDigits = 6;

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// 0xRRGGBB from 0x00BBGGRR and back.
uint32_t SwapRedAndBlue(uint32_t color) {
  return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

}  // namespace

bool PanelControl::SetColorFromUser(const std::wstring& value) {
  if (value.size() != kColorDigits + 1 || value[0] != L'#') return false;
  uint32_t rgb = 0;
  for (size_t i = 1; i < value.size(); ++i) {
    const int digit = HexDigit(value[i]);
    if (digit < 0) return false;
    rgb = rgb * 16 + static_cast<uint32_t>(digit);
  }
  color_ = SwapRedAndBlue(rgb);
  return true;
}

std::string PanelControl::DescribeColor() const {
  char text[16];
  std::snprintf(text, sizeof text, " colour=#%06X", static_cast<unsigned>(SwapRedAndBlue(color_)));
  return text;
}

void PanelControl::SetCurveStyle(int32_t style) {
  if (style >= 1) curveStyle_ = style;
}

bool PanelControl::SetCurveStyleFromUser(const std::wstring& value) {
  const auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
  if (value.empty() || value.size() > 6 || !std::all_of(value.begin(), value.end(), isDigit)) return false;
  const int32_t style = std::stoi(value);
  if (style < 1) return false;
  // A list that offers some styles takes only those.
  if (!offeredStyles_.empty() && std::find(offeredStyles_.begin(), offeredStyles_.end(), style) == offeredStyles_.end())
    return false;
  curveStyle_ = style;
  return true;
}

}  // namespace veltra
