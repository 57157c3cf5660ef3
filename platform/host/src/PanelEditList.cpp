// The edit list of a property panel: lines with check marks, selected lines (one, or several
// with multi-selection), the missing-object mark, and the picking look of the field the next
// pick goes into (which edits with a check box take as well). The predefined values of edits.
// The panel text marks the current line "*", a selected one "+", checked lines "[x]" (lines
// that can be checked "[ ]"), lines of missing objects "missing".
#include "PanelControl.h"
#include "vtapi/VtText.h"

namespace veltra {

void PanelControl::SetItemChecked(int32_t index, bool checked) {
  if (IsLine(index)) items_[static_cast<size_t>(index)].checked = checked;
}

bool PanelControl::IsItemChecked(int32_t index) { return IsLine(index) && items_[static_cast<size_t>(index)].checked; }

void PanelControl::SetItemSelected(int32_t index, bool selected) {
  if (!IsLine(index)) return;
  if (selected && !editListFlags_[1])
    for (PanelItem& item : items_) item.selected = false;
  items_[static_cast<size_t>(index)].selected = selected;
  if (selected) current_ = index;
  else if (current_ == index) current_ = -1;
}

bool PanelControl::IsItemSelected(int32_t index) {
  return IsLine(index) && items_[static_cast<size_t>(index)].selected;
}

void PanelControl::SetSelected(int32_t index) {
  if (kind_ != vtapi::vtControlEditList) {
    SetCurrentIndex(index);
    return;
  }
  SetItemSelected(index, true);
}

void PanelControl::SetItemMissing(int32_t index, bool missing) {
  if (IsLine(index)) items_[static_cast<size_t>(index)].missing = missing;
}

bool PanelControl::IsItemMissing(int32_t index) { return IsLine(index) && items_[static_cast<size_t>(index)].missing; }

void PanelControl::SetPickingField(bool picking) {
  pickingField_ = picking;
  if (!picking) pickingLook_ = false;
}

void PanelControl::SetPickingLook(bool picking) { pickingLook_ = picking && pickingField_; }

bool PanelControl::CheckFromUser(int32_t index, bool checked) {
  if (!enabled_ || !visible_ || kind_ != vtapi::vtControlEditList || !editListFlags_[0] || !IsLine(index)) return false;
  items_[static_cast<size_t>(index)].checked = checked;
  return true;
}

bool PanelControl::SelectLineFromUser(int32_t index, bool add) {
  if (kind_ == vtapi::vtControlGrid) {
    if (index < 0 || index >= GetRowCount()) return false;
    gridCurrentRow_ = index;
    return true;
  }
  if (kind_ != vtapi::vtControlEditList) {
    SetCurrentIndex(index);
    return true;
  }
  if (!IsLine(index)) return false;
  if (!add || !editListFlags_[1])
    for (PanelItem& item : items_) item.selected = false;
  items_[static_cast<size_t>(index)].selected = true;
  current_ = index;
  return true;
}

std::string PanelControl::DescribeEditList() {
  if (items_.empty()) return {};
  std::string text = " items=[";
  for (size_t i = 0; i < items_.size(); ++i) {
    const PanelItem& item = items_[i];
    if (i) text += ", ";
    if (static_cast<int32_t>(i) == current_) text += "*";
    else if (item.selected) text += "+";
    if (editListFlags_[0]) text += item.checked ? "[x] " : "[ ] ";
    text += "\"" + ToUtf8(item.text) + "\"";
    if (item.missing) text += " missing";
  }
  return text + "]";
}

std::vector<double> PanelControl::GetPredefinedValues() {
  if (!hasRange_) return predefined_;
  std::vector<double> offered;
  for (double value : predefined_)
    if (value >= min_ && value <= max_) offered.push_back(value);
  return offered;
}

std::string PanelControl::DescribePredefined() {
  const std::vector<double> offered = GetPredefinedValues();
  if (offered.empty()) return {};
  std::string text = " predefined=[";
  for (size_t i = 0; i < offered.size(); ++i) text += (i ? ", " : "") + NumberText(offered[i]);
  return text + "]";
}

}  // namespace veltra
