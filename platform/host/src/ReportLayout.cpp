// The rows of a report over a drawing's designation objects and the drawing of its table: a
// header of column titles over one row per object, split into parts side by side or one
// under another, the name centred above.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "DocumentServices.h"
#include "Drawing.h"
#include "MarkupWrap.h"
#include "Model3D.h"
#include "ModelUserObject.h"
#include "ReportTables.h"
#include "ReportTablesLayout.h"
#include "vtapi/VtNumberText.h"

namespace veltra {

namespace {

// Turns designation objects and their property values into rows of cell text, and draws those rows
// as a table of grid lines, cells and texts. BuildRows collects from a drawing and BuildModelRows
// from a model; both pass each object through the filter and the visible columns of the style.
// RenderTable then replaces what the table node shows, working out parts, size and base point
// first. The table node also stores its settings, style and position, which is all
// RedrawAssociationTable needs to build it again.
constexpr double kCellTextHeight = 3.5;
constexpr double kNameTextHeight = 5;
// Kept free on both sides of a cell's text: a column 20 wide leaves 18 for it.
constexpr double kCellMargin = 1;

struct ColumnLook {
  std::wstring title;
  double width = 0;
  int64_t align = -1;
  bool wrap = false;
};

// Must choose the same columns in the same order as ShownProperties, because RenderTable matches
// cell c of a row with column c of this list.
std::vector<ColumnLook> VisibleColumns(const Node& style) {
  std::vector<ColumnLook> columns;
  for (Node* column : style.ChildrenOf("reportcolumn"))
    if (column->Int("visible") != 0)
      columns.push_back({column->Text("title"), column->Real("width"), column->Int("align"), column->Int("wrap") != 0});
  return columns;
}

// A number in its shortest form with up to three decimals, written with a decimal comma.
std::wstring NumberText(double value) {
  // The comma stops the stripping of zeros, so those of the whole part survive: 10 becomes
  // "10,000", then "10," and then "10", while 2.5 ends as "2,5".
  std::string text = vtapi::FixedDecimalText(value, 3, ',');
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == ',') text.pop_back();
  // A small negative value rounds to "-0,000", which the steps above shorten to "-0".
  if (text == "-0") text = "0";
  return {text.begin(), text.end()};
}

// Truth values appear as their integer, and a value of another type than those listed gives an
// empty cell.
std::wstring CellText(const vtapi::PropertyValue& value) {
  switch (value.GetType()) {
    case vtapi::vtPropertyTypeInt:
    case vtapi::vtPropertyTypeBool: return std::to_wstring(value.GetInt());
    case vtapi::vtPropertyTypeDouble: return NumberText(value.GetDouble());
    case vtapi::vtPropertyTypeString: return value.GetString();
    default: return {};
  }
}

bool PassesFilter(const PropertyManager::Values& values, const ReportConfig& config) {
  // A filter without a property lets every object through, even when filtering is switched on.
  if (!config.filterOn || config.filterProperty == 0) return true;
  const auto found = values.find(config.filterProperty);
  // With an active filter, an object that lacks the property is left out whatever the condition
  // is.
  if (found == values.end()) return false;
  // The filter value is an integer, so a double is compared without its fraction: 9.7 counts as 9
  // and is not larger than 9.
  const int64_t value = found->second.GetType() == vtapi::vtPropertyTypeDouble
                            ? static_cast<int64_t>(found->second.GetDouble())
                            : found->second.GetInt();
  if (config.filterCondition == vtapi::vtFilterConditionSmaller) return value < config.filterValue;
  if (config.filterCondition == vtapi::vtFilterConditionLarger) return value > config.filterValue;
  // Under other conditions it is enough that the object has the property.
  return true;
}

// The properties of the visible columns, in column order.
std::vector<vtapi::NumericId> ShownProperties(const Node& style) {
  std::vector<vtapi::NumericId> shown;
  for (Node* column : style.ChildrenOf("reportcolumn"))
    if (column->Int("visible") != 0) shown.push_back(static_cast<vtapi::NumericId>(column->Int("property")));
  return shown;
}

// One row of an object's values that pass the filter; objects without values give none.
void AddRow(ReportRows& rows, const PropertyManager::Values* values, const std::vector<vtapi::NumericId>& shown,
            const ReportConfig& config) {
  if (!values || !PassesFilter(*values, config)) return;
  // A row gets one cell per shown property. A property the object lacks still takes an empty cell;
  // without it the later values would slide into the wrong columns.
  std::vector<std::wstring>& row = rows.emplace_back();
  for (vtapi::NumericId id : shown) {
    const auto found = values->find(id);
    row.push_back(found == values->end() ? std::wstring() : CellText(found->second));
  }
}

// Splits a text into lines no wider than width, keeping its markup sequences whole.
std::vector<std::wstring> WrapText(const std::wstring& text, double width) {
  return WrapMarkupText(text, width, kCellTextHeight);
}

NodeRef GridLine(double x1, double y1, double x2, double y2, int64_t style) {
  NodeRef line = MakeNode("line");
  line.node->SetInt("style", style);
  line.node->SetReal("x1", x1);
  line.node->SetReal("y1", y1);
  line.node->SetReal("x2", x2);
  line.node->SetReal("y2", y2);
  return line;
}

// A text of lines in the cell's height, set vertically in its middle.
NodeRef CellTextNode(const std::vector<std::wstring>& lines, double x, double bottom, double height, int64_t align,
                     double squeeze) {
  NodeRef text = MakeNode("text");
  std::wstring joined;
  for (size_t i = 0; i < lines.size(); ++i) joined += (i ? L"\n" : L"") + lines[i];
  SetTextOf(*text.node, joined);
  // Height of the whole text: one text height plus a line step for each further line. There must
  // be at least one line, since size() - 1 is unsigned.
  const double block = kCellTextHeight + static_cast<double>(lines.size() - 1) * kDefaultLineStep;
  text.node->SetReal("x", x);
  // The position is that of the first line, with the others below it. A single line in a cell 8
  // high has a block of 3.5 and sits 2.25 above the bottom, leaving 2.25 above it as well.
  text.node->SetReal("y", bottom + (height - block) / 2 + block - kCellTextHeight);
  text.node->SetInt("align", align);
  // Header cells pass 0 and get no width limit; neither does a column so narrow that its margins
  // use it up.
  if (squeeze > 0) {
    text.node->SetInt("limit", 1);
    text.node->SetReal("width", squeeze);
  }
  return text;
}

void AddCell(Node& table, int64_t row, int64_t column, double x, double y, double w, double h, int64_t textStyle,
             NodeRef text) {
  NodeRef cell = MakeNode("tcell");
  cell.node->SetInt("row", row);
  cell.node->SetInt("col", column);
  cell.node->SetReal("x", x);
  cell.node->SetReal("y", y);
  cell.node->SetReal("w", w);
  cell.node->SetReal("h", h);
  cell.node->SetInt("tstyle", textStyle);
  // An empty reference stands for a blank cell, which keeps its frame and indices but has no text
  // child.
  if (text.node) cell.node->Append(text);
  table.Append(cell);
}

// Where a text of the alignment starts in a cell, and how it is aligned there.
void TextPlace(int64_t align, double x, double w, double& anchor, int64_t& allocation) {
  // For a cell at x = 10 with a width of 20, right alignment anchors at 29, centre at 20 and left
  // at 11. Full-width alignment is centred, and the -1 of a new column falls to the left.
  if (align == vtapi::vtAlignRight) {
    anchor = x + w - kCellMargin;
    allocation = vtapi::vtAlRight;
  } else if (align == vtapi::vtAlignCenter || align == vtapi::vtAlignAllWidth) {
    anchor = x + w / 2;
    allocation = vtapi::vtAlCentre;
  } else {
    anchor = x + kCellMargin;
    allocation = vtapi::vtAlLeft;
  }
}

struct PartLayout {
  double left = 0, top = 0;
  size_t first = 0, count = 0;
};

}  // namespace

