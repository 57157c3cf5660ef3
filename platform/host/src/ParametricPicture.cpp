#include "ParametricPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Parametric.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

constexpr double kArrowLength = 2.5;
constexpr double kArrowHalfWidth = 0.45;
constexpr double kExtensionOverrun = 1.5;
constexpr double kTextGap = 0.8;
constexpr double kDeviationScale = 0.6;
constexpr double kFontSize = 100;
constexpr double kCapHeight = 0.73;

struct Point {
  double x = 0, y = 0;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double Length(Point a) { return std::hypot(a.x, a.y); }
Point Unit(Point a) {
  const double length = Length(a);
  return length > 0 ? a * (1 / length) : Point{1, 0};
}
Point Normal(Point u) { return {-u.y, u.x}; }
QPointF Q(Point p) { return {p.x, p.y}; }

QString ToQString(const std::wstring& text) { return QString::fromStdString(vtapi::WideToUtf8(text)); }

// The dimension texts' font (its size in pixels; texts are scaled to their height).
QFont DimensionFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(kFontSize));
  return font;
}

double TextWidthIn(const QFont& font, const QString& text, double height) {
  return QFontMetricsF(font).horizontalAdvance(text) * height / (kFontSize * kCapHeight);
}

// The angle a text along the direction is drawn at: turned half round when it would read
// upside down.
double ReadableAngle(Point direction) {
  double angle = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
  if (angle > 90.001 || angle < -89.999) angle += 180;
  return angle;
}

std::wstring NominalWithQualityOf(const Node& d) {
  std::wstring text = BracketedDimensionText(d);
  if (d.Int("tolerance") != 0 && !d.Text("quality").empty()) text += L" " + d.Text("quality");
  return text;
}
QString DeviationUpperOf(const Node& d) { return d.Int("deviation") != 0 ? ToQString(SignedUpperDeviation(d)) : QString(); }
QString DeviationLowerOf(const Node& d) { return d.Int("deviation") != 0 ? ToQString(d.Text("lower")) : QString(); }

// The width of the dimension text with its deviations, in characters of that height.
double WholeTextWidthOf(const Node& d, const QFont& font, double height = kDefaultTextHeight, double gap = kTextGap) {
  const double small = height * kDeviationScale;
  const double nominalWidth = TextWidthIn(font, ToQString(NominalWithQualityOf(d)), height);
  if (IsSymmetricDeviation(d)) return nominalWidth + TextWidthIn(font, DeviationUpperOf(d), height);
  const double deviationWidth =
      std::max(TextWidthIn(font, DeviationUpperOf(d), small), TextWidthIn(font, DeviationLowerOf(d), small));
  return nominalWidth + (deviationWidth > 0 ? gap / 2 + deviationWidth : 0);
}

// A dimension text's frame: centred over the point along the direction, its baseline offset
// square to it (in the readable frame).
struct TextFrame {
  Point middle, direction;
  double offset = 0;
};

// What a linear dimension draws: extension lines, the dimension line between a and b, the line
// drawn on past an end for its text, the leader and shelf of a text on a shelf, and the text.
struct LinearLayout {
  std::vector<std::pair<Point, Point>> extensions;
  Point a, b;
  bool drawnOn = false;
  Point drawnOnFrom, drawnOnTo;
  bool shelf = false;
  Point leaderFrom, shelfFrom, shelfTo;
  TextFrame text;
};

Point At(const Node& d, const char* kx, const char* ky) { return {d.Real(kx), d.Real(ky)}; }

// The point of the segment from a to b nearest to p.
Point NearestOnSegment(Point a, Point b, Point p) {
  const Point ab = b - a;
  const double length2 = ab.x * ab.x + ab.y * ab.y;
  if (length2 <= 0) return a;
  const double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0, 1.0);
  return a + ab * t;
}

