// The weld sides of a seam: which objects fit each side, picking them in and out, and the
// faces that join a side's face smoothly; the model's designation, mass text and style.
#include "SeamFixture.h"

namespace seamline::test {
namespace {

using WeldSidesTest = SeamTest;

TEST_F(WeldSidesTest, EdgesFitAPathsFirstSideAndFacesOrPartsTheSecond) {
  WeldingModel seam;
  seam.setBuildingParams(WeldingModel::createParam(wbt_WeldingPath));
  const CompTrObject edge = Wrap(JointLine());
  const CompTrObject face = Wrap(FaceAt(base_, {100, 20, 10}, {0, 0, 1}));
  EXPECT_TRUE(seam.isFitObj1(edge));
  EXPECT_FALSE(seam.isFitObj1(face));
  EXPECT_FALSE(seam.isFitObj1(CompTrObject()));
  EXPECT_TRUE(seam.isFitObj2(face));
  EXPECT_TRUE(seam.isFitObj2(Wrap(base_)));
  EXPECT_FALSE(seam.isFitObj2(edge));
  seam.setBuildingParams(WeldingModel::createParam(wbt_surfaces));
  EXPECT_TRUE(seam.isFitObj1(face));
  EXPECT_FALSE(seam.isFitObj1(edge));

  seam.addRemoveWeldObj1(edge, {});
  seam.addRemoveWeldObj1(face, {});
  ASSERT_EQ(seam.getWeldObjs1().size(), 2u);
  seam.addRemoveWeldObj1(edge, {});
  ASSERT_EQ(seam.getWeldObjs1().size(), 1u);
  EXPECT_EQ(seam.getWeldObjs1()[0], face);
  seam.removeWeldObj1(5);  // no such object: nothing happens
  seam.removeWeldObj1(0);
  EXPECT_TRUE(seam.getWeldObjs1().empty());
}

TEST_F(WeldSidesTest, CoplanarNeighboursJoinSmoothlyAndCornersDoNot) {
  // A second base plate continuing the first: their top faces meet in one plane.
  const auto next = host().AddPlate(document_, L"Продолжение", MbPlacement3D({200, 0, 0}, {0, 0, 1}, {1, 0, 0}), 100,
                                    100, 10);
  const CompTrObject top = Wrap(FaceAt(base_, {100, 20, 10}, {0, 0, 1}));
  const CompTrObject nextTop = Wrap(FaceAt(next, {250, 20, 10}, {0, 0, 1}));
  const CompTrObject ribSide = Wrap(FaceAt(rib_, {100, 45, 50}, {0, -1, 0}));
  ASSERT_TRUE(top.object() && nextTop.object() && ribSide.object());
  WeldingModel seam;
  EXPECT_FALSE(seam.setSmoothlyJoinedFaces({nextTop}, true));  // no face on the side yet
  seam.setWeldObjs1({top});
  ASSERT_TRUE(seam.setSmoothlyJoinedFaces({ribSide, nextTop, top}, true));
  ASSERT_EQ(seam.getWeldObjs1().size(), 2u);
  EXPECT_EQ(seam.getWeldObjs1()[1], nextTop);
}

TEST_F(WeldSidesTest, TheMassParametersAndTheCurveStyleGoThroughTheirTexts) {
  const auto seam = FilletSeam();
  const std::wstring text = seam->getMassParam();
  WeldingModel other;
  ASSERT_TRUE(other.setMassParam(text));
  EXPECT_TRUE(other.massParam() == seam->massParam());
  EXPECT_FALSE(other.setMassParam(L"не XML"));
  EXPECT_TRUE(other.massParam() == seam->massParam());
  other.setSeamCurveStyleData(205, L"Styles/Graphic.vls");
  int number = 0;
  std::wstring library;
  other.getSeamCurveStyleData(number, library);
  EXPECT_EQ(number, 205);
  EXPECT_EQ(library, L"Styles/Graphic.vls");

  // Taking over another seam's properties keeps the seam's own path and depths.
  other.setBeginDepth(7);
  other.setWeldDiameter(9);
  ASSERT_TRUE(other.copyProperties(*seam));
  EXPECT_EQ(other.getBeginDepth(), 7);
  EXPECT_EQ(other.getBuildingType(), wbt_Unknown);
  EXPECT_EQ(other.getSectionWay(), SectionWay::realistic);
  EXPECT_TRUE(other.getRealisticSectionParam() == seam->getRealisticSectionParam());
}

}  // namespace
}  // namespace seamline::test
