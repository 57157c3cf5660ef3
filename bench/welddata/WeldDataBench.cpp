// The section orientation of a fillet along a joint line of 1,000 mm between two plates (the
// largest gap between them 1) against its floor: the section origin projected once onto each
// face of both plates.
#include <benchmark/benchmark.h>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "WeldData/WeldingVisualEditor.h"

namespace {

constexpr double kLength = 1000;
constexpr double kGap = 1;

std::vector<vtapi::IModelObjectPtr> Items(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

// A tee of a base plate and a rib, both 1,000 mm long, in a host of its own.
class LongTee {
 public:
  LongTee() : bench_("welddata-bench-", vtapi::vtDocumentAssembly, L"Тавр") {
    veltra::Host& host = bench_.Host();
    const vtapi::IVeltraDocumentPtr& tee = bench_.Document();
    plates_ = {host.AddPlate(tee, L"Основание", MbPlacement3D(), kLength, 100, 10),
               host.AddPlate(tee, L"Ребро", MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), kLength, 10, 80)};
    for (const auto& edge : Items(vtapi::IPart3DPtr(plates_[1])->GetEntityCollection(vtapi::vt3d_edge))) {
      const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
      const MbCartPoint3D a = curve->GetLimitPoint(1), b = curve->GetLimitPoint(2);
      if (a.z == 10 && b.z == 10 && a.y == 45 && b.y == 45) jointLine_ = edge;
    }
  }

  // A fillet of leg 5 along the joint line, its path made current.
  std::shared_ptr<WeldingModel> Fillet() const {
    auto model = std::make_shared<WeldingModel>();
    auto path = WeldingModel::createParam(wbt_WeldingPath);
    path->setPath({CompTrObject(vtapi::IVeltraAPIObjectPtr(jointLine_))});
    model->setBuildingParams(path);
    RealisticSectionParam fillet;
    fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {5, 0}, {0, 5}}}, {}});
    model->setSectionWay(SectionWay::realistic);
    model->setRealisticSectionParam(fillet);
    return model;
  }
  std::vector<vtapi::IModelObjectPtr>& Plates() { return plates_; }
  MbCartPoint3D Origin() const { return vtapi::IModelGeometryPtr(jointLine_)->GetCurve()->GetLimitPoint(1); }

 private:
  BenchHost3D bench_;
  std::vector<vtapi::IModelObjectPtr> plates_;
  vtapi::IModelObjectPtr jointLine_;
};

void BM_OrientLongSeam_1000(benchmark::State& state) {
  LongTee tee;
  for (auto _ : state) {
    WeldingVisualEditor editor(tee.Fillet());
    editor.initSectionOrientation(tee.Plates(), kGap);
    benchmark::DoNotOptimize(editor.getRotateAngle());
  }
}
BENCHMARK(BM_OrientLongSeam_1000)->Unit(benchmark::kMillisecond);

void BM_FaceProjectionFloor_1000(benchmark::State& state) {
  LongTee tee;
  std::vector<std::shared_ptr<const MbFace>> faces;
  for (const auto& plate : tee.Plates())
    for (const auto& face : Items(vtapi::IPart3DPtr(plate)->GetEntityCollection(vtapi::vt3d_face)))
      faces.push_back(vtapi::IModelGeometryPtr(face)->GetFace());
  const MbCartPoint3D origin = tee.Origin();
  for (auto _ : state)
    for (const auto& face : faces) {
      double u = 0, v = 0;
      MbVector3D normal;
      benchmark::DoNotOptimize(face->NearPointProjection(origin, u, v, normal));
    }
}
BENCHMARK(BM_FaceProjectionFloor_1000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
