/*
 * Keeps a drawing as a tree of typed nodes and does the geometry and text work on that tree. A
 * table of kinds, built on first use, gives each node its fields and possible children, and a node
 * stores its values in the order of that table. Changes to values and children move revision
 * counters and keep the owning drawing's reference index in step with the tree. Functions that
 * choose by kind then copy, transform, measure and bound nodes, leaving tables, dimensions and
 * macro frames to other modules. Curves are finally turned into polylines, which can be joined
 * into closed loops.
 */
#include "DrawModel.h"

#include <cstring>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <limits>
#include <map>
#include <numbers>

#include "DocumentParametrization.h"
#include "DocumentPropertyFile.h"
#include "Drawing.h"
#include "InteractiveObjects.h"
#include "Parametric.h"
#include "ReportTables.h"
#include "TextMeasure.h"

namespace veltra {

namespace {

using FT = FieldType;

// Joins field groups in the order given. That order is the storage order too, because a node finds
// a value by the index of its field.
std::vector<FieldSpec> Fields(std::initializer_list<std::vector<FieldSpec>> parts) {
  std::vector<FieldSpec> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The fields drawing objects share. "ref" is the one CopyNode renumbers and SetInt reports to the
// drawing's index.
const std::vector<FieldSpec> kObject = {{"ref", FT::Int}, {"layer", FT::Int}, {"style", FT::Int}};
const std::vector<FieldSpec> kAnnotative = {{"follow", FT::Int}, {"keep", FT::Int}};
const std::vector<FieldSpec> kSegment = {{"x1", FT::Real}, {"y1", FT::Real}, {"x2", FT::Real}, {"y2", FT::Real}};
// An arc stores its centre and radius as well as both ends, so code that moves one has to move the
// others with it, as TransformNode does.
const std::vector<FieldSpec> kArc = {{"xc", FT::Real}, {"yc", FT::Real}, {"r", FT::Real},  {"x1", FT::Real},
                                     {"y1", FT::Real}, {"x2", FT::Real}, {"y2", FT::Real}, {"ccw", FT::Int}};
const std::vector<FieldSpec> kText = {{"x", FT::Real},      {"y", FT::Real},       {"angle", FT::Real},
                                      {"width", FT::Real},  {"limit", FT::Int},    {"mirrorh", FT::Int},
                                      {"mirrorv", FT::Int}, {"align", FT::Int}};
// Views, macros and pictures in table cells take this list as their children. It contains "macro"
// itself, so macros can nest.
const std::vector<std::string_view> kDrawingObjects = {"line",    "annline", "circle", "arc",    "annarc",
                                                        "colouring", "text", "anntext", "leader", "macro",
                                                        "nurbs", "hatch"};

// Starts from a literal table and completes it in passes. A pass changes kinds that are already in
// the list, so a kind pushed at the end is not reached by the loops before it.
std::vector<KindSpec> MakeKinds() {
  using vtapi::DrawingObjectTypeEnum;
  std::vector<KindSpec> kinds = {
      {"document", {{"kind", FT::Text}, {"name", FT::Text}},
       {"curvestyle", "view", "group", "techdemand", "comment", "textline"}},
      // The document's comment, kept only when one was set.
      {"comment", {{"text", FT::Text}}, {}},
      // One line of a text document.
      {"textline", {{"text", FT::Text}}, {}},
      {"curvestyle",
       {{"number", FT::Int}, {"name", FT::Text}, {"width", FT::Real}, {"dashes", FT::Text}, {"color", FT::Int}},
       {}},
      {"view",
       {{"number", FT::Int},
        {"name", FT::Text},
        {"type", FT::Int},
        {"scale", FT::Real},
        {"angle", FT::Real},
        {"x", FT::Real},
        {"y", FT::Real},
        {"current", FT::Int}},
       {}},
      {"layer", {{"number", FT::Int}, {"name", FT::Text}, {"visible", FT::Int}}, {}},
      // The library that made a layer of the view (DocumentLayers.cpp).
      {"layerowner", {{"number", FT::Int}, {"library", FT::Text}}, {}},
      {"line", Fields({kObject, kSegment}), {}, vtapi::vtDrLineSeg},
      {"annline", Fields({kObject, kAnnotative, kSegment}), {}, vtapi::vtDrAnnLineSeg},
      {"circle", Fields({kObject, {{"xc", FT::Real}, {"yc", FT::Real}, {"r", FT::Real}}}), {}, vtapi::vtDrCircle},
      {"arc", Fields({kObject, kArc}), {}, vtapi::vtDrArc},
      // A NURBS curve by points: its control points and, when each has one, their weights.
      {"nurbs", Fields({kObject, {{"closed", FT::Int}}}), {"point", "weight"}, vtapi::vtDrNurbsByPoints},
      {"weight", {{"w", FT::Real}}, {}},
      // A section's hatching inside the polygon of its points: thin lines of its style at the
      // angle (degrees), the step apart; or, with fill 1, the polygon filled with the colour.
      {"hatch", Fields({kObject, {{"angle", FT::Real}, {"step", FT::Real}, {"fill", FT::Int}, {"color", FT::Int}}}),
       {"point"}, vtapi::vtDrHatch},
      {"annarc", Fields({kObject, kAnnotative, kArc}), {}, vtapi::vtDrAnnArc},
      {"colouring", Fields({kObject, {{"fill", FT::Int}, {"color", FT::Int}}}), {"line", "circle", "arc"},
       vtapi::vtDrColouring},
      {"text", Fields({kObject, kText}), {"tline"}, vtapi::vtDrDrawingText},
      {"anntext", Fields({kObject, kAnnotative, kText}), {"tline"}, vtapi::vtDrAnnDrawingText},
      {"tline", {{"align", FT::Int}, {"option", FT::Int}}, {"titem", "tlink", "tref"}},
      {"titem",
       {{"text", FT::Text},
        {"height", FT::Real},
        {"widthfactor", FT::Real},
        {"italic", FT::Int},
        {"bold", FT::Int},
        {"underline", FT::Int},
        {"color", FT::Int}},
       {}},
      {"leader",
       Fields({kObject,
               {{"x0", FT::Real},
                {"y0", FT::Real},
                {"arrow", FT::Int},
                {"shelf", FT::Int},
                {"sign", FT::Int},
                {"signpos", FT::Int},
                {"allround", FT::Int},
                {"textpos", FT::Int},
                // The branch texts moved to a point of their own.
                {"textmoved", FT::Int, true},
                {"textx", FT::Real, true},
                {"texty", FT::Real, true}}}),
       {"branch", "ltext"}, vtapi::vtDrLeader},
      {"branch", {{"end", FT::Int}}, {"point"}},
      {"point", {{"x", FT::Real}, {"y", FT::Real}}, {}},
      {"ltext", {{"slot", FT::Int}}, {"tline"}},
      {"macro",
       Fields({kObject,
               {{"name", FT::Text},
                {"s1", FT::Int},
                {"s2", FT::Int},
                {"s3", FT::Int},
                {"s4", FT::Int},
                {"x", FT::Real},
                {"y", FT::Real},
                {"library", FT::Text},
                {"service", FT::Text},
                {"command", FT::Int},
                {"data", FT::Hex}}}),
       kDrawingObjects, vtapi::vtDrMacro},
      {"group", {{"name", FT::Text}, {"phantom", FT::Int}, {"stored", FT::Int}}, {"member"}},
      {"member", {{"ref", FT::Int}}, {}},
      // Technical requirements: paragraphs (state 1: a numbered item) placed on the sheet,
      // and the hypertext items of other texts that show the number of an item.
      {"techdemand", {{"x", FT::Real}, {"y", FT::Real}}, {"ttpara"}},
      {"ttpara", {{"align", FT::Int}, {"option", FT::Int}, {"state", FT::Int}}, {"titem", "tref"}},
      {"tlink", {{"index", FT::Int}}, {}},
      // A hypertext item that shows what an object of the drawing shows now: a text of a leader
      // or the designation of a cut line or remote element (kind 0-4), or the value of one of
      // the object's properties (kind 128); the object by its reference.
      {"tref", {{"kind", FT::Int}, {"target", FT::Int}, {"property", FT::Int}}, {}},
      // A cut line of a view (from x1, y1 to x2, y2) and a remote element's circle, each with its
      // designation text.
      {"cutline", Fields({kObject, kSegment}), {"tline"}},
      {"remote", Fields({kObject, {{"xc", FT::Real}, {"yc", FT::Real}, {"r", FT::Real}}}), {"tline"}},
  };
  for (auto& kind : kinds) {
    if (kind.name != "view") continue;
    // This assignment replaces the whole list, so it has to run before the passes below add their
    // own children to the view.
    kind.children = kDrawingObjects;
    kind.children.insert(kind.children.begin(), "layer");
    kind.children.insert(kind.children.end(), {"cutline", "remote", "layerowner"});
  }
  // Variables, dimensions and bindings of parametric documents (Parametric.cpp).
  for (auto& kind : kinds) {
    // The last branch makes a temporary, so the whole expression yields a copy; binding it to a
    // const reference keeps that copy alive through the insertion.
    const auto& more = kind.name == "document" ? kParametricDocumentChildren
                       : kind.name == "view"   ? kParametricViewChildren
                                               : std::vector<std::string_view>{};
    kind.children.insert(kind.children.end(), more.begin(), more.end());
  }
  // Tables, reports and attributes (ReportTables.cpp).
  for (auto& kind : kinds) {
    const auto& more = kind.name == "document" ? kTableDocumentChildren
                       : kind.name == "view"   ? kTableViewChildren
                                               : std::vector<std::string_view>{};
    kind.children.insert(kind.children.end(), more.begin(), more.end());
  }
  // A macro object holds the dimensions of the drawing it was made from too.
  for (auto& kind : kinds)
    if (kind.name == "macro")
      for (std::string_view dimension : kDimensionKinds) kind.children.push_back(dimension);
  // A macro's angle and mirror flag (InteractiveObjects.cpp).
  for (auto& kind : kinds)
    if (kind.name == "macro") kind.children.push_back("mframe");
  kinds.push_back(MacroFrameKind());
  for (KindSpec& kind : TableKinds()) kinds.push_back(std::move(kind));
  // A fragment held by definition: its name, its source and a copy of its document
  // (DocumentInsertionFragments.cpp).
  for (auto& kind : kinds)
    if (kind.name == "document") kind.children.push_back("insertion");
  // An insertion holds a complete document, which may hold insertions in turn, so code that walks
  // a document can meet further documents below it.
  kinds.push_back({"insertion", {{"name", FieldType::Text}, {"file", FieldType::Text}}, {"document"}});
  // A fragment inserted into a table cell: its copied objects.
  KindSpec cellPicture{"cellpic", {{"file", FieldType::Text}, {"kind", FieldType::Int}, {"scale", FieldType::Real}}, kDrawingObjects};
  for (std::string_view dimension : kDimensionKinds) cellPicture.children.push_back(dimension);
  kinds.push_back(std::move(cellPicture));
  // Constraints of parametrized objects (DocumentParametrization.cpp).
  for (auto& kind : kinds)
    if (kind.name == "document") kind.children.push_back("constraint");
  kinds.push_back(ConstraintKind());
  for (KindSpec& kind : PropertyRecordKinds()) kinds.push_back(std::move(kind));
  for (auto& kind : ParametricKinds()) kinds.push_back(std::move(kind));
  return kinds;
}

// Built once, on the first call, and not changed afterwards. Nodes and held references keep plain
// pointers to these specs, so the vector must not grow or move later.
const std::vector<KindSpec>& Kinds() {
  static const std::vector<KindSpec> kinds = MakeKinds();
  return kinds;
}

// The alternative put in here must match the field's type, because the getters use std::get and
// would throw on another one.
FieldValue DefaultValue(const FieldSpec& field) {
  switch (field.type) {
    case FT::Int: return int64_t{0};
    case FT::Real: {
      // These two are factors, so they start at 1: a width factor of 0 would give a text no width.
      const bool unit = field.key == "scale" || field.key == "widthfactor";
      return unit ? 1.0 : 0.0;
    }
    case FT::Text: return std::wstring();
    case FT::Hex: return std::vector<uint8_t>();
  }
  return int64_t{0};
}

// The distance of something that can't be hit. It loses against any real distance in std::min.
constexpr double kFar = std::numeric_limits<double>::max();

// Projects the point on the line and limits the foot to the segment. For (12, 3) and the segment
// (0, 0) to (10, 0), t is 1.2, is cut to 1, and the distance is the one to the end, about 3.61. A
// segment without length counts as its first point.
double SegmentDistance(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// Brings an angle into one positive turn. fmod keeps the sign, so a negative rest gets a full turn
// added: -90 degrees becomes 270.
double Normalized(double radians) {
  const double full = 2 * std::numbers::pi;
  radians = std::fmod(radians, full);
  return radians < 0 ? radians + full : radians;
}

// Start angle and sweep (counter-clockwise, radians) of an arc node.
void ArcSweep(const Node& arc, double& start, double& sweep) {
  const double xc = arc.Real("xc"), yc = arc.Real("yc");
  const double a1 = std::atan2(arc.Real("y1") - yc, arc.Real("x1") - xc);
  const double a2 = std::atan2(arc.Real("y2") - yc, arc.Real("x2") - xc);
  // A clockwise arc is read from its second end, which makes it counter-clockwise: from 90 down to
  // 0 degrees becomes start 0 with a sweep of 90.
  if (arc.Int("ccw") != 0) {
    start = a1;
    sweep = Normalized(a2 - a1);
  } else {
    start = a2;
    sweep = Normalized(a1 - a2);
  }
  // Ends at the same angle mean a full circle, not an empty arc.
  if (sweep == 0) sweep = 2 * std::numbers::pi;
}

// Compares angles alone, so the point's distance from the centre doesn't matter. Measuring from
// the start handles arcs across zero: with start 350 and sweep 20, an angle of 5 is 15 past the
// start and lies on the arc.
bool OnArc(const Node& arc, double x, double y) {
  double start = 0, sweep = 0;
  ArcSweep(arc, start, sweep);
  const double angle = std::atan2(y - arc.Real("yc"), x - arc.Real("xc"));
  return Normalized(angle - start) <= sweep;
}

void TransformPoint(Node& node, std::string_view kx, std::string_view ky, const Transform& t) {
  double x = node.Real(kx), y = node.Real(ky);
  t.Apply(x, y);
  node.SetReal(kx, x);
  node.SetReal(ky, y);
}

bool IsTextKind(const Node& node) { return node.Is("text") || node.Is("anntext"); }
bool IsSegmentKind(const Node& node) { return node.Is("line") || node.Is("annline"); }
bool IsArcKind(const Node& node) { return node.Is("arc") || node.Is("annarc"); }

// The corners of a drawing text's box, in view coordinates.
std::vector<std::pair<double, double>> TextCorners(Node& text) {
  double width = 0, height = 0;
  TextExtent(text, width, height);
  // A limit narrows the box but does not widen it: a text shorter than its limit keeps its own
  // width.
  if (text.Int("limit") != 0 && text.Real("width") > 0) width = std::min(width, text.Real("width"));
  // Text sizes are sheet sizes, while the corners are wanted in view coordinates. In a view of
  // scale 0.5 they double.
  const double unit = SheetUnitOf(text);
  width *= unit;
  height *= unit;
  const int align = static_cast<int>(text.Int("align"));
  // The text's point is its left edge, middle or right edge by alignment: a centred text 20 wide
  // runs from -10 to 10.
  const double left = align == vtapi::vtAlCentre ? -width / 2 : align == vtapi::vtAlRight ? -width : 0;
  // The box goes up from the text's point by no more than one default text height; the rest of the
  // height hangs below it.
  const double firstHeight = height > 0 ? std::min(height, kDefaultTextHeight * unit) : 0;
  // The box is laid out around the origin, so it has to be turned before it is moved to the text's
  // point.
  const Transform place = Transform::Rotate(text.Real("angle")).Then(Transform::Move(text.Real("x"), text.Real("y")));
  std::vector<std::pair<double, double>> corners = {
      {left, firstHeight}, {left + width, firstHeight}, {left + width, firstHeight - height}, {left, firstHeight - height}};
  for (auto& [x, y] : corners) place.Apply(x, y);
  return corners;
}

}  // namespace

bool KindSpec::MayHold(std::string_view child) const {
  return std::find(children.begin(), children.end(), child) != children.end();
}

// Returns -1 for a key the kind doesn't have. The getters turn that into zero or empty and the
// setters into doing nothing, so shared code may ask any node for any key.
int KindSpec::FieldIndex(std::string_view key) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].key == key) return static_cast<int>(i);
  return -1;
}

