#pragma once
// What the phantom and section-placement tests stand on: a rebuilder result made in the test,
// whose geometry a test sets and whose rebuilds it counts, and the welded tee the build writes
// with a data manager holding its two seams.
#include <memory>
#include <vector>

#include "WeldDataFixture.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "molvane/WeldingRebuilder.h"
#include "veltra/Host.h"

namespace bondara::test {

class MadeRebuilderResult final : public IRebuilderResult {
 public:
  bool getCreateObj2D() const override { return createObj2D; }
  bool updateModel(double sag) override {
    sags.push_back(sag);
    return rebuilds;
  }
  void getGrids(std::vector<MbFloatGrid>& out) const override { out = grids; }
  void getPolys(std::vector<MbFloatPolygon3D>& out) const override { out = polys; }
  void getPoints(std::vector<MbCartPoint3D>& out) const override { out = points; }
  bool getPlace(MbPlacement3D& out) const override {
    out = place;
    return true;
  }
  bool getHotPointPlace(MbPlacement3D& out) const override {
    out = hotPointPlace;
    return true;
  }

  bool createObj2D = false;
  bool rebuilds = true;
  std::vector<double> sags;
  std::vector<MbFloatGrid> grids;
  std::vector<MbFloatPolygon3D> polys;
  std::vector<MbCartPoint3D> points;
  MbPlacement3D place, hotPointPlace;
};

// A grid of the points (a normal along Z each) and triangles.
MbFloatGrid MadeGrid(const std::vector<MbFloatPoint3D>& points, const std::vector<MbFloatTriangle>& triangles);
MbFloatPolygon3D MadePolygon(const std::vector<MbFloatPoint3D>& points, uint32_t color);

// The welded tee of the build (two fillets of one tee joint), opened in the host.
class WeldedTeeTest : public WeldingCodeTest {
 protected:
  void SetUp() override;
  vtapi::IVeltraDocument3DPtr Doc3D() const { return vtapi::IVeltraDocument3DPtr(document_); }
  // The seams of the model, each added with its stored model and a phantom.
  void AddSeams(WeldingVisualProcessDataManager& dataMng);

  vtapi::IVeltraDocumentPtr document_;
  std::vector<vtapi::IModelObjectPtr> seams_;
};

}  // namespace bondara::test
