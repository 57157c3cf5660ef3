#pragma once

#include <optional>
#include <string>
#include <vector>

// Text rules that the library applies to the shipped values, for the checks of the shipped data.
namespace text_checks {

// Number of Unicode code points of a UTF-8 text: the library keeps texts in fixed arrays of
// 4-byte characters, so a field of N characters holds at most N - 1 of them.
std::size_t CodePoints(const std::string& utf8);

// A decimal number as the dialogs write it ("2,5" or "2.5"); nothing for any other text.
std::optional<double> ParseDecimal(const std::string& text);

// Digits after the decimal separator.
std::size_t DecimalPlaces(const std::string& text);

bool IsInteger(const std::string& text);

// The standard's designation: a standards-list name cut before its first three spaces.
std::string Designation(const std::string& name);

// A variable list "face; back; additional" of a joint type, names separated by commas;
// nothing when the list breaks the limits (five face names, three in the other lists,
// at most three lists).
std::optional<std::vector<std::vector<std::string>>> ParseVariableList(const std::string& perem);

// A variable name: a Latin letter or underscore, then Latin letters, digits or underscores.
bool IsVariableName(const std::string& name);

}  // namespace text_checks