const KindSpec* FindKind(std::string_view name) {
  for (const auto& kind : Kinds())
    if (kind.name == name) return &kind;
  return nullptr;
}

// The name must be one from the table, since the result of FindKind is used without a test. For a
// name that may be unknown, call FindKind.
const KindSpec& Kind(std::string_view name) { return *FindKind(name); }

// ---------------------------------------------------------------- transforms

Transform Transform::Move(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

// Positive degrees turn from the x axis towards the y axis: 90 takes (1, 0) to (0, 1).
Transform Transform::Rotate(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  const double cosine = std::cos(radians), sine = std::sin(radians);
  return {cosine, -sine, sine, cosine, 0, 0};
}

Transform Transform::Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

Transform Transform::Mirror(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  // Two equal points give no axis, and dividing by the zero length would spoil the matrix, so the
  // default transform is returned.
  if (length2 == 0) return {};
  // Cosine and sine of twice the axis angle, without calling trigonometry. A horizontal axis gives
  // 1 and 0, which turns y into -y; a diagonal one gives 0 and 1, which swaps x and y.
  const double cos2 = (dx * dx - dy * dy) / length2, sin2 = 2 * dx * dy / length2;
  const Transform reflect{cos2, sin2, sin2, -cos2, 0, 0};
  // The reflection matrix works for an axis through the origin, so the axis is moved there first
  // and back afterwards.
  return Move(-x1, -y1).Then(reflect).Then(Move(x1, y1));
}

// This transform acts first and n second. Scale(2, 2).Then(Move(1, 0)) takes x = 3 to 7; the other
// way round it would be 8.
Transform Transform::Then(const Transform& n) const {
  return {n.a * a + n.b * c, n.a * b + n.b * d, n.c * a + n.d * c,
          n.c * b + n.d * d, n.a * e + n.b * f + n.e, n.c * e + n.d * f + n.f};
}

// Inverts the linear part and then sends the negated offset through it. For x -> 2x + 6 this gives
// 0.5x - 3. A transform that flattens the plane has no inverse and yields the default one.
Transform Transform::Inverse() const {
  const double det = Determinant();
  if (det == 0) return {};
  const Transform inverse{d / det, -b / det, -c / det, a / det, 0, 0};
  double ex = -e, fy = -f;
  inverse.Apply(ex, fy);
  return {inverse.a, inverse.b, inverse.c, inverse.d, ex, fy};
}

void Transform::Apply(double& x, double& y) const {
  // The new x waits in a local, because the next line still needs the old one.
  const double nx = a * x + b * y + e;
  y = c * x + d * y + f;
  x = nx;
}

// One factor for lengths, from the change of area: Scale(2, 8) gives 4. A mirroring has a negative
// determinant, hence the absolute value.
double Transform::ScaleFactor() const { return std::sqrt(std::fabs(Determinant())); }

// The direction in which the x axis ends up. A mirroring about a vertical line therefore reports
// 180.
double Transform::AngleDegrees() const { return std::atan2(c, a) * 180 / std::numbers::pi; }

// ---------------------------------------------------------------- nodes

Node::Node(const KindSpec& kind) : kind_(&kind) {
  // One value per field, at the field's own index. CopyNode relies on this when it copies the
  // values of a node of the same kind as a block.
  values_.reserve(kind.fields.size());
  for (const auto& field : kind.fields) values_.push_back(DefaultValue(field));
}

// A key the kind lacks reads as 0. A key of another field type is a caller's mistake and makes
// std::get throw.
int64_t Node::Int(std::string_view key) const {
  const int index = kind_->FieldIndex(key);
  return index < 0 ? 0 : std::get<int64_t>(values_[static_cast<size_t>(index)]);
}

double Node::Real(std::string_view key) const {
  const int index = kind_->FieldIndex(key);
  return index < 0 ? 0.0 : std::get<double>(values_[static_cast<size_t>(index)]);
}

// The reference points into the node, so take a copy before changing the field. For an unknown key
// it points to one shared empty string.
const std::wstring& Node::Text(std::string_view key) const {
  static const std::wstring empty;
  const int index = kind_->FieldIndex(key);
  return index < 0 ? empty : std::get<std::wstring>(values_[static_cast<size_t>(index)]);
}

const std::vector<uint8_t>& Node::Hex(std::string_view key) const {
  static const std::vector<uint8_t> empty;
  const int index = kind_->FieldIndex(key);
  return index < 0 ? empty : std::get<std::vector<uint8_t>>(values_[static_cast<size_t>(index)]);
}

namespace {
// One counter for all drawings, so a change in one of them also makes results remembered for
// another look outdated.
uint64_t geometryRevision = 0;
}  // namespace

uint64_t GeometryRevision() { return geometryRevision; }
void TouchGeometry() { ++geometryRevision; }

void Node::SetInt(std::string_view key, int64_t value) {
  const int index = kind_->FieldIndex(key);
  if (index < 0) return;
  FieldValue& field = values_[static_cast<size_t>(index)];
  // Setting the value a field already has counts as no change and moves no revision.
  if (field == FieldValue(value)) return;
  // The index finds a node by its reference number, so the node must leave it under the old number
  // and enter under the new one. A node without a parent is not handled here; Insert indexes it
  // when it joins a tree.
  Drawing* indexing = key == "ref" && parent_ ? parent_->IndexingOwner() : nullptr;
  if (indexing) indexing->Unindex(*this);
  field = value;
  if (indexing) indexing->Index(*this);
  ++valuesRevision_;
  if (!Is("view")) TouchGeometry();
}

void Node::SetReal(std::string_view key, double value) {
  const int index = kind_->FieldIndex(key);
  if (index < 0) return;
  FieldValue& field = values_[static_cast<size_t>(index)];
  if (field == FieldValue(value)) return;
  // Assigning replaces the variant's alternative as well, so the setter has to fit the field's
  // declared type, or the next getter would throw.
  field = value;
  ++valuesRevision_;
  if (!Is("view")) TouchGeometry();
}

void Node::SetText(std::string_view key, std::wstring value) {
  const int index = kind_->FieldIndex(key);
  if (index < 0) return;
  FieldValue& field = values_[static_cast<size_t>(index)];
  if (field == FieldValue(value)) return;
  field = std::move(value);
  ++valuesRevision_;
  if (!Is("view")) TouchGeometry();
}

// Does not compare with the old bytes, so each call for a known key counts as a change of values.
// The geometry revision is left alone.
void Node::SetHex(std::string_view key, std::vector<uint8_t> value) {
  const int index = kind_->FieldIndex(key);
  if (index < 0) return;
  values_[static_cast<size_t>(index)] = std::move(value);
  ++valuesRevision_;
}

size_t Node::CountChildrenOfType(vtapi::DrawingObjectTypeEnum type) const {
  size_t count = 0;
  // While all children fit into firstKinds_, their kinds are read from there without going through
  // the child list. Both ways give the same count as long as KeepFirstKinds runs after each
  // change.
  if (children_.size() <= firstKinds_.size()) {
    for (size_t i = 0; i < children_.size(); ++i) count += firstKinds_[i]->objectType == type ? 1 : 0;
    return count;
  }
  for (const auto& child : children_) count += child.kind->objectType == type ? 1 : 0;
  return count;
}

// Returns a list of its own, in child order, so the caller may remove children while walking it.
// The pointers are borrowed and do not keep the nodes alive.
std::vector<Node*> Node::ChildrenOf(std::string_view kind) const {
  std::vector<Node*> found;
  for (const auto& child : children_)
    if (child.kind->name == kind) found.push_back(child.node);
  return found;
}

namespace {
// The reference as a parent holds it: with the child's kind.
NodeRef HeldRef(const NodeRef& child) {
  // CountChildrenOfType and ChildrenOf read the kind from the reference without a test, so
  // whatever goes into children_ has to pass through here.
  NodeRef held = child;
  held.kind = &child.node->Kind();
  return held;
}
}  // namespace

// Rewrites all slots from the present children and empties the rest. Skipping it after a change
// would leave CountChildrenOfType with old kinds.
void Node::KeepFirstKinds() {
  for (size_t i = 0; i < firstKinds_.size(); ++i) firstKinds_[i] = i < children_.size() ? children_[i].kind : nullptr;
}

void Node::Append(const NodeRef& child) { Insert(children_.size(), child); }

void Node::Insert(size_t index, const NodeRef& child) {
  // A node has one parent at most, so it leaves the old one first. If that is this same node, the
  // list is shorter by one from here on. Appending the third of three children again asks for
  // index 3, which is cut to 2 below and still means the end.
  if (child.node->parent_) child.node->parent_->Remove(child.node);
  child.node->parent_ = this;
  ++childrenRevision_;
  TouchGeometry();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), HeldRef(child));
  KeepFirstKinds();
  // Comes last, when the child is linked. The whole subtree is indexed, since objects below the
  // child have references too.
  if (Drawing* indexing = IndexingOwner()) indexing->IndexTree(*child.node);
}