void ReportConfig::Load(const Node& table) {
  composition = static_cast<int32_t>(table.Int("composition"));
  verticalParts = static_cast<int32_t>(table.Int("vparts"));
  horizontalParts = static_cast<int32_t>(table.Int("hparts"));
  gap = table.Real("gap");
  textReference = table.Int("textref") != 0;
  kinds = static_cast<uint32_t>(table.Int("kinds"));
  filterOn = table.Int("filteron") != 0;
  filterProperty = static_cast<vtapi::NumericId>(table.Int("filterprop"));
  filterCondition = static_cast<int32_t>(table.Int("filtercond"));
  filterValue = table.Int("filtervalue");
}

// The attribute names must stay the same as in Load, because a table is redrawn and reopened from
// what is stored here.
void ReportConfig::Store(Node& table) const {
  table.SetInt("composition", composition);
  table.SetInt("vparts", verticalParts);
  table.SetInt("hparts", horizontalParts);
  table.SetReal("gap", gap);
  table.SetInt("textref", textReference);
  table.SetInt("kinds", kinds);
  table.SetInt("filteron", filterOn);
  table.SetInt("filterprop", static_cast<int64_t>(filterProperty));
  table.SetInt("filtercond", filterCondition);
  table.SetInt("filtervalue", filterValue);
}

