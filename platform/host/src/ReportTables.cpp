// Table nodes of the 2D model: association tables (drawn from a report over the document's
// designation objects) and plain tables, their cells, and the layout both share.
#include "ReportTables.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Document.h"
#include "DocumentFile.h"
#include "DocumentServices.h"
#include "Drawing.h"
#include "Parametric.h"
#include "ReportTablesLayout.h"
#include "TextMeasure.h"
#include "vtapi/VtTablePictures.h"

namespace veltra {

namespace {

using FT = FieldType;

// Fields shared by both table kinds. TableDrawingObject reads "ref" and "style" by these exact
// keys, so a rename here has to be made there too.
const std::vector<FieldSpec> kTableObject = {{"ref", FT::Int}, {"layer", FT::Int}, {"style", FT::Int}};

// Joins the two sides of a table object: the interfaces a caller sees and the model node that
// holds the data. Getters and setters in the derived classes go straight to the node's keyed
// fields, so the interface objects hold no second copy of the state.
template <class... I>
class TableNodeObject : public HostObject<vtapi::IVeltraAPIObject, I...>, public Node {
 public:
  explicit TableNodeObject(const KindSpec& kind) : Node(kind) {}
  vtapi::IAPIObject* Identity() override {
    // The cast goes through IVeltraAPIObject to name one fixed base path, so the same identity
    // pointer comes back whichever of the object's interfaces the caller holds.
    return static_cast<vtapi::IAPIObject*>(static_cast<vtapi::IVeltraAPIObject*>(this));
  }
  vtapi::VeltraAPIObjectTypeEnum GetObjectType() override { return vtapi::vtObjectUnknown; }
};

// What both table kinds share as drawing objects. Owner() being null means the node stands in no
// drawing; then GetView gives null, and Update and Delete return false without doing anything.
// Members of the base need this-> because the base depends on the template arguments.
template <class... I>
class TableDrawingObject : public TableNodeObject<vtapi::IDrawingObject, I...> {
 public:
  using TableNodeObject<vtapi::IDrawingObject, I...>::TableNodeObject;
  vtapi::DrawingObjectTypeEnum GetDrawingObjectType() override { return this->ObjectType(); }
  int32_t GetReference() override { return static_cast<int32_t>(this->Int("ref")); }
  int32_t GetStyle() override { return static_cast<int32_t>(this->Int("style")); }
  void SetStyle(int32_t style) override { this->SetInt("style", style); }
  vtapi::IViewPtr GetView() override { return IsValid() ? As<vtapi::IView>(this->ViewOf()) : nullptr; }
  bool IsValid() override { return this->Owner() != nullptr; }
  bool Update() override {
    Drawing* drawing = this->Owner();
    if (!drawing) return false;
    Redraw();
    // Reported after Redraw, so the drawing is told about the table with its new content already
    // in place.
    drawing->Updated(*this);
    return true;
  }
  bool Delete() override {
    Drawing* drawing = this->Owner();
    if (!drawing) return false;
    drawing->DeleteNode(*this);
    return true;
  }