void Node::Remove(Node* child) {
  // A copy of the held reference keeps the child alive through the erase, because its parent_ is
  // still written at the end. A node that is not a child here leaves the revisions untouched.
  const NodeRef keep = [&] {
    for (const auto& item : children_)
      if (item.node == child) return item;
    return NodeRef{};
  }();
  if (!keep.node) return;
  if (Drawing* indexing = IndexingOwner()) indexing->UnindexTree(*child);
  std::erase_if(children_, [&](const NodeRef& item) { return item.node == child; });
  ++childrenRevision_;
  KeepFirstKinds();
  TouchGeometry();
  child->parent_ = nullptr;
}

// Does in one pass over the children what repeated calls of Remove would do with one pass per
// child. Nodes in the set that are not children are ignored.
void Node::RemoveMany(const std::unordered_set<const Node*>& children) {
  if (children.empty()) return;
  Drawing* indexing = IndexingOwner();
  bool removed = false;
  std::erase_if(children_, [&](const NodeRef& item) {
    if (!children.contains(item.node)) return false;
    if (indexing) indexing->UnindexTree(*item.node);
    // Must happen inside the predicate: the erase may drop the last hold on the node, and it can't
    // be touched afterwards.
    item.node->parent_ = nullptr;
    removed = true;
    return true;
  });
  if (!removed) return;
  ++childrenRevision_;
  KeepFirstKinds();
  TouchGeometry();
}