ReportRows BuildRows(Drawing& drawing, const Node& style, const ReportConfig& config) {
  ReportRows rows;
  // Bit 0 of the kinds asks for the objects of a drawing; without it the table has only its
  // header.
  if ((config.kinds & 0x1) == 0) return rows;
  vtapi::IDocumentServicesPtr services = vtapi::IDocumentServicesPtr::Query(&drawing.Document());
  auto* properties = services ? static_cast<PropertyManager*>(services->GetPropertyMng().get()) : nullptr;
  if (!properties) return rows;
  // Looked up once for all rows, so that every row has the same cells in the same order.
  const std::vector<vtapi::NumericId> shown = ShownProperties(style);
  for (Node* view : drawing.Views())
    for (Node* macro : view->ChildrenOf("macro"))
      AddRow(rows, properties->ObjectValues(vtapi::IAPIObjectPtr(macro->Identity())), shown, config);
  return rows;
}

ReportRows BuildModelRows(const Model3D& model, PropertyManager& properties, const Node& style,
                          const ReportConfig& config) {
  ReportRows rows;
  // Bit 1 asks for the objects of a model, independently of bit 0.
  if ((config.kinds & 0x2) == 0) return rows;
  const std::vector<vtapi::NumericId> shown = ShownProperties(style);
  for (const auto& [id, object] : model.Objects()) {
    auto* user = ModelImpl<ModelUserObject>(object);
    if (!user || !ModelUserObject::IsDesignation(user->GetObjectType())) continue;
    const std::wstring key = user->GetProductDataKey();
    // Values hang on the product data key here, not on the object itself; an object without a key
    // gives no row.
    AddRow(rows, key.empty() ? nullptr : properties.ProductDataValues(key), shown, config);
  }
  return rows;
}

// Gives the way from the table's left bottom corner to its base point. For a table 100 wide and 40
// high, the centre gives 50 and 20, which the caller subtracts from the wanted position. A point
// not listed leaves both at 0, so the corner itself is the base point.
void BasePointOffset(int64_t basePoint, double width, double height, double& dx, double& dy) {
  dx = 0;
  dy = 0;
  switch (basePoint) {
    case vtapi::vtTPLeftCenter: dy = height / 2; break;
    case vtapi::vtTPLeftUp: dy = height; break;
    case vtapi::vtTPUpCenter: dx = width / 2, dy = height; break;
    case vtapi::vtTPRightUp: dx = width, dy = height; break;
    case vtapi::vtTPRightCenter: dx = width, dy = height / 2; break;
    case vtapi::vtTPRightBottom: dx = width; break;
    case vtapi::vtTPBottomCenter: dx = width / 2; break;
    case vtapi::vtTPCenter: dx = width / 2, dy = height / 2; break;
    default: break;
  }
}

