// The host objects of the 2D model: each node of a drawing is one of these, offering the
// interfaces of its kind.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <typeinfo>
#include <unordered_set>

#include "InteractiveObjects.h"
#include "Application.h"
#include "Drawing.h"
#include "ReportTables.h"
#include "Parametric.h"
#include "vtapi/VtLeaderText.h"
#include "vtapi/VtTablePictures.h"
#include "vtapi/VtTechnicalDemand.h"
#include "vtapi/VtUserAttributes.h"
#include "vtapi/VtObjectTypeCount.h"
#include "vtapi/VtUserDataPieces.h"

namespace veltra {

namespace {

using vtapi::SmartPtr;
// Makes a new child for a collection's Add: the owner, the kind asked for and the collection's
// own kind of new objects. A plain function, so that making a collection allocates nothing more.
using NodeMaker = NodeRef (*)(Node& owner, int32_t kind, std::string_view made);

// The kinds of children a collection holds (one or two), kept in place.
class CollectionKinds {
 public:
  // At most two names are kept, and a third would be dropped without notice, so a collection of
  // three kinds needs a larger names_ array first. The loop bound is the array's size, not a
  // number of its own.
  CollectionKinds(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
      if (count_ < names_.size()) names_[count_++] = name;
  }
  bool Holds(std::string_view name) const {
    for (size_t i = 0; i < count_; ++i)
      if (names_[i] == name) return true;
    return false;
  }

 private:
  // These are views, not copies: the text behind a name has to outlive the collection. The kinds
  // passed in this code are string literals, which last as long as the program; a name built at
  // run time would dangle.
  std::array<std::string_view, 2> names_{};
  size_t count_ = 0;
};

// One C++ object is both the host object that callers see and the Node that stores its fields and
// children. The classes below therefore read and write their state through the Node accessors
// (Real, Int, Text), and a pointer to one side can be turned into the other by As and NodeOf.
template <class... I>
class NodeObject : public HostObject<vtapi::IVeltraAPIObject, I...>, public Node {
 public:
  explicit NodeObject(const KindSpec& kind) : Node(kind) {}
  vtapi::IAPIObject* Identity() override {
    // The cast names the path through IVeltraAPIObject, since the other interfaces in the list can
    // bring an IAPIObject base of their own. Taking the same path each time gives one pointer per
    // object, which makes identity comparable.
    return static_cast<vtapi::IAPIObject*>(static_cast<vtapi::IVeltraAPIObject*>(this));
  }
  vtapi::VeltraAPIObjectTypeEnum GetObjectType() override {
    return Is("macro") ? vtapi::vtObjectMacroObject : vtapi::vtObjectUnknown;
  }
};

// A collection hands out its items next, most often in order: their nodes are fetched meanwhile,
// the host object round the node's fields (its interfaces before them, its kind's own fields
// after them). A fetch ahead never faults, wherever it points.
void PrefetchNode(const Node* node) {
  // The range runs from 128 bytes before the node to 192 after it in steps of 64, which is five
  // fetches: at -128, -64, 0, 64 and 128. The sums are made on integers because an address outside
  // the object is no valid result of pointer arithmetic.
  constexpr uintptr_t kBefore = 128, kAfter = 192, kLine = 64;
  const auto address = reinterpret_cast<uintptr_t>(node);
  for (uintptr_t at = address - kBefore; at < address + kAfter; at += kLine)
    __builtin_prefetch(reinterpret_cast<const void*>(at));
}

// A collection of the children of some kinds of a container node (and any more interfaces a
// collection of one kind offers).
template <class Item, vtapi::IAPIObjectIID Id, class... Extra>
class NodeCollection : public HostObject<vtapi::ICollectionOf<Item, Id>, Extra...> {
 public:
  // hold_ takes a smart pointer to the owner's host object, so the owner_ reference stays good
  // while a caller keeps the collection and has let go of the owner itself. The maker is a plain
  // function pointer; what it needs comes in through the owner and made_.
  NodeCollection(Node& owner, CollectionKinds kinds, NodeMaker make, std::string_view made = {})
      : owner_(owner), hold_(owner.Identity()), kinds_(kinds), make_(make), made_(made) {}
  // The count of a few children needs no list of the items.
  int32_t GetCount() override {
    size_t few = 0;
    // A list that is still current is used as it is. Otherwise the owner is asked for a quick
    // count, and when it declines by returning false the full list is gathered, which then also
    // serves the GetItem calls that tend to follow.
    const bool fresh = cached_ && revision_ == owner_.ChildrenRevision();
    if (!fresh && owner_.CountFewChildren([this](std::string_view name) { return kinds_.Holds(name); }, few))
      return static_cast<int32_t>(few);
    return static_cast<int32_t>(Items().size());
  }
  SmartPtr<Item> GetItem(int32_t index) override {
    const std::span<Node* const> items = Items();
    // An index out of range gives a null pointer, not an error, and so does each indexed getter of
    // an object in this code.
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return nullptr;
    return As<Item>(items[static_cast<size_t>(index)]);
  }
  SmartPtr<Item> Add(int32_t kind) override {
    // The maker decides whether the asked kind is acceptable. When it hands back an empty NodeRef,
    // the owner is left as it was and the caller gets null. The local made keeps the new node
    // alive until the owner has it.
    NodeRef made = make_(owner_, kind, made_);
    if (!made.node) return nullptr;
    owner_.Append(made);
    return As<Item>(made.node);
  }

 protected:
  // The owner's children of the collection's kinds, gathered again only after they changed; a
  // few are kept in place (a macro object's leader), more in a vector.
  std::span<Node* const> Items() const {
    // The span returned points into few_ or items_, so it holds only until the next gathering.
    // Code that adds or removes children while walking it must fetch the span again. Up to four
    // items come from few_, and from five on items_ has them all.
    if (!cached_ || revision_ != owner_.ChildrenRevision()) Gather();
    if (count_ <= few_.size()) return {few_.data(), count_};
    return items_;
  }