// Puts new nodes directly behind given children: for children A and B, with X and Y after A, the
// result is A, X, Y, B. Keys that are not children here have no effect.
void Node::InsertAfterMany(const std::unordered_map<const Node*, std::vector<NodeRef>>& after) {
  if (after.empty()) return;
  std::vector<NodeRef> merged;
  merged.reserve(children_.size());
  std::vector<Node*> added;
  for (const NodeRef& child : children_) {
    merged.push_back(child);
    const auto followers = after.find(child.node);
    if (followers == after.end()) continue;
    for (const NodeRef& follower : followers->second) {
      // A follower has to come from another parent or have none, because removing it from this
      // node would change children_ while the loop walks it.
      if (follower.node->parent_) follower.node->parent_->Remove(follower.node);
      follower.node->parent_ = this;
      merged.push_back(HeldRef(follower));
      added.push_back(follower.node);
    }
  }
  children_ = std::move(merged);
  ++childrenRevision_;
  KeepFirstKinds();
  TouchGeometry();
  // Indexing waits until the merged list is in place, so the index and the tree agree again when
  // it runs.
  if (Drawing* indexing = IndexingOwner())
    for (Node* node : added) indexing->IndexTree(*node);
}

// In one pass: a group of thousands of members is emptied at once.
void Node::RemoveChildren(std::string_view kind) {
  const std::vector<Node*> doomed = ChildrenOf(kind);
  RemoveMany({doomed.begin(), doomed.end()});
}

// Goes up to the topmost node and takes its drawing, so a node that was removed or not yet added
// does not count as part of the tree around it.
Drawing* Node::Owner() const {
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  return node->drawing_;
}

