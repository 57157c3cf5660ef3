#include "SignPicture.h"

#include <cmath>
#include <map>
#include <numbers>

namespace veltra {

namespace {

const std::map<int, std::wstring> kSignGlyphs = {
    {1, L"°"},    {2, L"⌀"},    {4, L"×"},    {5, L"≈"},    {15, L"/"},   {34, L"⊿"},
    {39, L"Z"},   {40, L"⌒"},   {84, L"⊿"},   {1024, L"↔"}, {1025, L"→"}, {1026, L"←"},
};

// A polyline or an arc of the strokes; angles in degrees, counter-clockwise, y upwards.
void Line(QPainterPath& path, std::initializer_list<QPointF> points) {
  auto point = points.begin();
  path.moveTo(*point);
  for (++point; point != points.end(); ++point) path.lineTo(*point);
}

void Arc(QPainterPath& path, double cx, double cy, double r, double from, double to) {
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    const double a = (from + (to - from) * i / kSteps) * std::numbers::pi / 180;
    const QPointF point(cx + r * std::cos(a), cy + r * std::sin(a));
    i == 0 ? path.moveTo(point) : path.lineTo(point);
  }
}

// The roughness sign after GOST 2.309: the short left leg, the long right one; a bar closes the
// legs when material is removed, a circle stands in them when it is not.
void Roughness(QPainterPath& path, int kind) {
  Line(path, {{0.1, 0.5}, {0.35, 0.0}, {0.85, 1.0}, {1.0, 1.0}});
  if (kind == 1) Line(path, {{0.1, 0.5}, {0.6, 0.5}});
  if (kind == 2) Arc(path, 0.35, 0.24, 0.14, 0, 360);
}

// The ISO 2553 joint symbols above the reference line, as the designation's graphics draw them,
// in a cell of height d = 0.8 standing on the base line, centred at x = 0.5.
void JointSymbol(QPainterPath& path, int symbol) {
  constexpr double d = 0.8, t = d / 10, c = 0.5;
  switch (symbol) {
    case 1:  // flanged butt
      Arc(path, c - 0.5 * d, 4 * t, 4 * t, -90, 0);
      Arc(path, c + 0.5 * d, 4 * t, 4 * t, 270, 180);
      Line(path, {{c - t, 4 * t}, {c - t, d}});
      Line(path, {{c + t, 4 * t}, {c + t, d}});
      break;
    case 2:  // square butt
      Line(path, {{c - t, 0}, {c - t, d}});
      Line(path, {{c + t, 0}, {c + t, d}});
      break;
    case 3: Line(path, {{c - 0.5 * d, d}, {c, 0}, {c + 0.5 * d, d}}); break;        // V
    case 4: Line(path, {{c - 0.5 * d, d}, {c - 0.5 * d, 0}, {c + 0.5 * d, d}}); break;  // bevel
    case 5:                                                                          // Y
      Line(path, {{c - 0.5 * d, d}, {c, 0.5 * d}, {c + 0.5 * d, d}});
      Line(path, {{c, 0}, {c, 0.5 * d}});
      break;
    case 6:  // single-bevel with root face
      Line(path, {{c, 0}, {c, d}});
      Line(path, {{c, 0.5 * d}, {c + 0.5 * d, d}});
      break;
    case 7:  // U
      Line(path, {{c, 0}, {c, 0.5 * d}});
      Arc(path, c, d, 0.5 * d, 180, 360);
      break;
    case 8:  // J
      Line(path, {{c, 0}, {c, d}});
      Arc(path, c, d, 0.5 * d, 270, 360);
      break;
    case 9:  // backing run
      Line(path, {{c - 0.5 * d, 0}, {c + 0.5 * d, 0}});
      Arc(path, c, -2.6667 * t, 5.6667 * t, 28, 152);
      break;
    case 10: Line(path, {{c - 0.5 * d, d}, {c - 0.5 * d, 0}, {c + 0.5 * d, 0}, {c - 0.5 * d, d}}); break;  // fillet
    case 11: Line(path, {{c - 0.5 * d, 0}, {c - 0.5 * d, d - 2 * t}, {c + 0.5 * d, d - 2 * t}, {c + 0.5 * d, 0}}); break;
    case 12: Arc(path, c, 0.5 * d, 0.5 * d, 0, 360); break;  // spot
    case 13:                                                 // seam
      Arc(path, c, 0.5 * d, 0.5 * d, 0, 360);
      Line(path, {{c - 0.75 * d, 0.5 * d + t}, {c + 0.75 * d, 0.5 * d + t}});
      Line(path, {{c - 0.75 * d, 0.5 * d - t}, {c + 0.75 * d, 0.5 * d - t}});
      break;
    default: break;
  }
}

// The symbols below the reference line (1014 to 1023) are those above (1, 3 ... 11) turned over.
int SymbolBelow(int sign) {
  static constexpr int kAbove[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  return sign >= 1014 && sign <= 1023 ? kAbove[sign - 1014] : 0;
}

}  // namespace

std::wstring SignGlyph(int sign) {
  const auto found = kSignGlyphs.find(sign);
  return found == kSignGlyphs.end() ? std::wstring() : found->second;
}

bool SignStrokes(int sign, QPainterPath& strokes) {
  strokes = QPainterPath();
  switch (sign) {
    case 35:  // reinforcement removed, below and above the shelf
    case 36: Arc(strokes, 0.5, sign == 36 ? 0.15 : 0.75, 0.4, sign == 36 ? 30 : 210, sign == 36 ? 150 : 330); return true;
    case 37:  // smooth transition, below and above the shelf
    case 38: {
      const double base = sign == 38 ? 0.35 : 0.65, sense = sign == 38 ? 1 : -1;
      Arc(strokes, 0.3, base, 0.2, 180, sense > 0 ? 0 : 360);
      Arc(strokes, 0.7, base, 0.2, 180, sense > 0 ? 0 : 360);
      Line(strokes, {{0.5, base}, {0.5, base + sense * 0.45}});
      return true;
    }
    // The roughness signs over and under the shelf, and the national ones under it.
    case 171: case 280: case 458: Roughness(strokes, 0); return true;
    case 172: case 360: case 459: Roughness(strokes, 1); return true;
    case 364: case 365: case 460: Roughness(strokes, 2); return true;
    default: break;
  }
  if (sign >= 1001 && sign <= 1013) {
    JointSymbol(strokes, sign - 1000);
    return true;
  }
  if (const int above = SymbolBelow(sign); above != 0) {
    JointSymbol(strokes, above);
    strokes = QTransform(1, 0, 0, -1, 0, 0.8).map(strokes);
    return true;
  }
  return false;
}

bool IsDrawnSign(int sign) {
  QPainterPath strokes;
  return !SignGlyph(sign).empty() || SignStrokes(sign, strokes);
}

}  // namespace veltra
