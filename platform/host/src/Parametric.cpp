/*
 * Stores dimensions, variables, bindings and layer records as nodes with named fields, and lays
 * the API interfaces over those nodes. The interface objects keep no geometry of their own: the
 * functions that measure, word, bound, move and pick a dimension read the same fields the setters
 * write. RebuildDrawing ties the parts together. It computes the variables, evaluates the bindings
 * into a list of changes, writes them, and then requires each dimension that names a variable to
 * measure that variable's value. If one does not, the written fields are put back.
 */
#include "Parametric.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cwctype>
#include <unordered_set>
#include <map>
#include <numbers>
#include <optional>

#include "Drawing.h"
#include "Expression.h"
#include "vtapi/VtTablePictures.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

using FT = FieldType;

// The fields that open every dimension kind. "variable" names the variable that drives the size;
// while it is empty the dimension is not driven and RebuildDrawing does not check it.
const std::vector<FieldSpec> kDimensionObject = {
    {"ref", FT::Int}, {"layer", FT::Int}, {"style", FT::Int}, {"variable", FT::Text}};
const std::vector<FieldSpec> kDimensionText = {{"auto", FT::Int},      {"nominal", FT::Text},  {"decimals", FT::Int},
                                               {"tolerance", FT::Int}, {"quality", FT::Text},  {"deviation", FT::Int},
                                               {"upper", FT::Text},    {"lower", FT::Text},
                                               {"before", FT::Text, true}, {"after", FT::Text, true},
                                               {"nomflag", FT::Int, true}, {"nomcolor", FT::Int, true},
                                               {"mscale", FT::Real, true}, {"brackets", FT::Int, true}};

// Joins the common fields, the geometry of the kind and the text fields, in that order, so kinds
// differ only in the middle part.
std::vector<FieldSpec> DimensionFields(std::initializer_list<FieldSpec> geometry) {
  std::vector<FieldSpec> fields = kDimensionObject;
  fields.insert(fields.end(), geometry.begin(), geometry.end());
  fields.insert(fields.end(), kDimensionText.begin(), kDimensionText.end());
  return fields;
}

// The vertex, one point on each ray and the radius of the arc. The ray points need not lie on the
// arc: bounds and picking use only their direction from the vertex and go out to "r" along it.
std::vector<FieldSpec> AngularFields() {
  return DimensionFields({{"xc", FT::Real},
                          {"yc", FT::Real},
                          {"x1", FT::Real},
                          {"y1", FT::Real},
                          {"x2", FT::Real},
                          {"y2", FT::Real},
                          {"r", FT::Real}});
}

// "axis": the angle in degrees of the direction a horizontal dimension measures along (a vertical
// one square to it); a dimension turned with its element keeps measuring along its own axes.
// "textplace" (vtDimensionTextPlacementEnum) with the text point "xt", "yt" where the text
// stands on a shelf, and the way the shelf runs along the axis ("shelfdir"); the point and the
// axis turn and mirror with the dimension.
std::vector<FieldSpec> LinearFields() {
  return DimensionFields({{"orient", FT::Int},
                          {"x1", FT::Real},
                          {"y1", FT::Real},
                          {"x2", FT::Real},
                          {"y2", FT::Real},
                          {"x3", FT::Real},
                          {"y3", FT::Real},
                          {"axis", FT::Real, true},
                          {"textplace", FT::Int, true},
                          {"xt", FT::Real, true},
                          {"yt", FT::Real, true},
                          {"shelfdir", FT::Int, true}});
}

// "angle" is in degrees and gives the direction from the centre in which the dimension line meets
// the circle.
std::vector<FieldSpec> CircleFields() {
  return DimensionFields({{"xc", FT::Real}, {"yc", FT::Real}, {"r", FT::Real}, {"angle", FT::Real}});
}

bool IsCircleDimension(const Node& node) { return node.Is("diamdim") || node.Is("raddim") || node.Is("rbreakdim"); }

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// -- host objects of the nodes

template <class... I>
class ParametricObject : public HostObject<vtapi::IVeltraAPIObject, I...>, public Node {
 public:
  explicit ParametricObject(const KindSpec& kind) : Node(kind) {}
  vtapi::IAPIObject* Identity() override {
    // The object has several interfaces as bases, so the cast names one path to IAPIObject and
    // gives the same pointer whichever interface the caller holds.
    return static_cast<vtapi::IAPIObject*>(static_cast<vtapi::IVeltraAPIObject*>(this));
  }
  vtapi::VeltraAPIObjectTypeEnum GetObjectType() override { return vtapi::vtObjectUnknown; }
};

class VariableNode final : public ParametricObject<vtapi::IVariable> {
 public:
  using ParametricObject::ParametricObject;
  std::wstring GetName() override { return Text("name"); }
  double GetValue() override { return Real("value"); }
  // For a variable with an expression this number lasts only until the next successful
  // RebuildDrawing, which writes the computed value over it.
  void SetValue(double value) override { SetReal("value", value); }
  std::wstring GetNote() override { return Text("note"); }
  void SetNote(const std::wstring& note) override { SetText("note", note); }
  std::wstring GetExpression() override { return Text("expr"); }
};

// One line of a dimension text: a text field of its dimension, kept alive by it.
class DimensionTextLine final : public HostObject<vtapi::IDimensionTextLine> {
 public:
  DimensionTextLine(Node& dimension, std::string_view field)
      : dimension_(dimension), hold_(dimension.Identity()), field_(field) {}
  std::wstring GetStr() override { return dimension_.Text(field_); }
  void SetStr(const std::wstring& text) override { dimension_.SetText(field_, text); }

 private:
  Node& dimension_;
  vtapi::IAPIObjectPtr hold_;
  // A view and not a copy, so the name must outlive the line. DimensionNode passes string
  // literals, which do.
  std::string_view field_;
};

