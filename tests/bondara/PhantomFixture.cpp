/*
 * Makes small grids and polygons from given points and prepares the welded tee for the tests.
 * SetUp opens the model and collects its seams; AddSeams hands them to a data manager, so it is of
 * use only after SetUp.
 */
#include "PhantomFixture.h"

#include "ModelLookup.h"
#include "vtapi/VtText.h"

namespace bondara::test {

MbFloatGrid MadeGrid(const std::vector<MbFloatPoint3D>& points, const std::vector<MbFloatTriangle>& triangles) {
  MbFloatGrid grid;
  for (const MbFloatPoint3D& point : points) {
    grid.AddPoint(point);
    grid.AddNormal({0, 0, 1});
  }
  // The triangles refer to points by index, so the points go in first.
  for (const MbFloatTriangle& triangle : triangles) grid.AddTriangle(triangle.j1, triangle.j2, triangle.j3);
  return grid;
}

MbFloatPolygon3D MadePolygon(const std::vector<MbFloatPoint3D>& points, uint32_t color) {
  MbFloatPolygon3D polygon;
  for (const MbFloatPoint3D& point : points) polygon.AddPoint(point);
  polygon.SetColor(color);
  return polygon;
}

void WeldedTeeTest::SetUp() {
  WeldingCodeTest::SetUp();
  std::wstring error;
  document_ = host().OpenModel(seamline::test::BuildStage() / "Libs/Bondara/Examples/welded-tee-joint.model", error);
  ASSERT_TRUE(document_) << vtapi::WideToUtf8(error);
  seams_ = seamline::test::ModelItems(
      vtapi::IPart3DPtr(Doc3D()->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationObject3D));
  // A fatal failure here keeps the test body from running on an incomplete model.
  ASSERT_EQ(seams_.size(), 2u);
}

void WeldedTeeTest::AddSeams(WeldingVisualProcessDataManager& dataMng) {
  for (const auto& seam : seams_) dataMng.addObjInModel(Doc3D(), seam, true);
}

}  // namespace bondara::test