// Laid out for texts of that height with that gap around them.
LinearLayout LayOutLinear(const Node& d, double width, double height = kDefaultTextHeight, double gap = kTextGap) {
  LinearLayout layout;
  const Point p1 = At(d, "x1", "y1"), p2 = At(d, "x2", "y2"), p3 = At(d, "x3", "y3");
  Point u{1, 0};
  LinearDimensionDirection(d, u.x, u.y);
  const Point n = Normal(u);
  // the dimension line passes through p3 along u
  const auto onLine = [&](Point p) {
    const double along = (p.x - p3.x) * u.x + (p.y - p3.y) * u.y;
    return p3 + u * along;
  };
  layout.a = onLine(p1);
  layout.b = onLine(p2);
  layout.extensions = {{p1, layout.a}, {p2, layout.b}};
  const Point a = layout.a, b = layout.b;
  const Point readable = u.x < -1e-9 || (std::fabs(u.x) < 1e-9 && u.y < 0) ? u * -1 : u;
  if (d.Int("textplace") == vtapi::vtDimTextOnShelf) {
    // The shelf runs along the dimension's axis (square to a vertical one's line) the way it
    // is set, or away from where the leader comes from; the text stands over it.
    const Point start = At(d, "xt", "yt");
    layout.shelf = true;
    layout.leaderFrom = NearestOnSegment(a, b, start);
    const double radians = d.Real("axis") * std::numbers::pi / 180;
    Point along{std::cos(radians), std::sin(radians)};
    const int64_t way = d.Int("shelfdir");
    const double leader = (start - layout.leaderFrom).x * along.x + (start - layout.leaderFrom).y * along.y;
    if (way < 0 || (way == 0 && leader < -1e-9)) along = along * -1;
    layout.shelfFrom = start;
    layout.shelfTo = start + along * (width + gap);
    layout.text = {start + along * (width / 2 + gap / 2), along, gap};
    return layout;
  }
  // the text stands on the side of the line away from the measured points
  const double side = ((p1.x + p2.x) / 2 - p3.x) * n.x + ((p1.y + p2.y) / 2 - p3.y) * n.y;
  const Point textNormal = Normal(readable);
  const bool above = side * (n.x * textNormal.x + n.y * textNormal.y) <= 0;
  const double offset = above ? gap : -gap - height;
  if (width + 2 * gap <= Length(b - a)) {
    layout.text = {(a + b) * 0.5, readable, offset};
    return layout;
  }
  // Too narrow for its text: the text stands on the dimension line drawn on past the end
  // that comes later in reading, clear of the extension lines.
  const Point end = (b - a).x * readable.x + (b - a).y * readable.y >= 0 ? b : a;
  const double reach = 2 * kArrowLength + gap;
  layout.drawnOn = true;
  layout.drawnOnFrom = end;
  layout.drawnOnTo = end + readable * (reach + width + gap);
  layout.text = {end + readable * (reach + width / 2), readable, offset};
  return layout;
}

class DimensionPainter {
 public:
  DimensionPainter(QPainter& painter, Node& root, Node& dimension, double viewScale, double minTextPixels)
      : p_(painter), d_(dimension) {
    // The painter's pixels per unit of the view; a text drawn smaller than the minimum grows to
    // it, its gaps with it.
    const double pixelsPerUnit = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    if (pixelsPerUnit > 0 && kDefaultTextHeight * pixelsPerUnit < minTextPixels)
      textHeight_ = minTextPixels / pixelsPerUnit;
    textGap_ = kTextGap * textHeight_ / kDefaultTextHeight;
    const PenStyle pen = PenOf(root, dimension.Int("style") > 0 ? dimension.Int("style") : 2);
    color_ = QColor(static_cast<int>((pen.color >> 16) & 255), static_cast<int>((pen.color >> 8) & 255),
                    static_cast<int>(pen.color & 255));
    QPen qpen(color_, std::max(pen.width, 0.1) / (viewScale != 0 ? viewScale : 1), Qt::SolidLine, Qt::FlatCap);
    p_.setPen(qpen);
    p_.setBrush(Qt::NoBrush);
    font_ = DimensionFont();
  }

  void Paint() {
    if (d_.Is("lindim")) {
      PaintLinear();
      return;
    }
    if (d_.Is("diamdim")) return PaintCircle(true);
    if (d_.Is("raddim")) return PaintCircle(false);
    if (d_.Is("angdim")) return PaintAngle();
    if (d_.Is("lbreakdim")) {
      const auto [a, b] = PaintLinear();
      return BreakMark(a, b);
    }
    if (d_.Is("rbreakdim")) {
      PaintCircle(false);
      return BreakMark(At("xc", "yc"), At("xc", "yc") + Direction(d_.Real("angle")) * d_.Real("r"));
    }
    if (d_.Is("abreakdim") || d_.Is("arcdim")) {
      PaintAngle();
      if (d_.Is("abreakdim")) BreakMark(At("xc", "yc"), At("x1", "y1"));
      return;
    }
    if (d_.Is("rough")) return PaintRough();
  }

 private:
  Point At(const char* kx, const char* ky) const { return veltra::At(d_, kx, ky); }

  void Line(Point a, Point b) { p_.drawLine(Q(a), Q(b)); }

