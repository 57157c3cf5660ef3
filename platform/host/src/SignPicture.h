#pragma once
// The special signs of the host's text markup ("@+N~") as the pictures draw them: a glyph of
// the font, or strokes (the roughness signs, the weld's auxiliary signs and the ISO 2553 joint
// symbols) in the sign's cell.
#include <QPainterPath>
#include <string>

namespace veltra {

// The glyph a sign is drawn with; empty when it is drawn as strokes or is unknown.
std::wstring SignGlyph(int sign);
// The strokes of a sign in its cell, in parts of the text height: x from 0 to 1 along the text,
// y from 0 (the base line) to 1 upwards. False for a sign not drawn as strokes.
bool SignStrokes(int sign, QPainterPath& strokes);
// Whether the pictures draw the sign (as a glyph or as strokes).
bool IsDrawnSign(int sign);

}  // namespace veltra
