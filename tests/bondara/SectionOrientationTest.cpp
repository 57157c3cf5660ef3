// The initial orientation of a new seam's section: the rotation from the section's axes onto
// the corner between two faces, the mirroring along a weld path, and fillets of the tee that
// lie in their corners whether built along a joint line or between two faces.
#include <cmath>

#include "WeldDataFixture.h"

namespace bondara::test {
namespace {

using SectionOrientationTest = WeldDataTest;

// The centroid of a fillet of leg 5 in the corner at the joint line y.
MbCartPoint3D CornerCentroid(double y) { return {100, y < 50 ? y - 5.0 / 3 : y + 5.0 / 3, 10 + 5.0 / 3}; }

void ExpectInCorner(const WeldingModel& model, double y) {
  SCOPED_TRACE(y);
  const MbSolid& solid = model.getSolid();
  ASSERT_FALSE(solid.IsEmpty());
  EXPECT_NEAR(solid.Volume(), 2500, 0.01);
  const MbCartPoint3D centre = solid.CentreOfMass(), expected = CornerCentroid(y);
  EXPECT_NEAR(centre.y, expected.y, 0.01);
  EXPECT_NEAR(centre.z, expected.z, 0.01);
}

TEST_F(SectionOrientationTest, BuildTypesWithoutOrientationOnlyZeroTheAngleAndOffsets) {
  for (WeldingBuildType type : {wbt_GeometryOfTheWeld, wbt_Spot}) {
    SCOPED_TRACE(type);
    auto model = std::make_shared<WeldingModel>();
    auto param = WeldingModel::createParam(type);
    param->setPath({Wrap(JointLine(45))});
    model->setBuildingParams(param);
    model->setRotateAngle(33);
    model->setOffsetX(2);
    model->setOffsetY(3);
    model->setMirrorSection(true);
    WeldingVisualEditor editor(model);
    auto components = Plates();
    editor.initSectionOrientation(components, 1);
    EXPECT_EQ(model->getRotateAngle(), 0);
    EXPECT_EQ(model->getOffsetX(), 0);
    EXPECT_EQ(model->getOffsetY(), 0);
    EXPECT_TRUE(model->isMirrorSection());
  }
}

TEST_F(SectionOrientationTest, APathWithOneComponentStopsAfterTheUpdate) {
  const auto model = FilletAlong(JointLine(45));
  model->setRotateAngle(12);
  WeldingVisualEditor editor(model);
  std::vector<vtapi::IModelObjectPtr> one{base_};
  editor.initSectionOrientation(one, 1);
  EXPECT_EQ(model->getRotateAngle(), 0);
  EXPECT_FALSE(model->isMirrorSection());
  EXPECT_TRUE(editor.getWeldCurve());
}

TEST_F(SectionOrientationTest, TheRotateAngleTurnsTheSummedAxesOntoTheSummedNormals) {
  struct Case {
    MbVector3D n1, n2;
    double degrees;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      // Right-angle corners: the angle between the sums, 2π less it when the turn misses.
      {{0, 1, 0}, {1, 0, 0}, 0},
      {{-1, 0, 0}, {0, 1, 0}, 90},
      {{0, -1, 0}, {-1, 0, 0}, 180},
      {{1, 0, 0}, {0, -1, 0}, 270},
      // An acute and an obtuse corner: the nearer normal to the turned Y axis corrects it.
      {{0, 1, 0}, {h, h, 0}, 0},
      {{0, 1, 0}, {h, -h, 0}, 360},
  };
  for (const Case& c : cases) {
    WeldingVisualEditor editor;
    MbPlacement3D place;
    MbVector3D n1 = c.n1, n2 = c.n2;
    editor.initRotateAngle(place, n1, n2);
    EXPECT_NEAR(editor.getRotateAngle(), c.degrees, 1e-9) << c.n1.x << " " << c.n1.y << " / " << c.n2.x << " " << c.n2.y;
  }
}

TEST_F(SectionOrientationTest, FilletsAlongTheJointLinesLieInTheirCorners) {
  for (double y : {45.0, 55.0}) {
    const auto model = FilletAlong(JointLine(y));
    WeldingVisualEditor editor(model);
    auto components = Plates();
    editor.initSectionOrientation(components, 1);
    ASSERT_TRUE(model->update(0.1));
    ExpectInCorner(*model, y);
    // The rib's side normal across the base's top normal points against the curve exactly
    // when the section is mirrored, a quarter turn taken off.
    MbPlacement3D place;
    ASSERT_TRUE(editor.getPlace(place));
    const MbVector3D axis = MbVector3D(0, y < 50 ? -1 : 1, 0) & MbVector3D(0, 0, 1);
    const bool against = (axis | place.GetAxisZ()) < 0;
    EXPECT_EQ(model->isMirrorSection(), against) << y;
    const double turned = std::fmod(model->getRotateAngle() + 720, 360);
    EXPECT_TRUE(std::fabs(turned) < 1e-9 || std::fabs(turned - 270) < 1e-9) << model->getRotateAngle();
  }
}

TEST_F(SectionOrientationTest, FilletsBetweenTheFacesOfTheCornerLieThereToo) {
  for (double y : {45.0, 55.0}) {
    const auto model = FilletBetweenFaces(y);
    WeldingVisualEditor editor(model);
    auto components = Plates();
    editor.initSectionOrientation(components, 1);
    ASSERT_TRUE(model->update(0.1));
    ExpectInCorner(*model, y);
    EXPECT_FALSE(model->isMirrorSection());
  }
}

TEST_F(SectionOrientationTest, FacesOfOneComponentAloneLeaveTheAngleAtZero) {
  auto model = std::make_shared<WeldingModel>();
  auto surfaces = WeldingModel::createParam(wbt_surfaces);
  const auto bottom = FaceAt(rib_, {100, 50, 10}, {0, 0, -1});
  const auto side = FaceAt(rib_, {100, 45, 50}, {0, -1, 0});
  surfaces->setParams1({ExtensionSurfaceParam(Wrap(bottom), {}, 0, ExtensionType::Default)});
  surfaces->setParams2({ExtensionSurfaceParam(Wrap(side), {}, 0, ExtensionType::Default)});
  model->setBuildingParams(surfaces);
  model->setRotateAngle(40);
  WeldingVisualEditor editor(model);
  auto components = Plates();
  editor.initSectionOrientation(components, 1);
  ASSERT_TRUE(editor.getWeldCurve());
  EXPECT_EQ(model->getRotateAngle(), 0);
}

TEST_F(SectionOrientationTest, SurfacesWithoutGeometryAreSkipped) {
  const auto model = FilletBetweenFaces(45);
  auto params = *model->getBuildingParams();
  auto sides = params.getParams1();
  sides.insert(sides.begin(), ExtensionSurfaceParam(Wrap(JointLine(55)), {}, 0, ExtensionType::Default));
  sides.emplace_back();
  params.setParams1(sides);
  model->setBuildingParams(std::make_shared<BuildingParam>(params));
  WeldingVisualEditor editor(model);
  auto components = Plates();
  editor.initSectionOrientation(components, 1);
  ASSERT_TRUE(model->update(0.1));
  ExpectInCorner(*model, 45);
}

}  // namespace
}  // namespace bondara::test
