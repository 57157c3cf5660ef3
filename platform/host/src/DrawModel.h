#pragma once
// The 2D object model of the emulated host: every element of a drawing or fragment (views,
// layers, drawing objects, texts, leaders, macro objects, groups, styles) is a node of one
// tree with typed fields described by its kind. The document file, the pictures and the
// host interfaces all work on these nodes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "veltra/HostObject.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtUserDataPieces.h"

namespace veltra {

enum class FieldType { Int, Real, Text, Hex };

struct FieldSpec {
  std::string_view key;
  FieldType type;
  // An optional field may be left out of a record (it then keeps its default) and is written
  // only when it holds something other than 0 or an empty text.
  bool optional = false;
};

// A kind of node: its record name in the document file, its fields in file order, the kinds
// of children it may hold (none: a leaf) and the host drawing-object type it has.
struct KindSpec {
  std::string_view name;
  std::vector<FieldSpec> fields;
  std::vector<std::string_view> children;
  vtapi::DrawingObjectTypeEnum objectType = vtapi::vtDrUnknown;
  bool IsContainer() const { return !children.empty(); }
  bool MayHold(std::string_view child) const;
  int FieldIndex(std::string_view key) const;
};

const KindSpec* FindKind(std::string_view name);
const KindSpec& Kind(std::string_view name);

using FieldValue = std::variant<int64_t, double, std::wstring, std::vector<uint8_t>>;

class Node;
class Drawing;

// A count that changes whenever any node's fields or children change (a view's own fields
// and user data aside): caches of object extents are valid while it stays the same.
uint64_t GeometryRevision();
void TouchGeometry();

// A child held by its parent: the reference that keeps it alive, the node itself and, once
// the parent holds it, the node's kind (walks over a list of children read it there without
// touching every child).
struct NodeRef {
  NodeRef() = default;
  NodeRef(vtapi::IAPIObjectPtr holding, Node* held) : hold(std::move(holding)), node(held) {}
  vtapi::IAPIObjectPtr hold;
  Node* node = nullptr;
  const KindSpec* kind = nullptr;
};

// A new node of the kind, held by the reference.
template <class T>
NodeRef Make(const KindSpec& kind) {
  auto* object = new T(kind);
  return {vtapi::IAPIObjectPtr(object->Identity()), object};
}

// A plane transform x' = a x + b y + e, y' = c x + d y + f.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  static Transform Move(double dx, double dy);
  static Transform Rotate(double degrees);
  static Transform Scale(double sx, double sy);
  static Transform Mirror(double x1, double y1, double x2, double y2);
  Transform Then(const Transform& next) const;  // this first, then next
  Transform Inverse() const;
  void Apply(double& x, double& y) const;
  double Determinant() const { return a * d - b * c; }
  double ScaleFactor() const;
  double AngleDegrees() const;
};

struct Rect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool valid = false;
  void Add(double x, double y);
  void Add(const Rect& other);
};

class Node {
 public:
  explicit Node(const KindSpec& kind);
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The identity interface of the host object this node is.
  virtual vtapi::IAPIObject* Identity() = 0;

  const KindSpec& Kind() const { return *kind_; }
  bool Is(std::string_view kind) const { return kind_->name == kind; }
  vtapi::DrawingObjectTypeEnum ObjectType() const { return kind_->objectType; }

  int64_t Int(std::string_view key) const;
  double Real(std::string_view key) const;
  const std::wstring& Text(std::string_view key) const;
  const std::vector<uint8_t>& Hex(std::string_view key) const;
  void SetInt(std::string_view key, int64_t value);
  void SetReal(std::string_view key, double value);
  void SetText(std::string_view key, std::wstring value);
  void SetHex(std::string_view key, std::vector<uint8_t> value);
  bool Has(std::string_view key) const { return kind_->FieldIndex(key) >= 0; }
  std::vector<FieldValue>& Values() {
    TouchGeometry();
    ++valuesRevision_;
    return values_;
  }
  // Changes whenever any field may have changed (host objects cache what they read often by it).
  uint64_t ValuesRevision() const { return valuesRevision_; }
  const std::vector<FieldValue>& Values() const { return values_; }