// One class serves all dimension kinds. It implements the interfaces of every kind, and Offers
// decides by the kind of the node which of them a caller can get. Getters and setters work
// directly on the fields; Update passes the node to its drawing.
class DimensionNode final
    : public ParametricObject<vtapi::IDrawingObject, vtapi::IDimension2D, vtapi::IDimensionText, vtapi::ILineDimension,
                              vtapi::IDiametralDimension, vtapi::IRadialDimension, vtapi::IAngleDimension,
                              vtapi::IDimensionTextParts> {
 public:
  using ParametricObject::ParametricObject;
  // IDrawingObject
  vtapi::DrawingObjectTypeEnum GetDrawingObjectType() override { return ObjectType(); }
  int32_t GetReference() override { return static_cast<int32_t>(Int("ref")); }
  int32_t GetStyle() override { return static_cast<int32_t>(Int("style")); }
  void SetStyle(int32_t style) override { SetInt("style", style); }
  vtapi::IViewPtr GetView() override { return IsValid() ? As<vtapi::IView>(ViewOf()) : nullptr; }
  // A node without an owning drawing is not valid: its view is null, and Update and Delete do
  // nothing and return false.
  bool IsValid() override { return Owner() != nullptr; }
  bool Update() override {
    Drawing* drawing = Owner();
    if (drawing) drawing->Updated(*this);
    return drawing != nullptr;
  }
  bool Delete() override {
    Drawing* drawing = Owner();
    if (drawing) drawing->DeleteNode(*this);
    return drawing != nullptr;
  }
  // IDimension2D
  vtapi::IDimensionTextPtr GetDimensionText() override { return As<vtapi::IDimensionText>(this); }
  // IDimensionText
  bool IsAutoNominal() override { return Int("auto") != 0; }
  void SetAutoNominal(bool automatic) override { SetInt("auto", automatic); }
  double GetNominalValue() override { return MeasuredSize(*this); }
  int32_t GetDecimals() override { return static_cast<int32_t>(Int("decimals")); }
  void SetDecimals(int32_t decimals) override { SetInt("decimals", std::clamp(decimals, 0, 8)); }
  bool GetToleranceOn() override { return Int("tolerance") != 0; }
  void SetToleranceOn(bool on) override { SetInt("tolerance", on); }
  bool GetDeviationOn() override { return Int("deviation") != 0; }
  void SetDeviationOn(bool on) override { SetInt("deviation", on); }
  int32_t GetBrackets() override { return static_cast<int32_t>(Int("brackets")); }
  void SetBrackets(int32_t brackets) override { SetInt("brackets", std::clamp(brackets, 0, 2)); }
  // The line exists only while the nominal is written by hand, and the deviation lines only while
  // deviations are on. A caller has to set the switch first and be ready for null.
  vtapi::IDimensionTextLinePtr GetNominalLine() override { return IsAutoNominal() ? nullptr : Line("nominal"); }
  vtapi::IDimensionTextLinePtr GetUpperDeviationLine() override { return GetDeviationOn() ? Line("upper") : nullptr; }
  vtapi::IDimensionTextLinePtr GetLowerDeviationLine() override { return GetDeviationOn() ? Line("lower") : nullptr; }
  std::wstring GetStr() override { return DimensionTextOf(*this); }
  // ILineDimension
  void GetPoints(double& x1, double& y1, double& x2, double& y2) override {
    x1 = Real("x1");
    y1 = Real("y1");
    x2 = Real("x2");
    y2 = Real("y2");
  }
  void SetPoints(double x1, double y1, double x2, double y2) override {
    SetReal("x1", x1);
    SetReal("y1", y1);
    SetReal("x2", x2);
    SetReal("y2", y2);
  }
  void GetLinePoint(double& x, double& y) override {
    x = Real("x3");
    y = Real("y3");
  }
  void SetLinePoint(double x, double y) override {
    SetReal("x3", x);
    SetReal("y3", y);
  }
  vtapi::vtLineDimensionOrientEnum GetOrientation() override {
    return static_cast<vtapi::vtLineDimensionOrientEnum>(Int("orient"));
  }
  void SetOrientation(vtapi::vtLineDimensionOrientEnum orientation) override { SetInt("orient", orientation); }
  vtapi::vtDimensionTextPlacementEnum GetTextPlacement(double& x, double& y) override {
    x = Real("xt");
    y = Real("yt");
    // Any stored value other than the shelf reads as a text on the line.
    return Int("textplace") == vtapi::vtDimTextOnShelf ? vtapi::vtDimTextOnShelf : vtapi::vtDimTextOnLine;
  }
  void SetTextPlacement(vtapi::vtDimensionTextPlacementEnum placement, double x, double y) override {
    // Going back to the line clears the text point and the shelf direction, so nothing of the old
    // shelf is left in the fields when the text is next put on one.
    const bool shelf = placement == vtapi::vtDimTextOnShelf;
    SetInt("textplace", shelf ? vtapi::vtDimTextOnShelf : vtapi::vtDimTextOnLine);
    SetReal("xt", shelf ? x : 0);
    SetReal("yt", shelf ? y : 0);
    if (!shelf) SetInt("shelfdir", 0);
  }
  int32_t GetShelfDirection() override { return static_cast<int32_t>(Int("shelfdir")); }
  // Only the sign is kept: 5 is stored as 1, -3 as -1.
  void SetShelfDirection(int32_t direction) override { SetInt("shelfdir", direction > 0 ? 1 : direction < 0 ? -1 : 0); }
  // IDiametralDimension, IRadialDimension
  void GetCircle(double& xc, double& yc, double& r) override {
    xc = Real("xc");
    yc = Real("yc");
    r = Real("r");
  }
  void SetCircle(double xc, double yc, double r) override {
    SetReal("xc", xc);
    SetReal("yc", yc);
    SetReal("r", r);
  }
  double GetAngle() override { return Real("angle"); }
  void SetAngle(double degrees) override { SetReal("angle", degrees); }
  // IAngleDimension
  void GetVertex(double& x, double& y) override {
    x = Real("xc");
    y = Real("yc");
  }
  // The ray points live in the same fields as the measured points of a linear dimension, so both
  // interfaces share GetPoints and SetPoints.
  void GetRays(double& x1, double& y1, double& x2, double& y2) override { GetPoints(x1, y1, x2, y2); }
  void SetGeometry(double xc, double yc, double x1, double y1, double x2, double y2) override {
    SetReal("xc", xc);
    SetReal("yc", yc);
    SetPoints(x1, y1, x2, y2);
  }
  double GetRadius() override { return Real("r"); }
  void SetRadius(double r) override { SetReal("r", r); }
  // IDimensionTextParts: the nominal is one item
  vtapi::IDimensionTextLinePtr GetTextBeforeLine() override { return Line("before"); }
  vtapi::IDimensionTextLinePtr GetTextAfterLine() override { return Line("after"); }
  int32_t GetNominalItemCount() override { return 1; }
  // Only item 0 exists. Other indexes read as 0, and writes to them are dropped.
  int32_t GetNominalItemFontFlag(int32_t item) override { return item == 0 ? static_cast<int32_t>(Int("nomflag")) : 0; }
  void SetNominalItemFontFlag(int32_t item, int32_t flag) override {
    if (item == 0) SetInt("nomflag", flag);
  }
  int32_t GetNominalItemColor(int32_t item) override { return item == 0 ? static_cast<int32_t>(Int("nomcolor")) : 0; }
  void SetNominalItemColor(int32_t item, int32_t color) override {
    // Keeps the low 24 bits: 0x12345678 is stored as 0x345678.
    if (item == 0) SetInt("nomcolor", color & 0xFFFFFF);
  }
  bool UpdateNominalItem(int32_t item) override { return item == 0 && Update(); }

 protected:
  // Refuses the geometry interfaces that do not fit the kind, since their methods would read
  // fields the kind does not have. The kinds with a break share the interface of their plain kind,
  // an arc dimension answers as an angular one, and a roughness sign gets none of the four. Other
  // interfaces are offered for every kind.
  bool Offers(vtapi::IAPIObjectIID id) const override {
    switch (id) {
      case vtapi::ILineDimension::IID: return Is("lindim") || Is("lbreakdim");
      case vtapi::IDiametralDimension::IID: return Is("diamdim");
      case vtapi::IRadialDimension::IID: return Is("raddim") || Is("rbreakdim");
      case vtapi::IAngleDimension::IID: return Is("angdim") || Is("abreakdim") || Is("arcdim");
      default: return true;
    }
  }

 private:
  vtapi::IDimensionTextLinePtr Line(std::string_view field) {
    return MakeHostObject<vtapi::IDimensionTextLine, DimensionTextLine>(*this, field);
  }
};

