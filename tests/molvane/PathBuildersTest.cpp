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

TEST_F(PathBuildersTest, ExtendedFacesBridgeAGapAndManualExtensionsStay) {
  // A rib standing 2 mm above its base: its side face meets the base only when grown.
  const auto document = host().CreateDocument(vtapi::vtDocumentAssembly, L"Тавр с зазором");
  const auto base = host().AddPlate(document, L"Основание", MbPlacement3D(), 200, 100, 10);
  const auto rib = host().AddPlate(document, L"Ребро", MbPlacement3D({0, 45, 12}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80);
  WeldContourBySurfacesInputData top{Wrap(FaceAt(base, {100, 20, 10}, {0, 0, 1})), {}, 0, {}};
  WeldContourBySurfacesInputData side{Wrap(FaceAt(rib, {100, 45, 50}, {0, -1, 0})), {}, 0, {}};
  WeldedJointBySurfacesBuilder builder;
  EXPECT_FALSE(builder.makeWeldContoursBySurfaces({top, side}, false));
  EXPECT_TRUE(builder.autoExtendSurface(side, builder.m_results, 3));
  EXPECT_EQ(side.m_mode, ExtensionType::Auto);
  EXPECT_EQ(side.m_extension, 3);
  ASSERT_TRUE(builder.makeWeldContoursBySurfaces({top, side}, false));
  const auto& line = builder.m_results[0].m_weldingCurve;
  EXPECT_NEAR(line->GetLength(), 200, 1e-6);
  EXPECT_NEAR(line->GetLimitPoint(1).z, 10, 1e-7);
  EXPECT_NEAR(line->GetLimitPoint(1).y, 45, 1e-7);
  // The seam's model grows the faces by the same extensions.
  WeldingModel seam;
  seam.setBuildingParams(builder.m_results[0].m_surfaceParam);
  seam.setWeldDiameter(3);
  ASSERT_TRUE(seam.update(0.1));
  EXPECT_NEAR(seam.getCurveLength(), 200, 1e-6);

  // Faces that meet need no extension; a manual one is kept.
  EXPECT_TRUE(builder.autoExtendSurface(top, builder.m_results, 3));
  EXPECT_EQ(top.m_extension, 0);
  side.m_mode = ExtensionType::Manual;
  side.m_extension = 4;
  EXPECT_FALSE(builder.autoExtendSurface(side, builder.m_results, 3));
  EXPECT_EQ(side.m_extension, 4);
  EXPECT_EQ(side.m_mode, ExtensionType::Manual);
  EXPECT_TRUE(builder.getFace(top)->IsSame(*vtapi::IModelGeometryPtr(top.m_surfaceObj.object())->GetFace()));
  EXPECT_GT(builder.getFace(side)->Area(), 80 * 200);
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