  // A filled arrow whose tip is at the point, pointing along the direction.
  void Arrow(Point tip, Point direction) {
    const Point u = Unit(direction), n = Normal(u);
    const Point base = tip - u * kArrowLength;
    p_.save();
    p_.setBrush(color_);
    p_.drawPolygon(QPolygonF({Q(tip), Q(base + n * kArrowHalfWidth), Q(base - n * kArrowHalfWidth)}));
    p_.restore();
  }

  // A dimension line between two points with its arrows: inside when there is room, else
  // outside, pointing at the points.
  void DimensionLine(Point a, Point b) {
    const double length = Length(b - a);
    const Point u = length > 0 ? Unit(b - a) : Point{1, 0};
    if (length >= 2.5 * kArrowLength) {
      Line(a, b);
      Arrow(a, u * -1);
      Arrow(b, u);
      return;
    }
    Line(a - u * (kArrowLength * 2), b + u * (kArrowLength * 2));
    Arrow(a, u);
    Arrow(b, u * -1);
  }

  double TextWidth(const QString& text, double height) const { return TextWidthIn(font_, text, height); }

  void DrawRun(const QString& text, double x, double y, double height) {
    if (text.isEmpty()) return;
    p_.save();
    p_.translate(x, y);
    const double scale = height / (kFontSize * kCapHeight);
    p_.scale(scale, -scale);
    p_.setFont(font_);
    p_.drawText(QPointF(0, 0), text);
    p_.restore();
  }

  // The nominal in its items' look: font flag 1 in italics, a colour of its own.
  void DrawNominal(const QString& text, double x, double y, double height) {
    const int64_t color = d_.Int("nomcolor");
    if (color == 0 && d_.Int("nomflag") == 0) return DrawRun(text, x, y, height);
    p_.save();
    if (color != 0) p_.setPen(QColor(static_cast<int>(color >> 16 & 255), static_cast<int>(color >> 8 & 255),
                                     static_cast<int>(color & 255)));
    const QFont plain = font_;
    font_.setItalic(d_.Int("nomflag") == 1);
    DrawRun(text, x, y, height);
    font_ = plain;
    p_.restore();
  }

  // The dimension text centred over the point along the direction (kept readable), its
  // deviations stacked after the nominal in smaller characters.
  void Text(Point middle, Point direction, double offset) {
    const double angle = ReadableAngle(direction);
    const double height = textHeight_;
    const QString nominal = ToQString(NominalWithQuality());
    const QString upper = DeviationUpper(), lower = DeviationLower();
    const double small = height * kDeviationScale;
    const double nominalWidth = TextWidth(nominal, height);
    const double width = WholeTextWidth();
    p_.save();
    p_.translate(Q(middle));
    p_.rotate(angle);
    const double x = -width / 2, y = offset;
    DrawNominal(nominal, x, y, height);
    if (IsSymmetricDeviation(d_)) {
      DrawRun(upper, x + nominalWidth, y, height);
    } else {
      const double dx = x + nominalWidth + textGap_ / 2;
      if (!upper.isEmpty()) DrawRun(upper, dx, y + height - small, small);
      if (!lower.isEmpty()) DrawRun(lower, dx, upper.isEmpty() ? y : y - small * 0.35, small);
    }
    p_.restore();
  }

  QString DeviationUpper() const { return DeviationUpperOf(d_); }
  QString DeviationLower() const { return DeviationLowerOf(d_); }

  double WholeTextWidth() const { return WholeTextWidthOf(d_, font_, textHeight_, textGap_); }
  std::wstring NominalWithQuality() const { return NominalWithQualityOf(d_); }


  // The ends of the dimension line it drew.
  std::pair<Point, Point> PaintLinear() {
    const LinearLayout layout = LayOutLinear(d_, WholeTextWidth(), textHeight_, textGap_);
    for (const auto& [from, to] : layout.extensions) {
      const Point direction = to - from;
      if (Length(direction) > 1e-9) Line(from, to + Unit(direction) * kExtensionOverrun);
    }
    DimensionLine(layout.a, layout.b);
    if (layout.drawnOn) Line(layout.drawnOnFrom, layout.drawnOnTo);
    if (layout.shelf) {
      Line(layout.leaderFrom, layout.shelfFrom);
      Line(layout.shelfFrom, layout.shelfTo);
    }
    Text(layout.text.middle, layout.text.direction, layout.text.offset);
    return {layout.a, layout.b};
  }

  static Point Direction(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
  }

  // The break sign: a zigzag across the line from a to b, a third of the way along.
  void BreakMark(Point a, Point b) {
    const Point u = Unit(b - a), n = Normal(u);
    const Point at = a + (b - a) * (1.0 / 3);
    const double s = kArrowLength / 2;
    QPainterPath zigzag;
    zigzag.moveTo(Q(at - u * s));
    zigzag.lineTo(Q(at - u * (s / 3) + n * s));
    zigzag.lineTo(Q(at + u * (s / 3) - n * s));
    zigzag.lineTo(Q(at + u * s));
    p_.drawPath(zigzag);
  }