// Serves bindings and current-layer records, which are pure data and add no interface of their
// own.
class PlainParametricNode final : public ParametricObject<> {
 public:
  using ParametricObject::ParametricObject;
};

// The dimensions of one kind of a container.
template <class Item, vtapi::IAPIObjectIID Id>
class DimensionCollection final : public HostObject<vtapi::ICollectionOf<Item, Id>> {
 public:
  // Holding the container's identity keeps it alive for as long as the collection is in use. The
  // kind is a view, so its text must outlive the collection.
  DimensionCollection(Node& owner, std::string_view kind) : owner_(owner), hold_(owner.Identity()), kind_(kind) {}
  int32_t GetCount() override { return static_cast<int32_t>(owner_.ChildrenOf(kind_).size()); }
  vtapi::SmartPtr<Item> GetItem(int32_t index) override {
    // The children are looked up again on each call, so the collection follows additions and
    // deletions. An index kept across a deletion may therefore name another dimension.
    const auto items = owner_.ChildrenOf(kind_);
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return nullptr;
    return As<Item>(items[static_cast<size_t>(index)]);
  }
  // The argument is ignored, as the collection holds one kind only. A container without a drawing
  // cannot make objects and gives null. The new dimension starts with an automatic nominal, so its
  // text shows the measured size without further setup.
  vtapi::SmartPtr<Item> Add(int32_t) override {
    Drawing* drawing = owner_.Owner();
    if (!drawing) return nullptr;
    NodeRef made = drawing->NewObject(kind_);
    made.node->SetInt("style", 2);
    made.node->SetInt("auto", 1);
    owner_.Append(made);
    return As<Item>(made.node);
  }

 private:
  Node& owner_;
  vtapi::IAPIObjectPtr hold_;
  std::string_view kind_;
};

template <class Item, vtapi::IAPIObjectIID Id>
vtapi::SmartPtr<vtapi::ICollectionOf<Item, Id>> DimensionsOf(Node& container, std::string_view kind) {
  return MakeHostObject<vtapi::ICollectionOf<Item, Id>, DimensionCollection<Item, Id>>(container, kind);
}

// -- numbers in dimension texts: fixed decimals, the decimal comma

std::wstring FormatSize(double value, int64_t decimals) {
  // The count of decimals comes from a stored field, so it is limited again here and not only in
  // SetDecimals.
  const int digits = static_cast<int>(std::clamp<int64_t>(decimals, 0, 8));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  std::wstring text;
  // The decimal mark printed depends on the C locale; point and comma both become a comma.
  for (const char* c = buffer; *c; ++c) text += *c == '.' || *c == ',' ? L',' : static_cast<wchar_t>(*c);
  // A small negative value can round to zero and keep its sign: -0.001 with two decimals gives
  // "-0,00", which becomes "0,00". "-0,01" has another digit and keeps the minus.
  if (text.starts_with(L"-") && text.find_first_not_of(L"-0,") == std::wstring::npos) text.erase(0, 1);
  return text;
}

}  // namespace

const std::vector<std::string_view> kParametricDocumentChildren = {"variable"};
const std::vector<std::string_view> kParametricViewChildren = {"lindim", "diamdim", "raddim",
                                                               "angdim", "bind",    "currentlayer",
                                                               "lbreakdim", "rbreakdim", "abreakdim",
                                                               "arcdim", "rough"};
// This list decides which kinds IsDimension accepts and which MakeParametricNode makes as
// DimensionNode. A further dimension kind has to be entered here as well as in ParametricKinds.
const std::vector<std::string_view> kDimensionKinds = {"lindim",    "diamdim",   "raddim", "angdim", "lbreakdim",
                                                       "rbreakdim", "abreakdim", "arcdim", "rough"};

