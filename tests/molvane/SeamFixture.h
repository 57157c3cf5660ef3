#pragma once
// The tee with the seams of its joint line: the rib's bottom edge on the free side of the
// base's top face (y = 45, z = 10), and a fillet of leg 5 in the corner there.
#include <memory>

#include "TeeFixture.h"
#include "molvane/WeldingModel.h"

namespace seamline::test {

class SeamTest : public TeeTest {
 protected:
  static constexpr double kLeg = 5;
  static constexpr double kSteelDensity = 7850;  // kg/m³

  // The joint line at y = 45.
  vtapi::IModelObjectPtr JointLine() const;
  // The face of the part through the point whose outer normal is the normal.
  vtapi::IModelObjectPtr FaceAt(const vtapi::IModelObjectPtr& part, const MbCartPoint3D& point,
                                const MbVector3D& normal) const;
  // A seam along the joint line with the realistic fillet section lying in the corner, its
  // mass by steel density and section area; built.
  std::shared_ptr<WeldingModel> FilletSeam(double sag = 0.1) const;
  // A seam of the realistic fillet section along the path's objects, mirrored so that it
  // lies on the free side of the rib (y below 45); built.
  static void MakeFillet(WeldingModel& model);
};

CompTrObject Wrap(const vtapi::IModelObjectPtr& object);

}  // namespace seamline::test