// Like Owner, but nullptr for a group and whatever is below it. Group members have a "ref" field
// as well, and indexing them would put them in competition with the objects that own those
// numbers.
Drawing* Node::IndexingOwner() const {
  const Node* node = this;
  for (; node->parent_; node = node->parent_)
    if (node->Is("group")) return nullptr;
  return node->Is("group") ? nullptr : node->drawing_;
}

// A view counts as its own view. The result is nullptr for nodes outside any view.
Node* Node::ViewOf() {
  Node* node = this;
  while (node && !node->Is("view")) node = node->parent_;
  return node;
}

// Hands the stored transform over once: it is cleared here, so a second call returns false and
// leaves the caller's variable alone.
bool Node::TakePendingTransform(Transform& transform) {
  if (!pending_) return false;
  transform = *pending_;
  pending_.reset();
  return true;
}

NodeRef MakeNode(std::string_view kind) { return MakeNode(Kind(kind)); }

bool ReadBytes(std::span<const uint8_t> data, size_t offset, void* buffer, size_t count) {
  // Written as a subtraction so that a huge offset plus count can't wrap around; the first test
  // keeps the subtraction itself from wrapping. With 10 bytes and offset 4, a count of 6 passes
  // and 7 fails.
  if (offset > data.size() || count > data.size() - offset) return false;
  if (count > 0) std::memcpy(buffer, data.data() + offset, count);
  return true;
}

bool ReadBytePieces(std::span<const uint8_t> data, std::span<const vtapi::UserDataPiece> pieces) {
  // All pieces are checked before the first byte is copied, so a bad piece leaves the buffers of
  // the others unfilled too.
  for (const vtapi::UserDataPiece& piece : pieces)
    if (piece.offset > data.size() || piece.count > data.size() - piece.offset) return false;
  // Asks for the start of all pieces in advance, so that waits for scattered memory overlap
  // instead of following one another in the copy loop.
  for (const vtapi::UserDataPiece& piece : pieces)
    if (piece.count > 0) __builtin_prefetch(data.data() + piece.offset);
  for (const vtapi::UserDataPiece& piece : pieces)
    if (piece.count > 0) std::memcpy(piece.buffer, data.data() + piece.offset, piece.count);
  return true;
}

NodeRef CopyNode(const Node& node, Drawing* drawing) {
  NodeRef copy = MakeNode(node.Kind());
  copy.node->Values() = node.Values();
  // With a drawing, the copy and all objects below it get new numbers; without one they keep the
  // old. Other fields that name an object, such as the target of a "tref", are copied as they are.
  // The copy has no parent yet, so nothing is indexed until it is appended.
  if (drawing && copy.node->Has("ref")) copy.node->SetInt("ref", drawing->NextReference());
  for (const auto& child : node.Children()) copy.node->Append(CopyNode(*child.node, drawing));
  return copy;
}

// ---------------------------------------------------------------- geometry

void TransformNode(Node& node, const Transform& t, bool deep) {
  if (IsSegmentKind(node)) {
    TransformPoint(node, "x1", "y1", t);
    TransformPoint(node, "x2", "y2", t);
  } else if (node.Is("circle") || IsArcKind(node)) {
    TransformPoint(node, "xc", "yc", t);
    // The radius takes the single mean factor, so a circle stays a circle even under unequal
    // scales.
    node.SetReal("r", node.Real("r") * t.ScaleFactor());
    if (IsArcKind(node)) {
      TransformPoint(node, "x1", "y1", t);
      TransformPoint(node, "x2", "y2", t);
      // Mirroring keeps the ends but turns the way round; without the flip the arc would show the
      // other part of its circle.
      if (t.Determinant() < 0) node.SetInt("ccw", node.Int("ccw") == 0 ? 1 : 0);
    }
  } else if (IsTextKind(node)) {
    TransformPoint(node, "x", "y", t);
    if (t.Determinant() < 0) {
      // Toggled, not set, so that mirroring twice restores the text.
      node.SetInt("mirrorv", node.Int("mirrorv") == 0 ? 1 : 0);
      // Mirrored, the angle runs the other way before the turn is added. A text at 30 degrees
      // mirrored about a vertical line gets -30 + 180 = 150.
      node.SetReal("angle", -node.Real("angle") + t.AngleDegrees());
    } else {
      node.SetReal("angle", node.Real("angle") + t.AngleDegrees());
    }
  } else if (node.Is("leader")) {
    // Moves the knee; the points of the branches are children and follow in the loop at the end.
    TransformPoint(node, "x0", "y0", t);
  } else if (node.Is("hatch")) {
    // its points follow as its children; the lines turn with it, mirrored the other way
    const double angle = node.Real("angle");
    node.SetReal("angle", (t.Determinant() < 0 ? -angle : angle) + t.AngleDegrees());
    node.SetReal("step", node.Real("step") * t.ScaleFactor());
  } else if (node.Is("point")) {
    TransformPoint(node, "x", "y", t);
  } else if (node.Is("macro") || node.Is("tcell") || node.Is("asstable")) {
    TransformPoint(node, "x", "y", t);
    // A macro's angle and mirroring are kept in its frame, so moving the insertion point alone
    // would lose the turn.
    if (node.Is("macro")) TransformMacroFrame(node, t);
  } else if (IsDimension(node)) {
    TransformDimension(node, t);
  }
  // Parts that are no drawing objects themselves, such as branches and points, move with their
  // node. Child objects, like the lines in a macro, move only with deep set.
  for (const auto& child : node.Children())
    if (deep || child.node->ObjectType() == vtapi::vtDrUnknown) TransformNode(*child.node, t, deep);
}

// Distance from a point to what is drawn, in the node's own coordinates. Kinds without a rule here
// end at kFar and so can't be picked.
double DistanceTo(Node& node, double x, double y) {
  if (IsSegmentKind(node))
    return SegmentDistance(x, y, node.Real("x1"), node.Real("y1"), node.Real("x2"), node.Real("y2"));
  // Measured to the outline: the centre of a circle of radius 5 is 5 away from it, not 0.
  if (node.Is("circle")) return std::fabs(std::hypot(x - node.Real("xc"), y - node.Real("yc")) - node.Real("r"));
  if (IsArcKind(node)) {
    // Beside the arc's own part of the circle, the nearer end counts.
    if (OnArc(node, x, y)) return std::fabs(std::hypot(x - node.Real("xc"), y - node.Real("yc")) - node.Real("r"));
    return std::min(std::hypot(x - node.Real("x1"), y - node.Real("y1")),
                    std::hypot(x - node.Real("x2"), y - node.Real("y2")));
  }
  // A text, and a table anywhere over its cells, are at the distance of their extent.
  if (IsTextKind(node) || node.Is("asstable") || node.Is("dtable")) {
    const Rect box = BoundsOf(node);
    if (!box.valid) return kFar;
    // Zero between the sides, otherwise the way to the nearer one: for a box from 0 to 10 and x =
    // 13 it is max(-13, 0, 3) = 3.
    const double dx = std::max({box.x1 - x, 0.0, x - box.x2});
    const double dy = std::max({box.y1 - y, 0.0, y - box.y2});
    return std::hypot(dx, dy);
  }
  if (node.Is("leader")) {
    double best = kFar;
    const double x0 = node.Real("x0"), y0 = node.Real("y0");
    for (Node* branch : node.ChildrenOf("branch")) {
      // Each branch starts again at the knee, so its first segment runs from there to its first
      // point.
      double px = x0, py = y0;
      for (Node* point : branch->ChildrenOf("point")) {
        best = std::min(best, SegmentDistance(x, y, px, py, point->Real("x"), point->Real("y")));
        px = point->Real("x");
        py = point->Real("y");
      }
    }
    // The shelf is measured as one more segment, from the knee to its end. For a leader without a
    // shelf both are the same point.
    const LeaderShape shape = ShapeOfLeader(node);
    return std::min(best, SegmentDistance(x, y, x0, y0, shape.endX, shape.endY));
  }
  if (IsDimension(node)) return DimensionDistance(node, x, y);
  if (node.Is("nurbs")) {
    const Polyline points = CurvePoints(node);
    double best = kFar;
    // Adding to i instead of subtracting from the size keeps an empty list from wrapping the
    // unsigned number.
    for (size_t i = 0; i + 1 < points.size(); ++i)
      best = std::min(best, SegmentDistance(x, y, points[i].first, points[i].second, points[i + 1].first,
                                            points[i + 1].second));
    return best;
  }
  if (node.Is("colouring") || node.Is("macro")) {
    double best = kFar;
    for (const auto& child : node.Children()) best = std::min(best, DistanceTo(*child.node, x, y));
    return best;
  }
  return kFar;
}

