// Report styles and reports: the host settings' report-style libraries (files in the host's
// document format holding "reportstyle" records), the styles a document offers from them, and
// reports that build and place tables over a drawing's designation objects.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Application.h"
#include "Document.h"
#include "DocumentFile.h"
#include "DocumentServices.h"
#include "HostFiles.h"
#include "ReportTables.h"
#include "ReportTablesLayout.h"

namespace veltra {

namespace {

// Gives libraries interface objects over report styles, the style registry and reports. Style
// files are read into a registry that belongs to the application, and a report offers the styles
// marked as used. Choosing one copies it into the report, Build gathers the rows from the drawing
// or else from the model, and the result goes into a table, a fragment file or a text document. A
// style must be chosen or taken from an existing table before Build, and writing is refused until
// the report counts as built.
bool ReadWholeFile(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Has no state of its own: reads and writes go straight to the column's node. The second member
// holds on to the style the node belongs to, because the reference alone would not keep it alive
// after the style object is released.
class ColumnObject final : public HostObject<vtapi::IReportStyleColumn> {
 public:
  ColumnObject(Node& column, vtapi::IAPIObjectPtr hold) : column_(column), hold_(std::move(hold)) {}
  std::wstring GetTitle() override { return column_.Text("title"); }
  void SetTitle(const std::wstring& title) override { column_.SetText("title", title); }
  vtapi::NumericId GetPropertyId() override { return static_cast<vtapi::NumericId>(column_.Int("property")); }
  void SetPropertyId(vtapi::NumericId id) override { column_.SetInt("property", static_cast<int64_t>(id)); }
  bool GetVisible() override { return column_.Int("visible") != 0; }
  void SetVisible(bool visible) override { column_.SetInt("visible", visible); }
  double GetWidth() override { return column_.Real("width"); }
  void SetWidth(double width) override { column_.SetReal("width", width); }
  vtapi::vtAlignEnum GetTextAlign() override { return static_cast<vtapi::vtAlignEnum>(column_.Int("align")); }
  // Values outside -1 to 3 are moved to the nearer end; -1 is what AddColumn gives a new column.
  void SetTextAlign(vtapi::vtAlignEnum align) override { column_.SetInt("align", std::clamp<int64_t>(align, -1, 3)); }
  bool GetWordWrap() override { return column_.Int("wrap") != 0; }
  void SetWordWrap(bool wrap) override { column_.SetInt("wrap", wrap); }

 private:
  Node& column_;
  vtapi::IAPIObjectPtr hold_;
};

// Works on the node it is given without copying it, so changes to the columns are seen by everyone
// who shares that node. Whoever creates it decides between sharing and copying.
class StyleHolder final : public HostObject<vtapi::IReportStyle> {
 public:
  explicit StyleHolder(NodeRef style) : style_(std::move(style)) {}
  std::wstring GetName() override { return style_.node->Text("name"); }
  vtapi::NumericId GetUniqueId() override { return static_cast<vtapi::NumericId>(style_.node->Int("id")); }
  int32_t GetColumnCount() override { return static_cast<int32_t>(Columns().size()); }
  // The index counts hidden columns too; one out of range gives null.
  vtapi::IReportStyleColumnPtr GetColumn(int32_t index) override {
    const auto columns = Columns();
    if (index < 0 || index >= static_cast<int32_t>(columns.size())) return nullptr;
    return MakeHostObject<vtapi::IReportStyleColumn, ColumnObject>(*columns[static_cast<size_t>(index)], style_.hold);
  }
  vtapi::IReportStyleColumnPtr AddColumn(int32_t position, vtapi::NumericId propertyId,
                                         const std::wstring& title) override {
    // A new column is visible, 20 wide and has the alignment -1 until the caller changes it.
    NodeRef column = MakeNode("reportcolumn");
    column.node->SetText("title", title);
    column.node->SetInt("property", static_cast<int64_t>(propertyId));
    column.node->SetInt("visible", 1);
    column.node->SetReal("width", 20);
    column.node->SetInt("align", -1);
    const auto columns = Columns();
    // A position outside the existing columns, such as -1, puts the new one at the end.
    if (position < 0 || position >= static_cast<int32_t>(columns.size())) {
      style_.node->Append(column);
    } else {
      // The position counts columns only, while Insert counts all children of the style. If one
      // other child stands before columns A and B, position 1 means B, which is child 2.
      size_t index = 0;
      for (size_t i = 0; i < style_.node->Children().size(); ++i)
        if (style_.node->Children()[i].node == columns[static_cast<size_t>(position)]) index = i;
      style_.node->Insert(index, column);
    }
    return MakeHostObject<vtapi::IReportStyleColumn, ColumnObject>(*column.node, style_.hold);
  }
  double GetHeaderHeight() override { return style_.node->Real("header"); }
  double GetRowHeight() override { return style_.node->Real("row"); }
  bool GetFrame() override { return style_.node->Int("frame") != 0; }

 private:
  std::vector<Node*> Columns() const { return style_.node->ChildrenOf("reportcolumn"); }
  NodeRef style_;
};

// The settings' list of style libraries and the items of their styles.
class LibrarySettings final : public HostObject<vtapi::ILibArraySettings, vtapi::ILibItemSettings> {
 public:
  // Holds the application as well as referring to it, since a library may keep this object for as
  // long as it likes.
  explicit LibrarySettings(Application& app) : app_(app), hold_(static_cast<vtapi::IApplication*>(&app)) {}
  bool IsLibraryRegistered(const std::wstring& fullFileName) override {
    // Names are compared as text, so another spelling of the same path counts as another library.
    const auto& libraries = ReportRegistryOf(app_).libraries;
    return std::find(libraries.begin(), libraries.end(), fullFileName) != libraries.end();
  }
  bool AddLibrary(const std::wstring& fullFileName, bool used) override {
    std::string text;
    if (!ReadWholeFile(std::filesystem::path(ToUtf8(fullFileName)), text)) return false;
    DocumentReadResult read = ReadDocumentText(text);
    // Both checks come before the registry is touched; a file that cannot be read or is of another
    // kind leaves the earlier styles in place.
    if (!read.root.node || read.root.node->Text("kind") != L"reportstyles") return false;
    ReportRegistry& registry = ReportRegistryOf(app_);
    // Adding a library again replaces its styles instead of doubling them. They move to the end of
    // the list and take the new used flag, so item indices obtained before may no longer fit.
    std::erase_if(registry.items, [&](const ReportStyleItem& item) { return item.file == fullFileName; });
    for (Node* style : read.root.node->ChildrenOf("reportstyle"))
      registry.items.push_back({CopyNode(*style, nullptr), fullFileName, used});
    // The file name is listed once, however often the library is added.
    if (!IsLibraryRegistered(fullFileName)) registry.libraries.push_back(fullFileName);
    return true;
  }
  // The same object serves both interfaces.
  vtapi::ILibItemSettingsPtr GetItemSettings() override { return vtapi::ILibItemSettingsPtr(this); }
  bool GetItems(std::vector<vtapi::NumericId>& ids, std::vector<bool>& used, std::vector<std::wstring>& names,
                std::vector<std::wstring>& files) override {
    // The four lists are extended side by side and not cleared first. Handed in empty, they have
    // at position i the item that SetItemUsed calls i.
    for (const ReportStyleItem& item : ReportRegistryOf(app_).items) {
      ids.push_back(static_cast<vtapi::NumericId>(item.style.node->Int("id")));
      used.push_back(item.used);
      names.push_back(item.style.node->Text("name"));
      files.push_back(item.file);
    }
    return true;
  }
  bool SetItemUsed(int32_t index, bool used) override {
    auto& items = ReportRegistryOf(app_).items;
    // This index counts all items, while a report's style index counts only the used ones: with A
    // and C used and B not, C is 2 here and 1 there.
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return false;
    items[static_cast<size_t>(index)].used = used;
    return true;
  }

 private:
  Application& app_;
  vtapi::IAPIObjectPtr hold_;
};

// One object plays all five roles, so settings made through the parameter and filter interfaces
// act on the same configuration that Build and the writing methods use. Filter and object kinds
// take effect at the next Build; composition, parts and gap when the table is next drawn.
class Report final : public HostObject<vtapi::IReport, vtapi::IReportTable, vtapi::IReportParam,
                                       vtapi::IReportFilter, vtapi::IReportObjectsFilter> {
 public:
  Report(Application& app, Document& document, Node* table)
      : app_(app), document_(document), hold_(static_cast<vtapi::IVeltraDocument*>(&document)) {
    if (!table) return;
    // The report stays tied to this table, and each Build redraws it in place.
    table_ = {vtapi::IAPIObjectPtr(table->Identity()), table};
    config_.Load(*table);
    const auto styles = table->ChildrenOf("reportstyle");
    // A copy is needed because StoreIntoTable removes the table's style record before it writes
    // the new one.
    if (!styles.empty()) style_ = CopyNode(*styles.front(), nullptr);
    built_ = true;
  }

  // IReport: the document offers the used styles of the registered libraries.
  int32_t GetStyleCount() override { return static_cast<int32_t>(Offered().size()); }
  vtapi::IReportStylePtr GetStyleByIndex(int32_t index) override {
    const auto offered = Offered();
    if (index < 0 || index >= static_cast<int32_t>(offered.size())) return nullptr;
    // The caller gets a copy, so changes to it reach neither the registry nor this report.
    return StyleObject(CopyNode(*offered[static_cast<size_t>(index)], nullptr));
  }
  bool SetStyleIndex(int32_t index) override {
    const auto offered = Offered();
    if (index < 0 || index >= static_cast<int32_t>(offered.size())) return false;
    styleIndex_ = index;
    // Copied as well: the chosen style stays the same when its library is added again or its item
    // is switched off, though the index may then mean another style.
    style_ = CopyNode(*offered[static_cast<size_t>(index)], nullptr);
    return true;
  }
  int32_t GetStyleIndex() override { return styleIndex_; }
  // Shares the report's own style, unlike GetStyleByIndex: columns changed through it count at the
  // next Build.
  vtapi::IReportStylePtr GetStyle() override { return style_.node ? StyleObject(style_) : nullptr; }
  // SetStyleIndex has already taken the style over, so all that is left is to answer whether there
  // is one.
  bool ApplyStyle() override { return style_.node != nullptr; }
  bool Build(vtapi::vtReportBuildEnum) override {
    Drawing* drawing = document_.GetDrawing();
    if (!style_.node) return false;
    // A document with a drawing is reported from the drawing; only without one is the model asked.
    rows_ = drawing ? BuildRows(*drawing, *style_.node, config_) : ModelRows();
    built_ = true;
    // Position and base point come from the table itself, so it stays where the user placed it.
    if (table_.node) StoreIntoTable(*table_.node, table_.node->Real("x"), table_.node->Real("y"), table_.node->Int("point"));
    return true;
  }
  bool SaveAs(const std::wstring& fullFileName) override {
    if (!built_ || !style_.node) return false;
    // Uses a table of its own, not the tied one, which keeps its place in the drawing; the file's
    // table has its left bottom corner at the origin.
    NodeRef table = MakeNode("asstable");
    StoreIntoTable(*table.node, 0, 0, vtapi::vtTPLeftBottom);
    NodeRef root = MakeNode("document");
    root.node->SetText("kind", L"fragment");
    // The fragment is named after the file without folder and extension.
    root.node->SetText("name", PathText(std::filesystem::path(ToUtf8(fullFileName)).stem()));
    NodeRef view = MakeNode("view");
    view.node->SetInt("current", 1);
    view.node->SetReal("scale", 1);
    NodeRef layer = MakeNode("layer");
    layer.node->SetInt("visible", 1);
    view.node->Append(layer);
    table.node->SetInt("ref", 1);
    view.node->Append(table);
    root.node->Append(view);
    return WriteHostFile(std::filesystem::path(ToUtf8(fullFileName)), WriteDocumentText(*root.node));
  }
  // A text document gets the titles of the visible columns and one line per row, cells
  // parted by " | ".
  bool WriteIntoDocument(const vtapi::IVeltraDocumentPtr& document) override {
    // Text can go only into a textual document; any other type is refused before a line is added.
    if (!built_ || !style_.node || !document || document->GetDocumentType() != vtapi::vtDocumentTextual) return false;
    auto& lines = static_cast<Document*>(document.get())->textLines;
    std::vector<std::wstring> titles;
    for (const Node* column : style_.node->ChildrenOf("reportcolumn"))
      if (column->Int("visible") != 0) titles.push_back(column->Text("title"));
    // Lines are added after those the document already has.
    lines.push_back(JoinCells(titles));
    for (const auto& row : rows_) lines.push_back(JoinCells(row));
    return true;
  }
  static std::wstring JoinCells(const std::vector<std::wstring>& cells) {
    std::wstring line;
    // The separator goes before each cell but the first, and empty cells keep theirs: "A", "" and
    // "C" give "A |  | C".
    for (size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? L"" : L" | ") + cells[i];
    return line;
  }

  // IReportTable
  int32_t GetColumnCount() override {
    return style_.node ? static_cast<int32_t>(style_.node->ChildrenOf("reportcolumn").size()) : 0;
  }
  int32_t GetRowCount() override { return static_cast<int32_t>(rows_.size()); }
  std::wstring GetCellText(int32_t row, int32_t column) override {
    if (row < 0 || row >= GetRowCount()) return {};
    // Cells are counted among the columns that were visible at Build; an index beyond them reads
    // as empty text.
    const auto& cells = rows_[static_cast<size_t>(row)];
    return column >= 0 && column < static_cast<int32_t>(cells.size()) ? cells[static_cast<size_t>(column)] : L"";
  }
  // The options of the report's table and parameters are the host's own.
  void SetOption(int32_t, bool) override {}

  // IReportParam
  void SetComposition(int32_t composition) override { config_.composition = composition; }
  // At least one part, since the row count is divided by this number.
  void SetVerticalParts(int32_t count) override { config_.verticalParts = std::max(1, count); }
  void SetHorizontalParts(int32_t count) override { config_.horizontalParts = std::max(1, count); }
  void SetGap(double gap) override { config_.gap = gap; }
  void SetTextReference(bool on) override { config_.textReference = on; }
  int32_t GetComposition() override { return config_.composition; }
  int32_t GetVerticalParts() override { return config_.verticalParts; }
  int32_t GetHorizontalParts() override { return config_.horizontalParts; }
  double GetGap() override { return config_.gap; }
  bool GetTextReference() override { return config_.textReference; }

  // IReportFilter (one condition)
  void Clear() override {
    // Property 0 makes the filter pass everything. The switch set by SetFiltering is left as it
    // is, so a condition added later works at once if filtering was on.
    config_.filterProperty = 0;
    config_.filterCondition = 0;
    config_.filterValue = 0;
  }
  bool AddCondition(vtapi::NumericId propertyId, vtapi::vtFilterConditionEnum condition, int64_t value) override {
    // There is room for one condition; a second call replaces the first.
    config_.filterProperty = propertyId;
    config_.filterCondition = condition;
    config_.filterValue = value;
    return true;
  }
  void SetFiltering(bool on) override { config_.filterOn = on; }
  bool GetFiltering() override { return config_.filterOn; }

  // IReportObjectsFilter
  void SetObjectKind(int32_t kind, bool on) override {
    if (kind < 0 || kind > 8) return;
    // Each kind is one bit: with kinds 0x1, switching kind 1 on gives 0x3 and switching it off
    // again gives 0x1. BuildRows looks at bit 0 and BuildModelRows at bit 1.
    config_.kinds = on ? config_.kinds | (1u << kind) : config_.kinds & ~(1u << kind);
  }
  bool GetObjectKind(int32_t kind) override { return kind >= 0 && kind <= 8 && (config_.kinds & (1u << kind)) != 0; }

 private:
  // The nodes still belong to the registry, and adding a library may remove them, so callers copy
  // the one they want at once. The list is made anew on each call and follows the used flags.
  std::vector<Node*> Offered() const {
    std::vector<Node*> offered;
    for (const ReportStyleItem& item : ReportRegistryOf(app_).items)
      if (item.used) offered.push_back(item.style.node);
    return offered;
  }
  ReportRows ModelRows() {
    auto* properties = static_cast<PropertyManager*>(document_.GetPropertyMng().get());
    const Model3D* model = document_.Model();
    // Needs a style, which Build has checked by then. A document without model or properties gives
    // no rows.
    return model && properties ? BuildModelRows(*model, *properties, *style_.node, config_) : ReportRows{};
  }
  void StoreIntoTable(Node& table, double x, double y, int64_t point) {
    config_.Store(table);
    table.RemoveChildren("reportstyle");
    // The table carries its own copy of the style beside the settings, so it can be redrawn or
    // opened as a report without the style library. The old copy goes first, because readers take
    // the first one they find.
    table.Append(CopyNode(*style_.node, nullptr));
    RenderTable(table, *style_.node, rows_, config_, x, y, point);
  }

  Application& app_;
  Document& document_;
  vtapi::IAPIObjectPtr hold_;
  NodeRef table_;
  NodeRef style_;
  // Stays -1 for a report opened from a table, whose style comes from the table and not from the
  // offered list.
  int32_t styleIndex_ = -1;
  ReportConfig config_;
  ReportRows rows_;
  bool built_ = false;
};

}  // namespace

vtapi::IReportStylePtr StyleObject(NodeRef style) {
  return MakeHostObject<vtapi::IReportStyle, StyleHolder>(std::move(style));
}

// With a null table the report starts empty and is tied to none; otherwise it takes over the
// table's settings and style.
vtapi::IReportPtr NewReport(Document& document, Node* table) {
  return MakeHostObject<vtapi::IReport, Report>(document.HostApp(), document, table);
}

vtapi::IReportPtr ReportOfTable(Node& table) {
  Drawing* drawing = table.Owner();
  // A table that is not in a drawing has no document to report on.
  if (!drawing) return nullptr;
  vtapi::IVeltraDocumentPtr document = vtapi::IVeltraDocumentPtr::Query(&drawing->Document());
  return document ? NewReport(*static_cast<Document*>(document.get()), &table) : nullptr;
}

ReportRegistry& ReportRegistryOf(Application& app) {
  // Created at first use and then kept by the application, so all settings objects and reports see
  // the same styles.
  if (!app.reportRegistry) app.reportRegistry = std::make_shared<ReportRegistry>();
  return *app.reportRegistry;
}

vtapi::IAPIObject* QueryReportLibraries(Application& app, vtapi::IAPIObjectIID id) {
  // A new settings object for each query is enough, as the libraries and styles are kept in the
  // registry and not in the object.
  return MakeHostObject<vtapi::ILibArraySettings, LibrarySettings>(app)->QueryInterface(id);
}

}  // namespace veltra
