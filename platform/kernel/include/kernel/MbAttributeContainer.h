#pragma once
// Attributes a kernel object carries: its colour and whether it is shown.
#include <cstdint>
#include <optional>

#include "kernel/MbTypes.h"

class MbAttributeContainer {
 public:
  virtual ~MbAttributeContainer() = default;
  // The colour (0xRRGGBB); 0 without a colour attribute.
  uint32_t GetColor() const { return color_.value_or(0); }
  void SetColor(uint32_t color) { color_ = color; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool HasAttribute(MbeAttributeType type) const;
  // False only when an at_Visible attribute says the object is hidden.
  bool IsVisible() const { return visible_.value_or(true); }

 private:
  std::optional<uint32_t> color_;
  std::optional<bool> visible_;
};

inline bool MbAttributeContainer::HasAttribute(MbeAttributeType type) const {
  if (type == at_Color) return color_.has_value();
  if (type == at_Visible) return visible_.has_value();
  return false;
}
