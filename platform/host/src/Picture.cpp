#include "Picture.h"
#include "ReportTables.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "Drawing.h"
#include "HostFiles.h"
#include "Parametric.h"
#include "ParametricPicture.h"
#include "SignPicture.h"
#include "TextMeasure.h"
#include "vtapi/VtTechnicalDemand.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

constexpr double kPixelsPerMillimetre = 4;
constexpr double kMargin = 10;
constexpr int kWindowPadding = 4;  // pixels between a window's edges and what it shows
constexpr double kCapHeight = 0.73;  // cap height of the font per unit of its size
constexpr double kFontSize = 100;    // the font is drawn at this size and scaled to the text height
// The least height in pixels a window draws a dimension's text at, as tall as the capitals of
// the window's own labels: a fragment fitted into a small pane keeps its sizes readable.
constexpr double kLegibleTextPixels = 8;


QColor ColorOf(int64_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255), static_cast<int>(rgb & 255));
}

QString ToQString(const std::wstring& text) {
  return QString::fromStdString(vtapi::WideToUtf8(text));
}

// A run of a text line as it is drawn.
struct Run {
  std::wstring text;
  double height;
  double widthFactor;
  int64_t color;
};

// The lines of the drawing's technical requirements as shown: numbered items with their number.
std::vector<std::pair<std::wstring, Node*>> RequirementLines(Node& root) {
  std::vector<std::pair<std::wstring, Node*>> lines;
  int number = 0;
  for (Node* paragraph : RequirementParagraphs(root)) {
    const bool numbered = paragraph->Int("state") == vtapi::vtParagraphNumbered;
    lines.emplace_back(numbered ? std::to_wstring(++number) + L". " : std::wstring(), paragraph);
  }
  return lines;
}

class Painter {
 public:
  Painter(QPainter& painter, Node& root, double minTextPixels = 0)
      : p_(painter), root_(root), minTextPixels_(minTextPixels) {
    font_ = QFont(QStringLiteral("DejaVu Sans"));
    font_.setPixelSize(static_cast<int>(kFontSize));
  }

  void PaintViews() {
    for (Node* view : root_.ChildrenOf("view")) {
      p_.save();
      const Transform t = Drawing::ViewToSheet(*view);
      p_.setTransform(QTransform(t.a, t.c, t.b, t.d, t.e, t.f) * p_.transform());
      viewScale_ = view->Real("scale") > 0 ? view->Real("scale") : 1;
      for (const auto& child : view->Children())
        if (!child.node->Has("layer") || LayerShown(*view, child.node->Int("layer"))) PaintObject(*child.node);
      p_.restore();
    }
    PaintRequirements();
  }

  // One line of text with its signs, centred in a window of the size at a fixed character
  // height, narrowed when it would not fit.
  void PaintCentredLine(const std::wstring& text, const QSize& size) {
    constexpr double kPixelsPerUnit = 3.2, kPadding = 8;
    const double height = kDefaultTextHeight;
    const double width = PaintMarkup(text, 0, 0, height, 1, false);
    if (width <= 0) return;
    const double scale = std::min(kPixelsPerUnit, (size.width() - kPadding) / width);
    p_.setTransform(QTransform(scale, 0, 0, -scale, (size.width() - width * scale) / 2,
                               (size.height() + height * scale) / 2));
    p_.setPen(ColorOf(0));
    PaintMarkup(text, 0, 0, height, 1, true);
  }

  // The technical requirements from their place on the sheet down, a line a paragraph.
  void PaintRequirements() {
    const auto held = root_.ChildrenOf("techdemand");
    if (held.empty()) return;
    viewScale_ = 1;
    double baseline = held.front()->Real("y") - kDefaultTextHeight;
    for (const auto& [number, paragraph] : RequirementLines(root_)) {
      p_.setPen(ColorOf(0));
      double cursor = held.front()->Real("x");
      cursor += PaintMarkup(number, cursor, baseline, kDefaultTextHeight, 1, true);
      for (const Run& run : RunsOf(*paragraph)) {
        cursor += PaintMarkup(run.text, cursor, baseline, run.height, run.widthFactor, true);
      }
      baseline -= kDefaultLineStep;
    }
  }