void RenderTable(Node& table, const Node& style, const ReportRows& rows, const ReportConfig& config, double x,
                 double y, int64_t basePoint) {
  std::wstring name;
  // The name exists only as the table's own text child, so it has to be read before the children
  // are removed. Texts of cells are children of their cells and are not met here.
  for (Node* text : table.ChildrenOf("text")) name = TextOf(*text);
  table.RemoveChildren("line");
  table.RemoveChildren("tcell");
  table.RemoveChildren("text");
  const std::vector<ColumnLook> columns = VisibleColumns(style);
  double width = 0;
  for (const ColumnLook& column : columns) width += column.width;
  const double header = style.Real("header"), rowHeight = style.Real("row");
  // The count may come straight from a stored table, where it can be 0; the divisions below need
  // at least 1.
  const int32_t asked = std::max(1, config.composition == 1 ? config.verticalParts : config.horizontalParts);
  // Rounded up, so that the parts asked for can hold all rows; no rows give 0, which must not
  // become a divisor in the next line.
  const size_t perPart = rows.empty() ? 0 : (rows.size() + static_cast<size_t>(asked) - 1) / static_cast<size_t>(asked);
  // Can be fewer than asked: 5 rows in 4 parts make 2 rows per part and so 3 parts, of 2, 2 and 1
  // rows. Without rows one part with only a header remains.
  const size_t parts = rows.empty() ? 1 : (rows.size() + perPart - 1) / perPart;
  const double partHeight = header + static_cast<double>(perPart) * rowHeight;
  const double gap = std::max(0.0, config.gap);
  double totalWidth = width, totalHeight = partHeight;
  if (config.composition == 1) {
    // Stacked parts are added up one by one, because the last may be shorter. With a header of 10,
    // rows of 8 and a gap of 5, 5 rows in 2 parts take 34 + 5 + 26 = 65.
    totalHeight = 0;
    for (size_t k = 0; k < parts; ++k)
      totalHeight += header + static_cast<double>(std::min(perPart, rows.size() - k * perPart)) * rowHeight + (k ? gap : 0);
    if (rows.empty()) totalHeight = header;
  } else {
    // Side by side, the first part is the tallest and sets the height, so only the width grows
    // with the number of parts.
    totalWidth = static_cast<double>(parts) * width + static_cast<double>(parts - 1) * gap;
  }
  double dx = 0, dy = 0;
  BasePointOffset(basePoint, totalWidth, totalHeight, dx, dy);
  // The given position is that of the base point; drawing itself runs downwards from the top.
  const double left = x - dx, bottom = y - dy, top = bottom + totalHeight;
  const int64_t frameStyle = style.Int("frame") != 0 ? vtapi::vtCSNormal : vtapi::vtCSThin;
  // Row indices run on through all parts, and each header takes one: 5 rows in 2 parts have
  // headers at 0 and 4 and values at 1 to 3 and 5 to 6.
  int64_t rowIndex = 0;
  double partTop = top;
  for (size_t k = 0; k < parts; ++k) {
    const size_t first = k * perPart;
    const size_t count = rows.empty() ? 0 : std::min(perPart, rows.size() - first);
    const double px = config.composition == 1 ? left : left + static_cast<double>(k) * (width + gap);
    const double height = header + static_cast<double>(count) * rowHeight;
    const double pb = partTop - height;
    table.Append(GridLine(px, partTop, px + width, partTop, frameStyle));
    table.Append(GridLine(px, pb, px + width, pb, frameStyle));
    table.Append(GridLine(px, pb, px, partTop, frameStyle));
    table.Append(GridLine(px + width, pb, px + width, partTop, frameStyle));
    // The line under the header has the style of the outer frame; lines between columns and
    // between rows are thin.
    table.Append(GridLine(px, partTop - header, px + width, partTop - header, frameStyle));
    double cx = px;
    for (size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) table.Append(GridLine(cx, pb, cx, partTop, vtapi::vtCSThin));
      const ColumnLook& column = columns[c];
      // Titles are wrapped and centred whatever the column's own wrap and alignment say.
      AddCell(table, rowIndex, static_cast<int64_t>(c), cx, partTop - header, column.width, header, 9,
              CellTextNode(WrapText(column.title, column.width - 2 * kCellMargin), cx + column.width / 2,
                           partTop - header, header, vtapi::vtAlCentre, 0));
      cx += column.width;
    }
    for (size_t r = 0; r < count; ++r) {
      const double rowTop = partTop - header - static_cast<double>(r) * rowHeight;
      if (r > 0) table.Append(GridLine(px, rowTop, px + width, rowTop, vtapi::vtCSThin));
      cx = px;
      for (size_t c = 0; c < columns.size(); ++c) {
        const ColumnLook& column = columns[c];
        // The rows may have been built under another style with fewer visible columns; the cells
        // they lack are drawn blank.
        const std::wstring& value = c < rows[first + r].size() ? rows[first + r][c] : std::wstring();
        double anchor = 0;
        int64_t allocation = 0;
        TextPlace(column.align, cx, column.width, anchor, allocation);
        const double room = column.width - 2 * kCellMargin;
        // Without wrapping the text stays whole and is held to the room by the width limit of
        // CellTextNode.
        const auto lines = column.wrap ? WrapText(value, room) : std::vector<std::wstring>{value};
        AddCell(table, rowIndex + 1 + static_cast<int64_t>(r), static_cast<int64_t>(c), cx, rowTop - rowHeight,
                column.width, rowHeight, vtapi::vtTSRprtTableCell,
                value.empty() ? NodeRef{} : CellTextNode(lines, anchor, rowTop - rowHeight, rowHeight, allocation, room));
        cx += column.width;
      }
    }
    rowIndex += 1 + static_cast<int64_t>(count);
    // The next stacked part starts a gap below this one; parts side by side share their top.
    partTop = config.composition == 1 ? pb - gap : partTop;
  }
  // Added even when the name is empty, and after the old texts are gone, so a rendered table has
  // one text child of its own for the next call to read.
  NodeRef nameText = MakeNode("text");
  SetTextOf(*nameText.node, name);
  for (Node* line : nameText.node->ChildrenOf("tline"))
    for (Node* item : line->ChildrenOf("titem")) item->SetReal("height", kNameTextHeight);
  nameText.node->SetReal("x", left + totalWidth / 2);
  nameText.node->SetReal("y", top + 2);
  nameText.node->SetInt("align", vtapi::vtAlCentre);
  table.Append(nameText);
  // Stores the position as it was given, not the corner worked out from it, so that a redraw with
  // more rows grows from the same base point.
  table.SetReal("x", x);
  table.SetReal("y", y);
  table.SetInt("point", basePoint);
}

void RedrawAssociationTable(Node& table) {
  Drawing* drawing = table.Owner();
  const auto styles = table.ChildrenOf("reportstyle");
  // A table outside a drawing, or without its copy of the style, stays as it is.
  if (!drawing || styles.empty()) return;
  ReportConfig config;
  config.Load(table);
  const ReportRows rows = BuildRows(*drawing, *styles.front(), config);
  // The style is a child of the table being redrawn. RenderTable removes only lines, cells and
  // texts, so the reference stays valid; removing styles there would break this call.
  RenderTable(table, *styles.front(), rows, config, table.Real("x"), table.Real("y"), table.Int("point"));
}

}  // namespace veltra