// Kinds with a break take the same field set as their plain kind, which lets the functions below
// treat both in one branch. The arc dimension takes the angular fields although it measures a
// length.
std::vector<KindSpec> ParametricKinds() {
  return {
      {"variable", {{"name", FT::Text}, {"value", FT::Real}, {"note", FT::Text}, {"expr", FT::Text}}, {}},
      // A point's coordinate of a curve is bound by the point's number, counted from 1.
      {"bind", {{"target", FT::Int}, {"field", FT::Text}, {"expr", FT::Text}, {"point", FT::Int, true}}, {}},
      {"currentlayer", {{"number", FT::Int}}, {}},
      {"lindim", LinearFields(), {}, vtapi::vtDrLineDimension},
      {"diamdim", CircleFields(), {}, vtapi::vtDrDiametralDimension},
      {"raddim", CircleFields(), {}, vtapi::vtDrRadialDimension},
      {"angdim", AngularFields(), {}, vtapi::vtDrAngleDimension},
      // The sizes with a break, the arc dimension and the roughness sign (its text the nominal;
      // its sign at point 1, the shelf to point 2).
      {"lbreakdim", LinearFields(), {}, vtapi::vtDrLBreakDimension},
      {"rbreakdim", CircleFields(), {}, vtapi::vtDrRBreakDimension},
      {"abreakdim", AngularFields(), {}, vtapi::vtDrABreakDimension},
      {"arcdim", AngularFields(), {}, vtapi::vtDrArcDimension},
      {"rough", DimensionFields({{"x1", FT::Real}, {"y1", FT::Real}, {"x2", FT::Real}, {"y2", FT::Real}}), {},
       vtapi::vtDrRough},
  };
}

NodeRef MakeParametricNode(const KindSpec& kind) {
  if (kind.name == "variable") return Make<VariableNode>(kind);
  const std::string_view name = kind.name;
  if (std::find(kDimensionKinds.begin(), kDimensionKinds.end(), name) != kDimensionKinds.end())
    return Make<DimensionNode>(kind);
  if (name == "bind" || name == "currentlayer") return Make<PlainParametricNode>(kind);
  // A kind not handled here gives an empty reference, not an error.
  return {};
}

namespace {
double MeasuredGeometry(const Node& d);
}  // namespace

bool IsDimension(const Node& node) {
  const std::string_view name = node.Kind().name;
  return std::find(kDimensionKinds.begin(), kDimensionKinds.end(), name) != kDimensionKinds.end();
}

double MeasuredSize(const Node& d) {
  // A dimension drawn at a scale (a fragment inserted into a table cell) measures its own sizes.
  const double drawnAt = d.Real("mscale");
  // Scaling leaves an angle as it is, so only lengths are divided. An arc dimension measures a
  // length and is not exempt.
  const bool angular = d.Is("angdim") || d.Is("abreakdim");
  if (drawnAt > 0 && drawnAt != 1 && !angular) return MeasuredGeometry(d) / drawnAt;
  return MeasuredGeometry(d);
}

namespace {

double MeasuredGeometry(const Node& d) {
  if (d.Is("rough")) return 0;
  if (d.Is("arcdim")) {
    const double a1 = std::atan2(d.Real("y1") - d.Real("yc"), d.Real("x1") - d.Real("xc"));
    const double a2 = std::atan2(d.Real("y2") - d.Real("yc"), d.Real("x2") - d.Real("xc"));
    // Takes the smaller of the two angles between the rays: directions of 170 and -170 degrees
    // differ by 340, which becomes 20. The angle stays in radians, so multiplying by the radius
    // gives the arc length.
    double between = std::fabs(a2 - a1);
    if (between > std::numbers::pi) between = 2 * std::numbers::pi - between;
    return between * d.Real("r");
  }
  if (d.Is("lindim") || d.Is("lbreakdim")) {
    const double dx = d.Real("x2") - d.Real("x1"), dy = d.Real("y2") - d.Real("y1");
    // From (0, 0) to (30, 40) an aligned dimension measures 50. With axis 0 a horizontal one
    // measures the share along x, 30, and a vertical one 40.
    if (d.Int("orient") == vtapi::vtDimAligned) return std::hypot(dx, dy);
    double ux = 1, uy = 0;
    LinearDimensionDirection(d, ux, uy);
    return std::fabs(dx * ux + dy * uy);
  }
  if (d.Is("diamdim")) return 2 * d.Real("r");
  if (d.Is("raddim") || d.Is("rbreakdim")) return d.Real("r");
  if (d.Is("angdim") || d.Is("abreakdim")) {
    const double a1 = std::atan2(d.Real("y1") - d.Real("yc"), d.Real("x1") - d.Real("xc"));
    const double a2 = std::atan2(d.Real("y2") - d.Real("yc"), d.Real("x2") - d.Real("xc"));
    double between = std::fabs(Degrees(a2 - a1));
    // The same folding as for the arc, in degrees, so an angular dimension never measures more
    // than 180.
    if (between > 180) between = 360 - between;
    return between;
  }
  return 0;
}

}  // namespace

namespace {

// A size with at most the decimals, without trailing zeros.
std::wstring ShortSize(double value, int64_t decimals) {
  std::wstring text = FormatSize(value, decimals);
  // Zeros may be cut only behind a comma; without this return "100" would shrink to "1". With a
  // comma "12,500" becomes "12,5" and "12,000" becomes "12".
  if (text.find(L',') == std::wstring::npos) return text;
  while (text.back() == L'0') text.pop_back();
  if (text.back() == L',') text.pop_back();
  return text;
}

}  // namespace

std::wstring DimensionNominalText(const Node& d) {
  // The automatic nominal is measured anew on each call and never stored. The sign of the kind is
  // added below to a hand-written nominal too, so "nominal" should hold the bare size.
  std::wstring nominal = d.Int("auto") != 0 ? ShortSize(MeasuredSize(d), d.Int("decimals")) : d.Text("nominal");
  if (d.Is("diamdim")) return L"⌀" + nominal;
  if (d.Is("raddim") || d.Is("rbreakdim")) return L"R" + nominal;
  if (d.Is("angdim") || d.Is("abreakdim")) return nominal + L"°";
  return nominal;
}

