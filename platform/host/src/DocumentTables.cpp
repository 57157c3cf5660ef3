// What a 2D document offers around its tables: reports, association tables of its views,
// attribute types and attributes kept in the drawing file, breaking an association table into
// a plain one, new views and fragments read into a drawing group.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Document.h"
#include "DocumentFile.h"
#include "DocumentServices.h"
#include "Drawing.h"
#include "ReportTables.h"
#include "Parametric.h"
#include "ReportTablesLayout.h"

namespace veltra {

namespace {

// The floor for ids: NextId starts its maximum here and adds one, so the first id given out in a
// drawing with no such nodes is 1001.
constexpr int64_t kFirstAttributeId = 1000;

// Looks at the direct children of the root of one kind, so attribute types and attributes are
// numbered apart from each other. Gaps are not filled: with 1001 and 1005 present the next id is
// 1006.
int64_t NextId(Node& root, std::string_view kind) {
  int64_t last = kFirstAttributeId;
  for (Node* node : root.ChildrenOf(kind)) last = std::max(last, node->Int("id"));
  return last + 1;
}

// A linear scan that returns the first match as a borrowed pointer, or nullptr when no child of
// that kind has the id.
Node* FindById(Node& root, std::string_view kind, int64_t id) {
  for (Node* node : root.ChildrenOf(kind))
    if (node->Int("id") == id) return node;
  return nullptr;
}

// Works straight on the column's node, so two wrappers of one column see each other's changes. The
// node is a plain reference; hold_ is the type node's hold, which keeps the column's parent alive
// for as long as the wrapper lives.
class ColumnInfo final : public HostObject<vtapi::IColumnInfo> {
 public:
  ColumnInfo(Node& column, vtapi::IAPIObjectPtr hold) : column_(column), hold_(std::move(hold)) {}
  int32_t GetKind() override { return static_cast<int32_t>(column_.Int("kind")); }
  std::wstring GetCaption() override { return column_.Text("caption"); }
  // One way: the wrapper can mark a column as key but has no call to unmark it, and a second call
  // changes nothing.
  void SetKey() override { column_.SetInt("key", 1); }

 private:
  Node& column_;
  vtapi::IAPIObjectPtr hold_;
};

// A type before and after its registration: it holds its node until the document does.
class AttributeType final : public HostObject<vtapi::IAttributeType> {
 public:
  AttributeType(Node& root, vtapi::IAPIObjectPtr hold, NodeRef type)
      : root_(root), hold_(std::move(hold)), type_(std::move(type)) {}
  std::wstring GetName() override { return type_.node->Text("name"); }
  void SetName(const std::wstring& name) override { type_.node->SetText("name", name); }
  int32_t GetRowCount() override { return static_cast<int32_t>(type_.node->Int("rows")); }
  // A negative count is stored as 0. Just the number changes here: values that attributes already
  // keep in rows past a smaller count stay in their nodes.
  void SetRowCount(int32_t rows) override { type_.node->SetInt("rows", std::max(0, rows)); }
  // The old password has to match exactly; on a mismatch nothing is written and the caller gets
  // false.
  bool ChangePassword(const std::wstring& oldPassword, const std::wstring& newPassword) override {
    if (type_.node->Text("password") != oldPassword) return false;
    type_.node->SetText("password", newPassword);
    return true;
  }
  void SetTypeOption(int32_t option) override { type_.node->SetInt("option", option); }
  int32_t GetTypeOption() override { return static_cast<int32_t>(type_.node->Int("option")); }
  vtapi::IColumnInfoPtr AppendColumn(int32_t position, int32_t kind, const std::wstring& caption) override {
    // Columns can be added only while the type is loose. After Register the layout is fixed, since
    // attributes address their values by column number and an inserted column would shift them.
    if (Registered() || kind < vtapi::vtAttrColumnInt || kind > vtapi::vtAttrColumnText) return nullptr;
    NodeRef column = MakeNode("attrcol");
    column.node->SetInt("kind", kind);
    column.node->SetText("caption", caption);
    const auto columns = type_.node->ChildrenOf("attrcol");
    // A position outside the present columns means the end. With three columns, 1 inserts before
    // the second one, while 3 and -1 both append.
    if (position < 0 || position >= static_cast<int32_t>(columns.size())) {
      type_.node->Append(column);
    } else {
      type_.node->Insert(static_cast<size_t>(position), column);
    }
    // The wrapper gets the hold of the type's node and not of the document, because an
    // unregistered type is not in the document yet.
    return MakeHostObject<vtapi::IColumnInfo, ColumnInfo>(*column.node, type_.hold);
  }
  int32_t GetColumnCount() override { return static_cast<int32_t>(type_.node->ChildrenOf("attrcol").size()); }
  vtapi::IColumnInfoPtr GetColumn(int32_t index) override {
    const auto columns = type_.node->ChildrenOf("attrcol");
    if (index < 0 || index >= static_cast<int32_t>(columns.size())) return nullptr;
    return MakeHostObject<vtapi::IColumnInfo, ColumnInfo>(*columns[static_cast<size_t>(index)], type_.hold);
  }
  // Turns a loose type into one of the drawing's types. A second call returns false, because the
  // node has a parent by then.
  bool Register(const std::wstring& password) override {
    if (Registered() || type_.node->Text("password") != password) return false;
    // The id is taken before the node is appended, so the new type is not counted itself: next to
    // 1001 and 1002 it becomes 1003.
    type_.node->SetInt("id", NextId(root_, "attrtype"));
    root_.Append(type_);
    return true;
  }
  // Reads 0 until Register has given the type its id.
  vtapi::NumericId GetId() override { return static_cast<vtapi::NumericId>(type_.node->Int("id")); }

