/*
 * Adds up fixed advances over the parsed pieces, scaled by the height; a fraction measures both
 * halves recursively at its own size and counts the wider.
 */
#include "TextMeasure.h"

#include <algorithm>

#include "DrawModel.h"

namespace veltra {

double MeasureMarkupText(const std::wstring& text, double height) {
  double width = 0.0;
  for (const MarkupPiece& piece : ParseMarkup(text)) {
    switch (piece.kind) {
      case MarkupPiece::Kind::Plain:
        // At height 10, "ab c" measures 6 + 6 + 5 + 6 = 23.
        for (const wchar_t c : piece.text) width += (c == L' ' ? kSpaceAdvance : kGlyphAdvance) * height;
        break;
      case MarkupPiece::Kind::Sign: width += kSignAdvance * height; break;
      case MarkupPiece::Kind::Fraction: {
        const double size = height * piece.size;
        width += std::max(MeasureMarkupText(piece.upper, size), MeasureMarkupText(piece.lower, size));
        break;
      }
    }
  }
  return width;
}

}  // namespace veltra