void DrawDimensionAtScale(Node& d, double scale) {
  // Written as a negation so that a NaN scale is refused along with zero and negative ones.
  if (!IsDimension(d) || !(scale > 0)) return;
  const double drawnAt = d.Real("mscale") > 0 ? d.Real("mscale") : 1;
  // Scales multiply: drawn at 0.5 and then again at 0.5, the dimension records 0.25. Only the
  // record changes here; the points are moved by TransformDimension.
  d.SetReal("mscale", drawnAt * scale);
}

std::wstring BracketedDimensionText(const Node& d) {
  // The brackets enclose the texts before and after along with the nominal. Tolerance quality and
  // deviations are added by DimensionTextOf and stand outside them.
  const std::wstring text = d.Text("before") + DimensionNominalText(d) + d.Text("after");
  switch (d.Int("brackets")) {
    case 1: return L"(" + text + L")";
    case 2: return L"[" + text + L"]";
    default: return text;
  }
}

std::wstring SignedUpperDeviation(const Node& d) {
  const std::wstring& upper = d.Text("upper");
  // An unsigned "0,1" becomes "+0,1"; a text that brings its own sign, or is empty, passes
  // unchanged.
  if (upper.empty() || upper.front() == L'-' || upper.front() == L'+' || upper.front() == L'±') return upper;
  return L"+" + upper;
}

bool IsSymmetricDeviation(const Node& d) {
  const std::wstring& upper = d.Text("upper");
  // A lower deviation turns the symmetric form off: both texts are then listed one after the
  // other.
  return !upper.empty() && upper.front() == L'±' && d.Text("lower").empty();
}

// A diameter of 20 with quality "H7", upper "0,1" and lower "-0,2" reads "⌀20 H7 +0,1 -0,2" when
// both switches are on. A symmetric deviation follows without a space, as in "20±0,1". The lower
// text is taken as written and gets no sign.
std::wstring DimensionTextOf(const Node& d) {
  std::wstring text = BracketedDimensionText(d);
  if (d.Int("tolerance") != 0 && !d.Text("quality").empty()) text += L" " + d.Text("quality");
  if (d.Int("deviation") == 0) return text;
  if (IsSymmetricDeviation(d)) return text + d.Text("upper");
  const std::wstring upper = SignedUpperDeviation(d);
  const std::wstring& lower = d.Text("lower");
  if (!upper.empty()) text += L" " + upper;
  if (!lower.empty()) text += L" " + lower;
  return text;
}

Rect DimensionBounds(const Node& d) {
  Rect box;
  if (d.Is("rough")) {
    box.Add(d.Real("x1"), d.Real("y1"));
    box.Add(d.Real("x2"), d.Real("y2") + kDefaultTextHeight);
  } else if (d.Is("lindim") || d.Is("lbreakdim")) {
    for (const auto* point : {"1", "2", "3"})
      box.Add(d.Real(std::string("x") + point), d.Real(std::string("y") + point));
    // a text on its shelf, which runs either way from the text point
    if (d.Int("textplace") == vtapi::vtDimTextOnShelf) {
      // The direction of the shelf is not looked at; the box takes two text heights to both sides
      // instead.
      box.Add(d.Real("xt") - 2 * kDefaultTextHeight, d.Real("yt") - kDefaultTextHeight);
      box.Add(d.Real("xt") + 2 * kDefaultTextHeight, d.Real("yt") + kDefaultTextHeight);
    }
  } else if (IsCircleDimension(d)) {
    const double r = d.Real("r");
    box.Add(d.Real("xc") - r, d.Real("yc") - r);
    box.Add(d.Real("xc") + r, d.Real("yc") + r);
  } else if (d.Is("angdim") || d.Is("abreakdim") || d.Is("arcdim")) {
    const double xc = d.Real("xc"), yc = d.Real("yc"), r = d.Real("r");
    box.Add(xc, yc);
    for (const auto* point : {"1", "2"}) {
      const double dx = d.Real(std::string("x") + point) - xc, dy = d.Real(std::string("y") + point) - yc;
      const double length = std::hypot(dx, dy);
      // Moves the ray point to the radius: with the vertex at the origin, r = 10 and a ray point
      // (30, 40), the box takes (6, 8). A ray point on the vertex has no direction and is skipped,
      // which also avoids dividing by zero.
      if (length > 0) box.Add(xc + dx / length * r, yc + dy / length * r);
    }
  }
  // room for the text beside the geometry
  if (box.valid) {
    box.Add(box.x1 - kDefaultTextHeight, box.y1 - kDefaultTextHeight);
    box.Add(box.x2 + kDefaultTextHeight, box.y2 + kDefaultTextHeight);
  }
  return box;
}

void LinearDimensionDirection(const Node& d, double& ux, double& uy) {
  const double x1 = d.Real("x1"), y1 = d.Real("y1"), x2 = d.Real("x2"), y2 = d.Real("y2");
  // Two points that coincide give no direction, so an aligned dimension then falls through to its
  // axis and the result is still a unit vector.
  if (d.Int("orient") == vtapi::vtDimAligned && std::hypot(x2 - x1, y2 - y1) > 0) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    ux = (x2 - x1) / length;
    uy = (y2 - y1) / length;
    return;
  }
  const double radians = d.Real("axis") * std::numbers::pi / 180;
  ux = std::cos(radians);
  uy = std::sin(radians);
  if (d.Int("orient") == vtapi::vtDimVertical) {
    // A quarter turn of the axis direction: (1, 0) becomes (0, 1). The old ux is kept aside
    // because uy needs it after ux is overwritten.
    const double across = ux;
    ux = -uy;
    uy = across;
  }
}

