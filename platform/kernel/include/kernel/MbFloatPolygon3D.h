#pragma once
// A polyline in single precision, with the colour of what it draws.
#include <vector>

#include "kernel/MbFloatGrid.h"

class MbFloatPolygon3D : public MbAttributeContainer {
 public:
  size_t Count() const { return points_.size(); }
  const MbFloatPoint3D& GetPoint(size_t index) const { return points_[index]; }
  const std::vector<MbFloatPoint3D>& Points() const { return points_; }
  void AddPoint(const MbFloatPoint3D& point) { points_.push_back(point); }

 private:
  std::vector<MbFloatPoint3D> points_;
};
