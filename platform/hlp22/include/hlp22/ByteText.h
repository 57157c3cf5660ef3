#pragma once
// Bytes carried in texts: two hexadecimal digits a byte, so the text holds no NUL character.
#include <cstdint>
#include <string>
#include <vector>

namespace sa {

std::wstring ByteVectorToWstring(const std::vector<uint8_t>& bytes);
// The bytes of a text written by ByteVectorToWstring; empty for any other text.
std::vector<uint8_t> WstringToByteVector(const std::wstring& text);

}  // namespace sa
