#pragma once
// Widths of texts in the host's markup, as the host lays them out: a fixed advance per kind of
// character, so that the same text always measures the same.
#include <string>

namespace veltra {

// Advances as parts of the text height.
inline constexpr double kGlyphAdvance = 0.6;  // a letter, digit or punctuation mark
inline constexpr double kSpaceAdvance = 0.5;  // a space
inline constexpr double kSignAdvance = 1.0;   // a special sign "@+N~"

// The width of a text at the given text height: "@+N~" is one sign, "@$" has no width,
// "$bl upper; lower$" (and "$bm", "$bs") is its wider size at the height of the fraction.
double MeasureMarkupText(const std::wstring& text, double height);

}  // namespace veltra