 protected:
  // Hook called by Update. The default does nothing, which suits a table whose content is set
  // directly; AssociationTableNode overrides it to rebuild its content.
  virtual void Redraw() {}
  // The name text: the table's own text child, made empty when there is none.
  vtapi::ITextPtr NameText() {
    auto texts = this->ChildrenOf("text");
    if (texts.empty()) {
      // The new text is centred and owned by the table once appended. The child list is then read
      // again, because the first one was taken while there was no text.
      NodeRef text = MakeNode("text");
      text.node->SetInt("align", vtapi::vtAlCentre);
      this->Append(text);
      texts = this->ChildrenOf("text");
    }
    return As<vtapi::IText>(texts.front());
  }
};

// The drawing objects of a fragment file, copied for the drawing, in the fragment's sheet
// coordinates; empty when the file cannot be read.
std::vector<NodeRef> CopiesOfCellFragment(const std::wstring& fullFileName, Drawing* drawing, Rect& extent) {
  std::vector<NodeRef> copies;
  std::ifstream in(std::filesystem::path(ToUtf8(fullFileName)), std::ios::binary);
  if (!in) return copies;
  std::ostringstream text;
  text << in.rdbuf();
  const DocumentReadResult read = ReadDocumentText(text.str());
  if (!read.root.node) return copies;
  // Takes the direct children of each view. Each view has its own placement, so every copy is
  // moved to sheet coordinates before it is measured; otherwise extents from different views could
  // not be joined.
  for (Node* view : read.root.node->ChildrenOf("view"))
    for (const auto& child : view->Children()) {
      // Children without a drawing object type are left out, so they neither get copied nor widen
      // the extent.
      if (child.node->ObjectType() == vtapi::vtDrUnknown) continue;
      NodeRef copy = CopyNode(*child.node, drawing);
      TransformNode(*copy.node, Drawing::ViewToSheet(*view));
      extent.Add(BoundsOf(*copy.node));
      copies.push_back(copy);
    }
  return copies;
}

// A table cell. One object serves as the cell, its picture holder and its format, all over the
// same node fields; "x", "y", "w" and "h" give the rectangle in which a fragment is centred.
class CellNode final : public TableNodeObject<vtapi::ITableCell, vtapi::ITableCellPicture, vtapi::ITableCellFormat> {
 public:
  using TableNodeObject::TableNodeObject;
  // ITableCellFormat: the switches as bits of one field, the measures as fields of their own
  bool GetFormatSwitch(int32_t number) override { return IsSwitch(number) && (Int("fswitch") >> number & 1) != 0; }
  void SetFormatSwitch(int32_t number, bool on) override {
    if (!IsSwitch(number)) return;
    // The one is 64 bits wide to match the field. Switching number 2 off in 5 makes the bit 4 and
    // leaves 5 & ~4 = 1, with the other switches untouched.
    const int64_t bit = int64_t{1} << number;
    SetInt("fswitch", on ? Int("fswitch") | bit : Int("fswitch") & ~bit);
  }
  double GetFormatMeasure(int32_t number) override { return IsMeasure(number) ? Real(MeasureKey(number)) : 0; }
  void SetFormatMeasure(int32_t number, double value) override {
    // NaN, infinities and unknown numbers are dropped silently, and the stored measure stays as it
    // was.
    if (IsMeasure(number) && std::isfinite(value)) SetReal(MeasureKey(number), value);
  }
  // Replaces the content of the cell with a scaled picture of the fragment. Every check that can
  // fail comes before the first removal, so a false result leaves the cell as it was.
  bool InsertFragment(const std::wstring& fullFileName, int32_t kind, double scale) override {
    // Written as !(scale > 0) so that NaN is refused along with zero and negative scales.
    if (kind != vtapi::ITableCellPicture::kFragmentInsertion || !(scale > 0)) return false;
    Rect extent;
    std::vector<NodeRef> copies = CopiesOfCellFragment(fullFileName, Owner(), extent);
    if (copies.empty() || !extent.valid) return false;
    // The order matters: the centre of the extent goes to the origin, is scaled there, then moves
    // to the centre of the cell. For an extent of x 10 to 30, scale 0.5 and a cell at x 100 with
    // width 40, the point 30 becomes 10, then 5, then 125. The picture is not clipped or fitted to
    // the cell.
    const Transform place = Transform::Move(-(extent.x1 + extent.x2) / 2, -(extent.y1 + extent.y2) / 2)
                                .Then(Transform::Scale(scale, scale))
                                .Then(Transform::Move(Real("x") + Real("w") / 2, Real("y") + Real("h") / 2));
    // Text and picture replace each other here: old texts and any earlier picture go before the
    // new one is added.
    RemoveChildren("text");
    RemoveChildren("cellpic");
    NodeRef picture = MakeNode("cellpic");
    picture.node->SetText("file", fullFileName);
    picture.node->SetInt("kind", kind);
    picture.node->SetReal("scale", scale);
    for (NodeRef& copy : copies) {
      TransformNode(*copy.node, place);
      DrawDimensionAtScale(*copy.node, scale);
      picture.node->Append(copy);
    }
    Append(picture);
    return true;
  }
  // Measures the fragment unscaled and without a drawing to copy into. The width and height are
  // written only on success, so the caller's values survive a false result.
  bool GetFragmentSize(const std::wstring& fullFileName, double& width, double& height) override {
    Rect extent;
    if (CopiesOfCellFragment(fullFileName, nullptr, extent).empty() || !extent.valid) return false;
    width = extent.x2 - extent.x1;
    height = extent.y2 - extent.y1;
    return true;
  }
  // Reading can change the model: a cell without a text gets an empty one. After InsertFragment,
  // which removes the texts, this call puts a new text beside the picture.
  vtapi::ITextPtr GetText() override {
    auto texts = ChildrenOf("text");
    if (texts.empty()) {
      Append(MakeNode("text"));
      texts = ChildrenOf("text");
    }
    return As<vtapi::IText>(texts.front());
  }
  double GetWidth() override { return Real("w"); }
  double GetHeight() override { return Real("h"); }
  int32_t GetTextStyle() override { return static_cast<int32_t>(Int("tstyle")); }