void TransformDimension(Node& d, const Transform& t) {
  if (d.Is("lindim") || d.Is("lbreakdim")) {
    // The axis turns (or is mirrored) with the points; a mirrored axis is the same line.
    const double radians = d.Real("axis") * std::numbers::pi / 180;
    const double ux = std::cos(radians), uy = std::sin(radians);
    // Only the linear part of the transform acts on the axis, as a direction has no position to
    // shift. A quarter turn takes axis 0 to atan2(1, 0), which is 90 degrees.
    double axis = std::atan2(t.c * ux + t.d * uy, t.a * ux + t.b * uy) * 180 / std::numbers::pi;
    // Drops rounding noise, so an axis that should stay horizontal is stored as exactly 0.
    if (std::fabs(axis) < 1e-9) axis = 0;
    d.SetReal("axis", axis);
  }
  const auto move = [&](const char* kx, const char* ky) {
    double x = d.Real(kx), y = d.Real(ky);
    t.Apply(x, y);
    d.SetReal(kx, x);
    d.SetReal(ky, y);
  };
  if (d.Has("x1")) {
    move("x1", "y1");
    move("x2", "y2");
  }
  if (d.Has("x3")) move("x3", "y3");
  // A text on the line has no point of its own; moving the stored zeros would leave a meaningless
  // position in the fields.
  if (d.Int("textplace") == vtapi::vtDimTextOnShelf) move("xt", "yt");
  if (d.Has("xc")) move("xc", "yc");
  if (d.Has("r")) d.SetReal("r", d.Real("r") * t.ScaleFactor());
  if (d.Has("angle")) d.SetReal("angle", d.Real("angle") + t.AngleDegrees());
}

// Lists only the plain kind. A dimension with a break offers the same interface as a single object
// but is not counted or found in these collections.
vtapi::ILineDimensionsPtr LineDimensionsOf(Node& container) {
  return DimensionsOf<vtapi::ILineDimension, 1412>(container, "lindim");
}
vtapi::IDiametralDimensionsPtr DiametralDimensionsOf(Node& container) {
  return DimensionsOf<vtapi::IDiametralDimension, 1413>(container, "diamdim");
}
vtapi::IRadialDimensionsPtr RadialDimensionsOf(Node& container) {
  return DimensionsOf<vtapi::IRadialDimension, 1414>(container, "raddim");
}
vtapi::IAngleDimensionsPtr AngleDimensionsOf(Node& container) {
  return DimensionsOf<vtapi::IAngleDimension, 1415>(container, "angdim");
}

namespace {

// The name must match exactly, including case; with equal names the first variable is returned.
Node* FindVariable(Node& root, const std::wstring& name) {
  for (Node* variable : root.ChildrenOf("variable"))
    if (variable->Text("name") == name) return variable;
  return nullptr;
}

Node* RootOf(Node& node) {
  Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return root;
}

}  // namespace

vtapi::IVariablePtr DimensionVariableOf(Node& view, const vtapi::IDimension2DPtr& dimension) {
  Node* node = NodeOf(dimension);
  // The dimension must lie in this very view: the views are compared by address, so one from
  // another view gives null even if its variable exists.
  if (!node || !IsDimension(*node) || node->ViewOf() != &view || node->Text("variable").empty()) return nullptr;
  return As<vtapi::IVariable>(FindVariable(*RootOf(view), node->Text("variable")));
}