  Node* Parent() const { return parent_; }
  const std::vector<NodeRef>& Children() const { return children_; }
  // Changes whenever a child is added or removed (collections cache their items by it).
  uint64_t ChildrenRevision() const { return childrenRevision_; }
  // For a node of few children (a macro object's leader): how many are of one of the kinds,
  // answered from the node itself without reading its list; false for a node of more.
  template <class Holds>
  bool CountFewChildren(Holds holds, size_t& count) const {
    if (children_.size() > firstKinds_.size()) return false;
    count = 0;
    for (size_t i = 0; i < children_.size(); ++i) count += holds(firstKinds_[i]->name) ? 1 : 0;
    return true;
  }
  // How many children are of the object type, answered for a node of few children from the node
  // itself.
  size_t CountChildrenOfType(vtapi::DrawingObjectTypeEnum type) const;
  std::vector<Node*> ChildrenOf(std::string_view kind) const;
  void Append(const NodeRef& child);
  void Insert(size_t index, const NodeRef& child);
  void Remove(Node* child);
  // Removes every child of the set in one pass over the children.
  void RemoveMany(const std::unordered_set<const Node*>& children);
  // Inserts each list of new children right after the child it is keyed by, in one pass.
  void InsertAfterMany(const std::unordered_map<const Node*, std::vector<NodeRef>>& after);
  void RemoveChildren(std::string_view kind);
  // The drawing the node belongs to (through its parents), or null once it was removed.
  Drawing* Owner() const;
  void SetDrawing(Drawing* drawing) { drawing_ = drawing; }
  // The drawing whose reference index holds the node's children: none inside a group, whose
  // children stand for members rather than being objects of their own.
  Drawing* IndexingOwner() const;
  // The nearest view above the node (the node itself for a view).
  Node* ViewOf();
  // A transform waiting for the node's first update (objects made in a local system).
  void SetPendingTransform(const Transform& transform) { pending_ = std::make_unique<Transform>(transform); }
  bool TakePendingTransform(Transform& transform);
  // The extent the drawing measured last, with the stamp of the drawing's extents it belongs to:
  // kept in the node, so that asking for it again looks nothing up.
  struct MeasuredExtent {
    Rect box;
    uint64_t stamp = 0;
  };
  MeasuredExtent& Extent() const {
    if (!extent_) extent_ = std::make_unique<MeasuredExtent>();
    return *extent_;
  }

 private:
  void KeepFirstKinds();

  const KindSpec* kind_;
  std::vector<FieldValue> values_;
  Node* parent_ = nullptr;
  std::vector<NodeRef> children_;
  std::array<const KindSpec*, 2> firstKinds_{};  // of the first children, kept by every change
  uint64_t childrenRevision_ = 0;
  uint64_t valuesRevision_ = 0;
  Drawing* drawing_ = nullptr;  // set on the root only
  // Seldom set, kept apart: a walk over many nodes reads the fields above and those of the
  // node's own kind right after them.
  mutable std::unique_ptr<MeasuredExtent> extent_;
  std::unique_ptr<Transform> pending_;
};

// Copies count bytes from offset of data into buffer; false when data is shorter.
bool ReadBytes(std::span<const uint8_t> data, size_t offset, void* buffer, size_t count);
// Copies every piece out of data when all of them lie within it; false, copying none, when one
// does not. The pieces are fetched together before any is copied.
bool ReadBytePieces(std::span<const uint8_t> data, std::span<const vtapi::UserDataPiece> pieces);

// A new node of the kind, with default values (texts empty, scales and factors 1).
NodeRef MakeNode(const KindSpec& kind);
NodeRef MakeNode(std::string_view kind);
// A group made when the drawing's last reference was that: its members of the drawing from
// before stay in it when the group is cleared with its objects.
void NoteGroupMade(Node& group, int64_t lastReference);
// A deep copy of a node (references of drawing objects renumbered by the drawing).
NodeRef CopyNode(const Node& node, Drawing* drawing);
// The node behind a host pointer of the model, or null.
Node* NodeOf(vtapi::IAPIObject* object);
template <class T>
Node* NodeOf(const vtapi::SmartPtr<T>& object) {
  return object ? NodeOf(static_cast<vtapi::IAPIObject*>(vtapi::IdentityOf(object).get())) : nullptr;
}
template <class I>
vtapi::SmartPtr<I> As(Node* node) {
  return node ? vtapi::SmartPtr<I>::Query(node->Identity()) : vtapi::SmartPtr<I>();
}