 private:
  // Const because reading a collection may refresh its cache, hence the mutable members. The order
  // of the owner's children is kept, so an index here is the position among the children of the
  // collection's kinds.
  void Gather() const {
    items_.clear();
    count_ = 0;
    for (const auto& child : owner_.Children()) {
      if (!kinds_.Holds(child.kind->name)) continue;
      PrefetchNode(child.node);
      if (count_ < few_.size()) {
        few_[count_] = child.node;
      } else {
        // This is reached with count_ equal to four exactly once, at the fifth item: the four
        // gathered so far are moved over to the vector and the fifth follows. With six items the
        // sixth is just pushed, and items_ ends with six, not two.
        if (count_ == few_.size()) items_.assign(few_.begin(), few_.end());
        items_.push_back(child.node);
      }
      ++count_;
    }
    // The revision is that of the owner's children as just walked; Items compares it with the
    // owner's current one to see whether the list still stands.
    revision_ = owner_.ChildrenRevision();
    cached_ = true;
  }
  Node& owner_;
  mutable std::array<Node*, 4> few_{};
  mutable std::vector<Node*> items_;
  mutable size_t count_ = 0;
  mutable uint64_t revision_ = 0;
  // A revision of 0 could be a real one, so this flag, not revision_, tells a list that was never
  // gathered from one that is current.
  mutable bool cached_ = false;
  vtapi::IAPIObjectPtr hold_;
  CollectionKinds kinds_;
  NodeMaker make_;
  std::string_view made_;
};

// The usual maker: the number passed to Add is ignored because the collection already knows what
// it makes. An owner outside a drawing, or a collection that names no kind, yields an empty
// NodeRef, and Add then returns null.
NodeRef NewObjectOf(Node& owner, int32_t, std::string_view kind) {
  Drawing* drawing = owner.Owner();
  return drawing && !kind.empty() ? drawing->NewObject(kind) : NodeRef{};
}

template <class Item, vtapi::IAPIObjectIID Id>
SmartPtr<vtapi::ICollectionOf<Item, Id>> CollectionOf(Node& owner, CollectionKinds kinds, std::string_view made) {
  using C = NodeCollection<Item, Id>;
  return MakeHostObject<vtapi::ICollectionOf<Item, Id>, C>(owner, kinds, &NewObjectOf, made);
}

// The macro objects of a container; defined with the macro objects they read.
vtapi::IMacroObjectsPtr MacroObjectsOf(Node& owner);

// -- the text content shared by drawing texts and leader texts
std::wstring GetTextStr(Node& node) { return TextOf(node); }
// The index counts the "tline" children alone, so children of other kinds under the same node do
// not shift it.
vtapi::ITextLinePtr GetTextLine(Node& node, int32_t index) {
  const auto lines = node.ChildrenOf("tline");
  if (index < 0 || index >= static_cast<int32_t>(lines.size())) return nullptr;
  return As<vtapi::ITextLine>(lines[static_cast<size_t>(index)]);
}
// The new line is empty: it has no items until AddItem or AddHypertextItem is called on it. It is
// attached before it is handed out, so whatever the caller then sets is already part of the text.
vtapi::ITextLinePtr AddTextLine(Node& node) {
  NodeRef line = MakeNode("tline");
  node.Append(line);
  return As<vtapi::ITextLine>(line.node);
}

// -- the containers shared by views and macro objects
struct Containers {
  static vtapi::ILineSegmentsPtr Lines(Node& n) {
    // Plain and annotative lines are listed together, but Add makes a plain one; annotative ones
    // come from AddAnnotative. Arcs and texts are handled in the same way.
    return CollectionOf<vtapi::ILineSegment, 420>(n, {"line", "annline"}, "line");
  }
  static vtapi::ICirclesPtr Circles(Node& n) { return CollectionOf<vtapi::ICircle, 421>(n, {"circle"}, "circle"); }
  static vtapi::IArcsPtr Arcs(Node& n) { return CollectionOf<vtapi::IArc, 422>(n, {"arc", "annarc"}, "arc"); }
  static vtapi::IColouringsPtr Colourings(Node& n) {
    return CollectionOf<vtapi::IColouring, 423>(n, {"colouring"}, "colouring");
  }
  static vtapi::IDrawingTextsPtr Texts(Node& n) {
    return CollectionOf<vtapi::IDrawingText, 424>(n, {"text", "anntext"}, "text");
  }
  static vtapi::IMacroObjectsPtr Macros(Node& n) { return MacroObjectsOf(n); }
  static vtapi::INurbsCurvesPtr Nurbs(Node& n) { return CollectionOf<vtapi::INurbs, 3706>(n, {"nurbs"}, "nurbs"); }
  static vtapi::ILeadersPtr Leaders(Node& n) {
    using C = NodeCollection<vtapi::IBaseLeader, 426>;
    // Leaders need a maker of their own because here the kind passed to Add counts: anything but
    // vtDrLeader is refused. The lambda captures nothing, which is what lets it convert to the
    // NodeMaker function pointer.
    return MakeHostObject<vtapi::ILeaders, C>(n, CollectionKinds{"leader"}, [](Node& owner, int32_t kind, std::string_view) {
      Drawing* drawing = owner.Owner();
      if (!drawing || kind != vtapi::vtDrLeader) return NodeRef{};
      return drawing->NewObject("leader");
    });
  }
  // Views hold cut lines and remote elements; a macro object has none and makes none.
  static vtapi::ICutLinesPtr CutLines(Node& n) { return CollectionOf<vtapi::ICutLine, 454>(n, {"cutline"}, ViewSymbol(n, "cutline")); }
  static vtapi::IRemoteElementsPtr RemoteElements(Node& n) {
    return CollectionOf<vtapi::IRemoteElement, 455>(n, {"remote"}, ViewSymbol(n, "remote"));
  }
  static std::string_view ViewSymbol(const Node& n, std::string_view kind) { return n.Is("view") ? kind : ""; }
  static std::vector<vtapi::IDrawingObjectPtr> Objects(Node& n) {
    // Children whose kind has no drawing object type are passed over, since they are parts of the
    // container's structure and not objects a caller could handle as IDrawingObject. The list is a
    // snapshot; later changes to the container do not show in it.
    std::vector<vtapi::IDrawingObjectPtr> objects;
    for (const auto& child : n.Children())
      if (child.node->ObjectType() != vtapi::vtDrUnknown) objects.push_back(ObjectOf(child.node));
    return objects;
  }
  // The type is checked before anything is made, so an unsuitable one returns null without leaving
  // a stray object. The three types accepted here become the kinds that the line, arc and text
  // collections list beside their plain counterparts.
  static vtapi::IAnnotativeObjectPtr AddAnnotative(Node& n, vtapi::DrawingObjectTypeEnum type) {
    Drawing* drawing = n.Owner();
    if (!drawing) return nullptr;
    std::string_view kind;
    switch (type) {
      case vtapi::vtDrAnnLineSeg: kind = "annline"; break;
      case vtapi::vtDrAnnArc: kind = "annarc"; break;
      case vtapi::vtDrAnnDrawingText: kind = "anntext"; break;
      default: return nullptr;
    }
    NodeRef made = drawing->NewObject(kind);
    n.Append(made);
    return As<vtapi::IAnnotativeObject>(made.node);
  }
  // An annotative object is recognised by having a "follow" field, the same test ShapeNode::Offers
  // uses for IAnnotativeObject. The two must stay in step, or the list would hold shapes that
  // refuse the interface.
  static std::vector<Node*> Annotative(Node& n) {
    std::vector<Node*> items;
    for (const auto& child : n.Children())
      if (child.node->Has("follow")) items.push_back(child.node);
    return items;
  }
};

// Drawing objects: type, reference, style, view, validity, update and deletion.
template <class... I>
class DrawingNode : public NodeObject<vtapi::IDrawingObject, I...> {
 public:
  using NodeObject<vtapi::IDrawingObject, I...>::NodeObject;
  vtapi::DrawingObjectTypeEnum GetDrawingObjectType() override { return this->ObjectType(); }
  int32_t GetReference() override { return static_cast<int32_t>(this->Int("ref")); }
  int32_t GetStyle() override { return static_cast<int32_t>(this->Int("style")); }
  void SetStyle(int32_t style) override { this->SetInt("style", style); }
  // The view is looked up only for an object that belongs to a drawing; one that was deleted or
  // not yet added answers null.
  vtapi::IViewPtr GetView() override { return IsValid() ? As<vtapi::IView>(this->ViewOf()) : nullptr; }
  // Belonging to a drawing is what makes an object valid: a node that has been taken out has no
  // owner. Update and Delete apply the same test and return false.
  bool IsValid() override { return this->Owner() != nullptr; }
  bool Update() override {
    Drawing* drawing = this->Owner();
    if (!drawing) return false;
    drawing->Updated(*this);
    return true;
  }
  bool Delete() override {
    Drawing* drawing = this->Owner();
    if (!drawing) return false;
    // Nothing of this object is read after the call, because the drawing has let go of the node by
    // then.
    drawing->DeleteNode(*this);
    return true;
  }
};

// One class serves the simple shapes: lines, circles, arcs, fills, texts and NURBS curves with
// their annotative variants. It implements the interfaces of all of them over named fields, and
// Offers at the end restricts each object to those that suit its kind. The kind is fixed when the
// node is made.
class ShapeNode final
    : public DrawingNode<vtapi::ILineSegment, vtapi::ICircle, vtapi::IArc, vtapi::IColouring, vtapi::IBoundariesObject,
                         vtapi::IDrawingText, vtapi::IText, vtapi::IAnnotativeObject, vtapi::IDrawingTextExtent,
                         vtapi::ICurveLength, vtapi::ICurve2D, vtapi::INurbs> {
 public:
  using DrawingNode::DrawingNode;
  // ILineSegment, ICircle, IArc
  double GetX1() override { return Real("x1"); }
  double GetY1() override { return Real("y1"); }
  double GetX2() override { return Real("x2"); }
  double GetY2() override { return Real("y2"); }
  void SetX1(double v) override { SetReal("x1", v); }
  void SetY1(double v) override { SetReal("y1", v); }
  void SetX2(double v) override { SetReal("x2", v); }
  void SetY2(double v) override { SetReal("y2", v); }
  double GetXc() override { return Real("xc"); }
  double GetYc() override { return Real("yc"); }
  double GetRadius() override { return Real("r"); }
  void SetXc(double v) override { SetReal("xc", v); }
  void SetYc(double v) override { SetReal("yc", v); }
  void SetRadius(double v) override { SetReal("r", v); }
  bool GetDirection() override { return Int("ccw") != 0; }
  void SetDirection(bool v) override { SetInt("ccw", v); }
  // IColouring, IBoundariesObject
  int32_t GetFillType() override { return static_cast<int32_t>(Int("fill")); }
  void SetFillType(int32_t v) override { SetInt("fill", v); }
  int32_t GetColor() override { return static_cast<int32_t>(Int("color")); }
  void SetColor(int32_t v) override { SetInt("color", v); }
  // Replaces the boundary with copies of the given curves; the originals stay where they are and
  // later changes to them do not reach the fill. The old boundary is removed first, so it is gone
  // even when none of the new curves can be used.
  bool SetBoundaries(const std::vector<vtapi::IDrawingObjectPtr>& curves) override {
    for (Node* old : ChildrenOf("line")) Remove(old);
    for (Node* old : ChildrenOf("arc")) Remove(old);
    for (Node* old : ChildrenOf("circle")) Remove(old);
    for (const auto& curve : curves) {
      Node* node = NodeOf(curve);
      if (!node) continue;
      std::string_view kind = node->Kind().name;
      // An annotative line or arc is stored as a plain one, because a boundary is made of "line",
      // "arc" and "circle" children, the kinds removed above.
      if (kind == "annline") kind = "line";
      if (kind == "annarc") kind = "arc";
      // Curves that this kind may not contain are skipped rather than failing the whole call.
      if (!Kind().MayHold(kind)) continue;
      NodeRef copy = MakeNode(kind);
      // The loop follows the fields of the copy, so whatever extra fields the source kind has are
      // left behind. A field's place is looked up by key in each kind separately, since the same
      // key can lie at different places in "annline" and "line".
      for (const auto& field : copy.node->Kind().fields) {
        // A reference names one object of the drawing, and FindByReference looks objects up by it.
        // A copy with the source's reference would make that lookup ambiguous.
        if (field.key == "ref") continue;
        copy.node->Values()[static_cast<size_t>(copy.node->Kind().FieldIndex(field.key))] =
            node->Values()[static_cast<size_t>(node->Kind().FieldIndex(field.key))];
      }
      Append(copy);
    }
    // True when at least one curve was taken. An empty list, or one with nothing usable, clears
    // the boundary and returns false.
    return GetBoundaryCount() > 0;
  }
  int32_t GetBoundaryCount() override { return static_cast<int32_t>(Children().size()); }
  // IDrawingText
  double GetX() override { return Real("x"); }
  double GetY() override { return Real("y"); }
  double GetAngle() override { return Real("angle"); }
  void SetX(double v) override { SetReal("x", v); }
  void SetY(double v) override { SetReal("y", v); }
  void SetAngle(double v) override { SetReal("angle", v); }
  double GetWidth() override { return Real("width"); }
  void SetWidth(double v) override { SetReal("width", v); }
  bool GetWidthLimit() override { return Int("limit") != 0; }
  void SetWidthLimit(bool v) override { SetInt("limit", v); }
  bool GetMirrorHorizontal() override { return Int("mirrorh") != 0; }
  void SetMirrorHorizontal(bool v) override { SetInt("mirrorh", v); }
  bool GetMirrorVertical() override { return Int("mirrorv") != 0; }
  void SetMirrorVertical(bool v) override { SetInt("mirrorv", v); }
  vtapi::vtAllocationEnum GetAlign() override { return static_cast<vtapi::vtAllocationEnum>(Int("align")); }
  void SetAlign(vtapi::vtAllocationEnum v) override { SetInt("align", v); }
  // IText
  std::wstring GetStr() override { return GetTextStr(*this); }
  void SetStr(const std::wstring& text) override { SetTextOf(*this, text); }
  int32_t GetLineCount() override { return static_cast<int32_t>(ChildrenOf("tline").size()); }
  vtapi::ITextLinePtr GetLine(int32_t index) override { return GetTextLine(*this, index); }
  vtapi::ITextLinePtr AddLine() override { return AddTextLine(*this); }
  // IDrawingTextExtent
  void GetTextExtent(double& width, double& height) override { TextExtent(*this, width, height); }
  // ICurveLength
  double GetLength() override {
    if (Is("circle")) return 2 * std::numbers::pi * Real("r");
    if (Is("line") || Is("annline")) return std::hypot(Real("x2") - Real("x1"), Real("y2") - Real("y1"));
    // What remains are arcs, given by centre, radius and two end points. The angles come from the
    // end points, and atan2 puts each between -pi and pi, so their difference may have the wrong
    // sign for the direction of travel.
    const double start = std::atan2(Real("y1") - Real("yc"), Real("x1") - Real("xc"));
    const double end = std::atan2(Real("y2") - Real("yc"), Real("x2") - Real("xc"));
    // The sweep is measured in the arc's own direction and brought above zero by whole turns. From
    // (1,0) to (0,1) about the origin, counterclockwise gives pi/2; clockwise gives -pi/2, which
    // becomes 3*pi/2. Equal end points give 0 and so a full turn, not an empty arc.
    double sweep = Int("ccw") != 0 ? end - start : start - end;
    while (sweep <= 0) sweep += 2 * std::numbers::pi;
    return Real("r") * sweep;
  }
  // ICurve2D
  bool IsClosed() override { return Is("circle") || (Is("nurbs") && Int("closed") != 0); }
  // INurbs: the points, and their weights as soon as one differs from 1
  int32_t GetPointCount() override { return static_cast<int32_t>(ChildrenOf("point").size()); }
  // When the index is out of range the three outputs are left as the caller had them. The weight
  // comes from NurbsWeight, which answers 1 for a curve that stores no weights.
  bool GetPoint(int32_t index, double& x, double& y, double& weight) override {
    const std::vector<Node*> points = ChildrenOf("point");
    if (index < 0 || index >= static_cast<int32_t>(points.size())) return false;
    x = points[static_cast<size_t>(index)]->Real("x");
    y = points[static_cast<size_t>(index)]->Real("y");
    weight = NurbsWeight(*this, static_cast<size_t>(index));
    return true;
  }
  // Weights are separate children and count only when there are as many as points; NurbsWeight
  // otherwise treats each as 1. This method keeps the two counts equal, or has no weights at all.
  // Both facts, the number of points and whether weights exist, are read before the new point
  // changes them.
  void AddPoint(double x, double y, double weight) override {
    const size_t before = ChildrenOf("point").size();
    const bool weighted = !ChildrenOf("weight").empty();
    NodeRef point = MakeNode("point");
    point.node->SetReal("x", x);
    point.node->SetReal("y", y);
    Append(point);
    // A weight must be positive because the curve point is found by dividing by the blended
    // weights; zero or less is stored as the neutral 1.
    if (weight <= 0) weight = 1;
    if (!weighted && weight == 1) return;
    if (!weighted)
      for (size_t i = 0; i < before; ++i) AppendWeight(1);
    // Two points of weight 1 and then a third of weight 2: the first two store no weights, the
    // third first adds two weights of 1 for the earlier points and then its own 2, which makes
    // three for three points. A fourth of weight 1 must store its weight too.
    AppendWeight(weight);
  }
  // Points and weights go together. Weights left behind would make the next AddPoint believe the
  // curve is weighted, and the counts would no longer match.
  void ClearPoints() override {
    RemoveChildren("point");
    RemoveChildren("weight");
  }
  bool GetClosed() override { return Int("closed") != 0; }
  void SetClosed(bool closed) override { SetInt("closed", closed); }
  // IAnnotativeObject
  void SetCreationSwitches(int32_t followScale, int32_t keepPlace) override {
    SetInt("follow", followScale);
    SetInt("keep", keepPlace);
  }
  int32_t GetFollowScale() override { return static_cast<int32_t>(Int("follow")); }
  int32_t GetKeepPlace() override { return static_cast<int32_t>(Int("keep")); }

 private:
  void AppendWeight(double w) {
    NodeRef weight = MakeNode("weight");
    weight.node->SetReal("w", w);
    Append(weight);
  }

 protected:
  // The class inherits every interface below, so an object would claim to be a line, a circle and
  // a text at once; this decides by kind which of them a caller gets.
  bool Offers(vtapi::IAPIObjectIID id) const override {
    const bool segment = Is("line") || Is("annline");
    const bool arc = Is("arc") || Is("annarc");
    const bool text = Is("text") || Is("anntext");
    switch (id) {
      case vtapi::ILineSegment::IID: return segment;
      case vtapi::ICircle::IID: return Is("circle");
      case vtapi::IArc::IID: return arc;
      case vtapi::IColouring::IID:
      case vtapi::IBoundariesObject::IID: return Is("colouring");
      case vtapi::IDrawingText::IID:
      case vtapi::IText::IID:
      case vtapi::IDrawingTextExtent::IID: return text;
      case vtapi::IAnnotativeObject::IID: return Has("follow");
      case vtapi::ICurveLength::IID: return segment || arc || Is("circle");
      case vtapi::ICurve2D::IID: return segment || arc || Is("circle") || Is("nurbs");
      case vtapi::INurbs::IID: return Is("nurbs");
      // Interfaces common to all shapes, such as IDrawingObject, fall through to here. An
      // interface added to the class for some kinds only needs a case of its own, or each shape
      // will offer it.
      default: return true;
    }
  }
};

// The containers of views and macro objects: drawing objects, leaders, annotation objects.
template <class Base>
class WithContainers : public Base {
 public:
  using Base::Base;
  // IDrawingContainer
  vtapi::ILineSegmentsPtr GetLineSegments() override { return Containers::Lines(static_cast<Node&>(*this)); }
  vtapi::ICirclesPtr GetCircles() override { return Containers::Circles(static_cast<Node&>(*this)); }
  vtapi::IArcsPtr GetArcs() override { return Containers::Arcs(static_cast<Node&>(*this)); }
  vtapi::IColouringsPtr GetColourings() override { return Containers::Colourings(static_cast<Node&>(*this)); }
  vtapi::IDrawingTextsPtr GetDrawingTexts() override { return Containers::Texts(static_cast<Node&>(*this)); }
  vtapi::IMacroObjectsPtr GetMacroObjects() override { return Containers::Macros(static_cast<Node&>(*this)); }
  std::vector<vtapi::IDrawingObjectPtr> GetObjects() override { return Containers::Objects(static_cast<Node&>(*this)); }
  // INurbsContainer
  vtapi::INurbsCurvesPtr GetNurbsCurves() override { return Containers::Nurbs(static_cast<Node&>(*this)); }
  // ISymbols2DContainer
  vtapi::ILeadersPtr GetLeaders() override { return Containers::Leaders(static_cast<Node&>(*this)); }
  vtapi::ILineDimensionsPtr GetLineDimensions() override { return LineDimensionsOf(*this); }
  vtapi::IDiametralDimensionsPtr GetDiametralDimensions() override { return DiametralDimensionsOf(*this); }
  vtapi::IRadialDimensionsPtr GetRadialDimensions() override { return RadialDimensionsOf(*this); }
  vtapi::IAngleDimensionsPtr GetAngleDimensions() override { return AngleDimensionsOf(*this); }
  vtapi::ICutLinesPtr GetCutLines() override { return Containers::CutLines(static_cast<Node&>(*this)); }
  vtapi::IRemoteElementsPtr GetRemoteElements() override {
    return Containers::RemoteElements(static_cast<Node&>(*this));
  }
  // IAnnotativeContainer
  vtapi::IAnnotativeObjectPtr AddAnnotativeObject(vtapi::DrawingObjectTypeEnum type) override {
    return Containers::AddAnnotative(static_cast<Node&>(*this), type);
  }
  int32_t GetAnnotativeObjectCount() override { return static_cast<int32_t>(Containers::Annotative(static_cast<Node&>(*this)).size()); }
  vtapi::IAnnotativeObjectPtr GetAnnotativeObject(int32_t index) override {
    // The list is gathered on each call, so the index is the position among the annotative
    // children now. Taking out an object moves those after it down by one, and a loop that deletes
    // should run from the end.
    const auto items = Containers::Annotative(static_cast<Node&>(*this));
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return nullptr;
    return As<vtapi::IAnnotativeObject>(items[static_cast<size_t>(index)]);
  }
};

// The library and service texts of macro objects, each kept once for all objects that carry it
// (a drawing's designations carry a few); past the limit a text is read where it is stored.
std::wstring_view MacroAttributeText(const std::wstring& text) {
  // The result is a view whose lifetime depends on where it points. A text held in the set stays
  // at its address for good, since nothing is erased and an unordered_set does not move its
  // elements when it grows. Past 256 texts the view points into the argument and ends when that
  // string changes or goes.
  constexpr size_t kMostTexts = 256;
  static std::mutex guard;
  static std::unordered_set<std::wstring> texts;
  // The set is shared by the whole process, so the lookup and the insertion have to happen under
  // one lock.
  const std::lock_guard<std::mutex> lock(guard);
  if (const auto found = texts.find(text); found != texts.end()) return *found;
  if (texts.size() >= kMostTexts) return text;
  return *texts.insert(text).first;
}

// A macro object is a drawing object that is also a container with its own placement. Besides its
// shapes it carries a library name, a service name, a command number and a block of user data,
// which callers use to recognise and read their own objects. Those are read often, so Attributes
// keeps a view of them that is renewed after a field changes.
class MacroNode final
    : public WithContainers<DrawingNode<vtapi::IMacroObject, vtapi::IUserParameters, vtapi::IDrawingContainer,
                                        vtapi::ISymbols2DContainer, vtapi::IAnnotativeContainer,
                                        vtapi::IUserAttributesCompare, vtapi::IMacroFrame, vtapi::INurbsContainer,
                                        vtapi::IUserDataPieces, vtapi::IObjectTypeCount>> {
 public:
  using WithContainers::WithContainers;
  // IMacroFrame
  void GetFullPlacement(double& x, double& y, double& angle, bool& mirrored) override {
    GetMacroFrame(*this, x, y, angle, mirrored);
  }
  void SetFullPlacement(double x, double y, double angle, bool mirrored) override {
    SetMacroFrame(*this, x, y, angle, mirrored);
  }
  // The frame's transform leads from macro coordinates outwards, so its inverse takes a point in.
  void PointToMacro(double& x, double& y) override { MacroFrameTransform(*this).Inverse().Apply(x, y); }
  vtapi::IDrawingObjectPtr FindObjectInMacro(double x, double y, double radius,
                                             const vtapi::IFindObjectParamPtr& param) override {
    return FindInMacroCoordinates(*this, x, y, radius, param);
  }
  std::vector<vtapi::IDrawingObjectPtr> CopyInMacroCoordinates(
      const std::vector<vtapi::IDrawingObjectPtr>& objects) override {
    return veltra::CopyInMacroCoordinates(*this, objects);
  }
  bool AddInMacroCoordinates(const std::vector<vtapi::IDrawingObjectPtr>& objects) override {
    return veltra::AddInMacroCoordinates(*this, objects);
  }
  // IMacroObject
  std::wstring GetName() override { return Text("name"); }
  void SetName(const std::wstring& name) override { SetText("name", name); }
  bool GetSetting(int32_t number) override { return Int(SettingKey(number)) != 0; }
  void SetSetting(int32_t number, bool value) override {
    // Settings are numbered 1 to 4; a call with another number changes nothing and reports
    // nothing.
    if (number >= 1 && number <= 4) SetInt(SettingKey(number), value);
  }
  void GetPlacement(double& x, double& y) override {
    x = Real("x");
    y = Real("y");
  }
  void SetPlacement(double x, double y) override {
    SetReal("x", x);
    SetReal("y", y);
  }
  vtapi::IDrawingObjectPtr FindObject(double x, double y, double radius,
                                      const vtapi::IFindObjectParamPtr& param) override {
    Drawing* drawing = Owner();
    if (!drawing) return nullptr;
    // A search without parameters passes vtDrUnknown as the type. Where several objects lie within
    // the radius, the last one found is returned.
    const auto type = param ? param->GetObjectType() : vtapi::vtDrUnknown;
    const auto found = drawing->FindInContainer(*this, x, y, radius, type);
    return found.empty() ? nullptr : found.back();
  }
  bool IsExist() override { return IsValid(); }
  // IUserParameters
  std::wstring GetLibraryFileName() override { return Text("library"); }
  std::wstring GetServiceName() override { return Text("service"); }
  int32_t GetCommandNumber() override { return static_cast<int32_t>(Int("command")); }
  void SetLibraryAttributes(const std::wstring& libraryFileName, const std::wstring& serviceName,
                            int32_t commandNumber) override {
    SetText("library", libraryFileName);
    SetText("service", serviceName);
    SetInt("command", commandNumber);
  }
  // IUserAttributesCompare
  bool IsLibraryFileName(std::wstring_view name) override { return Attributes().library == name; }
  bool IsServiceName(std::wstring_view name) override { return Attributes().service == name; }
  // Returns a copy of the whole block. GetUserDataSize and the reading methods below work on the
  // stored bytes and suit large blocks better.
  std::vector<uint8_t> GetUserData() override { return Field<std::vector<uint8_t>>(DataField()); }
  size_t GetUserDataSize() override { return Attributes().data.size(); }
  bool ReadUserData(size_t offset, void* buffer, size_t count) override {
    return ReadBytes(Attributes().data, offset, buffer, count);
  }
  // IObjectTypeCount
  int32_t CountObjectsOfType(vtapi::DrawingObjectTypeEnum type) override {
    return static_cast<int32_t>(CountChildrenOfType(type));
  }
  // IUserDataPieces
  bool ReadUserDataPieces(std::span<const vtapi::UserDataPiece> pieces, size_t& size) override {
    const std::span<const uint8_t> data = Attributes().data;
    // The full size of the block is reported whether or not the pieces can be read, so a caller
    // can tell a block of another layout from an empty one.
    size = data.size();
    return ReadBytePieces(data, pieces);
  }
  // A run over many macro objects reads each in three steps: the fields the host keeps of it
  // fetched, then the pieces of its data fetched, then those copied.
  void FetchAttributeFields() const {
    // Only addresses are taken here. Calling Attributes instead would read the very memory that is
    // being fetched and wait for it.
    __builtin_prefetch(&attributes_);
    __builtin_prefetch(&attributesRevision_);
  }
  // Attributes is read here, so this is meant to run some items after FetchAttributeFields has
  // brought those fields in. The fetch covers the start of each piece, and a piece that begins
  // past the end of the data is passed over, as there is no byte to point at.
  void FetchUserDataPieces(std::span<const vtapi::UserDataPiece> pieces) const {
    const std::span<const uint8_t> data = Attributes().data;
    for (const vtapi::UserDataPiece& piece : pieces)
      if (piece.offset < data.size()) __builtin_prefetch(data.data() + piece.offset);
  }
  // The host keeps user data up to its limit; a larger block is refused and the old one stays.
  bool SetUserData(const std::vector<uint8_t>& data) override {
    Drawing* drawing = Owner();
    // A block of exactly the limit is still accepted. The limit belongs to the application and is
    // reached through the drawing, so a macro object outside a drawing takes a block of any size.
    if (drawing && data.size() > drawing->App().macroUserDataLimit) return false;
    SetHex("data", data);
    return true;
  }

 private:
  // The attribute fields by their place, looked up once: a walk reads them for every object.
  template <class T>
  const T& Field(size_t index) const {
    // The type asked for must be the one the field is stored as; std::get throws on a mismatch.
    // The reference points into the node's own values and is good until they change.
    return std::get<T>(Values()[index]);
  }
  // The place is taken from the "macro" kind and therefore fits nodes of that kind alone, which is
  // what MakeNode builds this class for. The three functions below keep it in a local static,
  // looked up on first use.
  static size_t FieldOfMacro(std::string_view key) {
    return static_cast<size_t>(veltra::Kind("macro").FieldIndex(key));
  }
  static size_t LibraryField() {
    static const size_t index = FieldOfMacro("library");
    return index;
  }
  static size_t ServiceField() {
    static const size_t index = FieldOfMacro("service");
    return index;
  }
  static size_t DataField() {
    static const size_t index = FieldOfMacro("data");
    return index;
  }
  static std::string_view SettingKey(int32_t number) {
    // The first entry is a filler so that the number can serve as the index: 3 gives "s3". The
    // range check comes before the array is touched.
    static const std::string_view keys[] = {"", "s1", "s2", "s3", "s4"};
    return number >= 1 && number <= 4 ? keys[number] : "";
  }
  // What a walk over many designations reads of each, taken from the fields once after they
  // change: the library and service texts shared by all objects that carry them (so that
  // comparing them reads no text of the object's own) and where the user data lie.
  struct AttributeView {
    // Neither member owns anything. The texts point into the shared set or into the fields, and
    // the data points into the field's vector, so setting a field can invalidate the view until
    // Attributes renews it.
    std::wstring_view library, service;
    std::span<const uint8_t> data;
  };
  // Any change to the node's values moves its revision, and the next call here renews the three
  // parts together. A caller should not keep the result across a change of the object, because the
  // user data may have moved. The revision is stored last, after the view has been filled.
  const AttributeView& Attributes() const {
    if (attributesRevision_ != ValuesRevision()) {
      attributes_.library = MacroAttributeText(Field<std::wstring>(LibraryField()));
      attributes_.service = MacroAttributeText(Field<std::wstring>(ServiceField()));
      attributes_.data = Field<std::vector<uint8_t>>(DataField());
      attributesRevision_ = ValuesRevision();
    }
    return attributes_;
  }
  mutable AttributeView attributes_;
  // The largest value stands for not read yet: the first call of Attributes finds a different
  // revision and fills the view.
  mutable uint64_t attributesRevision_ = ~uint64_t{0};
};

// A container's macro objects, which also read the same pieces of a run of them.
class MacroCollection final : public NodeCollection<vtapi::IMacroObject, 425, vtapi::IItemsUserDataPieces> {
 public:
  using NodeCollection::NodeCollection;
  // Each item's fields are fetched two steps ahead of its copy, its data's pieces one step.
  int32_t ReadItemsUserDataPieces(int32_t first, int32_t count, std::span<const vtapi::UserDataPiece> pieces,
                                  const TakeItem& take) override {
    // How many items one step of the fetching is ahead. With 20 items, the loops before the main
    // one fetch the fields of items 0 to 15 and the data of 0 to 7; item 0 then fetches the fields
    // of 16 and the data of 8, so each item has had both before its copy.
    constexpr size_t kAhead = 8;
    const std::span<Node* const> items = Items();
    if (first < 0 || count <= 0 || static_cast<size_t>(first) >= items.size()) return 0;
    const size_t begin = static_cast<size_t>(first);
    // The count is limited by what is left before it is added, so a huge count cannot overflow the
    // sum. With 10 items, first 7 and count 100, the run ends at 10 and covers three.
    const size_t end = begin + std::min(static_cast<size_t>(count), items.size() - begin);
    // An unchecked cast, for speed. It relies on this collection holding only the "macro" kind,
    // which MacroObjectsOf sets, and on MakeNode building a MacroNode for that kind.
    const auto macro = [&](size_t index) -> MacroNode& { return static_cast<MacroNode&>(*items[index]); };
    // Warm-up for the first items, which the main loop reaches before its own look-ahead could
    // have helped them.
    for (size_t i = begin; i < std::min(end, begin + 2 * kAhead); ++i) macro(i).FetchAttributeFields();
    for (size_t i = begin; i < std::min(end, begin + kAhead); ++i) macro(i).FetchUserDataPieces(pieces);
    for (size_t i = begin; i < end; ++i) {
      if (i + 2 * kAhead < end) macro(i + 2 * kAhead).FetchAttributeFields();
      if (i + kAhead < end) macro(i + kAhead).FetchUserDataPieces(pieces);
      size_t size = 0;
      const bool read = macro(i).ReadUserDataPieces(pieces, size);
      // The callback can end the run by returning false. The item it has just seen still counts:
      // stopping at the third item returns 3. An item whose pieces could not be read is handed
      // over as well, with read false, and does not stop the run.
      if (!take(static_cast<int32_t>(i), size, read)) return static_cast<int32_t>(i - begin + 1);
    }
    return static_cast<int32_t>(end - begin);
  }
};

// Stands after MacroNode because the collection casts to it and needs the complete type; the
// containers above use the earlier declaration.
vtapi::IMacroObjectsPtr MacroObjectsOf(Node& owner) {
  return MakeHostObject<vtapi::IMacroObjects, MacroCollection>(owner, CollectionKinds{"macro"}, &NewObjectOf, "macro");
}

// A view is a container but no drawing object: it derives from NodeObject directly and so has no
// reference, style or deletion through IDrawingObject. Coordinates of its objects are view
// coordinates, and ViewToSheet gives the transform to the sheet.
class ViewNode final
    : public WithContainers<NodeObject<vtapi::IView, vtapi::IDrawingContainer, vtapi::ISymbols2DContainer,
                                       vtapi::IAnnotativeContainer, vtapi::IViewParametric,
                                       vtapi::IViewPointConversion, vtapi::INurbsContainer,
                                       vtapi::IViewConstraints>> {
 public:
  using WithContainers::WithContainers;
  // IViewConstraints
  std::vector<vtapi::IDrawingObjectPtr> GetConstrainedObjects() override {
    std::vector<vtapi::IDrawingObjectPtr> objects;
    for (Node* node : ConstrainedObjectsOf(*this)) objects.push_back(As<vtapi::IDrawingObject>(node));
    return objects;
  }
  std::vector<std::wstring> GetConstraintVariables(const vtapi::IDrawingObjectPtr& object) override {
    Node* node = NodeOf(object);
    // An object of another view has no variables here, and neither has one without a node; both
    // give an empty list rather than an error.
    if (!node || node->ViewOf() != this) return {};
    return ConstraintVariablesOf(*this, *node);
  }
  bool RefreshConstrained(const vtapi::IDrawingObjectPtr& object) override {
    Node* node = NodeOf(object);
    // The order of the conditions matters: object is used only after a node was found for it.
    // False means the object is foreign to this view, or that its own Update failed.
    return node && node->ViewOf() == this && object->Update();
  }
  // IViewPointConversion
  void ViewToSheet(double& x, double& y) override { Drawing::ViewToSheet(*this).Apply(x, y); }
  void SheetToView(double& x, double& y) override { Drawing::ViewToSheet(*this).Inverse().Apply(x, y); }
  // IViewParametric
  vtapi::IVariablePtr GetDimensionVariable(const vtapi::IDimension2DPtr& dimension) override {
    return DimensionVariableOf(*this, dimension);
  }
  // IView
  std::wstring GetName() override { return Text("name"); }
  int32_t GetNumber() override { return static_cast<int32_t>(Int("number")); }
  double GetScale() override { return Real("scale"); }
  double GetAngle() override { return Real("angle"); }
  vtapi::vtViewTypeEnum GetType() override { return static_cast<vtapi::vtViewTypeEnum>(Int("type")); }
  double GetX() override { return Real("x"); }
  double GetY() override { return Real("y"); }
  bool IsCurrent() override { return Int("current") != 0; }
  void SetCurrent(bool current) override {
    Drawing* drawing = Owner();
    // Being current moves from one view to another, so only switching on has an effect. Passing
    // false does nothing; another view has to be made current instead.
    if (current && drawing) drawing->MakeCurrent(this);
  }
  bool Update() override { return Owner() != nullptr; }
  vtapi::ILayersPtr GetLayers() override {
    using C = NodeCollection<vtapi::ILayer, 434>;
    return MakeHostObject<vtapi::ILayers, C>(*this, CollectionKinds{"layer"}, [](Node& owner, int32_t, std::string_view) {
      NodeRef layer = MakeNode("layer");
      // A new layer gets the highest number in use plus one. Starting from -1 gives the first
      // layer the number 0, and layers 0, 1 and 5 are followed by 6: gaps are not filled, so the
      // number of a removed layer in between does not come back.
      int64_t last = -1;
      for (Node* existing : owner.ChildrenOf("layer")) last = std::max(last, existing->Int("number"));
      layer.node->SetInt("number", last + 1);
      layer.node->SetInt("visible", 1);
      return layer;
    });
  }
};

// A leader keeps everything as children: "branch" nodes that hold their "point" nodes, and "ltext"
// nodes for its texts. It implements IBranchs itself, so the object GetBranchs returns is the same
// leader, and its changes apply at once.
class LeaderNode final
    : public DrawingNode<vtapi::IBaseLeader, vtapi::ILeader, vtapi::IBranchs, vtapi::ILeaderTextPoint> {
 public:
  using DrawingNode::DrawingNode;
  // IBaseLeader
  vtapi::IBranchsPtr GetBranchs() override { return As<vtapi::IBranchs>(this); }
  vtapi::vtArrowTypeEnum GetArrowType() override { return static_cast<vtapi::vtArrowTypeEnum>(Int("arrow")); }
  void SetArrowType(vtapi::vtArrowTypeEnum arrow) override { SetInt("arrow", arrow); }
  // ILeader
  vtapi::vtShelfDirectionEnum GetShelfDirection() override {
    return static_cast<vtapi::vtShelfDirectionEnum>(Int("shelf"));
  }
  void SetShelfDirection(vtapi::vtShelfDirectionEnum direction) override { SetInt("shelf", direction); }
  vtapi::vtLeaderSignEnum GetSignType() override { return static_cast<vtapi::vtLeaderSignEnum>(Int("sign")); }
  void SetSignType(vtapi::vtLeaderSignEnum sign) override { SetInt("sign", sign); }
  int32_t GetSignPosition() override { return static_cast<int32_t>(Int("signpos")); }
  void SetSignPosition(int32_t position) override { SetInt("signpos", position); }
  bool GetAllRound() override { return Int("allround") != 0; }
  void SetAllRound(bool value) override { SetInt("allround", value); }
  vtapi::ITextPtr GetText(vtapi::vtLeaderTextEnum which) override {
    // Texts are found by their slot field and not by their order among the children, so moving
    // them does no harm. A slot that has no text gives null.
    for (Node* text : ChildrenOf("ltext"))
      if (text->Int("slot") == which) return As<vtapi::IText>(text);
    return nullptr;
  }
  int32_t GetTextPosition() override { return static_cast<int32_t>(Int("textpos")); }
  void SetTextPosition(int32_t position) override { SetInt("textpos", position); }
  void GetShelfPoint(double& x, double& y) override {
    const LeaderShape shape = ShapeOfLeader(*this);
    x = shape.endX;
    y = shape.endY;
  }
  // ILeaderTextPoint
  void GetTextPoint(double& x, double& y) override { LeaderTextPoint(*this, x, y); }
  void SetTextPoint(double x, double y) override {
    // The flag goes with the two coordinates and records that the place was given by a caller; the
    // three have to be set together.
    SetInt("textmoved", 1);
    SetReal("textx", x);
    SetReal("texty", y);
  }
  // IBranchs
  double GetX0() override { return Real("x0"); }
  double GetY0() override { return Real("y0"); }
  void SetX0(double v) override { SetReal("x0", v); }
  void SetY0(double v) override { SetReal("y0", v); }
  int32_t GetCount() override { return static_cast<int32_t>(ChildrenOf("branch").size()); }
  int32_t AddBranch(double x, double y) override {
    NodeRef branch = MakeNode("branch");
    branch.node->SetInt("end", vtapi::vtArrowFull);
    // Branches are inserted after the last branch and not appended, because a new leader already
    // has its texts as children. With two branches and five texts the third branch goes to place
    // 2, before the texts. This relies on the branches standing first among the children.
    Insert(ChildrenOf("branch").size(), branch);
    // A branch gets its first point at once, and DeletePoint refuses to remove the last one, so a
    // branch made here has a point to draw from.
    AddPoint(*branch.node, x, y);
    return GetCount() - 1;
  }
  bool AddBranchPoint(int32_t branch, double x, double y) override {
    Node* found = Branch(branch);
    if (found) AddPoint(*found, x, y);
    return found != nullptr;
  }
  int32_t GetPointCount(int32_t branch) override {
    Node* found = Branch(branch);
    return found ? static_cast<int32_t>(found->ChildrenOf("point").size()) : 0;
  }
  // x and y are written only on success. An unknown branch and an unknown point both return false.
  bool GetPoint(int32_t branch, int32_t point, double& x, double& y) override {
    Node* found = Branch(branch);
    if (!found) return false;
    const auto points = found->ChildrenOf("point");
    if (point < 0 || point >= static_cast<int32_t>(points.size())) return false;
    x = points[static_cast<size_t>(point)]->Real("x");
    y = points[static_cast<size_t>(point)]->Real("y");
    return true;
  }
  bool DeleteBranch(int32_t branch) override {
    Node* found = Branch(branch);
    // The branches after the deleted one move down by one, so indexes a caller has kept for them
    // are out of date.
    if (found) Remove(found);
    return found != nullptr;
  }
  vtapi::vtArrowTypeEnum GetBranchEnd(int32_t branch) override {
    Node* found = Branch(branch);
    // A branch that does not exist answers vtArrowNone, which a real branch can have too. GetCount
    // tells the two apart.
    return found ? static_cast<vtapi::vtArrowTypeEnum>(found->Int("end")) : vtapi::vtArrowNone;
  }
  bool SetBranchEnd(int32_t branch, vtapi::vtArrowTypeEnum end) override {
    Node* found = Branch(branch);
    if (found) found->SetInt("end", end);
    return found != nullptr;
  }
  void GetExtent(double& width, double& height) override {
    const Rect box = BoundsOf(*this);
    // A leader with nothing to measure has no valid box, and its corners would mean nothing, so
    // the size is given as zero.
    width = box.valid ? box.x2 - box.x1 : 0;
    height = box.valid ? box.y2 - box.y1 : 0;
  }
  bool SetPoint(int32_t branch, int32_t point, double x, double y) override {
    Node* found = PointOf(branch, point);
    if (!found) return false;
    found->SetReal("x", x);
    found->SetReal("y", y);
    return true;
  }
  bool InsertPoint(int32_t branch, int32_t point, double x, double y) override {
    Node* found = Branch(branch);
    // The position may equal the number of points, which adds at the end: with three points, 0 to
    // 3 are accepted and 4 is refused. It is used directly as a child index, which holds because a
    // branch has no children but its points.
    if (!found || point < 0 || point > static_cast<int32_t>(found->ChildrenOf("point").size())) return false;
    NodeRef inserted = MakeNode("point");
    inserted.node->SetReal("x", x);
    inserted.node->SetReal("y", y);
    found->Insert(static_cast<size_t>(point), inserted);
    return true;
  }
  bool DeletePoint(int32_t branch, int32_t point) override {
    Node* found = PointOf(branch, point);
    // The last point of a branch stays; the whole branch goes through DeleteBranch. Branch cannot
    // return null here, since PointOf has already found a point in it.
    if (!found || Branch(branch)->ChildrenOf("point").size() < 2) return false;
    Branch(branch)->Remove(found);
    return true;
  }

 private:
  Node* PointOf(int32_t branch, int32_t point) const {
    Node* found = Branch(branch);
    if (!found) return nullptr;
    const auto points = found->ChildrenOf("point");
    if (point < 0 || point >= static_cast<int32_t>(points.size())) return nullptr;
    return points[static_cast<size_t>(point)];
  }
  // The one place where a branch index is checked. The methods above pass callers' numbers
  // straight in and test the result for null.
  Node* Branch(int32_t index) const {
    const auto branches = ChildrenOf("branch");
    if (index < 0 || index >= static_cast<int32_t>(branches.size())) return nullptr;
    return branches[static_cast<size_t>(index)];
  }
  static void AddPoint(Node& branch, double x, double y) {
    NodeRef point = MakeNode("point");
    point.node->SetReal("x", x);
    point.node->SetReal("y", y);
    branch.Append(point);
  }
};

class LeaderTextNode final : public NodeObject<vtapi::IText> {
 public:
  using NodeObject::NodeObject;
  std::wstring GetStr() override { return GetTextStr(*this); }
  void SetStr(const std::wstring& text) override { SetTextOf(*this, text); }
  int32_t GetLineCount() override { return static_cast<int32_t>(ChildrenOf("tline").size()); }
  vtapi::ITextLinePtr GetLine(int32_t index) override { return GetTextLine(*this, index); }
  vtapi::ITextLinePtr AddLine() override { return AddTextLine(*this); }
};

// The items of a line in order: plain runs and hypertext items that refer to objects (the
// numbers of requirement items are no items of their own).
std::vector<Node*> LineItems(const Node& line) {
  // An index into this list is not a child index once the line holds a "tlink". With the children
  // titem, tlink, tref, item 1 is the tref, while position 1 of AddHypertextItem is the place of
  // the tlink.
  std::vector<Node*> items;
  for (const auto& child : line.Children())
    if (child.node->Is("titem") || child.node->Is("tref")) items.push_back(child.node);
  return items;
}

class RequirementsNode;
// Declared ahead because adding a hypertext item has to recognise the requirements, while the
// function itself needs the session class further down.
Node* RequirementsOf(const vtapi::IAPIObjectPtr& object);

// Whether a hypertext item may show that of the object: a text of a leader, the designation of
// a cut line or remote element, or a property of any object of a drawing.
bool MayReferTo(const Node& target, int32_t kind, uint64_t propertyId) {
  // A link stores nothing but the target's reference, and that is resolved within a drawing. An
  // object without a reference, or in no drawing, could not be found again.
  if (!target.Has("ref") || !target.Owner()) return false;
  if (kind == vtapi::vtHTObjectProperty) return propertyId != 0;
  if (target.Is("leader")) return kind >= vtapi::vtHTObjectText && kind <= vtapi::vtHTObjectText4;
  return kind == vtapi::vtHTObjectText && (target.Is("cutline") || target.Is("remote"));
}

bool AddHypertext(Node& line, int32_t position, const vtapi::IAPIObjectPtr& object, int32_t kind, int32_t index,
                  uint64_t propertyId) {
  NodeRef link;
  // Requirements are tried first, and they take another kind of link: a "tlink" with the paragraph
  // index, which only some lines may hold. Everything else becomes a "tref" with the target's
  // reference. The checks come before the link is attached, so a refused call leaves the line as
  // it was.
  if (RequirementsOf(object)) {
    if (index < 0 || !line.Kind().MayHold("tlink")) return false;
    link = MakeNode("tlink");
    link.node->SetInt("index", index);
  } else {
    Node* target = NodeOf(object);
    if (!target || !MayReferTo(*target, kind, propertyId)) return false;
    link = MakeNode("tref");
    link.node->SetInt("kind", kind);
    link.node->SetInt("target", target->Int("ref"));
    // The property is stored only for the kind that shows one; for the others the field is 0,
    // whatever the caller passed.
    link.node->SetInt("property", kind == vtapi::vtHTObjectProperty ? static_cast<int64_t>(propertyId) : 0);
  }
  // A position outside the children means the end. In a line of three, position 1 inserts before
  // the second child, while 3, 7 and -1 append. The position counts all children of the line,
  // unlike the index of GetItem.
  if (position < 0 || position >= static_cast<int32_t>(line.Children().size())) {
    line.Append(link);
  } else {
    line.Insert(static_cast<size_t>(position), link);
  }
  return true;
}

// A line of a text: its items, hypertext items among them; the line kinds add their own
// interfaces.
template <class... I>
class LineNode : public NodeObject<vtapi::ITextLine, vtapi::ITextHypertextLine, vtapi::ITextLineItems, I...> {
 public:
  using NodeObject<vtapi::ITextLine, vtapi::ITextHypertextLine, vtapi::ITextLineItems, I...>::NodeObject;
  std::wstring GetStr() override { return LineText(*this); }
  vtapi::vtAllocationEnum GetAlign() override { return static_cast<vtapi::vtAllocationEnum>(this->Int("align")); }
  void SetAlign(vtapi::vtAllocationEnum align) override { this->SetInt("align", align); }
  bool GetOption() override { return this->Int("option") != 0; }
  void SetOption(bool value) override { this->SetInt("option", value); }
  int32_t GetItemCount() override { return static_cast<int32_t>(LineItems(*this).size()); }
  vtapi::ITextItemPtr GetItem(int32_t index) override {
    const auto items = LineItems(*this);
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return nullptr;
    return As<vtapi::ITextItem>(items[static_cast<size_t>(index)]);
  }
  vtapi::ITextItemPtr AddItem() override {
    NodeRef item = MakeNode("titem");
    // A new item starts with the default height so that it has a size before the caller sets its
    // font.
    item.node->SetReal("height", kDefaultTextHeight);
    this->Append(item);
    return As<vtapi::ITextItem>(item.node);
  }
  // ITextHypertextLine
  bool AddHypertextItem(int32_t position, const vtapi::IAPIObjectPtr& object, int32_t kind, int32_t, int32_t index,
                        int32_t, uint64_t propertyId) override {
    return AddHypertext(*this, position, object, kind, index, propertyId);
  }
  // ITextLineItems
  void RemoveAllItems() override {
    // Removed by kind and not through LineItems, since that list leaves out "tlink" children and
    // they would remain.
    for (std::string_view kind : {"titem", "tlink", "tref"}) this->RemoveChildren(kind);
  }
  int32_t GetLineType() override { return vtapi::vtTLText; }
};

class TextLineNode final : public LineNode<> {
 public:
  using LineNode::LineNode;
};

// A hypertext item: it shows what its object shows now; its own text cannot be set.
class HypertextItemNode final : public NodeObject<vtapi::ITextItem, vtapi::ITextItemType> {
 public:
  using NodeObject::NodeObject;
  std::wstring GetStr() override { return HypertextText(*this); }
  void SetStr(const std::wstring&) override {}
  // Callers must be ready for null here, unlike a plain item, which is its own font.
  vtapi::ITextFontPtr GetFont() override { return nullptr; }
  bool Update() override { return true; }
  int32_t GetItemType() override { return vtapi::vtTItHyperText; }
};

// A cut line or a remote element: its designation is its text.
template <class I>
class DesignatedNode final : public NodeObject<I, vtapi::IText> {
 public:
  using NodeObject<I, vtapi::IText>::NodeObject;
  vtapi::ITextPtr GetText() override { return As<vtapi::IText>(this); }
  bool IsDesignationLinked() override {
    // Links sit two levels down, in the items of the text lines. Both kinds of link count, and the
    // first one found settles the answer.
    for (const auto& line : this->Children())
      for (const auto& item : line.node->Children())
        if (item.node->Is("tref") || item.node->Is("tlink")) return true;
    return false;
  }
  std::wstring GetStr() override { return GetTextStr(*this); }
  void SetStr(const std::wstring& text) override { SetTextOf(*this, text); }
  int32_t GetLineCount() override { return static_cast<int32_t>(this->ChildrenOf("tline").size()); }
  vtapi::ITextLinePtr GetLine(int32_t index) override { return GetTextLine(*this, index); }
  vtapi::ITextLinePtr AddLine() override { return AddTextLine(*this); }
};

// The item is also its own font: GetFont returns the same object, so a change of height or colour
// is stored in the item at once and Update has nothing left to do.
class TextItemNode final : public NodeObject<vtapi::ITextItem, vtapi::ITextFont, vtapi::ITextItemType> {
 public:
  using NodeObject::NodeObject;
  int32_t GetItemType() override { return vtapi::vtTItString; }
  // ITextItem
  std::wstring GetStr() override { return Text("text"); }
  void SetStr(const std::wstring& text) override { SetText("text", text); }
  vtapi::ITextFontPtr GetFont() override { return As<vtapi::ITextFont>(this); }
  bool Update() override { return true; }
  // ITextFont
  double GetHeight() override { return Real("height"); }
  void SetHeight(double v) override { SetReal("height", v); }
  double GetWidthFactor() override { return Real("widthfactor"); }
  void SetWidthFactor(double v) override { SetReal("widthfactor", v); }
  bool GetItalic() override { return Int("italic") != 0; }
  void SetItalic(bool v) override { SetInt("italic", v); }
  bool GetBold() override { return Int("bold") != 0; }
  void SetBold(bool v) override { SetInt("bold", v); }
  bool GetUnderline() override { return Int("underline") != 0; }
  void SetUnderline(bool v) override { SetInt("underline", v); }
  int32_t GetColor() override { return static_cast<int32_t>(Int("color")); }
  void SetColor(int32_t v) override { SetInt("color", v); }
};

class LayerNode final : public NodeObject<vtapi::ILayer, vtapi::ILayerState> {
 public:
  using NodeObject::NodeObject;
  int32_t GetNumber() override { return static_cast<int32_t>(Int("number")); }
  std::wstring GetName() override { return Text("name"); }
  bool IsVisible() override { return Int("visible") != 0; }
  void SetVisible(bool visible) override { SetInt("visible", visible); }
  // ILayerState
  void SetCurrent() override {
    // Which layer is current is kept with the parent, by number, not in the layer. That way two
    // layers cannot both be current. A layer with no parent ignores the call.
    if (Parent()) SetCurrentLayer(*Parent(), Int("number"));
  }
  bool IsCurrent() override { return Parent() && CurrentLayerOf(*Parent()) == Int("number"); }
  // Active and visible are one state here: switching a layer off through ILayerState also hides it
  // for ILayer, and the other way round.
  void SetActive(bool active) override { SetVisible(active); }
  bool IsActive() override { return IsVisible(); }
  bool Update() override { return Owner() != nullptr; }
};

class StyleNode final : public NodeObject<vtapi::IStyle> {
 public:
  using NodeObject::NodeObject;
  int32_t GetNumber() override { return static_cast<int32_t>(Int("number")); }
  std::wstring GetName() override { return Text("name"); }
  double GetWidth() override { return Real("width"); }
  std::vector<double> GetDashes() override;
  int32_t GetColor() override { return static_cast<int32_t>(Int("color")); }
  bool Update() override { return true; }
};

// The dashes are stored as one text of numbers with spaces between. "4 1.5" gives 4 and 1.5, and
// an empty text gives an empty list.
std::vector<double> StyleNode::GetDashes() {
  std::vector<double> dashes;
  const std::string text = vtapi::WideToUtf8(Text("dashes"));
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    // Two spaces in a row give an empty piece, which is skipped.
    if (end > start) {
      double value = 0;
      // from_chars takes a point as the decimal mark whatever the locale of the process. A piece
      // that does not start with a number is left out, so "4 x 2" gives 4 and 2, and one with
      // trailing letters keeps its leading number.
      const auto result = std::from_chars(text.data() + start, text.data() + end, value);
      if (result.ec == std::errc()) dashes.push_back(value);
    }
    start = end + 1;
  }
  return dashes;
}

// A group stores the references of its objects, not the objects. Members looks them up in the
// drawing at each call, so an object deleted elsewhere drops out of the group's count and items
// without the group being told. Two further values, kept_ and madeAfter_, protect objects from
// being deleted with the group.
class GroupNode final : public NodeObject<vtapi::IDrawingGroup> {
 public:
  using NodeObject::NodeObject;
  std::wstring GetName() override { return Text("name"); }
  bool IsPhantom() override { return Int("phantom") != 0; }
  int32_t GetCount() override { return static_cast<int32_t>(Members().size()); }
  vtapi::IDrawingObjectPtr GetItem(int32_t index) override {
    const auto members = Members();
    if (index < 0 || index >= static_cast<int32_t>(members.size())) return nullptr;
    return ObjectOf(members[static_cast<size_t>(index)]);
  }
  bool AddObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects) override {
    // Filled with the references already in the group, then extended as objects are added. An
    // object that is a member, or that comes twice in the same list, is therefore added once.
    std::unordered_set<int64_t> held;
    for (Node* member : ChildrenOf("member")) held.insert(member->Int("ref"));
    for (const auto& object : objects) {
      Node* node = NodeOf(object);
      if (!node || !node->Has("ref") || !held.insert(node->Int("ref")).second) continue;
      NodeRef member = MakeNode("member");
      member.node->SetInt("ref", node->Int("ref"));
      Append(member);
    }
    return true;
  }
  // Objects of the document before the group was made are only its members: clearing it
  // never deletes them.
  void NoteMade(int64_t lastReference) { madeAfter_ = lastReference; }
  // With deleteObjects, only what was created after the group and not stored is deleted. If the
  // group was made at reference 40 and has the members 38, 41 and 45, with 45 stored, then 41 is
  // deleted and the others just leave the group.
  bool Clear(bool deleteObjects) override {
    Drawing* drawing = Owner();
    if (deleteObjects && drawing) {
      // The objects are collected first and deleted in one call, so that the lookup in Members is
      // finished before the drawing changes.
      std::vector<Node*> doomed;
      for (Node* node : Members())
        if (!kept_.contains(node->Int("ref")) && node->Int("ref") > madeAfter_) doomed.push_back(node);
      drawing->DeleteNodes(doomed);
    }
    RemoveChildren("member");
    // The protection belongs to the members that have just left. An object that is added again
    // later counts as temporary until the next Store.
    kept_.clear();
    return true;
  }
  bool Close(bool store) override {
    if (store) SetInt("stored", 1);
    return true;
  }
  // The objects of a phantom are temporary until it is stored: then they are the document's own,
  // and clearing the phantom later lets them stay.
  bool Store() override {
    SetInt("stored", 1);
    if (IsPhantom())
      for (Node* member : ChildrenOf("member")) kept_.insert(member->Int("ref"));
    return true;
  }
  bool Delete() override {
    // Takes the group itself out of its parent. Its objects stay in the drawing, as they are not
    // its children.
    if (Parent()) Parent()->Remove(this);
    return true;
  }
  bool Move(double dx, double dy) override {
    const Drawing* drawing = Owner();
    // The shift is converted through the drawing's local system once, and the same transform is
    // used for each member. Without a drawing Members is empty, so the plain shift moves nothing.
    const Transform move = drawing ? drawing->InLocalSystem(Transform::Move(dx, dy)) : Transform::Move(dx, dy);
    for (Node* node : Members()) TransformNode(*node, move);
    return true;
  }

