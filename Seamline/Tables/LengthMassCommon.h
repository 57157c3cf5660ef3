#pragma once
// What the length-and-mass command's sources share: the property ids of the totals, the
// tolerance of a zero value and the bounded copy of a text into a row or record field.
#include <cstddef>
#include <string>

#include "BoundedTextCopy.h"
#include "vtapi/VtAPI.h"

namespace length_mass {

constexpr double kZero = 1e-5;
constexpr vtapi::NumericId kLengthTotal = 213980853038ull;
constexpr vtapi::NumericId kMassTotal = 220614527190ull;

template <size_t N>
void Copy(wchar_t (&target)[N], const std::wstring& text) {
  wcscpy_sSL(target, N, text.substr(0, N - 1).c_str());
}

}  // namespace length_mass
