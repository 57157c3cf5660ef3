// The grid of a property panel: columns with widths, rows of cells, the current row and column.
// The user edits one cell as "<row> <column> <text>"; read-only cells, the cells of an
// uneditable grid and the header row refuse. The panel text marks the current row with "*",
// the current cell with ">" and read-only cells with "-".
#include <algorithm>
#include <charconv>
#include <sstream>

#include "PanelControl.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

std::string QuotedCell(const std::wstring& text) { return "\"" + ToUtf8(text) + "\""; }

}  // namespace

// Puts every width back to 0, also for the columns that stay, so widths have to be set after the
// count. The rows are cut or padded to the same count: the other methods check a column against
// gridWidths_ alone and then index the row with it.
void PanelControl::SetColumnCount(int32_t count) {
  gridWidths_.assign(static_cast<size_t>(std::max(count, 0)), 0);
  for (auto& row : gridRows_) row.resize(gridWidths_.size());
  if (gridCurrentColumn_ >= count) gridCurrentColumn_ = -1;
}

void PanelControl::SetColumnWidth(int32_t column, int32_t width) {
  if (column >= 0 && column < static_cast<int32_t>(gridWidths_.size())) gridWidths_[static_cast<size_t>(column)] = width;
}

void PanelControl::SetRowCount(int32_t count) {
  // Rows that stay keep their cells; only added rows take the blank row, which has one cell for
  // each present column.
  gridRows_.resize(static_cast<size_t>(std::max(count, 0)), std::vector<GridCell>(gridWidths_.size()));
  if (gridCurrentRow_ >= GetRowCount()) gridCurrentRow_ = -1;
}

std::wstring PanelControl::GetCellText(int32_t row, int32_t column) {
  // Outside the grid the answer is the same empty text as for an empty cell.
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= static_cast<int32_t>(gridWidths_.size())) return {};
  return gridRows_[static_cast<size_t>(row)][static_cast<size_t>(column)].text;
}

void PanelControl::SetCellText(int32_t row, int32_t column, const std::wstring& text) {
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= static_cast<int32_t>(gridWidths_.size())) return;
  gridRows_[static_cast<size_t>(row)][static_cast<size_t>(column)].text = text;
}

void PanelControl::SetCurrentRow(int32_t row) { gridCurrentRow_ = row >= 0 && row < GetRowCount() ? row : -1; }

void PanelControl::SetCurrentColumn(int32_t column) {
  gridCurrentColumn_ = column >= 0 && column < static_cast<int32_t>(gridWidths_.size()) ? column : -1;
}

void PanelControl::SetCellReadOnly(int32_t row, int32_t column, bool readOnly) {
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= static_cast<int32_t>(gridWidths_.size())) return;
  gridRows_[static_cast<size_t>(row)][static_cast<size_t>(column)].readOnly = readOnly;
}

bool PanelControl::IsCellReadOnly(int32_t row, int32_t column) {
  // A cell outside the grid counts as read-only. SetGridCellFromUser leans on this for its range
  // check.
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= static_cast<int32_t>(gridWidths_.size())) return true;
  return !gridFlags_[1] || gridHiddenColumns_.contains(column) ||
         gridRows_[static_cast<size_t>(row)][static_cast<size_t>(column)].readOnly;
}

bool PanelControl::SetGridCellFromUser(const std::wstring& value) {
  std::wistringstream in(value);
  int32_t row = -1, column = -1;
  // Row and column count from 0: "2 1 new text" puts "new text" into row 2, column 1, and "2 1"
  // alone empties that cell. Input without two leading numbers is refused.
  if (!(in >> row >> column)) return false;
  std::wstring text;
  std::getline(in >> std::ws, text);
  const bool header = gridFlags_[0] && row == 0;
  if (header || IsCellReadOnly(row, column)) return false;
  // The current cell moves only once the edit is accepted, so a refused edit leaves it where it
  // was.
  gridCurrentRow_ = row;
  gridCurrentColumn_ = column;
  SetCellText(row, column, text);
  return true;
}

void PanelControl::SetColumnVisible(int32_t column, bool visible) {
  if (visible) {
    gridHiddenColumns_.erase(column);
  } else {
    // The index is not checked against the columns, and SetColumnCount leaves this set alone, so a
    // column can be hidden before it exists.
    gridHiddenColumns_.insert(column);
  }
}

bool PanelControl::AddLink(int32_t linkId, const std::wstring& text) {
  // Ids stay unique: a second link with a known id is refused and the first keeps its text and
  // state.
  for (const PanelLink& link : links_)
    if (link.id == linkId) return false;
  links_.push_back({linkId, text, false});
  return true;
}

bool PanelControl::IsLinkSet(int32_t linkId) {
  return std::ranges::any_of(links_, [linkId](const PanelLink& link) { return link.id == linkId && link.set; });
}

void PanelControl::SetLinkState(int32_t linkId, bool set) {
  for (PanelLink& link : links_)
    if (link.id == linkId) link.set = set;
}

// The user activates a link by its id.
bool PanelControl::SetLinkFromUser(const std::wstring& value) {
  int32_t linkId = 0;
  if (!ParseInt(value, linkId)) return false;
  for (PanelLink& link : links_) {
    if (link.id != linkId) continue;
    // The user can only set a link; clearing it takes SetLinkState.
    link.set = true;
    return true;
  }
  return false;
}

std::string PanelControl::DescribeLinks() const {
  if (links_.empty()) return {};
  std::string text = " links=[";
  for (size_t i = 0; i < links_.size(); ++i) {
    text += (i ? ", " : "") + std::to_string(links_[i].id) + " " + QuotedCell(links_[i].text);
    if (links_[i].set) text += " set";
  }
  return text + "]";
}

// With row 1 and column 1 current and that cell read-only, two rows read: rows=[("a" "b"), *("c"
// >-"d")]. The "-" shows the cell's own flag only, not a hidden column or an uneditable grid, for
// which IsCellReadOnly also answers true.
std::string PanelControl::DescribeGrid() {
  if (gridWidths_.empty() && gridRows_.empty()) return {};
  std::string text = " widths=[";
  for (size_t i = 0; i < gridWidths_.size(); ++i) text += (i ? ", " : "") + std::to_string(gridWidths_[i]);
  text += "] rows=[";
  for (size_t r = 0; r < gridRows_.size(); ++r) {
    const bool currentRow = static_cast<int32_t>(r) == gridCurrentRow_;
    text += r ? ", " : "";
    if (currentRow) text += "*";
    text += "(";
    for (size_t c = 0; c < gridRows_[r].size(); ++c) {
      text += c ? " " : "";
      if (currentRow && static_cast<int32_t>(c) == gridCurrentColumn_) text += ">";
      if (gridRows_[r][c].readOnly) text += "-";
      text += QuotedCell(gridRows_[r][c].text);
    }
    text += ")";
  }
  text += "]";
  if (!gridHiddenColumns_.empty()) {
    text += " hidden-columns=[";
    for (auto it = gridHiddenColumns_.begin(); it != gridHiddenColumns_.end(); ++it)
      text += (it == gridHiddenColumns_.begin() ? "" : ", ") + std::to_string(*it);
    text += "]";
  }
  if (height_ > 0) text += " height=" + std::to_string(height_);
  return text;
}

}  // namespace veltra
