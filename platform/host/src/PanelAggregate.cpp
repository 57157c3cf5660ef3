// The aggregate row of a property panel: three controls of the tab shown side by side where the
// row stands; they keep their ids and take the user's steps as before.
#include "PanelControl.h"

namespace veltra {

bool PanelControl::SetControls(const vtapi::IPropertyControlPtr& first, const vtapi::IPropertyControlPtr& second,
                               const vtapi::IPropertyControlPtr& third) {
  if (kind_ != vtapi::vtControlAggregateTriple || !row_.empty()) return false;
  PanelControl* const members[] = {From(first), From(second), From(third)};
  for (int i = 0; i < 3; ++i) {
    PanelControl* member = members[i];
    if (!member || member == this || member->inRow_ || member->kind_ == vtapi::vtControlAggregateTriple) return false;
    for (int j = 0; j < i; ++j)
      if (members[j] == member) return false;
  }
  row_ = {first, second, third};
  for (PanelControl* member : members) member->inRow_ = true;
  return true;
}

vtapi::IPropertyControlPtr PanelControl::GetControl(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(row_.size())) return nullptr;
  return row_[static_cast<size_t>(index)];
}

std::string PanelControl::DescribeRow() {
  std::string text;
  for (const auto& member : row_) {
    PanelControl* control = From(member);
    if (control->IsVisible()) text += " [" + control->Describe() + "]";
  }
  return text;
}

}  // namespace veltra
