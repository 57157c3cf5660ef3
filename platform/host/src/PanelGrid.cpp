// The grid of a property panel: columns with widths, rows of cell texts, the current row.
#include <algorithm>

#include "PanelControl.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

std::string QuotedCell(const std::wstring& text) { return "\"" + ToUtf8(text) + "\""; }

}  // namespace

void PanelControl::SetColumnCount(int32_t count) {
  gridWidths_.assign(static_cast<size_t>(std::max(count, 0)), 0);
  for (auto& row : gridRows_) row.resize(gridWidths_.size());
}

void PanelControl::SetColumnWidth(int32_t column, int32_t width) {
  if (column >= 0 && column < static_cast<int32_t>(gridWidths_.size())) gridWidths_[static_cast<size_t>(column)] = width;
}

void PanelControl::SetRowCount(int32_t count) {
  gridRows_.resize(static_cast<size_t>(std::max(count, 0)), std::vector<std::wstring>(gridWidths_.size()));
  if (gridCurrentRow_ >= GetRowCount()) gridCurrentRow_ = -1;
}

std::wstring PanelControl::GetCellText(int32_t row, int32_t column) {
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= static_cast<int32_t>(gridWidths_.size())) return {};
  return gridRows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void PanelControl::SetCellText(int32_t row, int32_t column, const std::wstring& text) {
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= static_cast<int32_t>(gridWidths_.size())) return;
  gridRows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
}

void PanelControl::SetCurrentRow(int32_t row) { gridCurrentRow_ = row >= 0 && row < GetRowCount() ? row : -1; }

std::string PanelControl::DescribeGrid() {
  if (gridWidths_.empty() && gridRows_.empty()) return {};
  std::string text = " widths=[";
  for (size_t i = 0; i < gridWidths_.size(); ++i) text += (i ? ", " : "") + std::to_string(gridWidths_[i]);
  text += "] rows=[";
  for (size_t r = 0; r < gridRows_.size(); ++r) {
    text += r ? ", " : "";
    if (static_cast<int32_t>(r) == gridCurrentRow_) text += "*";
    text += "(";
    for (size_t c = 0; c < gridRows_[r].size(); ++c) text += (c ? " " : "") + QuotedCell(gridRows_[r][c]);
    text += ")";
  }
  return text + "]";
}

}  // namespace veltra
