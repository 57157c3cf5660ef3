#pragma once
// Where a leader's texts on and under its branch stand. The host draws them along the first
// branch's last segment, about its middle, until they are moved to a point of their own; then
// they stand level at that point, once for the leader, and the document keeps the point.
#include "vtapi/VtAPI2D.h"

namespace vtapi {

class ILeaderTextPoint : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(443);
  // The point the branch texts stand at now.
  virtual void GetTextPoint(double& x, double& y) = 0;
  // Moves the branch texts to a point of their own.
  virtual void SetTextPoint(double x, double y) = 0;
};
VTAPI_SMART_PTR(ILeaderTextPoint);

}  // namespace vtapi