 private:
  void SetPen(int64_t style, int64_t color = -1) {
    const PenStyle pen = PenOf(root_, style);
    const double width = std::max(pen.width, 0.1) / viewScale_;
    QPen qpen(ColorOf(color >= 0 ? color : pen.color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!pen.dashes.empty()) {
      QList<qreal> pattern;
      for (double dash : pen.dashes) pattern.append(std::max(dash / viewScale_ / width, 0.1));
      qpen.setDashPattern(pattern);
    }
    p_.setPen(qpen);
    p_.setBrush(Qt::NoBrush);
  }

  void PaintPolyline(const Polyline& points) {
    QPainterPath path;
    path.moveTo(points.front().first, points.front().second);
    for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].first, points[i].second);
    p_.drawPath(path);
  }

  void PaintObject(Node& node) {
    const std::string_view kind = node.Kind().name;
    if (kind == "layer" || kind == "layerowner") return;
    if (IsParametricRecord(node)) return PaintParametric(p_, root_, node, viewScale_, minTextPixels_);
    if (kind == "macro") {
      for (const auto& child : node.Children()) PaintObject(*child.node);
      return;
    }
    if (IsTableKind(node) || kind == "tcell") {
      for (const auto& child : node.Children())
        if (child.node->Is("line") || child.node->Is("text") || child.node->Is("tcell") || child.node->Is("cellpic"))
          PaintObject(*child.node);
      return;
    }
    if (kind == "cellpic") {
      for (const auto& child : node.Children()) PaintObject(*child.node);
      return;
    }
    if (kind == "colouring") return PaintColouring(node);
    if (kind == "hatch") return PaintHatch(node);
    if (kind == "leader") return PaintLeader(node);
    if (kind == "text" || kind == "anntext") return PaintDrawingText(node);
    if (kind == "cutline") return PaintCutLine(node);
    if (kind == "remote") return PaintRemoteElement(node);
    SetPen(node.Int("style"));
    PaintPolyline(CurvePoints(node));
  }

  void PaintColouring(Node& node) {
    std::vector<Polyline> pieces;
    for (const auto& child : node.Children()) pieces.push_back(CurvePoints(*child.node));
    std::vector<Polyline> loops;
    if (!Loops(pieces, loops)) return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& loop : loops) {
      path.moveTo(loop.front().first, loop.front().second);
      for (const auto& [x, y] : loop) path.lineTo(x, y);
      path.closeSubpath();
    }
    p_.fillPath(path, ColorOf(node.Int("color")));
  }

  void PaintHatch(Node& node) {
    const std::vector<Node*> points = node.ChildrenOf("point");
    if (points.size() < 3) return;
    QPainterPath path;
    path.moveTo(points.front()->Real("x"), points.front()->Real("y"));
    for (const Node* point : points) path.lineTo(point->Real("x"), point->Real("y"));
    path.closeSubpath();
    if (node.Int("fill") != 0) return p_.fillPath(path, ColorOf(node.Int("color")));
    const double step = node.Real("step");
    if (!(step > 0)) return;
    // Lines along the angle, a step apart across it, over the polygon and clipped to it.
    const double radians = node.Real("angle") * std::numbers::pi / 180;
    const QPointF along(std::cos(radians), std::sin(radians)), across(-along.y(), along.x());
    double low = 0, high = 0, reach = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const QPointF p(points[i]->Real("x"), points[i]->Real("y"));
      const double offset = QPointF::dotProduct(p, across);
      low = i == 0 ? offset : std::min(low, offset);
      high = i == 0 ? offset : std::max(high, offset);
      reach = std::max(reach, std::abs(QPointF::dotProduct(p, along)));
    }
    p_.save();
    p_.setClipPath(path, Qt::IntersectClip);
    SetPen(node.Int("style"));
    for (double offset = std::ceil(low / step) * step; offset <= high; offset += step) {
      const QPointF base = across * offset;
      p_.drawLine(base - along * (reach + step), base + along * (reach + step));
    }
    p_.restore();
  }

  // -- texts with the special-sign markup; (x, y) is the baseline start, in the current
  // system of the painter (y upwards).
  double FontWidth(const QString& text, double height) const {
    return QFontMetricsF(font_).horizontalAdvance(text) * height / (kFontSize * kCapHeight);
  }

  // Draws the text at the height, stretched or pressed to fill a box of the width.
  void DrawInBox(const QString& text, double x, double y, double boxWidth, double height) {
    const double natural = FontWidth(text, height);
    if (text.isEmpty() || natural <= 0) return;
    p_.save();
    p_.translate(x, y);
    const double scale = height / (kFontSize * kCapHeight);
    p_.scale(scale * boxWidth / natural, -scale);
    p_.setFont(font_);
    p_.drawText(QPointF(0, 0), text);
    p_.restore();
  }

  // A plain run fills the width the host measures for it, so that the picture shows the texts
  // as their widths were measured (paddings and sign columns included).
  double PaintRun(const std::wstring& text, double x, double y, double height, double widthFactor, bool draw) {
    const double width = MeasureMarkupText(text, height) * widthFactor;
    const size_t first = text.find_first_not_of(L' ');
    if (!draw || first == std::wstring::npos) return width;
    const size_t last = text.find_last_not_of(L' ');
    const std::wstring inner = text.substr(first, last + 1 - first);
    const double before = MeasureMarkupText(text.substr(0, first), height) * widthFactor;
    DrawInBox(ToQString(inner), x + before, y, MeasureMarkupText(inner, height) * widthFactor, height);
    return width;
  }

  double PaintSign(int sign, double x, double y, double height, double widthFactor, bool draw) {
    const double cell = kSignAdvance * height * widthFactor;
    if (!draw) return cell;
    if (QPainterPath strokes; SignStrokes(sign, strokes)) {
      p_.save();
      QPen pen(p_.pen().color(), 0.07 * height, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p_.setPen(pen);
      p_.setBrush(Qt::NoBrush);
      p_.drawPath(QTransform(cell, 0, 0, height, x, y).map(strokes));
      p_.restore();
      return cell;
    }
    const QString symbol = ToQString(SignText(sign));
    const double natural = FontWidth(symbol, height) * widthFactor;
    // A sign narrower than its cell stands in the middle of it; a wider one is pressed into it.
    if (natural < cell) {
      DrawInBox(symbol, x + (cell - natural) / 2, y, natural, height);
    } else {
      DrawInBox(symbol, x, y, cell, height);
    }
    return cell;
  }

  // A sign the pictures cannot draw shows its number in brackets.
  static std::wstring SignText(int sign) {
    const std::wstring glyph = SignGlyph(sign);
    return glyph.empty() ? L"[" + std::to_wstring(sign) + L"]" : glyph;
  }

  // Draws (or only measures) a markup text; returns its width.
  double PaintMarkup(const std::wstring& text, double x, double y, double height, double wf, bool draw) {
    double cursor = x;
    for (const MarkupPiece& piece : ParseMarkup(text)) {
      switch (piece.kind) {
        case MarkupPiece::Kind::Plain: cursor += PaintRun(piece.text, cursor, y, height, wf, draw); break;
        case MarkupPiece::Kind::Sign: cursor += PaintSign(piece.sign, cursor, y, height, wf, draw); break;
        case MarkupPiece::Kind::Fraction: {
          const double h = height * piece.size;
          const double upperWidth = PaintMarkup(piece.upper, 0, 0, h, wf, false);
          const double lowerWidth = PaintMarkup(piece.lower, 0, 0, h, wf, false);
          const double width = std::max(upperWidth, lowerWidth);
          PaintMarkup(piece.upper, cursor + (width - upperWidth) / 2, y + height * 0.55, h, wf, draw);
          PaintMarkup(piece.lower, cursor + (width - lowerWidth) / 2, y - height * 0.45, h, wf, draw);
          cursor += width;
          break;
        }
      }
    }
    return cursor - x;
  }

  // The runs of a line: its items and the numbers of its hypertext items (in the line's height).
  static std::vector<Run> RunsOf(Node& line) {
    std::vector<Run> runs;
    for (const auto& child : line.Children()) {
      Node& item = *child.node;
      if (item.Is("titem")) runs.push_back({item.Text("text"), ItemHeight(item), item.Real("widthfactor"), item.Int("color")});
      if (item.Is("tlink")) runs.push_back({RequirementNumberText(line, item.Int("index")), LineHeight(line), 1, 0});
      if (item.Is("tref")) runs.push_back({HypertextText(item), LineHeight(line), 1, 0});
    }
    return runs;
  }

  double LineWidth(Node& line) {
    double width = 0;
    for (const Run& run : RunsOf(line)) width += PaintMarkup(run.text, 0, 0, run.height, run.widthFactor, false);
    return width;
  }

  static double ItemHeight(const Node& item) { return item.Real("height") > 0 ? item.Real("height") : kDefaultTextHeight; }

  static double LineHeight(Node& line) {
    double height = 0;
    for (Node* item : line.ChildrenOf("titem")) height = std::max(height, ItemHeight(*item));
    return height > 0 ? height : kDefaultTextHeight;
  }

  // Paints the lines of a text holder from the baseline of its first line down; align
  // places each line against x; squeeze narrows lines wider than it (0: no limit).
  // With a box width (the texts of a shelf) centred and right lines keep within x .. x + box.
  void PaintLines(Node& holder, double x, double y, int64_t align, double squeeze, double box = 0) {
    double baseline = y;
    bool first = true;
    for (Node* line : holder.ChildrenOf("tline")) {
      const double height = LineHeight(*line);
      if (!first) baseline -= height + (kDefaultLineStep - kDefaultTextHeight);
      first = false;
      const double width = LineWidth(*line);
      const double factor = squeeze > 0 && width > squeeze ? squeeze / width : 1;
      const int64_t lineAlign = line->Int("align") != 0 ? line->Int("align") : align;
      const double anchor = box <= 0 ? x : lineAlign == vtapi::vtAlCentre ? x + box / 2
                                           : lineAlign == vtapi::vtAlRight ? x + box : x;
      double cursor = anchor - (lineAlign == vtapi::vtAlCentre ? width * factor / 2
                                                               : lineAlign == vtapi::vtAlRight ? width * factor : 0);
      for (const Run& run : RunsOf(*line)) {
        p_.setPen(ColorOf(run.color));
        cursor += PaintMarkup(run.text, cursor, baseline, run.height, run.widthFactor * factor, true);
      }
    }
  }

  void PaintDrawingText(Node& node) {
    p_.save();
    p_.translate(node.Real("x"), node.Real("y"));
    p_.rotate(node.Real("angle"));
    if (node.Int("mirrorh") != 0) p_.scale(-1, 1);
    if (node.Int("mirrorv") != 0) p_.scale(1, -1);
    p_.scale(SheetUnit(), SheetUnit());
    const double squeeze = node.Int("limit") != 0 ? node.Real("width") : 0;
    PaintLines(node, 0, 0, node.Int("align"), squeeze);
    p_.restore();
  }

  // -- cut lines and remote elements, their designations at sheet size
  // A cut line: a thick stroke at each end, an arrow from its outer end across the line, the
  // designation beyond the arrow.
  void PaintCutLine(Node& node) {
    const double x1 = node.Real("x1"), y1 = node.Real("y1"), x2 = node.Real("x2"), y2 = node.Real("y2");
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length == 0) return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    const double stroke = std::min(8.0 * SheetUnit(), length / 3);
    const double reach = 6.0 * SheetUnit();
    for (const auto& [x, y, sign] : {std::tuple{x1, y1, 1.0}, {x2, y2, -1.0}}) {
      p_.setPen(QPen(Qt::black, 0.8 * SheetUnit(), Qt::SolidLine, Qt::FlatCap));
      p_.drawLine(QPointF(x, y), QPointF(x + sign * ux * stroke, y + sign * uy * stroke));
      SetPen(1);
      const double ax = x - uy * reach, ay = y + ux * reach;  // the side the arrows look from
      p_.drawLine(QPointF(ax, ay), QPointF(x, y));
      PaintArrow(ax, ay, x, y, vtapi::vtArrowFull);
      PaintDesignation(node, ax - sign * ux * 1.5 * SheetUnit(), ay, sign > 0 ? vtapi::vtAlRight : vtapi::vtAlLeft);
    }
  }

  // A remote element: the circle round the place and the designation at its upper right.
  void PaintRemoteElement(Node& node) {
    SetPen(1);
    const double r = node.Real("r");
    p_.drawEllipse(QPointF(node.Real("xc"), node.Real("yc")), r, r);
    PaintDesignation(node, node.Real("xc") + r * 0.75, node.Real("yc") + r * 0.75, vtapi::vtAlLeft);
  }

  void PaintDesignation(Node& node, double x, double y, int64_t align) {
    p_.save();
    p_.translate(x, y);
    p_.scale(SheetUnit(), SheetUnit());
    PaintLines(node, 0, 0, align, 0);
    p_.restore();
  }

  // -- leaders
  void PaintArrow(double x0, double y0, double x, double y, int64_t kind) {
    const double length = std::hypot(x - x0, y - y0);
    if (length == 0 || kind == vtapi::vtArrowNone) return;
    const double ux = (x - x0) / length, uy = (y - y0) / length;
    const double l = 3.0 * SheetUnit(), w = 0.6 * SheetUnit();
    const QPointF tip(x, y), base(x - ux * l, y - uy * l);
    const QPointF left(base.x() - uy * w, base.y() + ux * w), right(base.x() + uy * w, base.y() - ux * w);
    p_.save();
    p_.setBrush(p_.pen().color());
    switch (kind) {
      case vtapi::vtArrowFull: p_.drawPolygon(QPolygonF({tip, left, right})); break;
      case vtapi::vtArrowHalf: p_.drawPolygon(QPolygonF({tip, left, base})); break;
      case vtapi::vtArrowHalfDown: p_.drawPolygon(QPolygonF({tip, right, base})); break;
      case vtapi::vtArrowOpen:
        p_.drawLine(tip, left);
        p_.drawLine(tip, right);
        break;
      case vtapi::vtArrowPoint: p_.drawEllipse(tip, 0.5 * SheetUnit(), 0.5 * SheetUnit()); break;
      default: break;
    }
    p_.restore();
  }

  // A half arrow of the leader (the joint side of a designation) stands at every branch end.
  static int64_t BranchArrow(const Node& leader, const Node& branch) {
    const int64_t arrow = leader.Int("arrow");
    return arrow == vtapi::vtUpHalfArrow || arrow == vtapi::vtDownHalfArrow ? arrow : branch.Int("end");
  }

  Node* LeaderText(Node& leader, int64_t slot) {
    for (Node* text : leader.ChildrenOf("ltext"))
      if (text->Int("slot") == slot) return text;
    return nullptr;
  }

  void PaintLeader(Node& leader) {
    SetPen(2);
    const double x0 = leader.Real("x0"), y0 = leader.Real("y0");
    double textX = 0, textY = 0;
    const bool textMoved = LeaderTextPoint(leader, textX, textY);
    for (Node* branch : leader.ChildrenOf("branch")) {
      Polyline points = {{x0, y0}};
      for (Node* point : branch->ChildrenOf("point")) points.emplace_back(point->Real("x"), point->Real("y"));
      if (points.size() < 2) continue;
      PaintPolyline(points);
      const auto& last = points[points.size() - 1];
      const auto& before = points[points.size() - 2];
      PaintArrow(before.first, before.second, last.first, last.second, BranchArrow(leader, *branch));
      if (!textMoved) PaintBranchTexts(leader, before, last);
    }
    // Moved branch texts stand level at their point, once for the leader.
    if (textMoved) PaintBranchTexts(leader, {textX - 1, textY}, {textX + 1, textY});
    const LeaderShape shape = ShapeOfLeader(leader);
    if (shape.shelfLength > 0) p_.drawLine(QPointF(x0, y0), QPointF(shape.endX, shape.endY));
    PaintShelfTexts(leader, shape);
    if (leader.Int("allround") != 0) p_.drawEllipse(QPointF(x0, y0), 1.5 * SheetUnit(), 1.5 * SheetUnit());
    PaintLeaderSign(leader, shape);
  }

  // The sign of the leader at its knee (or at the shelf's end), in sheet millimetres: the site
  // joint's flag upright; the joint signs of GOST 2.313 across the first branch, a few
  // millimetres from the knee towards the arrow.
  void PaintLeaderSign(Node& leader, const LeaderShape& shape) {
    const int64_t sign = leader.Int("sign");
    if (sign == vtapi::vtLSignNone) return;
    const bool atKnee = leader.Int("signpos") == 0;
    const double sx = atKnee ? leader.Real("x0") : shape.endX, sy = atKnee ? leader.Real("y0") : shape.endY;
    p_.save();
    p_.translate(sx, sy);
    p_.scale(SheetUnit(), SheetUnit());
    // The painter now counts sheet millimetres: the leader's pen keeps its width on the sheet.
    QPen pen = p_.pen();
    pen.setWidthF(pen.widthF() / SheetUnit());
    p_.setPen(pen);
    if (sign == vtapi::vtLMontageJointSign) {
      p_.drawLine(QPointF(0, 0), QPointF(0, 5));
      p_.setBrush(p_.pen().color());
      p_.drawPolygon(QPolygonF({QPointF(0, 5), QPointF(3, 4), QPointF(0, 3)}));
      p_.restore();
      return;
    }
    p_.rotate(BranchAngle(leader));
    QPainterPath path;
    switch (sign) {
      case vtapi::vtLSolderingSign:  // a half circle across the leader, open towards the arrow
        path.moveTo(4, -2);
        path.arcTo(QRectF(2, -2, 4, 4), 90, 180);
        break;
      case vtapi::vtLGlueSign:  // the letter K across the leader
        path.moveTo(3.5, -2);
        path.lineTo(3.5, 2);
        path.moveTo(6, 2);
        path.lineTo(3.5, 0);
        path.lineTo(6, -2);
        break;
      case vtapi::vtLSewingSign:  // stitches across the leader
        path.moveTo(2, -1.5);
        for (int i = 1; i <= 4; ++i) path.lineTo(2 + i, i % 2 == 1 ? 1.5 : -1.5);
        break;
      case vtapi::vtLCrampSign:  // a cramp astride the leader
        path.moveTo(5, -1.5);
        path.lineTo(3, -1.5);
        path.lineTo(3, 1.5);
        path.lineTo(5, 1.5);
        break;
      case vtapi::vtLcornerCrampSign:  // a corner cramp
        path.moveTo(3, 1.5);
        path.lineTo(3, -1.5);
        path.lineTo(5.5, -1.5);
        break;
      default: break;
    }
    p_.drawPath(path);
    p_.restore();
  }

  // The angle (degrees) from the knee along the first branch; along the shelf's back without one.
  static double BranchAngle(Node& leader) {
    const double x0 = leader.Real("x0"), y0 = leader.Real("y0");
    for (Node* branch : leader.ChildrenOf("branch"))
      for (Node* point : branch->ChildrenOf("point"))
        if (point->Real("x") != x0 || point->Real("y") != y0)
          return std::atan2(point->Real("y") - y0, point->Real("x") - x0) * 180 / 3.141592653589793;
    return leader.Int("shelf") == vtapi::vtLSLeft ? 0 : 180;
  }

  // A millimetre of the sheet in the units of the view painted: texts, arrowheads and signs
  // keep their size on the sheet whatever the view's scale.
  double SheetUnit() const { return 1 / viewScale_; }

  // The texts on and under the branch, along the segment from a to b about its middle.
  void PaintBranchTexts(Node& leader, const std::pair<double, double>& a, const std::pair<double, double>& b) {
    if (Node* on = LeaderText(leader, vtapi::vtLeaderTextOnBranch)) PaintAlong(*on, a, b, 1.0);
    if (Node* under = LeaderText(leader, vtapi::vtLeaderTextUnderBranch))
      PaintAlong(*under, a, b, -1.0 - kDefaultTextHeight);
  }

  void PaintAlong(Node& text, const std::pair<double, double>& a, const std::pair<double, double>& b, double offset) {
    if (text.ChildrenOf("tline").empty()) return;
    double angle = std::atan2(b.second - a.second, b.first - a.first) * 180 / 3.141592653589793;
    if (angle > 90 || angle < -90) angle += 180;
    p_.save();
    p_.translate((a.first + b.first) / 2, (a.second + b.second) / 2);
    p_.rotate(angle);
    p_.scale(SheetUnit(), SheetUnit());
    PaintLines(text, 0, offset, vtapi::vtAlCentre, 0);
    p_.restore();
  }

  void PaintShelfTexts(Node& leader, const LeaderShape& shape) {
    const int64_t direction = leader.Int("shelf");
    const bool vertical = direction == vtapi::vtLSUp || direction == vtapi::vtLSDown;
    const double x0 = leader.Real("x0"), y0 = leader.Real("y0");
    const double shelf = shape.shelfLength / SheetUnit();  // in sheet millimetres
    const bool backwards = direction == vtapi::vtLSLeft || direction == vtapi::vtLSDown;
    const double knee = shape.textStart - 1.0;  // room of the knee's signs before the texts
    const double start = backwards ? -shelf : knee;
    p_.save();
    p_.translate(x0, y0);
    if (vertical) p_.rotate(90);
    p_.scale(SheetUnit(), SheetUnit());
    const double margin = 1.0;
    if (Node* on = LeaderText(leader, vtapi::vtLeaderTextOnShelf)) {
      double width = 0, height = 0;
      TextExtent(*on, width, height);
      const double firstLine = on->ChildrenOf("tline").empty() ? 0 : LineHeight(*on->ChildrenOf("tline").front());
      PaintLines(*on, start + margin, 1.0 + height - firstLine, vtapi::vtAlLeft, 0, shelf - knee - 2 * margin);
    }
    if (Node* under = LeaderText(leader, vtapi::vtLeaderTextUnderShelf))
      PaintLines(*under, start + margin, -1.0 - kDefaultTextHeight, vtapi::vtAlLeft, 0, shelf - knee - 2 * margin);
    if (Node* after = LeaderText(leader, vtapi::vtLeaderTextAfterShelf)) {
      const double end = backwards ? start : shelf;
      const double width = after->ChildrenOf("tline").empty() ? 0 : LineWidth(*after->ChildrenOf("tline").front());
      const double x = backwards ? end - margin - width : end + margin;
      PaintLines(*after, x, -kDefaultTextHeight / 2, vtapi::vtAlLeft, 0);
    }
    p_.restore();
  }

  QPainter& p_;
  Node& root_;
  double minTextPixels_;
  QFont font_;
  double viewScale_ = 1;
};