void Rect::Add(double x, double y) {
  // The first point becomes the whole rectangle. Without the flag the origin would be drawn into
  // each box.
  if (!valid) {
    x1 = x2 = x;
    y1 = y2 = y;
    valid = true;
    return;
  }
  x1 = std::min(x1, x);
  y1 = std::min(y1, y);
  x2 = std::max(x2, x);
  y2 = std::max(y2, y);
}

void Rect::Add(const Rect& other) {
  // An empty rectangle has no place, so it must not add its corners.
  if (!other.valid) return;
  Add(other.x1, other.y1);
  Add(other.x2, other.y2);
}

// Bounds in the coordinates the node is stored in. A node with nothing to measure gives a box that
// is not valid, and callers have to test that, as DistanceTo does.
Rect BoundsOf(Node& node) {
  if (IsDimension(node)) return DimensionBounds(node);
  if (IsTableKind(node)) return TableBounds(node);
  Rect box;
  if (IsSegmentKind(node)) {
    box.Add(node.Real("x1"), node.Real("y1"));
    box.Add(node.Real("x2"), node.Real("y2"));
  } else if (node.Is("cutline")) {
    // Both ends get the margin on all sides, so the box is wider than the line itself.
    for (const auto& [px, py] : {std::pair{node.Real("x1"), node.Real("y1")}, {node.Real("x2"), node.Real("y2")}}) {
      box.Add(px - kSymbolMargin, py - kSymbolMargin);
      box.Add(px + kSymbolMargin, py + kSymbolMargin);
    }
  } else if (node.Is("circle") || node.Is("remote")) {
    const double r = node.Real("r");
    box.Add(node.Real("xc") - r, node.Real("yc") - r);
    box.Add(node.Real("xc") + r, node.Real("yc") + r);
  } else if (IsArcKind(node)) {
    box.Add(node.Real("x1"), node.Real("y1"));
    box.Add(node.Real("x2"), node.Real("y2"));
    const double r = node.Real("r"), xc = node.Real("xc"), yc = node.Real("yc");
    // Besides the ends, an arc reaches furthest at the four axis points of its circle, if it
    // passes them. A half circle of radius 10 from 0 to 180 degrees gets its height from (0, 10),
    // while (0, -10) is not on it.
    for (const auto& [px, py] : {std::pair{xc + r, yc}, {xc, yc + r}, {xc - r, yc}, {xc, yc - r}})
      if (OnArc(node, px, py)) box.Add(px, py);
  } else if (node.Is("nurbs")) {
    // The box follows the computed points of the curve, not its control points, which can lie well
    // outside it.
    for (const auto& [px, py] : CurvePoints(node)) box.Add(px, py);
  } else if (node.Is("hatch")) {
    for (Node* point : node.ChildrenOf("point")) box.Add(point->Real("x"), point->Real("y"));
  } else if (IsTextKind(node)) {
    for (const auto& [px, py] : TextCorners(node)) box.Add(px, py);
  } else if (node.Is("leader")) {
    box.Add(node.Real("x0"), node.Real("y0"));
    for (Node* branch : node.ChildrenOf("branch"))
      for (Node* point : branch->ChildrenOf("point")) box.Add(point->Real("x"), point->Real("y"));
    const LeaderShape shape = ShapeOfLeader(node);
    box.Add(shape.endX, shape.endY);
    // Text runs along the shelf, so its height goes to the left of a vertical shelf and above a
    // horizontal one.
    const bool vertical = node.Int("shelf") == vtapi::vtLSUp || node.Int("shelf") == vtapi::vtLSDown;
    if (vertical) {
      box.Add(node.Real("x0") - shape.textHeight, node.Real("y0"));
    } else {
      box.Add(node.Real("x0"), node.Real("y0") + shape.textHeight);
    }
  } else {
    // Whatever has no rule above, such as a macro, a colouring or a view, is as large as its
    // children together.
    for (const auto& child : node.Children()) box.Add(BoundsOf(*child.node));
  }
  return box;
}

// ---------------------------------------------------------------- texts

std::wstring LineText(const Node& line) {
  // Links and references are worked out at the time of the call, so the result can change while
  // the line itself does not.
  std::wstring text;
  for (const auto& child : line.Children()) {
    if (child.node->Is("titem")) text += child.node->Text("text");
    if (child.node->Is("tlink")) text += RequirementNumberText(line, child.node->Int("index"));
    if (child.node->Is("tref")) text += HypertextText(*child.node);
  }
  return text;
}

std::wstring TextOf(const Node& holder) {
  std::wstring text;
  // A flag, not a test for empty text, decides on the break: an empty first line before "A" has to
  // give a break and then "A".
  bool first = true;
  for (Node* line : holder.ChildrenOf("tline")) {
    if (!first) text += L'\n';
    text += LineText(*line);
    first = false;
  }
  return text;
}

