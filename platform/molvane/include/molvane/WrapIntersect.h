#pragma once
// Contact tests of the welded structure: whether a component touches a seam, and where a curve
// touches a component. Objects within the accuracy (the kernel's accuracy where it is smaller)
// are in contact; an accuracy above the maximum distance counts as the maximum distance. The
// seams' bodies are built once per test object.
#include <map>
#include <memory>

#include "kernel/MbSolid.h"
#include "molvane/CompTrObject.h"
#include "molvane/WeldingModel.h"

class WrapIntersect {
 public:
  WrapIntersect(double accuracy, double maxDistance);

  // The seam is the welding model kept in the wrapped seam object.
  bool checkIntersectCompWithSeam(const CompTrObject& component, const CompTrObject& seam);
  bool checkIntersectCompWithSeam(const CompTrObject& component, const WeldingModel& seam) const;
  // The number of points where the wrapped curve comes in contact with the component.
  size_t checkIntersectCompWithCurv(const CompTrObject& component, const CompTrObject& curve) const;

 private:
  bool touches(const CompTrObject& component, const MbSolid& seam) const;
  double limit() const;

  double m_accuracy;
  double m_maxDistance;
  std::map<uint64_t, MbSolid> m_seamBodies;
};