 private:
  // Having a parent is the whole test. NewType makes a node without one, and GetTypes wraps nodes
  // that already sit under the root, so those come out registered.
  bool Registered() const { return type_.node->Parent() != nullptr; }
  Node& root_;
  vtapi::IAPIObjectPtr hold_;
  NodeRef type_;
};

// Wraps one attribute node. Values are stored sparsely as "attrval" children keyed by row and
// column, and the layout is looked up through the type's id on each use, so a change of the type's
// row count is seen at once.
class Attribute final : public HostObject<vtapi::IAttribute> {
 public:
  Attribute(Drawing& drawing, NodeRef attribute)
      : drawing_(drawing), hold_(&drawing.Document()), attribute_(std::move(attribute)) {}
  bool ChangePassword(const std::wstring& oldPassword, const std::wstring& newPassword) override {
    if (attribute_.node->Text("password") != oldPassword) return false;
    attribute_.node->SetText("password", newPassword);
    return true;
  }
  // The checks for type, password, range and kind come before the first write, so a refused value
  // leaves the attribute as it was.
  bool SetValue(const std::wstring& password, int32_t row, int32_t column, const vtapi::AttributeValue& value) override {
    Node* type = Type();
    if (!type || password != attribute_.node->Text("password")) return false;
    const auto columns = type->ChildrenOf("attrcol");
    // Rows and columns count from 0: a type with 2 rows accepts rows 0 and 1. The limits come from
    // the type, not from the cells stored so far.
    if (row < 0 || row >= type->Int("rows") || column < 0 || column >= static_cast<int32_t>(columns.size())) return false;
    const vtapi::PropertyValue& property = value.GetProperty();
    if (!Fits(columns[static_cast<size_t>(column)]->Int("kind"), property.GetType())) return false;
    Node* cell = Cell(row, column);
    // A cell node is made on the first write to its row and column. Later writes reuse it, which
    // keeps one node per position.
    if (!cell) {
      NodeRef made = MakeNode("attrval");
      made.node->SetInt("row", row);
      made.node->SetInt("col", column);
      attribute_.node->Append(made);
      cell = made.node;
    }
    // Kind, integer, real and text are all rewritten, so nothing of an earlier value of another
    // kind is left behind. The kind is the value's, not the column's: the integer 5 put into a
    // real column is stored as 5 and 5.0, and GetValue gives it back as an integer.
    cell->SetInt("kind", property.GetType());
    cell->SetInt("int", property.GetInt());
    cell->SetReal("real", property.GetType() == vtapi::vtPropertyTypeInt ? static_cast<double>(property.GetInt())
                                                                          : property.GetDouble());
    cell->SetText("text", property.GetString());
    return true;
  }
  // Reading asks for no password. A position that was not written has no cell and gives a
  // default-constructed value, which is also how a wrong row or column ends.
  vtapi::AttributeValue GetValue(int32_t row, int32_t column) override {
    vtapi::AttributeValue value;
    Node* cell = Cell(row, column);
    if (!cell) return value;
    vtapi::PropertyValue property;
    switch (cell->Int("kind")) {
      case vtapi::vtPropertyTypeInt: property.SetInt(cell->Int("int")); break;
      case vtapi::vtPropertyTypeDouble: property.SetDouble(cell->Real("real")); break;
      case vtapi::vtPropertyTypeString: property.SetString(cell->Text("text")); break;
      // With another stored kind the property stays as constructed, and the value is still
      // returned.
      default: break;
    }
    value.SetProperty(property);
    return value;
  }
  // The count belongs to the type; if the type can't be found in the drawing, the attribute
  // reports 0 rows.
  int32_t GetRowCount() override {
    Node* type = Type();
    return type ? static_cast<int32_t>(type->Int("rows")) : 0;
  }
  vtapi::NumericId GetTypeId() override { return static_cast<vtapi::NumericId>(attribute_.node->Int("type")); }
  // Owners are stored as reference numbers and resolved now. One that is no longer in the drawing
  // is left out, so the list can be shorter than the one given to CreateAttribute.
  std::vector<vtapi::IVeltraAPIObjectPtr> GetOwners() override {
    std::vector<vtapi::IVeltraAPIObjectPtr> owners;
    for (Node* owner : attribute_.node->ChildrenOf("attrowner"))
      if (Node* object = drawing_.FindByReference(owner->Int("object")))
        owners.push_back(As<vtapi::IVeltraAPIObject>(object));
    return owners;
  }
  // The wrapper's own hold keeps the node alive after its removal, so a second Delete finds no
  // parent and returns false.
  bool Delete(const std::wstring& password) override {
    if (password != attribute_.node->Text("password") || !attribute_.node->Parent()) return false;
    attribute_.node->Parent()->Remove(attribute_.node);
    return true;
  }