 private:
  // Guards the shifts above, since shifting by a negative or too large number is undefined.
  static bool IsSwitch(int32_t number) { return number >= 0 && number < vtapi::ITableCellFormat::kSwitchCount; }
  static bool IsMeasure(int32_t number) { return number >= 0 && number < vtapi::ITableCellFormat::kMeasureCount; }
  // The index is not checked here; callers must pass IsMeasure first. The order of the keys fixes
  // which number means which side.
  static std::string_view MeasureKey(int32_t number) {
    static constexpr std::string_view keys[] = {"fleft", "ftop", "fright", "fbottom"};
    return keys[number];
  }
};

// A table drawn from a report. The setters only write fields; the drawn content follows when
// Update reaches Redraw, which rebuilds it from those fields.
class AssociationTableNode final : public TableDrawingObject<vtapi::IAssociationTable> {
 public:
  using TableDrawingObject::TableDrawingObject;
  double GetX() override { return Real("x"); }
  double GetY() override { return Real("y"); }
  void SetX(double x) override { SetReal("x", x); }
  void SetY(double y) override { SetReal("y", y); }
  vtapi::vtTablePointEnum GetBasePoint() override { return static_cast<vtapi::vtTablePointEnum>(Int("point")); }
  void SetBasePoint(vtapi::vtTablePointEnum point) override { SetInt("point", point); }
  vtapi::IReportPtr GetReport() override { return ReportOfTable(*this); }
  // The name is the only text offered, at index 0; any other index gives null.
  vtapi::ITextPtr GetText(int32_t index) override { return index == 0 ? NameText() : nullptr; }
  bool Update() override { return TableDrawingObject::Update(); }

