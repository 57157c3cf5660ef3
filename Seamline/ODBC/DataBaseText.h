#pragma once
// Text helpers of the database layer: fixed-array fields and number texts.
#include <cstddef>
#include <optional>
#include <string>

#include <QStringView>

#include "RecordTextFields.h"

// Copies a column's text with its terminator into a field of capacity characters only when it
// fits; otherwise the field is left as it is.
bool CopyColumnText(wchar_t* field, size_t capacity, const std::wstring& text);

template <size_t N>
bool CopyColumnText(wchar_t (&field)[N], const std::wstring& text) {
  return CopyColumnText(field, N, text);
}

// A whole text read as a decimal number ('.' or ',' as the decimal point, blanks around it
// allowed); none when the text is not a finite number.
std::optional<double> ParseDecimal(const std::string& text);
std::optional<double> ParseDecimal(QStringView text);

// A whole text read as a decimal integer that fits 32 bits; none otherwise.
std::optional<int> ParseInteger32(const std::string& text);

// The number at the start of a text, as far as it reads ('.' or ',' as the decimal point);
// 0 when it does not start with a number.
double ParseLeadingDecimal(const std::string& text);

// The separator between a standard's designation and its title in the standard's name.
inline constexpr const wchar_t* kStandardNameSeparator = L"   ";

// The designation of a standard's name: the text before its first three spaces (the whole
// name when it has none).
std::wstring StandardDesignation(const std::wstring& name);