 private:
  // An integer may go into a real column, but 2.5 is refused by an integer column. Any other
  // column kind takes strings alone.
  static bool Fits(int64_t kind, vtapi::vtPropertyTypeEnum type) {
    if (kind == vtapi::vtAttrColumnInt) return type == vtapi::vtPropertyTypeInt;
    if (kind == vtapi::vtAttrColumnReal) return type == vtapi::vtPropertyTypeDouble || type == vtapi::vtPropertyTypeInt;
    return type == vtapi::vtPropertyTypeString;
  }
  Node* Type() { return FindById(drawing_.Root(), "attrtype", attribute_.node->Int("type")); }
  Node* Cell(int32_t row, int32_t column) {
    for (Node* cell : attribute_.node->ChildrenOf("attrval"))
      if (cell->Int("row") == row && cell->Int("col") == column) return cell;
    return nullptr;
  }
  Drawing& drawing_;
  vtapi::IAPIObjectPtr hold_;
  NodeRef attribute_;
};

// Keeps no list of its own: GetTypes builds new wrappers from the root's children on each call,
// and two wrappers of one type share its node.
class AttrTypeMng final : public HostObject<vtapi::IAttrTypeMng> {
 public:
  explicit AttrTypeMng(Drawing& drawing) : drawing_(drawing), hold_(&drawing.Document()) {}
  std::vector<vtapi::IAttributeTypePtr> GetTypes() override {
    std::vector<vtapi::IAttributeTypePtr> types;
    for (Node* type : drawing_.Root().ChildrenOf("attrtype"))
      types.push_back(MakeHostObject<vtapi::IAttributeType, AttributeType>(
          drawing_.Root(), hold_, NodeRef{vtapi::IAPIObjectPtr(type->Identity()), type}));
    return types;
  }
  // The node stays outside the drawing until Register succeeds, so a type that is dropped before
  // that leaves no trace there.
  vtapi::IAttributeTypePtr NewType() override {
    return MakeHostObject<vtapi::IAttributeType, AttributeType>(drawing_.Root(), hold_, MakeNode("attrtype"));
  }

