// Contact tests: the fillet touches both plates of the tee and not a plate standing 50 mm
// away unless the accuracy reaches it; curves touch the components they lie on.
#include "SeamFixture.h"
#include "molvane/ModelStorage.h"
#include "molvane/WrapIntersect.h"

namespace seamline::test {
namespace {

class WrapIntersectTest : public SeamTest {
 protected:
  void SetUp() override {
    SeamTest::SetUp();
    far_ = host().AddPlate(document_, L"Дальняя", MbPlacement3D({0, -60, 0}, {0, 0, 1}, {1, 0, 0}), 200, 10, 50);
    ASSERT_TRUE(far_);
  }
  vtapi::IModelObjectPtr far_;  // 50 mm from the base's edge, 90 mm from the rib
};

TEST_F(WrapIntersectTest, TheSeamTouchesBothPlatesAndNotTheFarOne) {
  const auto seam = FilletSeam();
  const WrapIntersect intersect(1e-6, 0.01);
  EXPECT_TRUE(intersect.checkIntersectCompWithSeam(Wrap(base_), *seam));
  EXPECT_TRUE(intersect.checkIntersectCompWithSeam(Wrap(rib_), *seam));
  EXPECT_FALSE(intersect.checkIntersectCompWithSeam(Wrap(far_), *seam));
  // The accuracy decides, not the maximum distance: an accuracy wide enough takes the far plate
  // in, a maximum distance alone does not, and none given is the kernel's.
  EXPECT_TRUE(WrapIntersect(100, 100).checkIntersectCompWithSeam(Wrap(far_), *seam));
  EXPECT_FALSE(WrapIntersect(1e-6, 100).checkIntersectCompWithSeam(Wrap(far_), *seam));
  EXPECT_FALSE(WrapIntersect(100, 40).checkIntersectCompWithSeam(Wrap(far_), *seam));
  EXPECT_FALSE(WrapIntersect(0, 100).checkIntersectCompWithSeam(Wrap(far_), *seam));
  EXPECT_TRUE(WrapIntersect(0, 100).checkIntersectCompWithSeam(Wrap(base_), *seam));
  EXPECT_FALSE(intersect.checkIntersectCompWithSeam(CompTrObject(), *seam));
}

TEST_F(WrapIntersectTest, ASeamObjectIsTestedByTheModelItKeeps) {
  const auto seamObject = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  ASSERT_TRUE(writeModel(Wrap(seamObject), *FilletSeam()));
  WrapIntersect intersect(1e-6, 0.01);
  EXPECT_TRUE(intersect.checkIntersectCompWithSeam(Wrap(base_), Wrap(seamObject)));
  EXPECT_TRUE(intersect.checkIntersectCompWithSeam(Wrap(rib_), Wrap(seamObject)));
  EXPECT_FALSE(intersect.checkIntersectCompWithSeam(Wrap(far_), Wrap(seamObject)));
  // An object without a model is no seam.
  const auto empty = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  EXPECT_FALSE(intersect.checkIntersectCompWithSeam(Wrap(base_), Wrap(empty)));
}

TEST_F(WrapIntersectTest, ACurveTouchesTheComponentsItLiesOn) {
  const WrapIntersect intersect(1e-6, 0);
  const CompTrObject line = Wrap(JointLine());
  EXPECT_GT(intersect.checkIntersectCompWithCurv(Wrap(base_), line), 0u);
  EXPECT_GT(intersect.checkIntersectCompWithCurv(Wrap(rib_), line), 0u);
  EXPECT_EQ(intersect.checkIntersectCompWithCurv(Wrap(far_), line), 0u);
  EXPECT_EQ(intersect.checkIntersectCompWithCurv(Wrap(base_), Wrap(base_)), 0u);  // no curve
}

}  // namespace
}  // namespace seamline::test