 private:
  void Redraw() override { RedrawAssociationTable(*this); }
};

// A table whose size is not stored: the row and column counts are worked out from the cells
// present.
class PlainTableNode final : public TableDrawingObject<vtapi::IDrawingTable> {
 public:
  using TableDrawingObject::TableDrawingObject;
  // The highest row index plus one, not a count of cells: cells in rows 0 and 3 give 4. A table
  // without cells gives 0.
  int32_t GetRowCount() override {
    int64_t rows = 0;
    for (Node* cell : ChildrenOf("tcell")) rows = std::max(rows, cell->Int("row") + 1);
    return static_cast<int32_t>(rows);
  }
  int32_t GetColumnCount() override {
    int64_t columns = 0;
    for (Node* cell : ChildrenOf("tcell")) columns = std::max(columns, cell->Int("col") + 1);
    return static_cast<int32_t>(columns);
  }
  // Searches the cells one by one and never creates one. A position inside the counted rows and
  // columns can still give null when no cell stands there.
  vtapi::ITableCellPtr GetCell(int32_t row, int32_t column) override {
    for (Node* cell : ChildrenOf("tcell"))
      if (cell->Int("row") == row && cell->Int("col") == column) return As<vtapi::ITableCell>(cell);
    return nullptr;
  }
  vtapi::ITextPtr GetNameText() override { return NameText(); }
  bool Update() override { return TableDrawingObject::Update(); }
};

}  // namespace

const std::vector<std::string_view> kTableViewChildren = {"asstable", "dtable"};
const std::vector<std::string_view> kTableDocumentChildren = {"attrtype", "attribute", "reportstyle"};

// Each entry gives a kind's name, its fields, the child kinds it may hold and, for the two tables,
// the drawing object type. The field keys are the strings the node classes use, so both must
// change together.
std::vector<KindSpec> TableKinds() {
  // Takes the first list by value, so kTableObject stays unchanged while "asstable" gets its three
  // fields followed by its own.
  auto with = [](std::vector<FieldSpec> a, const std::vector<FieldSpec>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  return {
      {"reportstyle",
       {{"id", FT::Int}, {"name", FT::Text}, {"header", FT::Real}, {"row", FT::Real}, {"frame", FT::Int}},
       {"reportcolumn"}},
      {"reportcolumn",
       {{"title", FT::Text},
        {"property", FT::Int},
        {"visible", FT::Int},
        {"width", FT::Real},
        {"align", FT::Int},
        {"wrap", FT::Int}},
       {}},
      {"asstable",
       with(kTableObject, {{"x", FT::Real},
                           {"y", FT::Real},
                           {"point", FT::Int},
                           {"composition", FT::Int},
                           {"vparts", FT::Int},
                           {"hparts", FT::Int},
                           {"gap", FT::Real},
                           {"textref", FT::Int},
                           {"kinds", FT::Int},
                           {"filteron", FT::Int},
                           {"filterprop", FT::Int},
                           {"filtercond", FT::Int},
                           {"filtervalue", FT::Int}}),
       {"reportstyle", "line", "text", "tcell"},
       vtapi::vtReportTable},
      {"dtable", kTableObject, {"line", "text", "tcell"}, vtapi::vtDrTable},
      {"tcell",
       {{"row", FT::Int},
        {"col", FT::Int},
        {"x", FT::Real},
        {"y", FT::Real},
        {"w", FT::Real},
        {"h", FT::Real},
        {"tstyle", FT::Int},
        {"fswitch", FT::Int, true},
        {"fleft", FT::Real, true},
        {"ftop", FT::Real, true},
        {"fright", FT::Real, true},
        {"fbottom", FT::Real, true}},
       {"text", "cellpic"}},
      {"attrtype",
       {{"id", FT::Int}, {"name", FT::Text}, {"rows", FT::Int}, {"option", FT::Int}, {"password", FT::Text}},
       {"attrcol"}},
      {"attrcol", {{"kind", FT::Int}, {"caption", FT::Text}, {"key", FT::Int}}, {}},
      {"attribute",
       {{"id", FT::Int}, {"type", FT::Int}, {"name", FT::Text}, {"password", FT::Text}},
       {"attrowner", "attrval"}},
      {"attrowner", {{"object", FT::Int}}, {}},
      {"attrval",
       {{"row", FT::Int}, {"col", FT::Int}, {"kind", FT::Int}, {"int", FT::Int}, {"real", FT::Real}, {"text", FT::Text}},
       {}},
  };
}

// Only three kinds have classes here. Others listed in TableKinds, such as "reportcolumn" or
// "attrval", also give an empty reference, so the caller must handle that case.
NodeRef MakeTableNode(const KindSpec& kind) {
  if (kind.name == "asstable") return Make<AssociationTableNode>(kind);
  if (kind.name == "dtable") return Make<PlainTableNode>(kind);
  if (kind.name == "tcell") return Make<CellNode>(kind);
  return {};
}

// Cells do not count as tables, although MakeTableNode builds them too.
bool IsTableKind(const Node& node) { return node.Is("asstable") || node.Is("dtable"); }

Rect TableBounds(Node& table) {
  Rect frame;
  for (Node* line : table.ChildrenOf("line")) frame.Add(BoundsOf(*line));
  // Without lines there is no frame to widen, and the bounds come from the name alone, or stay
  // invalid if that is empty too.
  if (frame.valid) {
    // Adding the lower corner moves only the minimums, so the next line still sees the original
    // maximums: 0 to 100 becomes -2 to 102.
    frame.Add(frame.x1 - 2, frame.y1 - 2);
    frame.Add(frame.x2 + 2, frame.y2 + 2);
  }
  // Runs after the widening, so the name gets no margin. Empty texts are skipped because NameText
  // creates one on mere access, which must not stretch the table.
  for (Node* name : table.ChildrenOf("text"))
    if (!TextOf(*name).empty()) frame.Add(BoundsOf(*name));
  return frame;
}

}  // namespace veltra
