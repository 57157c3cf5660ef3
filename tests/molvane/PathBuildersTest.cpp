// Seam paths from picked faces and curves: the tee's joint line found where the base's top
// face meets the rib's side face, and a seam midway between two curves.
#include "SeamFixture.h"
#include "molvane/WeldPathBuilders.h"

namespace seamline::test {
namespace {

class PathBuildersTest : public SeamTest {
 protected:
  WeldContourBySurfacesInputData BaseTop() const { return {Wrap(FaceAt(base_, {100, 20, 10}, {0, 0, 1})), {}, 0, {}}; }
  WeldContourBySurfacesInputData RibSide() const { return {Wrap(FaceAt(rib_, {100, 45, 50}, {0, -1, 0})), {}, 0, {}}; }
  WeldContourBySurfacesInputData RibTop() const { return {Wrap(FaceAt(rib_, {100, 50, 90}, {0, 0, 1})), {}, 0, {}}; }
};

TEST_F(PathBuildersTest, TheSurfacesModeFindsTheJointLine) {
  ASSERT_TRUE(BaseTop().m_surfaceObj.object() && RibSide().m_surfaceObj.object());
  WeldedJointBySurfacesBuilder builder;
  ASSERT_TRUE(builder.makeWeldContoursBySurfaces({BaseTop(), RibSide()}, false));
  ASSERT_EQ(builder.m_results.size(), 1u);
  const WeldContourBySurfacesResult& result = builder.m_results[0];
  EXPECT_TRUE(result.m_include);
  EXPECT_NEAR(result.m_weldingCurve->GetLength(), 200, 1e-6);
  const MbCartPoint3D a = result.m_weldingCurve->GetLimitPoint(1), b = result.m_weldingCurve->GetLimitPoint(2);
  EXPECT_NEAR(a.y, 45, 1e-7);
  EXPECT_NEAR(a.z, 10, 1e-7);
  EXPECT_NEAR(b.y, 45, 1e-7);
  EXPECT_NEAR(std::abs(a.x - b.x), 200, 1e-7);

  // The seam between those surfaces is the same fillet as along the edge.
  WeldingModel seam;
  seam.setBuildingParams(result.m_surfaceParam);
  EXPECT_EQ(seam.getBuildingType(), wbt_surfaces);
  ASSERT_EQ(seam.getWeldObjs1().size(), 1u);
  EXPECT_EQ(seam.getWeldObjs1()[0], BaseTop().m_surfaceObj);
  EXPECT_EQ(seam.getWeldObjs2()[0], RibSide().m_surfaceObj);
  MakeFillet(seam);
  EXPECT_NEAR(seam.getSeamLength(), 200, 1e-6);
  EXPECT_NEAR(seam.getSolid().Volume(), 2500, 2500 * 1e-6);

  builder.setIncludeResult(0, false);
  EXPECT_FALSE(builder.m_results[0].m_include);
  builder.setIncludeResult(7, false);  // no such result: nothing happens
}

TEST_F(PathBuildersTest, FacesThatDoNotMeetOrShareAComponentGiveNoSeam) {
  WeldedJointBySurfacesBuilder builder;
  EXPECT_FALSE(builder.makeWeldContoursBySurfaces({BaseTop(), RibTop()}, false));
  EXPECT_FALSE(builder.makeWeldContoursBySurfaces({RibTop(), RibSide()}, false));  // one component
  EXPECT_TRUE(builder.makeWeldContoursBySurfaces({RibTop(), RibSide()}, true));    // the rib's own edge
  EXPECT_FALSE(builder.makeWeldContoursBySurfaces({BaseTop(), {}}, false));
  EXPECT_TRUE(builder.m_results.empty());
  EXPECT_TRUE(builder.makeWeldContoursBySetsOfSurfaces({BaseTop(), RibTop()}, {RibSide()}));
  EXPECT_EQ(builder.m_results.size(), 2u);  // the joint line and the rib's top edge
  builder.reset();
  EXPECT_TRUE(builder.m_results.empty());
}

TEST_F(PathBuildersTest, TheAutomaticExtensionLeavesManualInputsAlone) {
  WeldedJointBySurfacesBuilder builder;
  WeldContourBySurfacesInputData input = BaseTop();
  EXPECT_TRUE(builder.autoExtendSurface(input, builder.m_results, 5));
  EXPECT_EQ(input.m_mode, ExtensionType::Auto);
  input.m_mode = ExtensionType::Manual;
  input.m_extension = 3;
  EXPECT_FALSE(builder.autoExtendSurface(input, builder.m_results, 5));
  EXPECT_EQ(input.m_extension, 3);
  EXPECT_EQ(input.m_mode, ExtensionType::Manual);
  EXPECT_TRUE(builder.getFace(input)->IsSame(*vtapi::IModelGeometryPtr(input.m_surfaceObj.object())->GetFace()));
}

TEST_F(PathBuildersTest, ASeamBetweenTwoCurvesRunsMidwayAndReadsBackFromItsObjects) {
  const auto lines = JointLines();  // y = 45 and y = 55
  ASSERT_EQ(lines.size(), 2u);
  WeldedByCurvesBuilder builder;
  builder.setWeldDiameter(3);
  ASSERT_TRUE(builder.makeWeldContoursByCurves({Wrap(lines[0]), Wrap(lines[1])}, {Wrap(lines[1])}));
  ASSERT_EQ(builder.m_params.size(), 2u);
  const auto middle = builder.m_params[0]->getWeldCurve();
  EXPECT_NEAR(middle->GetLimitPoint(1).y, 50, 1e-9);
  EXPECT_NEAR(middle->GetLength(), 200, 1e-9);
  EXPECT_EQ(builder.m_params[1]->getWeldCurve()->GetLength(), 200);  // no partner: along itself

  // The model makes the same line from the two curve objects alone.
  WeldingModel seam;
  auto param = std::make_shared<BuildingParam>(*builder.m_params[0]);
  param->setWeldCurve(nullptr);
  seam.setBuildingParams(param);
  seam.setWeldDiameter(builder.getWeldDiameter());
  ASSERT_TRUE(seam.update(0.1));
  MbPlacement3D place;
  ASSERT_TRUE(seam.getWeldCurvePlacement(place, 100));
  EXPECT_NEAR(place.GetOrigin().y, 50, 1e-9);
  EXPECT_NEAR(place.GetOrigin().z, 10, 1e-9);
}

}  // namespace
}  // namespace seamline::test