// A new leader: shelf to the right, a full arrow and its five (empty) texts.
NodeRef NewLeaderNode();
// Moves, turns, scales or mirrors the geometry of a node and everything inside it; with
// deep false, drawing objects inside it (of a macro) are left alone.
void TransformNode(Node& node, const Transform& transform, bool deep = true);
// Distance from a point (view coordinates) to the node's geometry; a large value for nodes
// that cannot be pointed at.
double DistanceTo(Node& node, double x, double y);
Rect BoundsOf(Node& node);

// -- texts: content of drawing texts and leader texts (tline children with titem runs)
std::wstring TextOf(const Node& holder);
void SetTextOf(Node& holder, const std::wstring& text);
std::wstring LineText(const Node& line);
// -- hypertext items (DrawRequirements.cpp): what the object an item refers to shows now ("?"
// when the object is gone or shows nothing of that kind)
std::wstring HypertextText(const Node& item);
// Room kept round a cut line's ends and a remote element for their designations.
constexpr double kSymbolMargin = 6;
// -- technical requirements (DrawRequirements.cpp)
// The number shown for requirement item `index` (0-based among the numbered paragraphs) of
// the drawing the node belongs to; "?" when there is no such item.
std::wstring RequirementNumberText(const Node& node, int64_t index);
// The requirements of the drawing with that root as a new reference (ITechnicalDemand), made
// empty and attached to the root with their first paragraph when there are none yet.
vtapi::IAPIObject* QueryRequirements(Node& root);
// The paragraphs of the root's requirements (none when it has none).
std::vector<Node*> RequirementParagraphs(const Node& root);
// One piece of a text in the host's special-sign markup: plain text; a sign "@+n~"; two
// sizes set one over the other, "$bl", "$bm" or "$bs" (full, average, small) to "$" with
// "; " between them. The end of a roughness sign "@$" makes no piece.
struct MarkupPiece {
  enum class Kind { Plain, Sign, Fraction };
  Kind kind = Kind::Plain;
  std::wstring text;          // plain text
  int sign = 0;               // the sign's number
  std::wstring upper, lower;  // the sizes of a fraction
  double size = 1;            // height of the fraction's sizes per text height
};
std::vector<MarkupPiece> ParseMarkup(const std::wstring& text);
// Width of a text with the host's special-sign markup at a height and width factor.
double MarkupWidth(const std::wstring& text, double height, double widthFactor);
// The largest width and the summed height of the lines of a text holder.
void TextExtent(const Node& holder, double& width, double& height);
constexpr double kDefaultTextHeight = 3.5;
constexpr double kDefaultLineStep = 5.0;

// A millimetre of the sheet in the units of the node's view (1 / the view's scale): texts,
// shelves, arrowheads and signs keep their size on the sheet in every view.
double SheetUnitOf(const Node& node);
// -- leaders: the shelf of a leader from its texts (in the units of its view)
struct LeaderShape {
  double shelfLength = 0;
  double textHeight = 0;  // of the texts over the shelf
  double endX = 0, endY = 0;
  double textStart = 0;   // sheet millimetres from the knee to the shelf's texts
};
LeaderShape ShapeOfLeader(const Node& leader);
// Where the leader's branch texts stand (ILeaderTextPoint::GetTextPoint); true when they were moved
// to a point of their own.
bool LeaderTextPoint(const Node& leader, double& x, double& y);

// -- curves: points along a line, arc or circle; curves chained into closed loops
using Polyline = std::vector<std::pair<double, double>>;
Polyline CurvePoints(const Node& curve);
// -- NURBS curves by points (DrawNurbs.cpp): the drawn curve; a point's weight (1 unless set)
Polyline NurbsCurvePoints(const Node& curve);
double NurbsWeight(const Node& curve, size_t index);
bool Loops(std::vector<Polyline> pieces, std::vector<Polyline>& loops);

// -- curve styles: the document's own (curvestyle records) and the system styles below 26
NodeRef SystemStyleNode(int64_t number);
struct PenStyle {
  double width = 0.25;         // millimetres
  std::vector<double> dashes;  // dash and gap lengths in millimetres, empty for solid
  int32_t color = 0;           // 0xRRGGBB
};
PenStyle PenOf(const Node& root, int64_t style);

}  // namespace veltra