namespace {

// The names of the document's variables that an expression uses, in the order they appear.
std::vector<std::wstring> VariablesNamedIn(Node& root, const std::wstring& expression) {
  std::vector<std::wstring> names;
  const auto isNameChar = [](wchar_t c) { return std::iswalnum(c) || c == L'_'; };
  // Cuts the expression into runs of letters, digits and underscores. "2*width + width/height_1"
  // gives width and height_1, provided both are variables of the document.
  for (size_t i = 0; i < expression.size();) {
    if (!isNameChar(expression[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < expression.size() && isNameChar(expression[end])) ++end;
    // a number (with its exponent) is no name
    std::wstring name = expression.substr(i, end - i);
    i = end;
    // A run that starts with a digit, such as "2e5", is a number. Function names and unknown words
    // drop out because no variable has that name.
    if (std::iswdigit(name.front()) || !FindVariable(root, name)) continue;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

std::vector<std::wstring> ConstraintVariablesOf(Node& view, const Node& object) {
  // A dimension's one constraint is its driving variable: its bindings only place it.
  if (IsDimension(object))
    return object.Text("variable").empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{object.Text("variable")};
  std::vector<std::wstring> variables;
  if (!object.Has("ref")) return variables;
  Node& root = *RootOf(view);
  for (Node* bind : view.ChildrenOf("bind")) {
    if (bind->Int("target") != object.Int("ref")) continue;
    // Repeats are removed within one expression only, so a variable used by two bindings of the
    // object appears twice.
    for (std::wstring& name : VariablesNamedIn(root, bind->Text("expr"))) variables.push_back(std::move(name));
  }
  return variables;
}

std::vector<Node*> ConstrainedObjectsOf(Node& view) {
  std::unordered_set<int64_t> bound;
  // The targets are gathered first, so one pass over the children is enough and the result keeps
  // their order.
  for (Node* bind : view.ChildrenOf("bind")) bound.insert(bind->Int("target"));
  std::vector<Node*> objects;
  for (const auto& child : view.Children()) {
    Node& node = *child.node;
    // Leaves out nodes that are no drawing objects, such as the binding records themselves.
    if (node.ObjectType() == vtapi::vtDrUnknown) continue;
    if ((IsDimension(node) && !node.Text("variable").empty()) || (node.Has("ref") && bound.contains(node.Int("ref"))))
      objects.push_back(&node);
  }
  return objects;
}

std::vector<vtapi::IVariablePtr> VariablesOf(Node& root, int32_t which) {
  std::vector<vtapi::IVariablePtr> variables;
  for (Node* variable : root.ChildrenOf("variable"))
    if (which == vtapi::vtVariablesAll || variable->Text("expr").empty())
      variables.push_back(As<vtapi::IVariable>(variable));
  return variables;
}

namespace {

NameLookup LookupIn(const std::map<std::wstring, double>& values) {
  // The lookup refers to the map and does not copy it. The map must outlive it, and values added
  // later are found through it.
  return [&values](const std::wstring& name) -> std::optional<double> {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional<double>(found->second);
  };
}

// The values of every variable: free ones as they stand, the others computed in the order
// their expressions allow.
bool ComputeVariables(Node& root, std::map<std::wstring, double>& values, std::wstring& error) {
  std::vector<Node*> pending;
  for (Node* variable : root.ChildrenOf("variable")) {
    if (variable->Text("expr").empty()) {
      values[variable->Text("name")] = variable->Real("value");
    } else {
      pending.push_back(variable);
    }
  }
  const NameLookup lookup = LookupIn(values);
  // Works in rounds. With a = b*2, b = c+1 and c = 3, the first round leaves a waiting and finds b
  // = 4, and the second finds a = 8. Each round removes at least one variable or ends the
  // function, so the loop cannot run forever.
  while (!pending.empty()) {
    bool progress = false;
    std::wstring lastError;
    for (auto it = pending.begin(); it != pending.end();) {
      const ExpressionResult result = EvaluateExpression((*it)->Text("expr"), lookup);
      // A missing name that belongs to another variable may get its value in a later round. Any
      // other failure, such as a name that no variable has, will not mend and ends the work at
      // once.
      const bool waiting = !result.value && !result.missingName.empty() && FindVariable(root, result.missingName);
      if (result.value) {
        values[(*it)->Text("name")] = *result.value;
        it = pending.erase(it);
        progress = true;
      } else {
        if (!waiting || lastError.empty())
          lastError = L"variable \"" + (*it)->Text("name") + L"\": " + result.error;
        if (!waiting) {
          error = lastError;
          return false;
        }
        ++it;
      }
    }
    // A whole round without a result means that the variables left wait only for each other.
    if (!progress) {
      error = lastError + L" (the variables depend on each other in a circle)";
      return false;
    }
  }
  return true;
}

bool CheckDrivenSize(const Node& dimension, double value, std::wstring& error) {
  const bool angle = dimension.Is("angdim");
  // Sizes must not be negative, and an "angdim" must also stay below 360 degrees. NaN fails the
  // first comparison and is refused too.
  if (value >= 0 && (!angle || value < 360)) return true;
  error = L"the size \"" + dimension.Text("variable") + L"\" cannot be taken: " + ShortSize(value, 3);
  return false;
}

// Serves both the new values waiting to be written and the old values kept for taking them back.
struct FieldChange {
  Node* node;
  std::string key;
  double value;
};

// What a binding moves: its object, or the object's control point of that number.
Node* BoundNodeOf(Drawing& drawing, const Node& bind) {
  Node* target = drawing.FindByReference(bind.Int("target"));
  const int64_t point = bind.Int("point");
  if (!target || point == 0) return target;
  const std::vector<Node*> points = target->ChildrenOf("point");
  // Points count from 1, so point 1 is the first child. A number outside the list gives null,
  // which RebuildDrawing reports as a binding that names no number.
  return point > 0 && point <= static_cast<int64_t>(points.size()) ? points[static_cast<size_t>(point - 1)] : nullptr;
}

std::wstring BoundPointText(const Node& bind) {
  return bind.Int("point") == 0 ? std::wstring() : L", point " + std::to_wstring(bind.Int("point")) + L",";
}

}  // namespace

bool RebuildDrawing(Drawing& drawing, std::wstring& error) {
  Node& root = drawing.Root();
  std::map<std::wstring, double> values;
  if (!ComputeVariables(root, values, error)) return false;
  const NameLookup lookup = LookupIn(values);
  // Nothing is written while the views are walked. An unknown variable, a bad field or a failing
  // expression therefore returns with the drawing untouched.
  std::vector<FieldChange> changes;
  std::vector<std::pair<Node*, double>> driven;
  for (Node* view : drawing.Views()) {
    for (const auto& child : view->Children()) {
      Node& node = *child.node;
      if (IsDimension(node) && !node.Text("variable").empty()) {
        const auto value = values.find(node.Text("variable"));
        if (value == values.end()) {
          error = L"the dimension " + std::to_wstring(node.Int("ref")) + L" is driven by the unknown variable \"" +
                  node.Text("variable") + L"\"";
          return false;
        }
        if (!CheckDrivenSize(node, value->second, error)) return false;
        driven.emplace_back(&node, value->second);
      }
      if (!node.Is("bind")) continue;
      Node* target = BoundNodeOf(drawing, node);
      const std::string key = vtapi::WideToUtf8(node.Text("field"));
      const int index = target ? target->Kind().FieldIndex(key) : -1;
      // A missing target has already given index -1, so the first test keeps the null pointer from
      // being used. Only real-number fields can be bound.
      if (index < 0 || target->Kind().fields[static_cast<size_t>(index)].type != FT::Real) {
        error = L"the binding of object " + std::to_wstring(node.Int("target")) + BoundPointText(node) +
                L" names no number \"" + node.Text("field") + L"\"";
        return false;
      }
      const ExpressionResult result = EvaluateExpression(node.Text("expr"), lookup);
      if (!result.value) {
        error = L"the binding of object " + std::to_wstring(node.Int("target")) + BoundPointText(node) + L": " +
                result.error;
        return false;
      }
      changes.push_back({target, key, *result.value});
    }
  }
  // Apply, and take it all back when a driven dimension does not measure its variable.
  std::vector<FieldChange> undo;
  for (const FieldChange& change : changes) {
    // The old value is read just before each write, not beforehand for all. A field bound twice,
    // going 5, 7, 9, leaves 5 and then 7 in the list.
    undo.push_back({change.node, change.key, change.node->Real(change.key)});
    change.node->SetReal(change.key, change.value);
  }
  for (const auto& [dimension, value] : driven) {
    // Measured only after all changes, since several bindings may place one dimension. The allowed
    // difference grows with the size: 0.000001 up to a value of 1, and 0.002 at 2000.
    if (std::fabs(MeasuredSize(*dimension) - value) <= 1e-6 * std::max(1.0, std::fabs(value))) continue;
    // Goes backwards so that a field written more than once ends with its first value: 9 returns
    // to 7 and then to 5.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) it->node->SetReal(it->key, it->value);
    error = L"the dimension " + std::to_wstring(dimension->Int("ref")) + L" cannot measure \"" +
            dimension->Text("variable") + L"\" = " + ShortSize(value, 3);
    return false;
  }
  // Computed values reach the variables only after every check has passed, so a failed rebuild
  // leaves the numbers shown to the user as they were.
  for (Node* variable : root.ChildrenOf("variable"))
    if (!variable->Text("expr").empty()) variable->SetReal("value", values[variable->Text("name")]);
  return true;
}

int64_t CurrentLayerOf(const Node& view) {
  const auto records = view.ChildrenOf("currentlayer");
  // A view without a record is on layer 0; with several records the last one counts.
  return records.empty() ? 0 : records.back()->Int("number");
}

void SetCurrentLayer(Node& view, int64_t number) {
  // Old records go first, so the view holds a single one afterwards.
  view.RemoveChildren("currentlayer");
  NodeRef record = MakeNode("currentlayer");
  record.node->SetInt("number", number);
  view.Append(record);
}

bool LayerShown(const Node& view, int64_t number) {
  for (Node* layer : view.ChildrenOf("layer"))
    if (layer->Int("number") == number) return layer->Int("visible") != 0;
  // A layer without a record of its own counts as shown.
  return true;
}

}  // namespace veltra

namespace veltra {
namespace {

double SizeSegmentDistance(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
  // t is the place of the nearest point along the segment, limited to its ends. For (5, 3) and the
  // segment (0, 0) to (4, 0), 20 / 16 is cut to 1 and the distance runs to (4, 0). A segment
  // without length counts as a point.
  const double t = length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// The extension lines and the dimension line (its text standing along it).
double LinearSizeDistance(const Node& d, double x, double y) {
  const double x1 = d.Real("x1"), y1 = d.Real("y1"), x2 = d.Real("x2"), y2 = d.Real("y2");
  const double x3 = d.Real("x3"), y3 = d.Real("y3");
  double ux = 1, uy = 0;
  LinearDimensionDirection(d, ux, uy);
  // Drops a measured point square onto the dimension line, which passes through (x3, y3). The two
  // feet are the ends of that line and of the extension lines.
  const auto onLine = [&](double px, double py, double& ox, double& oy) {
    const double along = (px - x3) * ux + (py - y3) * uy;
    ox = x3 + ux * along;
    oy = y3 + uy * along;
  };
  double ax = 0, ay = 0, bx = 0, by = 0;
  onLine(x1, y1, ax, ay);
  onLine(x2, y2, bx, by);
  // The text stands along the line, so a pick within one text height of it counts as distance 0.
  const double line = std::max(0.0, SizeSegmentDistance(x, y, ax, ay, bx, by) - kDefaultTextHeight);
  return std::min({line, SizeSegmentDistance(x, y, x1, y1, ax, ay), SizeSegmentDistance(x, y, x2, y2, bx, by)});
}

double AngularSizeDistance(const Node& d, double x, double y) {
  const double xc = d.Real("xc"), yc = d.Real("yc"), r = d.Real("r");
  // Also the upper limit of the answer: a point farther away than this still gets this value.
  double best = kDefaultTextHeight * 100;
  for (const char* end : {"1", "2"}) {
    const double ex = d.Real(std::string("x") + end) - xc, ey = d.Real(std::string("y") + end) - yc;
    const double length = std::hypot(ex, ey);
    if (length > 0) best = std::min(best, SizeSegmentDistance(x, y, xc, yc, xc + ex / length * r, yc + ey / length * r));
  }
  const double a1 = std::atan2(d.Real("y1") - yc, d.Real("x1") - xc);
  const double a2 = std::atan2(d.Real("y2") - yc, d.Real("x2") - xc);
  // Brings the sweep to the shorter way round, with its sign. Rays at 170 and -170 degrees give
  // -340, which becomes 20.
  double sweep = a2 - a1;
  while (sweep > std::numbers::pi) sweep -= 2 * std::numbers::pi;
  while (sweep < -std::numbers::pi) sweep += 2 * std::numbers::pi;
  // The picked direction is measured from the first ray and folded in the same way, so it can be
  // compared with the sweep. At 180 degrees, between those rays, it is 10 and lies within 0 to 20.
  double at = std::atan2(y - yc, x - xc) - a1;
  while (at > std::numbers::pi) at -= 2 * std::numbers::pi;
  while (at < -std::numbers::pi) at += 2 * std::numbers::pi;
  const bool within = sweep >= 0 ? at >= 0 && at <= sweep : at <= 0 && at >= sweep;
  // The arc counts only between the rays; elsewhere on the circle just the rays themselves can be
  // near.
  if (within) best = std::min(best, std::max(0.0, std::fabs(std::hypot(x - xc, y - yc) - r) - kDefaultTextHeight));
  return best;
}

}  // namespace

double DimensionDistance(const Node& d, double x, double y) {
  if (d.Is("lindim") || d.Is("lbreakdim")) return LinearSizeDistance(d, x, y);
  if (d.Is("angdim") || d.Is("abreakdim") || d.Is("arcdim")) return AngularSizeDistance(d, x, y);
  if (d.Is("rough"))
    return std::max(0.0, SizeSegmentDistance(x, y, d.Real("x1"), d.Real("y1"), d.Real("x2"), d.Real("y2")) -
                             kDefaultTextHeight / 2);
  // The kinds left here are the circle ones, whose line ends on the circle at "angle".
  const double xc = d.Real("xc"), yc = d.Real("yc"), r = d.Real("r");
  const double radians = d.Real("angle") * std::numbers::pi / 180;
  const double ex = xc + r * std::cos(radians), ey = yc + r * std::sin(radians);
  // A diameter line starts at the opposite point of the circle: with the centre at 10 and the end
  // at 15 it starts at 5. A radius line starts at the centre.
  const double sx = d.Is("diamdim") ? 2 * xc - ex : xc, sy = d.Is("diamdim") ? 2 * yc - ey : yc;
  return std::max(0.0, SizeSegmentDistance(x, y, sx, sy, ex, ey) - kDefaultTextHeight / 2);
}

}  // namespace veltra