// The sheet area the views cover, with a margin.
Rect SheetArea(Node& root, double margin) {
  Rect area;
  for (Node* view : root.ChildrenOf("view")) {
    const Transform t = Drawing::ViewToSheet(*view);
    for (const auto& child : view->Children()) {
      const Rect box = BoundsOf(*child.node);
      if (!box.valid) continue;
      for (auto [x, y] : {std::pair{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}}) {
        t.Apply(x, y);
        area.Add(x, y);
      }
    }
  }
  if (const auto held = root.ChildrenOf("techdemand"); !held.empty()) {
    const double x = held.front()->Real("x");
    double y = held.front()->Real("y");
    for (const auto& [number, paragraph] : RequirementLines(root)) {
      area.Add(x, y);
      area.Add(x + MeasureMarkupText(number + LineText(*paragraph), kDefaultTextHeight), y - kDefaultLineStep);
      y -= kDefaultLineStep;
    }
  }
  if (!area.valid) area.Add(0, 0);
  area.x1 -= margin;
  area.y1 -= margin;
  area.x2 += margin;
  area.y2 += margin;
  return area;
}

bool HasDimensions(Node& node) {
  for (const auto& child : node.Children())
    if (IsDimension(*child.node) || HasDimensions(*child.node)) return true;
  return false;
}