// Rebuilds the lines from nothing, so alignment, links and character formats of the old ones are
// gone. An empty text leaves no line at all.
void SetTextOf(Node& holder, const std::wstring& text) {
  holder.RemoveChildren("tline");
  if (text.empty()) return;
  // A drawing text is written in the character height of its text style.
  const Drawing* drawing = holder.Has("style") ? holder.Owner() : nullptr;
  // The style's height can be found only once the holder is in a drawing, so append it first.
  // Otherwise, and for holders without a style, the default height is used.
  const double height = drawing ? drawing->TextStyleHeight(static_cast<int32_t>(holder.Int("style"))) : kDefaultTextHeight;
  size_t start = 0;
  // Ends after the piece without a break behind it, so "A" followed by a break gives two lines,
  // the second one empty, and TextOf returns the same text again.
  while (true) {
    const size_t end = text.find(L'\n', start);
    NodeRef line = MakeNode("tline");
    NodeRef item = MakeNode("titem");
    item.node->SetText("text", text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    item.node->SetReal("height", height);
    line.node->Append(item);
    holder.Append(line);
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
}

namespace {

// Near the end of the text compare sees fewer than three characters and simply finds no match.
bool IsFractionStart(const std::wstring& text, size_t i) {
  return text.compare(i, 3, L"$bl") == 0 || text.compare(i, 3, L"$bm") == 0 || text.compare(i, 3, L"$bs") == 0;
}

}  // namespace

// Splits a text into plain runs, signs and fractions in one pass from left to right. What does not
// form a complete code stays in the text as it is.
std::vector<MarkupPiece> ParseMarkup(const std::wstring& text) {
  std::vector<MarkupPiece> pieces;
  // Continues the last piece if it is plain, otherwise starts a new one, so neighbouring
  // characters share one piece.
  auto plain = [&]() -> std::wstring& {
    if (pieces.empty() || pieces.back().kind != MarkupPiece::Kind::Plain) pieces.emplace_back();
    return pieces.back().text;
  };
  for (size_t i = 0; i < text.size();) {
    const size_t signEnd = text.compare(i, 2, L"@+") == 0 ? text.find(L'~', i + 2) : std::wstring::npos;
    // At least one character must stand before the closing mark: "@+65~" is sign 65, while "@+~"
    // falls through to plain text.
    if (signEnd != std::wstring::npos && signEnd > i + 2) {
      MarkupPiece sign;
      sign.kind = MarkupPiece::Kind::Sign;
      // A character that is no digit counts as 0 but still takes a decimal place, so "@+1x~" gives
      // 10.
      for (size_t k = i + 2; k < signEnd; ++k) sign.sign = sign.sign * 10 + (std::iswdigit(text[k]) ? text[k] - L'0' : 0);
      pieces.push_back(sign);
      i = signEnd + 1;
    } else if (text.compare(i, 2, L"@$") == 0) {
      // This code is skipped without making a piece, and the plain run goes on: "a@$b" becomes one
      // piece, "ab".
      i += 2;
    } else if (IsFractionStart(text, i)) {
      MarkupPiece fraction;
      fraction.kind = MarkupPiece::Kind::Fraction;
      fraction.size = text[i + 2] == L'l' ? 0.8 : text[i + 2] == L'm' ? 0.7 : 0.6;
      const size_t end = text.find(L'$', i + 3);
      // For "$bl3;4$" the body is "3;4", which gives 3 above and 4 below at size 0.8. Without the
      // closing sign the rest of the text is the body.
      const std::wstring body = text.substr(i + 3, end == std::wstring::npos ? std::wstring::npos : end - i - 3);
      const size_t divider = body.find(L';');
      fraction.upper = body.substr(0, divider);
      // One blank after the divider belongs to the code and is dropped. Without a divider the
      // lower part stays empty.
      if (divider != std::wstring::npos) fraction.lower = body.substr(divider + (body.compare(divider, 2, L"; ") == 0 ? 2 : 1));
      pieces.push_back(fraction);
      i = end == std::wstring::npos ? text.size() : end + 1;
    } else {
      plain() += text[i++];
    }
  }
  return pieces;
}

double MarkupWidth(const std::wstring& text, double height, double widthFactor) {
  return MeasureMarkupText(text, height) * widthFactor;
}

void TextExtent(const Node& holder, double& width, double& height) {
  width = 0;
  height = 0;
  for (Node* line : holder.ChildrenOf("tline")) {
    double lineWidth = 0, lineHeight = 0;
    for (Node* item : line->ChildrenOf("titem")) {
      lineWidth += MarkupWidth(item->Text("text"), item->Real("height"), item->Real("widthfactor"));
      lineHeight = std::max(lineHeight, item->Real("height"));
    }
    // A line without any item height still takes up room, as high as a default line.
    if (lineHeight == 0) lineHeight = kDefaultTextHeight;
    width = std::max(width, lineWidth);
    // The first line adds its own height, the later ones also the gap between lines. Two default
    // lines give kDefaultTextHeight plus one kDefaultLineStep.
    height += height > 0 ? lineHeight + (kDefaultLineStep - kDefaultTextHeight) : lineHeight;
  }
}

// How many view units one sheet unit takes: 2 in a view of scale 0.5. Outside a view, or with a
// scale that is not positive, it is 1.
double SheetUnitOf(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent())
    if (above->Is("view")) return above->Real("scale") > 0 ? 1 / above->Real("scale") : 1;
  return 1;
}

LeaderShape ShapeOfLeader(const Node& leader) {
  LeaderShape shape;
  double width = 0;
  for (Node* text : leader.ChildrenOf("ltext")) {
    const auto slot = text->Int("slot");
    // Just the texts on and under the shelf decide its length; those in other slots do not stretch
    // it.
    if (slot != vtapi::vtLeaderTextOnShelf && slot != vtapi::vtLeaderTextUnderShelf) continue;
    double w = 0, h = 0;
    TextExtent(*text, w, h);
    width = std::max(width, w);
    if (slot == vtapi::vtLeaderTextOnShelf) shape.textHeight = h;
  }
  constexpr double kShelfMargin = 1.0, kBareShelf = 5.0;
  // The all-round circle and the site joint's flag at the knee come before the texts.
  const int64_t direction = leader.Int("shelf");
  const bool flagOverShelf = leader.Int("sign") == vtapi::vtLMontageJointSign && leader.Int("signpos") == 0 &&
                             direction != vtapi::vtLSLeft && direction != vtapi::vtLSDown;
  // The wider of the two symbols sets the room, as they share the place at the knee. Texts 20 wide
  // with an all-round circle give a shelf of 20 + 2 + 1.5 = 23.5, and the text starts at 2.5.
  const double knee = std::max(leader.Int("allround") != 0 ? 1.5 : 0.0, flagOverShelf ? 3.0 : 0.0);
  shape.textStart = kShelfMargin + knee;
  const double unit = SheetUnitOf(leader);
  // A leader without a shelf (a simplified weld designation, an other joint without texts) ends
  // at its knee.
  const bool shelfless = direction == vtapi::vtLSNone;
  // Worked out in sheet units and then scaled to the view: those 23.5 are 47 at scale 0.5. A shelf
  // without texts is 5 long before scaling.
  shape.shelfLength = shelfless ? 0 : (width > 0 ? width + 2 * kShelfMargin + knee : kBareShelf) * unit;
  shape.textHeight *= unit;
  double dx = shape.shelfLength, dy = 0;
  switch (direction) {
    case vtapi::vtLSLeft: dx = -shape.shelfLength; break;
    case vtapi::vtLSUp: dx = 0; dy = shape.shelfLength; break;
    case vtapi::vtLSDown: dx = 0; dy = -shape.shelfLength; break;
    default: break;
  }
  shape.endX = leader.Real("x0") + dx;
  shape.endY = leader.Real("y0") + dy;
  return shape;
}

// The result says whether the texts were moved by hand. On false the point is still filled in,
// with the default place.
bool LeaderTextPoint(const Node& leader, double& x, double& y) {
  if (leader.Int("textmoved") != 0) {
    x = leader.Real("textx");
    y = leader.Real("texty");
    return true;
  }
  const std::vector<Node*> branches = leader.ChildrenOf("branch");
  const std::vector<Node*> points = branches.empty() ? std::vector<Node*>() : branches.front()->ChildrenOf("point");
  x = leader.Real("x0");
  y = leader.Real("y0");
  // Without a branch or its points the knee set just above remains the answer.
  if (points.empty()) return false;
  double fromX = x, fromY = y;
  if (points.size() > 1) {
    fromX = points[points.size() - 2]->Real("x");
    fromY = points[points.size() - 2]->Real("y");
  }
  // The middle of the last segment of the first branch. With points (10, 0) and (10, 20) that is
  // (10, 10); with a single point the segment starts at the knee.
  x = (fromX + points.back()->Real("x")) / 2;
  y = (fromY + points.back()->Real("y")) / 2;
  return false;
}

// ---------------------------------------------------------------- curves and styles

namespace {

// The system curve styles (below 26) every document has: width and dashes in millimetres.
struct SystemStyle {
  int32_t number;
  const wchar_t* name;
  double width;
  const wchar_t* dashes;
};
constexpr SystemStyle kSystemStyles[] = {
    {1, L"Основная", 0.5, L""},           {2, L"Тонкая", 0.25, L""},
    {3, L"Осевая", 0.25, L"8 2 1 2"},     {4, L"Штриховая", 0.35, L"3 1.5"},
    {5, L"Для линии обрыва", 0.25, L""}, {6, L"Вспомогательная", 0.18, L""},
    {7, L"Утолщённая", 0.7, L""},        {8, L"Штрихпунктирная утолщённая", 0.5, L"8 2 1 2"},
};

// Makes a loose node on each call. It belongs to no document, so it lives just as long as the
// reference returned.
NodeRef StyleNodeOf(const SystemStyle& style) {
  NodeRef node = MakeNode("curvestyle");
  node.node->SetInt("number", style.number);
  node.node->SetText("name", style.name);
  node.node->SetReal("width", style.width);
  node.node->SetText("dashes", style.dashes);
  return node;
}

}  // namespace

NodeRef SystemStyleNode(int64_t number) {
  for (const auto& style : kSystemStyles)
    if (style.number == number) return StyleNodeOf(style);
  // An empty reference means the number is no system style; callers have to test its node.
  return {};
}

PenStyle PenOf(const Node& root, int64_t number) {
  const Node* style = nullptr;
  // A style kept in the document wins over the system style of the same number, and of several
  // with one number the last is taken.
  for (Node* candidate : root.ChildrenOf("curvestyle"))
    if (candidate->Int("number") == number) style = candidate;
  // Declared outside the branch because style points into this node until the pen is filled.
  NodeRef system;
  if (!style) {
    system = SystemStyleNode(number);
    // A number found in neither place is drawn with system style 2, so a pen always comes back.
    if (!system.node) system = SystemStyleNode(2);
    style = system.node;
  }
  PenStyle pen;
  pen.width = style->Real("width");
  pen.color = static_cast<int32_t>(style->Int("color"));
  // The dashes are stored as text, so they are read through the node's style interface instead of
  // directly. The cast is there because the query needs a node that is not const.
  pen.dashes = vtapi::SmartPtr<vtapi::IStyle>::Query(const_cast<Node*>(style)->Identity())->GetDashes();
  return pen;
}

// Turns a curve into points that run from its first end to its second. What is neither a NURBS
// curve, a line nor an arc is taken as a full circle.
Polyline CurvePoints(const Node& curve) {
  if (curve.Is("nurbs")) return NurbsCurvePoints(curve);
  if (curve.Is("line") || curve.Is("annline"))
    return {{curve.Real("x1"), curve.Real("y1")}, {curve.Real("x2"), curve.Real("y2")}};
  const double xc = curve.Real("xc"), yc = curve.Real("yc"), r = curve.Real("r");
  double start = 0, sweep = 2 * std::numbers::pi;
  bool reverse = false;
  if (curve.Is("arc") || curve.Is("annarc")) {
    const double a1 = std::atan2(curve.Real("y1") - yc, curve.Real("x1") - xc);
    const double a2 = std::atan2(curve.Real("y2") - yc, curve.Real("x2") - xc);
    const double full = 2 * std::numbers::pi;
    const bool ccw = curve.Int("ccw") != 0;
    start = ccw ? a1 : a2;
    // The difference of two angles can be almost a full turn below zero; adding two turns makes it
    // positive before fmod. From 270 to 0 degrees this gives 90.
    sweep = std::fmod((ccw ? a2 - a1 : a1 - a2) + 2 * full, full);
    if (sweep == 0) sweep = full;
    reverse = !ccw;
  }
  constexpr int kSteps = 256;
  Polyline points;
  // The last step is included, which makes 257 points, so a full circle ends where it began and
  // counts as closed in Loops.
  for (int i = 0; i <= kSteps; ++i) {
    const double angle = start + sweep * i / kSteps;
    points.emplace_back(xc + r * std::cos(angle), yc + r * std::sin(angle));
  }
  if (curve.Is("arc") || curve.Is("annarc")) {
    // The stored ends replace the computed ones, whose rounding could keep neighbouring curves
    // from meeting within the tolerance of Loops.
    points.front() = {curve.Real(reverse ? "x2" : "x1"), curve.Real(reverse ? "y2" : "y1")};
    points.back() = {curve.Real(reverse ? "x1" : "x2"), curve.Real(reverse ? "y1" : "y2")};
  }
  // A clockwise arc was computed from its second end, so the list is turned round to start at the
  // first.
  if (reverse) std::reverse(points.begin(), points.end());
  return points;
}

namespace {

// Ends of different curves are seldom equal to the last bit, so they count as one point when less
// than a millionth of a unit apart.
bool Near(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  return std::hypot(a.first - b.first, a.second - b.second) < 1e-6;
}

}  // namespace

// Joins pieces end to end into closed loops. The pieces are taken by value because they are used
// up, and each needs at least one point. Loops are added to what the caller's list already holds.
bool Loops(std::vector<Polyline> pieces, std::vector<Polyline>& loops) {
  while (!pieces.empty()) {
    Polyline loop = pieces.back();
    pieces.pop_back();
    // A piece that is closed by itself, such as a circle, becomes a loop without looking for a
    // neighbour.
    while (!Near(loop.front(), loop.back())) {
      auto next = std::find_if(pieces.begin(), pieces.end(), [&](const Polyline& piece) {
        return Near(piece.front(), loop.back()) || Near(piece.back(), loop.back());
      });
      // An open chain fails the whole call, though loops closed before it stay in the list.
      if (next == pieces.end()) return false;
      // Copied out first, because the erase makes the iterator invalid.
      Polyline piece = *next;
      pieces.erase(next);
      // The search accepts either end, so a piece found by its back is reversed to continue from
      // the loop's open end.
      if (!Near(piece.front(), loop.back())) std::reverse(piece.begin(), piece.end());
      // The first point repeats the loop's last one and is left out.
      loop.insert(loop.end(), piece.begin() + 1, piece.end());
    }
    loops.push_back(loop);
  }
  return !loops.empty();
}

}  // namespace veltra
