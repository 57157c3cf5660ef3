// Seams are bodies: the fillet of the tee's joint line with its volume, length and mass,
// trimmed by its depths, split into intermittent welds, the round section, rounded corners,
// and what the rebuilder hands the phantom.
#include <cmath>

#include "SeamFixture.h"
#include "kernel/MbLineSegment3D.h"
#include "molvane/WeldingRebuilder.h"

namespace seamline::test {
namespace {

constexpr double kFilletArea = 12.5;  // leg 5 × 5 / 2

using SeamGeometryTest = SeamTest;

TEST_F(SeamGeometryTest, AFilletAlongTheJointLineHasTheVolumeLengthAndMassOfItsSection) {
  const auto seam = FilletSeam();
  ASSERT_FALSE(seam->getSolid().IsEmpty());
  // The triangle with legs of 5 has an area of 12.5, and 12.5 × 200 gives 2500 mm³.
  EXPECT_NEAR(seam->getSolid().Volume(), 2500, 2500 * 1e-6);
  EXPECT_NEAR(seam->getSeamLength(), 200, 1e-9);
  EXPECT_NEAR(seam->getCurveLength(), 200, 1e-9);
  // 7850 kg/m³ × 2500 mm³ × 1e-9 (mm³ to m³) = 0.019625 kg.
  EXPECT_NEAR(seam->getSeamMass(), 0.019625, 0.019625 * 1e-9);
  // The section lies in the corner: on the base, against the rib, on its free side.
  MbCartPoint3D min, max;
  seam->getSolid().GetBox(min, max);
  // Without the mirroring in MakeFillet the section would span y from 45 to 50, inside the rib.
  EXPECT_NEAR(min.y, 40, 1e-6);
  EXPECT_NEAR(max.y, 45, 1e-6);
  EXPECT_NEAR(min.z, 10, 1e-6);
  EXPECT_NEAR(max.z, 15, 1e-6);
}

TEST_F(SeamGeometryTest, DepthsTrimTheSeamAtBothEnds) {
  const auto seam = FilletSeam();
  seam->setBeginDepth(20);
  seam->setEndDepth(30);
  ASSERT_TRUE(seam->update(0.1));
  // 200 − 20 − 30 = 150 is welded, while the curve keeps its full 200. Volume and mass follow the
  // trimmed length: 12.5 × 150 = 1875.
  EXPECT_NEAR(seam->getSeamLength(), 150, 1e-9);
  EXPECT_NEAR(seam->getCurveLength(), 200, 1e-9);
  EXPECT_NEAR(seam->getSolid().Volume(), 1875, 1875 * 1e-6);
  EXPECT_NEAR(seam->getSeamMass(), kSteelDensity * kFilletArea * 150 * 1e-9, 1e-12);
  // Depths that meet leave no seam.
  seam->setEndDepth(180);
  // 20 + 180 uses up the whole 200. The failed update must also clear the body and length left by
  // the earlier successful one.
  EXPECT_FALSE(seam->update(0.1));
  EXPECT_TRUE(seam->getSolid().IsEmpty());
  EXPECT_EQ(seam->getSeamLength(), 0);
}

TEST_F(SeamGeometryTest, IntermittentWeldsAreSeparateBodiesAlongThePath) {
  struct Case {
    IntermittentType type;
    double length, step;
    bool evenly;
    IntermittentWeldDirection direction;
    std::vector<std::pair<double, double>> pieces;
  };
  // On a path of 200, welds of 30 at step 50 start at 0, 50, 100 and 150; one at 200 has no room.
  // The inverse direction lays the pattern back from the far end, so the last weld is 170 to 200
  // and the first 20 stay bare. At step 85 the third weld starts at 170 and ends exactly at 200.
  const Case cases[] = {
      {IntermittentType::intermittent, 30, 50, false, iwd_Normal, {{0, 30}, {50, 80}, {100, 130}, {150, 180}}},
      {IntermittentType::chessIntermittent, 30, 50, false, iwd_Inverse, {{20, 50}, {70, 100}, {120, 150}, {170, 200}}},
      {IntermittentType::intermittent, 30, 85, true, iwd_Normal, {{0, 30}, {85, 115}, {170, 200}}},
      // A pitch shorter than the weld, or a weld longer than the path: one continuous weld.
      {IntermittentType::intermittent, 30, 20, false, iwd_Normal, {{0, 200}}},
      {IntermittentType::intermittent, 300, 400, false, iwd_Normal, {{0, 200}}},
      {IntermittentType::continuous, 30, 50, false, iwd_Normal, {{0, 200}}},
  };
  // One seam serves the cases in turn, so the loop sets the five intermittent settings each time;
  // one left out would carry over from the previous case.
  const auto seam = FilletSeam();
  for (const Case& c : cases) {
    seam->setIntermittentType(c.type);
    seam->setIntermittentLength(c.length);
    seam->setIntermittentStep(c.step);
    seam->setIntermittentEvenly(c.evenly);
    seam->setIntermittentWeldDir(c.direction);
    ASSERT_TRUE(seam->update(0.1));
    const auto pieces = seam->getWeldPieces();
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.length << " " << c.step;
    double length = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_NEAR(pieces[i].first, c.pieces[i].first, 1e-9);
      EXPECT_NEAR(pieces[i].second, c.pieces[i].second, 1e-9);
      // Summed from the expected spans, not the returned ones: the first case gives 4 × 30 = 120,
      // hence a volume of 1500.
      length += c.pieces[i].second - c.pieces[i].first;
    }
    EXPECT_NEAR(seam->getSeamLength(), length, 1e-9);
    EXPECT_NEAR(seam->getSolid().Volume(), kFilletArea * length, kFilletArea * length * 1e-6);
  }
  // The last case left the seam continuous, so the settings are entered again. The step is read
  // without another update: (200 − 30) / 85 is exactly 2 gaps, so even spacing keeps 85.
  seam->setIntermittentType(IntermittentType::intermittent);
  seam->setIntermittentLength(30);
  seam->setIntermittentStep(85);
  seam->setIntermittentEvenly(true);
  EXPECT_NEAR(seam->getCalculatedWeldStep(), 85, 1e-9);
}

TEST_F(SeamGeometryTest, TheConventionalSectionIsARoundOfTheWeldDiameter) {
  WeldingModel seam;
  auto path = WeldingModel::createParam(wbt_WeldingPath);
  path->setPath({Wrap(JointLine())});
  seam.setBuildingParams(path);
  seam.setWeldDiameter(4);
  seam.massParam().m_calcMethod = mcm_ByWeightPerMeterOfSeam;
  // The parameters are kept per method, so they go under the same key as m_calcMethod.
  seam.massParam().m_massCalcParams[mcm_ByWeightPerMeterOfSeam] =
      std::make_shared<MassCalcParam>(MassCalcParam{0.2, csa_Unknown});
  ASSERT_TRUE(seam.update(0.1));
  // Radius 2 gives an area of 4π; over 200 mm that is about 2513 mm³.
  EXPECT_NEAR(seam.getSolid().Volume(), Math::PI * 4 * 200, Math::PI * 4 * 200 * 1e-6);
  EXPECT_NEAR(seam.getSeamMass(), 0.2 * 0.2, 1e-12);  // 0.2 kg/m over 200 mm
  MbCartPoint3D min, max;
  seam.getSolid().GetBox(min, max);
  EXPECT_NEAR((min.y + max.y) / 2, 45, 1e-6);
  EXPECT_NEAR((min.z + max.z) / 2, 10, 1e-6);
  // Without a diameter, or without a mass method, nothing is built or weighed.
  seam.setWeldDiameter(0);
  EXPECT_FALSE(seam.update(0.1));
  seam.massParam().m_calcMethod = mcm_Unknown;
  EXPECT_EQ(seam.getSeamMass(), 0);
}

TEST_F(SeamGeometryTest, CornersAreBypassedWithTheRadius) {
  WeldingModel seam;
  auto path = WeldingModel::createParam(wbt_GeometryOfTheWeld);
  // The curve is given directly, without model objects. Both segments end at (100, 0, 0), so the
  // second has to be reversed before the path is continuous.
  const std::shared_ptr<const MbCurve3D> legs = std::make_shared<MbPathCurve>(
      MbSweepPath({std::make_shared<MbLineSegment3D>(MbCartPoint3D(0, 0, 0), MbCartPoint3D(100, 0, 0)),
                   std::make_shared<MbLineSegment3D>(MbCartPoint3D(100, 100, 0), MbCartPoint3D(100, 0, 0))}));
  path->setWeldCurve(legs);
  seam.setBuildingParams(path);
  seam.setWeldDiameter(2);
  ASSERT_TRUE(seam.update(0.1));
  EXPECT_NEAR(seam.getCurveLength(), 200, 1e-9);  // the second leg turned to follow the first
  seam.setBypassingCorners(10);
  ASSERT_TRUE(seam.update(0.1));
  // Radius 10 at a right angle takes 10 off each leg, leaving 90 + 90, and adds a quarter circle
  // of about 15.71, so the path is about 195.71 long. With diameter 2 the section area is π.
  const double rounded = 2 * 90 + Math::PI * 10 / 2;
  EXPECT_NEAR(seam.getCurveLength(), rounded, 1e-6);
  EXPECT_NEAR(seam.getSolid().Volume(), Math::PI * rounded, Math::PI * rounded * 1e-4);
}

TEST_F(SeamGeometryTest, TheRebuilderGivesGridsPolylinesPointsAndPlacements) {
  WeldingEditor editor(FilletSeam());
  editor.getPrimaryModel()->setColor(0x2080FF);
  editor.getPrimaryModel()->setBeginDepth(20);
  ASSERT_TRUE(editor.updateModel(0.05));
  std::vector<MbFloatGrid> grids;
  editor.getGrids(grids);
  ASSERT_EQ(grids.size(), 5u);  // three sides and two ends of the fillet
  for (const auto& grid : grids) {
    EXPECT_FALSE(grid.IsEmpty());
    EXPECT_EQ(grid.GetColor(), 0x2080FFu);
  }
  std::vector<MbFloatPolygon3D> polys;
  editor.getPolys(polys);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_GE(polys[0].Count(), 2u);
  std::vector<MbCartPoint3D> points;
  editor.getPoints(points);
  ASSERT_EQ(points.size(), 2u);
  // The two points are the ends of the trimmed seam: 200 − 20 = 180.
  EXPECT_NEAR(points[0].DistanceToPoint(points[1]), 180, 1e-9);
  MbPlacement3D place;
  ASSERT_TRUE(editor.getPlace(place));
  EXPECT_NEAR(place.GetOrigin().y, 45, 1e-9);
  EXPECT_NEAR(place.GetOrigin().z, 10, 1e-9);
  // The z axis follows the path; either sign is accepted, so the test does not depend on which way
  // the line runs.
  EXPECT_NEAR(std::fabs(place.GetAxisZ().x), 1, 1e-12);
  ASSERT_TRUE(editor.getHotPointPlace(place));
  // The begin depth does not move the hot point: the middle of the trimmed seam would lie 10 away
  // from here.
  EXPECT_NEAR(place.GetOrigin().x, 100, 1e-9);
  // In the designation plane (the base's top face): the square lies flat on it.
  editor.getPrimaryModel()->setPlane(Wrap(FaceAt(base_, {100, 20, 10}, {0, 0, 1})));
  ASSERT_TRUE(editor.getHotPointPlace(place));
  EXPECT_TRUE(place.GetAxisZ().IsSame({0, 0, 1}, 1e-12));
  EXPECT_NEAR(std::fabs(place.GetAxisX().x), 1, 1e-12);
  EXPECT_NEAR(place.GetOrigin().x, 100, 1e-9);
  // The curve is the untrimmed path, so its parameter ends at 200 where the seam length is 180.
  EXPECT_EQ(editor.getWeldCurve()->GetTMax(), 200);
  EXPECT_NEAR(editor.getSeamLength(), 180, 1e-9);
  // An editor without a path answers nothing.
  WeldingEditor empty;
  EXPECT_FALSE(empty.updateModel(0.1));
  EXPECT_FALSE(empty.getPlace(place));
  EXPECT_EQ(empty.getWeldCurve(), nullptr);
}

}  // namespace
}  // namespace seamline::test