void Paint(QPainter& painter, Node& root, const Rect& area, double pixelsPerMillimetre, double minTextPixels = 0) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setTransform(QTransform(pixelsPerMillimetre, 0, 0, -pixelsPerMillimetre, -area.x1 * pixelsPerMillimetre,
                                  area.y2 * pixelsPerMillimetre));
  Painter(painter, root, minTextPixels).PaintViews();
}

}  // namespace

bool WritePictures(Node& root, const std::filesystem::path& base, std::string& error) {
  const Rect area = SheetArea(root, kMargin);
  const double width = area.x2 - area.x1, height = area.y2 - area.y1;
  const auto svgFile = std::filesystem::path(base).concat(".svg");
  const auto pngFile = std::filesystem::path(base).concat(".png");
  QBuffer svgBytes;
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&svgBytes);
    svg.setSize(QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))));
    svg.setViewBox(QRectF(0, 0, width, height));
    svg.setTitle(ToQString(root.Text("name")));
    svg.setResolution(25);  // one unit a millimetre
    QPainter painter;
    if (!painter.begin(&svg)) {
      error = "cannot write " + svgFile.string();
      return false;
    }
    Paint(painter, root, area, 1);
    painter.end();
  }
  if (!WriteHostFile(svgFile, svgBytes.data().toStdString())) {
    error = "cannot write " + svgFile.string();
    return false;
  }
  QImage image(static_cast<int>(std::ceil(width * kPixelsPerMillimetre)),
               static_cast<int>(std::ceil(height * kPixelsPerMillimetre)), QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    Paint(painter, root, area, kPixelsPerMillimetre);
  }
  QBuffer pngBytes;
  if (!pngBytes.open(QIODevice::WriteOnly) || !image.save(&pngBytes, "PNG") ||
      !WriteHostFile(pngFile, pngBytes.data().toStdString())) {
    error = "cannot write " + pngFile.string();
    return false;
  }
  return true;
}