  // The roughness sign: its tip at point 1, the check mark's two legs, the shelf to point 2 and
  // the text over the shelf.
  void PaintRough() {
    const Point tip = At("x1", "y1"), shelfEnd = At("x2", "y2");
    const double h = textHeight_ * 1.4;
    const Point left = tip + Point{-h * 0.58, h}, right = tip + Point{h * 1.15, h * 2};
    Line(left, tip);
    Line(tip, right);
    const Point shelfStart = right;
    Line(shelfStart, Point{std::max(shelfEnd.x, shelfStart.x + WholeTextWidth() + textGap_), shelfStart.y});
    Text(shelfStart + Point{WholeTextWidth() / 2 + textGap_ / 2, 0}, Point{1, 0}, textGap_);
  }

  void PaintCircle(bool diametral) {
    const Point centre = At("xc", "yc");
    const double r = d_.Real("r");
    const double radians = d_.Real("angle") * std::numbers::pi / 180;
    const Point u{std::cos(radians), std::sin(radians)};
    const Point end = centre + u * r;
    const Point start = diametral ? centre - u * r : centre;
    Line(start, end);
    Arrow(end, u);
    if (diametral) Arrow(start, u * -1);
    Text(diametral ? centre + u * (r / 2) : (start + end) * 0.5, u, textGap_);
  }

  void PaintAngle() {
    const Point vertex = At("xc", "yc");
    const Point r1 = Unit(At("x1", "y1") - vertex), r2 = Unit(At("x2", "y2") - vertex);
    const double r = d_.Real("r");
    double a1 = std::atan2(r1.y, r1.x), a2 = std::atan2(r2.y, r2.x);
    double sweep = a2 - a1;
    while (sweep > std::numbers::pi) sweep -= 2 * std::numbers::pi;
    while (sweep < -std::numbers::pi) sweep += 2 * std::numbers::pi;
    Line(vertex, vertex + r1 * (r + kExtensionOverrun));
    Line(vertex, vertex + r2 * (r + kExtensionOverrun));
    QPainterPath arc;
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
      const double a = a1 + sweep * i / kSteps;
      const QPointF point(vertex.x + r * std::cos(a), vertex.y + r * std::sin(a));
      if (i == 0) {
        arc.moveTo(point);
      } else {
        arc.lineTo(point);
      }
    }
    p_.drawPath(arc);
    const double turn = sweep >= 0 ? 1 : -1;
    Arrow(vertex + r1 * r, Normal(r1) * -turn);
    Arrow(vertex + r2 * r, Normal(r2) * turn);
    a2 = a1 + sweep / 2;
    const Point middle{std::cos(a2), std::sin(a2)};
    Text(vertex + middle * (r + textGap_), Normal(middle) * -1, 0);
  }

  QPainter& p_;
  Node& d_;
  QColor color_;
  double textHeight_ = kDefaultTextHeight;
  double textGap_ = kTextGap;
  QFont font_;
};

}  // namespace

std::vector<std::pair<double, double>> LinearDimensionTextCorners(const Node& dimension) {
  if (!dimension.Is("lindim") && !dimension.Is("lbreakdim")) return {};
  const double width = WholeTextWidthOf(dimension, DimensionFont());
  const TextFrame text = LayOutLinear(dimension, width).text;
  const double radians = ReadableAngle(text.direction) * std::numbers::pi / 180;
  const Point along{std::cos(radians), std::sin(radians)}, up = Normal(along);
  std::vector<std::pair<double, double>> corners;
  for (const auto& [x, y] : {std::pair{-width / 2, text.offset}, {width / 2, text.offset},
                             {width / 2, text.offset + kDefaultTextHeight}, {-width / 2, text.offset + kDefaultTextHeight}}) {
    const Point corner = text.middle + along * x + up * y;
    corners.emplace_back(corner.x, corner.y);
  }
  return corners;
}

bool IsParametricRecord(const Node& node) {
  return IsDimension(node) || node.Is("bind") || node.Is("currentlayer") || node.Is("variable");
}

void PaintParametric(QPainter& painter, Node& root, Node& node, double viewScale, double minTextPixels) {
  if (!IsDimension(node)) return;
  painter.save();
  DimensionPainter(painter, root, node, viewScale, minTextPixels).Paint();
  painter.restore();
}

}  // namespace veltra