 private:
  std::set<int64_t> kept_;  // members of a stored phantom (by reference)
  int64_t madeAfter_ = 0;   // the last reference of the drawing when the group was made
  std::vector<Node*> Members() const {
    // References that no longer lead to an object are left out, so this list can be shorter than
    // the "member" children.
    std::vector<Node*> members;
    Drawing* drawing = Owner();
    if (!drawing) return members;
    for (Node* member : ChildrenOf("member"))
      if (Node* node = drawing->FindByReference(member->Int("ref"))) members.push_back(node);
    return members;
  }
};

// For kinds that need nothing beyond their fields and children, such as the points of a curve.
class PlainNode final : public NodeObject<> {
 public:
  using NodeObject::NodeObject;
};

// A paragraph of technical requirements: a text line with a state.
class ParagraphNode final : public LineNode<vtapi::ITextParagraph> {
 public:
  using LineNode::LineNode;
  int32_t GetParagraphState() override { return static_cast<int32_t>(Int("state")); }
  void SetParagraphState(int32_t state) override { SetInt("state", state); }
};

// The technical requirements of a drawing: its paragraphs as a text. Made for a drawing that
// has none, they join the drawing with their first paragraph.
class RequirementsNode final : public NodeObject<vtapi::ITechnicalDemand, vtapi::IText> {
 public:
  using NodeObject::NodeObject;
  // Kept for requirements that are not yet part of a drawing: AddLine attaches them to this root
  // when the first paragraph comes. The pointer does not own the root.
  void SetRoot(Node& root) { root_ = &root; }
  Node* Root() const { return root_; }
  // How often changes were applied through any requirements object.
  uint64_t Commits() const { return commits_; }
  // The counter only grows. A session compares it with the number it saw earlier to learn whether
  // someone has applied changes since.
  void Commit() { ++commits_; }
  bool IsCreated() override { return !ChildrenOf("ttpara").empty(); }
  vtapi::ITextPtr GetText() override { return As<vtapi::IText>(this); }
  bool Update() override { return IsCreated(); }
  std::wstring GetStr() override {
    std::wstring text;
    // A flag rather than a test for an empty text, because the first paragraph may itself be
    // empty: an empty one followed by "b" must give a line break and then "b", or SetStr would
    // read back one paragraph instead of two.
    bool first = true;
    for (Node* line : ChildrenOf("ttpara")) {
      if (!first) text += L'\n';
      text += LineText(*line);
      first = false;
    }
    return text;
  }
  void SetStr(const std::wstring& text) override {
    RemoveChildren("ttpara");
    size_t start = 0;
    // The text does not change in the loop, so this test only keeps an empty text from making a
    // paragraph; the way out is the break below. "a" and "b" with a line break between give two
    // paragraphs, and a break at the very end gives an empty last one.
    while (!text.empty()) {
      const size_t end = text.find(L'\n', start);
      AddLine()->AddItem()->SetStr(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
  }
  int32_t GetLineCount() override { return static_cast<int32_t>(ChildrenOf("ttpara").size()); }
  vtapi::ITextLinePtr GetLine(int32_t index) override {
    const auto lines = ChildrenOf("ttpara");
    if (index < 0 || index >= static_cast<int32_t>(lines.size())) return nullptr;
    return As<vtapi::ITextLine>(lines[static_cast<size_t>(index)]);
  }
  vtapi::ITextLinePtr AddLine() override {
    // The requirements join the drawing here, with their first paragraph, so just asking for them
    // leaves no empty node behind. Once they have a parent the step is skipped, which keeps them
    // from being attached twice.
    if (!Parent() && root_) root_->Append(NodeRef{vtapi::IAPIObjectPtr(Identity()), this});
    NodeRef line = MakeNode("ttpara");
    Append(line);
    return As<vtapi::ITextLine>(line.node);
  }

 private:
  Node* root_ = nullptr;
  uint64_t commits_ = 0;
};

bool SameTree(const Node& a, const Node& b) {
  // Kinds are compared by address, as a kind has a single description that its nodes share. The
  // children must agree in order as well as in content, and the number of children is checked
  // before the loop reads both lists by index.
  if (&a.Kind() != &b.Kind() || a.Values() != b.Values() || a.Children().size() != b.Children().size()) return false;
  for (size_t i = 0; i < a.Children().size(); ++i)
    if (!SameTree(*a.Children()[i].node, *b.Children()[i].node)) return false;
  return true;
}

// The requirements as one caller holds them: what it changes shows at once, but stays the
// drawing's only once it is applied (Update); released without that, the requirements go back
// to what they were, unless another caller applied its own changes in the meantime.
class RequirementsSession final : public HostObject<vtapi::ITechnicalDemand, vtapi::IText> {
 public:
  // hold_ is needed because requirements made for a drawing without any have no parent to keep
  // them alive. The snapshot is taken at once, before the caller can change anything.
  explicit RequirementsSession(RequirementsNode& node) : node_(node), hold_(node.Identity()) { TakeSnapshot(); }
  ~RequirementsSession() override {
    // If the counter has moved, another session has applied its changes, and putting back this
    // older snapshot would undo them. Say this one began at 3 and another has made it 4: nothing
    // is restored. The counter is compared first, as comparing the trees costs more.
    if (node_.Commits() == commits_ && !SameTree(node_, *snapshot_.node)) Restore();
  }
  RequirementsNode& Requirements() { return node_; }
  // ITechnicalDemand
  bool IsCreated() override { return node_.IsCreated(); }
  vtapi::ITextPtr GetText() override { return vtapi::ITextPtr(static_cast<vtapi::IText*>(this)); }
  bool Update() override {
    // Commit has to come before the new snapshot, which records the counter. The other way round
    // the session would see its own commit as someone else's, and later changes that were not
    // applied would stay.
    node_.Commit();
    TakeSnapshot();
    return node_.IsCreated();
  }
  // IText
  std::wstring GetStr() override { return node_.GetStr(); }
  void SetStr(const std::wstring& text) override { node_.SetStr(text); }
  int32_t GetLineCount() override { return node_.GetLineCount(); }
  vtapi::ITextLinePtr GetLine(int32_t index) override { return node_.GetLine(index); }
  vtapi::ITextLinePtr AddLine() override { return node_.AddLine(); }

 private:
  void TakeSnapshot() {
    // A full copy of the paragraphs and fields, independent of the node, so later edits do not
    // reach it.
    snapshot_ = CopyNode(node_, nullptr);
    // Remembers whether the requirements were part of the drawing, so that Restore can undo a
    // joining that happened since.
    joined_ = node_.Parent() != nullptr;
    commits_ = node_.Commits();
  }
  void Restore() {
    node_.RemoveChildren("ttpara");
    node_.Values() = snapshot_.node->Values();
    // Copies are appended and not the snapshot's own nodes, so the snapshot remains whole. The
    // current paragraphs were removed above, or the old ones would be added behind them.
    for (const auto& child : snapshot_.node->Children()) node_.Append(CopyNode(*child.node, nullptr));
    // hold_ still refers to the node, so taking it out of its parent does not destroy it while
    // this session is at work.
    if (!joined_ && node_.Parent()) node_.Parent()->Remove(&node_);
  }
  RequirementsNode& node_;
  vtapi::IAPIObjectPtr hold_;
  NodeRef snapshot_;
  bool joined_ = false;
  uint64_t commits_ = 0;
};

Node* RequirementsOf(const vtapi::IAPIObjectPtr& object) {
  if (!object) return nullptr;
  // Callers usually hold a session, which is no node, so it is looked for first. The search starts
  // from the identity because the pointer may be to any of the session's interfaces, the text as
  // well as the requirements.
  if (auto* session = dynamic_cast<RequirementsSession*>(vtapi::IdentityOf(object).get()))
    return &session->Requirements();
  Node* node = NodeOf(object);
  return node && node->Is("techdemand") ? node : nullptr;
}

void AddLeaderTexts(Node& leader) {
  // One text for each slot, in order, so that GetText finds one for each of them on a new leader.
  // The loop relies on the slot values being consecutive.
  for (int32_t slot = vtapi::vtLeaderTextOnShelf; slot <= vtapi::vtLeaderTextAfterShelf; ++slot) {
    NodeRef text = MakeNode("ltext");
    text.node->SetInt("slot", slot);
    leader.Append(text);
  }
}

}  // namespace

void NoteGroupMade(Node& group, int64_t lastReference) {
  // A node that is not a group is passed over. The reference marks the border between objects that
  // were there before the group and those made after it, which Clear uses.
  if (auto* made = dynamic_cast<GroupNode*>(&group)) made->NoteMade(lastReference);
}

NodeRef MakeNode(const KindSpec& kind) {
  // The parametric and table kinds have their own makers, asked first; each answers with an empty
  // NodeRef for a kind that is not its own.
  if (NodeRef parametric = MakeParametricNode(kind); parametric.node) return parametric;
  if (NodeRef table = MakeTableNode(kind); table.node) return table;
  const std::string_view name = kind.name;
  if (name == "view") return Make<ViewNode>(kind);
  if (name == "macro") return Make<MacroNode>(kind);
  if (name == "leader") return Make<LeaderNode>(kind);
  if (name == "ltext") return Make<LeaderTextNode>(kind);
  if (name == "tline") return Make<TextLineNode>(kind);
  if (name == "tref") return Make<HypertextItemNode>(kind);
  if (name == "cutline") return Make<DesignatedNode<vtapi::ICutLine>>(kind);
  if (name == "remote") return Make<DesignatedNode<vtapi::IRemoteElement>>(kind);
  if (name == "titem") return Make<TextItemNode>(kind);
  if (name == "ttpara") return Make<ParagraphNode>(kind);
  if (name == "techdemand") return Make<RequirementsNode>(kind);
  if (name == "layer") return Make<LayerNode>(kind);
  if (name == "curvestyle") return Make<StyleNode>(kind);
  if (name == "group") return Make<GroupNode>(kind);
  // Must stay behind the named kinds: macro objects and leaders are drawing objects too, and this
  // test would turn them into shapes. A new class for a kind with an object type needs its line
  // above this one.
  if (kind.objectType != vtapi::vtDrUnknown) return Make<ShapeNode>(kind);
  return Make<PlainNode>(kind);
}

// A walk asks for the nodes of many objects of one type. The node lies at the same place in every
// object of a type, so the full cast is made once per type and the place taken from it after.
Node* NodeOf(vtapi::IAPIObject* object) {
  // Has to come before typeid, which throws when it is given a null pointer of a class with
  // virtual functions.
  if (!object) return nullptr;
  struct Place {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool node = false;
  };
  // One entry per thread, so no lock is needed. It remembers the last type only: a run over a
  // thousand macro objects does the full cast once, while a run that alternates between two types
  // does it each time.
  thread_local Place last;
  const std::type_info& type = typeid(*object);
  // A cast to void* gives the start of the complete object, whichever of its interfaces the
  // pointer came from. The offset is counted from there, so it is the same for all objects of the
  // type.
  char* whole = static_cast<char*>(dynamic_cast<void*>(object));
  if (last.type != &type) {
    Node* node = dynamic_cast<Node*>(object);
    // A type without a node is remembered as well, by the flag; an offset of 0 alone could also
    // mean a node at the very start.
    last = {&type, node ? reinterpret_cast<char*>(node) - whole : 0, node != nullptr};
  }
  return last.node ? reinterpret_cast<Node*>(whole + last.offset) : nullptr;
}

vtapi::IAPIObject* QueryRequirements(Node& root) {
  // Requirements already in the drawing are shared: each call makes a new session, but over the
  // same node, so sessions see each other's edits.
  const auto held = root.ChildrenOf("techdemand");
  Node* node = held.empty() ? nullptr : held.front();
  NodeRef made;
  if (!node) {
    // The new node is not attached yet; it only learns its root and joins when it gets a
    // paragraph. The local made keeps it alive until the session below holds it.
    made = MakeNode("techdemand");
    static_cast<RequirementsNode*>(made.node)->SetRoot(root);
    node = made.node;
  }
  auto* session = new RequirementsSession(*static_cast<RequirementsNode*>(node));
  return session->QueryInterface(vtapi::ITechnicalDemand::IID);
}

vtapi::IDrawingObjectPtr ObjectOf(Node* node) { return As<vtapi::IDrawingObject>(node); }

// A leader made for a container: shelf to the right, a full arrow, its five texts.
NodeRef NewLeaderNode() {
  NodeRef leader = MakeNode("leader");
  // The defaults are set here and not in the class, so a leader made through MakeNode directly has
  // neither these values nor any texts.
  leader.node->SetInt("shelf", vtapi::vtLSRight);
  leader.node->SetInt("arrow", vtapi::vtArrowFull);
  AddLeaderTexts(*leader.node);
  return leader;
}

}  // namespace veltra