 private:
  Drawing& drawing_;
  vtapi::IAPIObjectPtr hold_;
};

// Binary mode keeps the bytes as they are in the file. If the file can't be opened the text is not
// touched. An empty file counts as read, and ReadFragment then goes by whether a root could be
// parsed.
bool ReadFragmentText(const std::wstring& fullFileName, std::string& text) {
  std::ifstream in(std::filesystem::path(ToUtf8(fullFileName)), std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// One object answers for six interfaces and keeps no state besides the document. The drawing is
// fetched anew in each method that needs it, and a document without one gets a refusal: nullptr,
// false, -1 or an empty list.
class DocumentTables final : public HostObject<vtapi::IDocumentReports, vtapi::IDocumentAttributes,
                                               vtapi::IViewCreation, vtapi::IFragmentReader,
                                               vtapi::IAssociationTables, vtapi::IObjectLayers> {
 public:
  explicit DocumentTables(Document& document)
      : document_(document), hold_(static_cast<vtapi::IVeltraDocument*>(&document)) {}

  // IDocumentReports
  vtapi::IReportPtr NewReport(vtapi::vtReportTypeEnum type) override {
    // The veltra:: prefix is needed: inside the class the method's own name hides the free
    // function.
    return type == vtapi::vtRTPropertiesReport ? veltra::NewReport(document_, nullptr) : nullptr;
  }

  // IObjectLayers
  int32_t GetObjectLayer(const vtapi::IDrawingObjectPtr& object) override {
    Node* node = NodeOf(object);
    Drawing* drawing = document_.GetDrawing();
    // The object must belong to this document's drawing, as a layer number of another drawing
    // would mean nothing here; -1 stands for no answer.
    if (!node || !drawing || node->Owner() != drawing) return -1;
    return static_cast<int32_t>(node->Int("layer"));
  }

  // IAssociationTables: an empty table in the current view, drawn once its report is built.
  vtapi::IAssociationTablePtr Add(const vtapi::IVeltraDocumentPtr& document, int32_t) override {
    Drawing* drawing = document_.GetDrawing();
    Node* view = drawing ? drawing->CurrentView() : nullptr;
    // The document passed in must be the very one this object was made for. The integer parameter
    // is not used.
    if (!view || !vtapi::IsSameObject(document, vtapi::IVeltraDocumentPtr(&document_))) return nullptr;
    NodeRef table = drawing->NewObject("asstable");
    // A default ReportConfig is written into the node before it joins the view, so the table has a
    // stored configuration from the start.
    ReportConfig{}.Store(*table.node);
    table.node->SetInt("point", vtapi::vtTPLeftBottom);
    view->Append(table);
    return As<vtapi::IAssociationTable>(table.node);
  }

  // IDocumentAttributes
  vtapi::IAttrTypeMngPtr GetAttrTypeMng() override {
    Drawing* drawing = document_.GetDrawing();
    return drawing ? MakeHostObject<vtapi::IAttrTypeMng, AttrTypeMng>(*drawing) : nullptr;
  }
  // Builds the whole attribute loose and appends it to the root last, so a failure on the way
  // leaves the drawing unchanged. An empty owner list is accepted.
  vtapi::IAttributePtr CreateAttribute(vtapi::NumericId typeId, const std::wstring& name,
                                       const std::vector<vtapi::IVeltraAPIObjectPtr>& owners) override {
    Drawing* drawing = document_.GetDrawing();
    if (!drawing || !FindById(drawing->Root(), "attrtype", static_cast<int64_t>(typeId))) return nullptr;
    NodeRef attribute = MakeNode("attribute");
    attribute.node->SetInt("id", NextId(drawing->Root(), "attribute"));
    attribute.node->SetInt("type", static_cast<int64_t>(typeId));
    attribute.node->SetText("name", name);
    for (const auto& owner : owners) {
      Node* node = NodeOf(owner);
      // One unusable owner refuses the whole attribute. Owners are kept by reference number, which
      // has a meaning only inside this drawing, so an object of another drawing can't be one.
      if (!node || !node->Has("ref") || node->Owner() != drawing) return nullptr;
      NodeRef held = MakeNode("attrowner");
      held.node->SetInt("object", node->Int("ref"));
      attribute.node->Append(held);
    }
    drawing->Root().Append(attribute);
    return MakeHostObject<vtapi::IAttribute, Attribute>(*drawing, attribute);
  }
  // The four integers are ignored. A type id of 0 matches attributes of all types, and an empty
  // object list matches all owners.
  std::vector<vtapi::IAttributePtr> GetAttributes(int32_t, int32_t, int32_t, int32_t, vtapi::NumericId typeId,
                                                  const std::vector<vtapi::IVeltraAPIObjectPtr>& objects) override {
    std::vector<vtapi::IAttributePtr> found;
    Drawing* drawing = document_.GetDrawing();
    if (!drawing) return found;
    std::vector<int64_t> wanted;
    for (const auto& object : objects)
      if (Node* node = NodeOf(object); node && node->Has("ref")) wanted.push_back(node->Int("ref"));
    for (Node* attribute : drawing->Root().ChildrenOf("attribute")) {
      if (typeId != 0 && attribute->Int("type") != static_cast<int64_t>(typeId)) continue;
      // The test is on the caller's list, not on the numbers gathered from it: a list whose
      // objects have no reference finds nothing instead of everything.
      bool owned = objects.empty();
      for (Node* owner : attribute->ChildrenOf("attrowner"))
        owned = owned || std::find(wanted.begin(), wanted.end(), owner->Int("object")) != wanted.end();
      if (owned)
        found.push_back(MakeHostObject<vtapi::IAttribute, Attribute>(
            *drawing, NodeRef{vtapi::IAPIObjectPtr(attribute->Identity()), attribute}));
    }
    return found;
  }
  // Each table is handled by itself: one that can't be broken makes the result false, while the
  // others are still converted. The same table listed twice fails the second time, as it has no
  // parent by then. An empty list gives true.
  bool BreakAssociation(const std::vector<vtapi::IVeltraAPIObjectPtr>& tables) override {
    Drawing* drawing = document_.GetDrawing();
    if (!drawing) return false;
    bool all = true;
    for (const auto& object : tables) {
      Node* table = NodeOf(object);
      Node* view = table && table->Is("asstable") && table->Owner() == drawing ? table->Parent() : nullptr;
      if (!view) {
        all = false;
        continue;
      }
      NodeRef plain = MakeNode("dtable");
      // The plain table takes over the reference number, so whatever names the table by number,
      // such as an attribute's owner, now finds the plain one.
      for (std::string_view key : {"ref", "layer", "style"}) plain.node->SetInt(key, table->Int(key));
      for (const auto& child : table->Children())
        if (!child.node->Is("reportstyle")) plain.node->Append(CopyNode(*child.node, drawing));
      const NodeRef keep{vtapi::IAPIObjectPtr(table->Identity()), table};
      // The old table leaves the view before the new one enters, so the two never stand in the
      // reference index with the same number. The plain table becomes the last child of the view.
      view->Remove(table);
      view->Append(plain);
    }
    return all;
  }

  // IViewCreation
  vtapi::IViewPtr NewView(const std::wstring& name, double scale, double x, double y) override {
    Drawing* drawing = document_.GetDrawing();
    // A view's scale is used as a divisor when sheet sizes are turned into view units, so zero and
    // negative scales are refused.
    if (!drawing || scale <= 0) return nullptr;
    int64_t last = 0;
    // One above the highest number in use: views 1 and 4 give 5, and the first view of a drawing
    // gets 1.
    for (Node* view : drawing->Views()) last = std::max(last, view->Int("number"));
    NodeRef view = MakeNode("view");
    view.node->SetInt("number", last + 1);
    view.node->SetText("name", name);
    view.node->SetInt("type", vtapi::vt_Normal);
    view.node->SetReal("scale", scale);
    view.node->SetReal("x", x);
    view.node->SetReal("y", y);
    NodeRef layer = MakeNode("layer");
    // Fields start at 0, so without this the layer would be stored as not visible. Its number
    // stays 0.
    layer.node->SetInt("visible", 1);
    view.node->Append(layer);
    drawing->Root().Append(view);
    // Done after the view is in the tree. Add and ReadFragment work on the current view, so they
    // go to the new one from here on.
    drawing->MakeCurrent(view.node);
    return As<vtapi::IView>(view.node);
  }

  // IFragmentReader
  bool ReadFragment(const vtapi::IDrawingGroupPtr& group, const std::wstring& fullFileName, double x, double y,
                    double scale, double angle) override {
    Drawing* drawing = document_.GetDrawing();
    Node* target = drawing ? drawing->CurrentView() : nullptr;
    std::string text;
    // The group, the current view, the file and then its root are checked before the first copy is
    // added.
    if (!group || !target || !ReadFragmentText(fullFileName, text)) return false;
    const DocumentReadResult read = ReadDocumentText(text);
    if (!read.root.node) return false;
    // Scaled and turned about the fragment's origin first, then moved, so x and y say where that
    // origin lands. With scale 2, angle 90 and a move by (10, 0), the point (1, 0) goes to (2, 0),
    // (0, 2) and (10, 2).
    const Transform place = Transform::Scale(scale, scale).Then(Transform::Rotate(angle)).Then(Transform::Move(x, y));
    std::vector<vtapi::IDrawingObjectPtr> copies;
    for (Node* view : read.root.node->ChildrenOf("view"))
      for (const auto& child : view->Children()) {
        // Children without a drawing object type, such as the fragment's layers, are not taken
        // over.
        if (child.node->ObjectType() == vtapi::vtDrUnknown) continue;
        // The copy gets new reference numbers from this drawing, since those of the fragment could
        // already be in use here.
        NodeRef copy = CopyNode(*child.node, drawing);
        // Each object goes through its own view's placement first, so views with different scales
        // meet on one sheet before the fragment as a whole is placed.
        TransformNode(*copy.node, Drawing::ViewToSheet(*view).Then(place));
        target->Append(copy);
        copies.push_back(ObjectOf(copy.node));
      }
    return group->AddObjects(copies);
  }

 private:
  Document& document_;
  vtapi::IAPIObjectPtr hold_;
};

std::string Utf8(const std::wstring& text) { return ToUtf8(text); }

// The switches (0/1) and indents of a cell's format.
std::string CellFormatText(const Node& cell) {
  std::string text;
  // The lowest bit comes first, and the shift binds tighter than the mask: a value of 5 gives "1 0
  // 1 ".
  for (int bit = 0; bit < 3; ++bit) text += std::to_string(cell.Int("fswitch") >> bit & 1) + " ";
  for (const char* key : {"fleft", "ftop", "fright", "fbottom"}) {
    char number[64];
    // to_chars does not depend on the locale and writes the shortest form that reads back the
    // same, so 2.5 is "2.5" everywhere.
    const auto end = std::to_chars(number, number + sizeof number, cell.Real(key), std::chars_format::general).ptr;
    text += std::string(number, end) + (std::string_view(key) == "fbottom" ? "" : " ");
  }
  return text;
}

void DescribeTable(Node& table, std::string& out) {
  out += "table type=" + std::to_string(table.ObjectType()) + " ref=" + std::to_string(table.Int("ref"));
  const Rect box = TableBounds(table);
  if (box.valid) {
    out += " frame";
    // The printed frame lies 2 inside the bounds on each side: bounds from -2 to 102 are shown as
    // 0.00 and 100.00.
    for (const double value : {box.x1 + 2, box.y1 + 2, box.x2 - 2, box.y2 - 2}) {
      char text[64];
      const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
      out += " " + std::string(text, end);
    }
  }
  for (Node* name : table.ChildrenOf("text"))
    if (!TextOf(*name).empty()) out += " name \"" + Utf8(TextOf(*name)) + "\"";
  out += "\n";
  int64_t row = -1;
  for (Node* cell : table.ChildrenOf("tcell")) {
    // A new output line starts when the row number changes, so a row stays on one line only if its
    // cells are stored next to each other.
    if (cell->Int("row") != row) {
      if (row >= 0) out += "\n";
      row = cell->Int("row");
      out += "  row " + std::to_string(row) + ":";
    }
    std::wstring text;
    for (Node* item : cell->ChildrenOf("text")) text = TextOf(*item);
    // Line breaks inside a cell become spaces, or they would look like new rows in the output.
    std::replace(text.begin(), text.end(), L'\n', L' ');
    out += " | " + Utf8(text);
    // An inserted fragment: its objects, scale and dimension texts (the file it came from is a
    // copy), and the cell's format once it was set.
    for (Node* picture : cell->ChildrenOf("cellpic")) {
      char scale[64];
      const auto end = std::to_chars(scale, scale + sizeof scale, picture->Real("scale"), std::chars_format::fixed, 3).ptr;
      out += "[picture " + std::to_string(picture->Children().size()) + " objects, scale " + std::string(scale, end);
      std::string sizes;
      for (const auto& child : picture->Children())
        if (IsDimension(*child.node)) sizes += (sizes.empty() ? "" : ", ") + Utf8(DimensionTextOf(*child.node));
      if (!sizes.empty()) out += "; sizes " + sizes;
      out += "]";
    }
    if (cell->Int("fswitch") != 0) out += "[format " + CellFormatText(*cell) + "]";
  }
  if (row >= 0) out += "\n";
}

}  // namespace

// This list repeats the interfaces DocumentTables derives from; a new one has to be added in both
// places to be reachable.
bool IsDocumentTablesInterface(vtapi::IAPIObjectIID id) {
  return id == vtapi::IDocumentReports::IID || id == vtapi::IDocumentAttributes::IID ||
         id == vtapi::IViewCreation::IID || id == vtapi::IFragmentReader::IID || id == vtapi::IAssociationTables::IID ||
         id == vtapi::IObjectLayers::IID;
}

vtapi::IAPIObject* QueryDocumentTables(Document& document, vtapi::IAPIObjectIID id) {
  // Reports are the one service here that works without a drawing.
  if (!document.GetDrawing() && id != vtapi::IDocumentReports::IID) return nullptr;
  // A new object is made for each query, which is enough because it holds no state besides the
  // document.
  return MakeHostObject<vtapi::IDocumentReports, DocumentTables>(document)->QueryInterface(id);
}

// Writes tables view by view, then the attribute types, then the attributes with their values.
// Tables are sought among the direct children of a view, so one nested deeper is not listed.
std::string DescribeTables(Document& document) {
  std::string out;
  Drawing* drawing = document.GetDrawing();
  if (!drawing) return out;
  for (Node* view : drawing->Views())
    for (const auto& child : view->Children())
      if (IsTableKind(*child.node)) {
        out += "view " + std::to_string(view->Int("number")) + " \"" + Utf8(view->Text("name")) + "\": ";
        DescribeTable(*child.node, out);
      }
  Node& root = drawing->Root();
  for (Node* type : root.ChildrenOf("attrtype")) {
    out += "attribute type " + std::to_string(type->Int("id")) + " \"" + Utf8(type->Text("name")) +
           "\" rows=" + std::to_string(type->Int("rows")) + " option=" + std::to_string(type->Int("option")) +
           " columns=" + std::to_string(type->ChildrenOf("attrcol").size()) + "\n";
  }
  for (Node* attribute : root.ChildrenOf("attribute")) {
    out += "attribute " + std::to_string(attribute->Int("id")) + " type=" + std::to_string(attribute->Int("type")) +
           " owners:";
    for (Node* owner : attribute->ChildrenOf("attrowner")) {
      Node* object = drawing->FindByReference(owner->Int("object"));
      // An owner that can't be found is shown as missing here, where GetOwners would leave it out.
      out += " " + std::to_string(owner->Int("object")) + (object ? "(type " + std::to_string(object->ObjectType()) + ")" : "(missing)");
    }
    out += "\n";
    int64_t row = -1;
    // Cells come in the order of their first write. Writing to rows 0, 1 and again to a new column
    // of row 0 prints the heading of row 0 twice.
    for (Node* cell : attribute->ChildrenOf("attrval")) {
      if (cell->Int("row") != row) {
        if (row >= 0) out += "\n";
        row = cell->Int("row");
        out += "  row " + std::to_string(row) + ":";
      }
      vtapi::PropertyValue value;
      switch (cell->Int("kind")) {
        case vtapi::vtPropertyTypeInt: value.SetInt(cell->Int("int")); break;
        case vtapi::vtPropertyTypeDouble: value.SetDouble(cell->Real("real")); break;
        default: value.SetString(cell->Text("text")); break;
      }
      out += " [" + std::to_string(cell->Int("col")) + "] " + PropertyValueText(value);
    }
    if (row >= 0) out += "\n";
  }
  return out;
}

}  // namespace veltra
