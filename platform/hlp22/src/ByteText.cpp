/*
 * Turns bytes into upper-case hexadecimal text and back, two digits a byte, high half first: 0x3F
 * becomes "3F".
 */
#include "hlp22/ByteText.h"

namespace sa {

namespace {

constexpr wchar_t kDigits[] = L"0123456789ABCDEF";

int DigitValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

}  // namespace

std::wstring ByteVectorToWstring(const std::vector<uint8_t>& bytes) {
  std::wstring text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::vector<uint8_t> WstringToByteVector(const std::wstring& text) {
  // Bad input gives an empty vector, never a partial one. Empty text does the same, so the result
  // alone does not tell the two apart.
  if (text.size() % 2 != 0) return {};
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = DigitValue(text[i]), low = DigitValue(text[i + 1]);
    if (high < 0 || low < 0) return {};
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

}  // namespace sa
