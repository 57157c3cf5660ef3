/*
 * Draws a 3D document into an image in memory and writes it as a PNG file. Bodies, weld seams,
 * phantoms and points are first gathered into one scene, whose extent then fixes the scale and
 * offset of the projection, so the scene must be complete before projecting starts. Triangles are
 * filled through a depth buffer. Lines and point marks are painted over them afterwards without a
 * depth test, so they show even where a surface lies in front. The order in which objects enter
 * the scene matters, because it decides which of two coincident surfaces is seen.
 */
#include "ModelPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Document.h"
#include "HostFiles.h"
#include "Model3D.h"
#include "ModelBody.h"
#include "ModelPart.h"
#include "ModelPhantom.h"
#include "ModelUserObject.h"

namespace veltra {

namespace {

// The normal follows from the order of the corners, so swapping two corners of a culled triangle
// would hide its front and show its back.
struct Triangle {
  std::array<MbCartPoint3D, 3> points;
  MbVector3D normal;
  QColor color;  // an alpha below 255 draws the triangle see-through
  bool cull;     // a back face of a closed body
};

struct ScenePolyline {
  std::vector<MbCartPoint3D> points;
  QColor color;
  double width;
};

// What the picture shows, in the top part's coordinates.
struct Scene {
  std::vector<Triangle> triangles;
  std::vector<ScenePolyline> lines;     // drawn with the bodies (wireframe edges)
  std::vector<ScenePolyline> overlays;  // drawn over everything (phantom polylines, selected edges)
  std::vector<MbCartPoint3D> points;    // 3D points of the model, marked over everything
};

// The parts' colours, none of them near the orange of the welding objects.
const QColor kPalette[] = {QColor(86, 130, 190), QColor(165, 168, 176), QColor(110, 170, 100), QColor(170, 100, 170),
                           QColor(190, 80, 80), QColor(90, 170, 180)};
const QColor kHighlight(240, 200, 30);
const QColor kPhantom(40, 180, 90);
const QColor kWeld(200, 70, 60);
// How much of a see-through part covers what lies behind it.
constexpr int kSeeThroughAlpha = 90;

// A colour of the model as the libraries store it, 0x00BBGGRR; 0 for none.
QColor HostColor(uint32_t color, const QColor& fallback) {
  if (color == 0) return fallback;
  // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is ignored.
  return QColor(static_cast<int>(color & 255), static_cast<int>((color >> 8) & 255), static_cast<int>((color >> 16) & 255));
}

// The view: screen right, screen up, and towards the viewer.
struct ViewAxes {
  MbVector3D right, up, toward;
};

// In each view right, up and toward are perpendicular unit vectors with right & up equal to
// toward; the depth and culling tests rely on that.
ViewAxes AxesOf(ModelPictureOptions::View view) {
  switch (view) {
    case ModelPictureOptions::View::Front: return {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    case ModelPictureOptions::View::Top: return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    case ModelPictureOptions::View::Side: return {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    default: break;
  }
  // The default view looks from (1, -1, 1). Up is the Z axis less its part along the view, about
  // (-0.41, 0.41, 0.82), and right comes out as about (0.71, 0.71, 0).
  MbVector3D toward = MbVector3D(1, -1, 1).Normalize();
  MbVector3D up = MbVector3D(0, 0, 1) - MbVector3D(0, 0, 1).ProjectionOn(toward);
  up.Normalize();
  return {up & toward, up, toward};
}

bool IsSelected(Document& document, const vtapi::IModelObjectPtr& object) {
  for (int32_t i = 0; i < document.GetCount(); ++i)
    if (vtapi::IsSameObject(document.GetItem(i), object)) return true;
  return false;
}

QColor HighlightColor(vtapi::vtChooseManagerTypeEnum colorSet) {
  switch (colorSet) {
    case vtapi::vtChMLevel1Color1: return QColor(255, 120, 0);
    case vtapi::vtChMLevel2Color1: return QColor(220, 30, 160);
    case vtapi::vtChMLevel2Color2: return QColor(30, 190, 90);
    default: return kHighlight;
  }
}

// The colour of a highlighted or selected object (a highlight counts first); none otherwise.
std::optional<QColor> MarkColor(Document& document, const vtapi::IModelObjectPtr& object) {
  // The first highlight found for the object decides, so an object highlighted twice takes the
  // colour of the earlier entry.
  for (const auto& item : document.Highlights())
    if (vtapi::IsSameObject(item.object, object)) return HighlightColor(item.colorSet);
  if (IsSelected(document, object)) return kHighlight;
  return std::nullopt;
}

MbCartPoint3D ToCartPoint(const MbFloatPoint3D& p) { return {p.x, p.y, p.z}; }

void AddGrid(const MbFloatGrid& grid, const QColor& color, bool cull, Scene& scene) {
  for (const MbFloatTriangle& t : grid.Triangles()) {
    const MbCartPoint3D a = ToCartPoint(grid.GetPoint(t.j1)), b = ToCartPoint(grid.GetPoint(t.j2)), c = ToCartPoint(grid.GetPoint(t.j3));
    // The cross product of two sides gives the facing direction that culling and shading use.
    MbVector3D normal = MbVector3D(a, b) & MbVector3D(a, c);
    scene.triangles.push_back({{a, b, c}, normal.Normalize(), color, cull});
  }
}

// The colour of each part: its place among the parts that hold bodies.
QColor PartColor(Model3D& model, ModelPart* part) {
  // Parts without bodies take no colour, so neighbours in the palette go to parts that can be
  // seen. The seventh part with bodies has index 6 and, with six colours, starts again at the
  // first.
  size_t index = 0;
  for (ModelPart* other : model.Top().PartsBelow()) {
    if (other == part) break;
    if (!other->Bodies().empty()) ++index;
  }
  return kPalette[index % std::size(kPalette)];
}

// Parts are matched by name, so parts that share a listed name all turn see-through.
bool IsSeeThrough(const ModelPictureOptions& options, ModelPart& part) {
  return std::find(options.seeThrough.begin(), options.seeThrough.end(), part.GetName()) != options.seeThrough.end();
}

// Adds the faces of a body, and its edges where they are wanted. A mark on the body colours all of
// it; marks on single faces and edges go over that.
void AddBody(Document& document, ModelBody& body, const ModelPictureOptions& options, Scene& scene) {
  const bool wireframe = options.style == ModelPictureOptions::Style::Wireframe;
  Model3D& model = body.Model();
  // The lower bound keeps the tessellation step above zero for a part with a tiny or zero sag.
  const double sag = std::max(body.Part()->GetSag(), 0.001);
  // A body its part's operations cut is drawn as cut; its elements are the built solid's, so
  // only the whole body is marked then.
  const MbSolid solid = body.PlacedShownSolid();
  // Compares addresses: the body is as built when the shown solid is the very same object as the
  // built one.
  const bool asBuilt = &body.ShownSolid() == &body.Solid();
  const vtapi::IModelObjectPtr bodyPtr(static_cast<vtapi::IModelObject*>(&body));
  const vtapi::IModelObjectPtr partPtr(static_cast<vtapi::IModelObject*>(body.Part()));
  std::optional<QColor> whole = MarkColor(document, bodyPtr);
  // A mark on the part counts only for a part that has a parent, so marking the top part doesn't
  // recolour its bodies.
  if (!whole && body.Part()->Parent()) whole = MarkColor(document, partPtr);
  QColor base = whole.value_or(PartColor(model, body.Part()));
  // Alpha is set after the mark is chosen, so a marked part stays see-through.
  if (IsSeeThrough(options, *body.Part())) base.setAlpha(kSeeThroughAlpha);
  // Face i is paired with grid i, and edge i below with the solid's edge i. For a cut body the
  // lists stay empty, since the built solid's numbering would mark the wrong elements.
  const auto faces = asBuilt ? body.TopologyOf(vtapi::vt3d_face) : std::vector<vtapi::IModelObjectPtr>();
  std::vector<MbFloatGrid> grids;
  if (!wireframe) solid.CalculateGrids(sag, grids);
  for (size_t i = 0; i < grids.size(); ++i) {
    const std::optional<QColor> faceMark = i < faces.size() ? MarkColor(document, faces[i]) : std::nullopt;
    if (i < faces.size() && IsOutOfSight(*faces[i])) continue;
    // Takes only red, green and blue from the mark and keeps the body's alpha, so a marked face of
    // a see-through body doesn't become solid.
    AddGrid(grids[i], faceMark ? QColor(faceMark->red(), faceMark->green(), faceMark->blue(), base.alpha()) : base, true,
            scene);
  }
  const auto edges = asBuilt ? body.TopologyOf(vtapi::vt3d_edge) : std::vector<vtapi::IModelObjectPtr>();
  for (size_t i = 0; i < solid.EdgesCount(); ++i) {
    const std::optional<QColor> edgeMark = i < edges.size() ? MarkColor(document, edges[i]) : std::nullopt;
    const bool selectedEdge = edgeMark.has_value();
    // Shaded pictures show marked edges only; wireframe shows them all. Marked edges go to the
    // overlays, which are painted later, so a plain edge can't cover them.
    if (!wireframe && !selectedEdge) continue;
    MbFloatPolygon3D polygon;
    solid.GetEdge(i)->GetCurve().CalculatePolygon(MbStepData(ist_SpaceStep, sag), polygon);
    ScenePolyline line{{}, edgeMark.value_or(base.darker(140)), selectedEdge ? 3.0 : 1.5};
    for (const auto& p : polygon.Points()) line.points.push_back(ToCartPoint(p));
    (selectedEdge ? scene.overlays : scene.lines).push_back(std::move(line));
  }
}

// The seam of a welding object, in its colour or the weld colour.
void AddSeam(Document& document, ModelUserObject& object, bool wireframe, Scene& scene) {
  const MbSolid& solid = object.Seam();
  const double sag = std::max(object.Part()->GetSag(), 0.001);
  const vtapi::IModelObjectPtr objectPtr(static_cast<vtapi::IModelObject*>(&object));
  // The choice runs from the mark to the object's own colour, then the seam's colour, then the
  // weld colour. A stored 0 passes the choice on to the next.
  const QColor color =
      MarkColor(document, objectPtr).value_or(HostColor(object.GetColor(), HostColor(object.SeamColor(), kWeld)));
  if (!wireframe) {
    std::vector<MbFloatGrid> grids;
    solid.CalculateGrids(sag, grids);
    for (const MbFloatGrid& grid : grids) AddGrid(grid, color, true, scene);
    return;
  }
  for (size_t i = 0; i < solid.EdgesCount(); ++i) {
    MbFloatPolygon3D polygon;
    solid.GetEdge(i)->GetCurve().CalculatePolygon(MbStepData(ist_SpaceStep, sag), polygon);
    ScenePolyline line{{}, color.darker(140), 1.5};
    for (const auto& p : polygon.Points()) line.points.push_back(ToCartPoint(p));
    scene.lines.push_back(std::move(line));
  }
}

std::vector<MbMatrix3D> PlacementsOf(const ModelPhantom& phantom) {
  std::vector<MbMatrix3D> placements;
  // Sixteen numbers make one placement; an incomplete rest is ignored.
  for (size_t at = 0; at + 16 <= phantom.placements_.size(); at += 16) {
    std::array<double, 16> elements{};
    std::copy_n(phantom.placements_.begin() + static_cast<long>(at), 16, elements.begin());
    placements.push_back(MbMatrix3D::FromElements(elements));
  }
  // Without placements a single default matrix is used, so the phantom is still drawn once.
  if (placements.empty()) placements.emplace_back();
  return placements;
}

MbCartPoint3D PointAt(const std::vector<float>& points, int32_t index, const MbMatrix3D& matrix) {
  const size_t at = static_cast<size_t>(index) * 3;
  // A bad index yields a default point, which would stretch a triangle or line towards it. The
  // callers below therefore test the index first.
  if (index < 0 || at + 3 > points.size()) return {};
  MbCartPoint3D point(points[at], points[at + 1], points[at + 2]);
  point.Transform(matrix);
  return point;
}

void AddPhantom(const ModelPhantom& phantom, Scene& scene) {
  if (!phantom.visible_) return;
  const QColor color = HostColor(phantom.color_, kPhantom);
  const size_t pointCount = phantom.trianglePoints_.size() / 3;
  for (const MbMatrix3D& matrix : PlacementsOf(phantom)) {
    const auto& indexes = phantom.triangles_;
    for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
      // One index outside the point list drops the whole triangle, while a polyline further down
      // loses only the bad point.
      if (std::any_of(indexes.begin() + static_cast<long>(t), indexes.begin() + static_cast<long>(t) + 3,
                      [&](int32_t i) { return i < 0 || static_cast<size_t>(i) >= pointCount; }))
        continue;
      const auto a = PointAt(phantom.trianglePoints_, indexes[t], matrix);
      const auto b = PointAt(phantom.trianglePoints_, indexes[t + 1], matrix);
      const auto c = PointAt(phantom.trianglePoints_, indexes[t + 2], matrix);
      MbVector3D normal = MbVector3D(a, b) & MbVector3D(a, c);
      // Phantom triangles are not culled, as they need not form a closed body and may be seen from
      // either side.
      scene.triangles.push_back({{a, b, c}, normal.Normalize(), color, false});
    }
    // Polylines: a point count, then that many point indexes, per polyline.
    const auto& loops = phantom.polylines_;
    const size_t linePoints = phantom.polylinePoints_.size() / 3;
    size_t polyline = 0;
    // With 2 0 1 3 1 2 3 the first polyline takes points 0 and 1, and the next starts at position
    // 3. The polyline number goes up even for an empty one, which keeps colours matched to their
    // polylines. A count below 1 is read as 0, so the position still moves on.
    for (size_t at = 0; at < loops.size(); ++polyline) {
      const size_t count = loops[at] > 0 ? static_cast<size_t>(loops[at]) : 0;
      ScenePolyline line{{}, polyline < phantom.polylineColors_.size() ? HostColor(phantom.polylineColors_[polyline], color) : color, 2.0};
      // The second limit stops at the end of the list when the last count promises more indexes
      // than follow.
      for (size_t k = at + 1; k <= at + count && k < loops.size(); ++k)
        if (loops[k] >= 0 && static_cast<size_t>(loops[k]) < linePoints)
          line.points.push_back(PointAt(phantom.polylinePoints_, loops[k], matrix));
      at += count + 1;
      scene.overlays.push_back(std::move(line));
    }
  }
}

// Requires a document that has a model. Seams are added after bodies and phantoms after seams, so
// that a seam's face shows on the part's face it lies on.
Scene SceneOf(Document& document, const ModelPictureOptions& options) {
  Scene scene;
  Model3D& model = *document.Model();
  const bool wireframe = options.style == ModelPictureOptions::Style::Wireframe;
  for (ModelBody* body : model.ObjectsOf<ModelBody>(vtapi::vt3d_body))
    if (!IsOutOfSight(*body)) AddBody(document, *body, options, scene);
  for (ModelUserObject* seam : model.ObjectsOf<ModelUserObject>(vtapi::vt3d_UserDesignationObject3D))
    if (seam->SeamDrawn() && !IsOutOfSight(*seam)) AddSeam(document, *seam, wireframe, scene);
  // The cast is unchecked and relies on every phantom in the model's list being a ModelPhantom.
  for (const auto& phantom : model.Phantoms()) AddPhantom(*static_cast<ModelPhantom*>(phantom.get()), scene);
  for (const auto& point : model.ObjectsOfKind(vtapi::vt3d_point3D)) {
    MbCartPoint3D at;
    if (!IsOutOfSight(*point) && vtapi::IModelGeometryPtr(point)->GetPoint(at)) scene.points.push_back(at);
  }
  return scene;
}

// Projects model points into the picture, the whole scene fitted with a margin.
class Projection {
 public:
  Projection(const Scene& scene, const ViewAxes& axes, int width, int height) : axes_(axes), height_(height) {
    // The limits start reversed, so the first point sets all four.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    auto extend = [&](const MbCartPoint3D& p) {
      const MbVector3D v(p.x, p.y, p.z);
      minX = std::min(minX, v | axes_.right);
      maxX = std::max(maxX, v | axes_.right);
      minY = std::min(minY, v | axes_.up);
      maxY = std::max(maxY, v | axes_.up);
    };
    for (const auto& t : scene.triangles)
      for (const auto& p : t.points) extend(p);
    for (const auto* lines : {&scene.lines, &scene.overlays})
      for (const auto& line : *lines)
        for (const auto& p : line.points) extend(p);
    for (const auto& p : scene.points) extend(p);
    // With nothing in the scene the limits are still reversed; zeroing them keeps the scale and
    // offsets finite.
    if (minX > maxX) minX = maxX = minY = maxY = 0;
    const double margin = 0.06 * std::min(width, height);
    // A scene seen as a line or a single point has no span in some direction, and the lower bound
    // avoids dividing by zero.
    const double spanX = std::max(maxX - minX, 1e-9), spanY = std::max(maxY - minY, 1e-9);
    // The smaller scale fits both directions without distortion. At 800 by 600 the margin is 36; a
    // scene 100 wide and 40 high allows 7.28 and 13.2, so 7.28 is used.
    scale_ = std::min((width - 2 * margin) / spanX, (height - 2 * margin) / spanY);
    // Puts the middle of the scene in the middle of the picture: with X from 0 to 100 and that
    // scale the offset is 36, which is the margin.
    offsetX_ = width / 2.0 - scale_ * (minX + maxX) / 2;
    offsetY_ = height / 2.0 - scale_ * (minY + maxY) / 2;
  }
  QPointF operator()(const MbCartPoint3D& p) const {
    const MbVector3D v(p.x, p.y, p.z);
    // Image rows count downwards, so the height is mirrored.
    return {offsetX_ + scale_ * (v | axes_.right), height_ - (offsetY_ + scale_ * (v | axes_.up))};
  }
  // A larger depth is nearer to the viewer. It stays in model units and is not scaled to pixels.
  double Depth(const MbCartPoint3D& p) const { return MbVector3D(p.x, p.y, p.z) | axes_.toward; }

 private:
  ViewAxes axes_;
  int height_;
  double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

// The colour over a pixel covering that share of it.
QRgb Blend(QRgb below, const QColor& over, double cover) {
  // At an alpha of 90 the cover is about 0.35, so 100 over 200 gives 165.
  const auto mix = [cover](int under, int on) { return static_cast<int>(std::lround(under + (on - under) * cover)); };
  return qRgb(mix(qRed(below), over.red()), mix(qGreen(below), over.green()), mix(qBlue(below), over.blue()));
}

// The depth within which two surfaces count as one: a fraction of the scene's depth, above the
// rounding of tessellations kept in floats, far below a pixel.
double CoincidentDepth(const Scene& scene, const Projection& project) {
  double nearest = -1e300, farthest = 1e300;
  for (const Triangle& t : scene.triangles)
    for (const auto& p : t.points) {
      nearest = std::max(nearest, project.Depth(p));
      farthest = std::min(farthest, project.Depth(p));
    }
  // A scene 2000 deep gives 0.02. Without triangles, or with all of them at one depth, the result
  // is 0.
  return nearest > farthest ? 1e-5 * (nearest - farthest) : 0;
}

// Fills the triangles with a depth buffer, so that each pixel shows the nearest surface
// whatever the sizes of the triangles. Of coincident surfaces (a spot's or a seam's face lying
// on a part's face) the later drawn shows. See-through triangles come after all others and
// tint what lies behind them without hiding it.
void DrawTriangles(QImage& image, const Scene& scene, const Projection& project, const ViewAxes& axes) {
  const int width = image.width(), height = image.height();
  // Starts farther away than any surface, so the first one to reach a pixel is drawn.
  std::vector<double> nearest(static_cast<size_t>(width) * static_cast<size_t>(height), -1e300);
  const double coincident = CoincidentDepth(scene, project);
  const MbVector3D light = (axes.toward + axes.up * 0.5 + axes.right * 0.3).Normalize();
  std::vector<const Triangle*> ordered;
  for (const Triangle& t : scene.triangles)
    if (t.color.alpha() == 255) ordered.push_back(&t);
  // Opaque triangles must fill the depth buffer first, or a see-through one could tint a pixel
  // that an opaque surface in front then has to overwrite. Each group keeps the scene's order.
  for (const Triangle& t : scene.triangles)
    if (t.color.alpha() != 255) ordered.push_back(&t);
  for (const Triangle* triangle : ordered) {
    const Triangle& t = *triangle;
    // Skips faces of closed bodies that look away from the viewer; the near side covers them
    // anyway.
    if (t.cull && (t.normal | axes.toward) < 0) continue;
    // The absolute value lights phantom triangles seen from behind as well. Brightness runs from
    // 0.45 for a surface edge-on to the light up to 1.
    const double lit = 0.45 + 0.55 * std::fabs(t.normal | light);
    const QColor shade = QColor::fromRgbF(static_cast<float>(t.color.redF() * lit),
                                          static_cast<float>(t.color.greenF() * lit),
                                          static_cast<float>(t.color.blueF() * lit));
    const double cover = t.color.alphaF();
    const QPointF p[3] = {project(t.points[0]), project(t.points[1]), project(t.points[2])};
    const double d[3] = {project.Depth(t.points[0]), project.Depth(t.points[1]), project.Depth(t.points[2])};
    const double area = (p[1].x() - p[0].x()) * (p[2].y() - p[0].y()) - (p[2].x() - p[0].x()) * (p[1].y() - p[0].y());
    // Twice the signed area in pixels: a triangle seen edge-on covers nothing, and the weights
    // below divide by this value.
    if (std::fabs(area) < 1e-12) continue;
    // The box is clipped to the picture, which keeps the pixel and depth buffer accesses below
    // within bounds.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x(), p[1].x(), p[2].x()}))));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({p[0].x(), p[1].x(), p[2].x()}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y(), p[1].y(), p[2].y()}))));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({p[0].y(), p[1].y(), p[2].y()}))));
    // The weight of corner k at a point: the signed area opposite it over the whole area.
    const auto weight = [&](int k, double x, double y) {
      const QPointF& a = p[(k + 1) % 3];
      const QPointF& b = p[(k + 2) % 3];
      // Dividing by the signed area makes the weights positive inside the triangle for either
      // winding on the screen.
      return ((b.x() - a.x()) * (y - a.y()) - (x - a.x()) * (b.y() - a.y())) / area;
    };
    for (int y = y0; y <= y1; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = x0; x <= x1; ++x) {
        // Pixels are sampled at their centres.
        const double px = x + 0.5, py = y + 0.5;
        // The third weight is taken from the other two, so that they add up to 1.
        const double w0 = weight(0, px, py), w1 = weight(1, px, py), w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        // The projection is parallel, so depth changes linearly across the triangle and the
        // weights give it directly.
        const double depth = w0 * d[0] + w1 * d[1] + w2 * d[2];
        double& seen = nearest[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        // With 50 in the buffer and a tolerance of 0.02, a later surface at 49.99 is drawn and one
        // at 49.97 is not.
        if (depth < seen - coincident) continue;
        // The depth buffer is left alone here, so a see-through surface doesn't block another one
        // behind it that is drawn later.
        if (cover < 1) {
          line[x] = Blend(line[x], shade, cover);
          continue;
        }
        // The maximum keeps a coincident surface slightly behind from lowering the stored depth.
        // Otherwise a row of such surfaces could move it back step by step and let hidden ones
        // through.
        seen = std::max(seen, depth);
        line[x] = shade.rgb();
      }
    }
  }
}

void DrawLines(QPainter& painter, const std::vector<ScenePolyline>& lines, const Projection& project) {
  for (const ScenePolyline& line : lines) {
    // Phantom polylines can arrive empty or with one point, which makes no line.
    if (line.points.size() < 2) continue;
    painter.setPen(QPen(line.color, line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF polygon;
    for (const auto& p : line.points) polygon << project(p);
    painter.drawPolyline(polygon);
  }
}

// A point as the host marks it: a cross of a fixed size on the screen.
void DrawPointMarks(QPainter& painter, const std::vector<MbCartPoint3D>& points, const Projection& project) {
  constexpr double kArm = 5;
  painter.setPen(QPen(QColor(30, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
  for (const MbCartPoint3D& point : points) {
    // The arms are added after projection, so they measure 5 pixels whatever the scale.
    const QPointF at = project(point);
    painter.drawLine(at + QPointF(-kArm, 0), at + QPointF(kArm, 0));
    painter.drawLine(at + QPointF(0, -kArm), at + QPointF(0, kArm));
  }
}

}  // namespace

bool WriteModelPicture(Document& document, const std::filesystem::path& file, const ModelPictureOptions& options,
                       std::wstring& error) {
  // Checked before any work; it also keeps the room left between the margins positive for the
  // scale.
  if (options.width < 16 || options.height < 16) {
    error = L"the picture is too small";
    return false;
  }
  const Scene scene = SceneOf(document, options);
  const ViewAxes axes = AxesOf(options.view);
  const Projection project(scene, axes, options.width, options.height);
  // This format stores one 32-bit QRgb per pixel, as the direct writes to the image rows require.
  QImage image(options.width, options.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // Surfaces go in first, directly into the pixels; what the painter adds afterwards lies over
    // them. The block ends the painter before the image is saved.
    DrawTriangles(image, scene, project, axes);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawLines(painter, scene.lines, project);
    DrawLines(painter, scene.overlays, project);
    DrawPointMarks(painter, scene.points, project);
  }
  // The PNG is made in memory first, so a failed encoding returns before the file is touched. A
  // failure in writing comes back through the result and error of WriteHostFile.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    error = L"cannot make the picture";
    return false;
  }
  return WriteHostFile(file, std::string(bytes.constData(), static_cast<size_t>(bytes.size())), error);
}

}  // namespace veltra
