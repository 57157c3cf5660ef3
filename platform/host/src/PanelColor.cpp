// The colour control of a property panel: the user gives a colour as #RRGGBB; the panel text
// shows it the same way.
#include <cstdio>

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

}  // namespace

bool PanelControl::SetColorFromUser(const std::wstring& value) {
  if (value.size() != kColorDigits + 1 || value[0] != L'#') return false;
  uint32_t color = 0;
  for (size_t i = 1; i < value.size(); ++i) {
    const int digit = HexDigit(value[i]);
    if (digit < 0) return false;
    color = color * 16 + static_cast<uint32_t>(digit);
  }
  color_ = color;
  return true;
}

std::string PanelControl::DescribeColor() const {
  char text[16];
  std::snprintf(text, sizeof text, " colour=#%06X", static_cast<unsigned>(color_));
  return text;
}

}  // namespace veltra
