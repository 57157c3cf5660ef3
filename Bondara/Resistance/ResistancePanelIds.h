#pragma once
// The commands a field or list of the resistance-welding panel reports besides its buttons.
#include <cstdint>

namespace resistance_panel {

constexpr int32_t kClicked = 0;  // the field became the current picking field
constexpr int32_t kDelete = 2;   // the field's value or the list's selected lines are deleted

// The welded parts' list shows texts of its own (the checker's list has the same id): the
// caption, then its hint and tips.
constexpr int32_t kWeldedPartsText = 10592;

}  // namespace resistance_panel