QImage RenderMarkupLine(const std::wstring& text, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (size.isEmpty()) return image;
  static const NodeRef none = MakeNode("document");
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  Painter(painter, *none.node).PaintCentredLine(text, size);
  return image;
}

QImage RenderPicture(Node& root, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  // A window shows the objects as large as they fit, a few pixels clear of its edges: a margin of
  // the sheet's millimetres would leave a short pane only a strip of tiny texts. Dimensions
  // keep room at the edges for their texts at the legible height.
  Rect area = SheetArea(root, 0);
  const double edge = kWindowPadding + (HasDimensions(root) ? kLegibleTextPixels : 0);
  const double contentWidth = area.x2 - area.x1, contentHeight = area.y2 - area.y1;
  const double roomWidth = size.width() - 2.0 * edge, roomHeight = size.height() - 2.0 * edge;
  if (size.isEmpty() || roomWidth <= 0 || roomHeight <= 0 || (contentWidth <= 0 && contentHeight <= 0)) return image;
  const double scale = std::min(contentWidth > 0 ? roomWidth / contentWidth : 1e300,
                                contentHeight > 0 ? roomHeight / contentHeight : 1e300);
  const double padding = edge / scale;
  area.x1 -= padding;
  area.y1 -= padding;
  area.x2 += padding;
  area.y2 += padding;
  const double width = area.x2 - area.x1, height = area.y2 - area.y1;
  QImage fitted(std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale)),
                QImage::Format_RGB32);
  fitted.fill(Qt::white);
  {
    QPainter painter(&fitted);
    Paint(painter, root, area, scale, kLegibleTextPixels);
  }
  QPainter painter(&image);
  painter.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
  return image;
}

}  // namespace veltra
