// The phantom of a welding object of 1,000 faces of 200 triangles and 1,000 special points
// redrawn (the rebuild itself doing nothing) against its floor: the grids read once and their
// points, normals and triangles copied into flat lists.
#include <benchmark/benchmark.h>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "WeldData/Render.h"

namespace {

constexpr int kGrids = 1000;
constexpr int kTriangles = 200;
constexpr int kPoints = 1000;

// A strip of triangles along X at the height of its index.
MbFloatGrid Strip(int index) {
  MbFloatGrid grid;
  const float z = static_cast<float>(index);
  for (int i = 0; i < kTriangles / 2 + 1; ++i) {
    for (float y : {0.0f, 1.0f}) {
      grid.AddPoint({static_cast<float>(i), y, z});
      grid.AddNormal({0, 0, 1});
    }
  }
  for (uint32_t i = 0; i < kTriangles / 2; ++i) {
    grid.AddTriangle(2 * i, 2 * i + 2, 2 * i + 1);
    grid.AddTriangle(2 * i + 1, 2 * i + 2, 2 * i + 3);
  }
  return grid;
}

class LargeResult final : public IRebuilderResult {
 public:
  LargeResult() {
    for (int i = 0; i < kGrids; ++i) grids_.push_back(Strip(i));
    for (int i = 0; i < kPoints; ++i) points_.emplace_back(i, 0, 0);
  }
  bool getCreateObj2D() const override { return true; }
  bool updateModel(double) override { return true; }
  void getGrids(std::vector<MbFloatGrid>& grids) const override { grids = grids_; }
  void getPolys(std::vector<MbFloatPolygon3D>&) const override {}
  void getPoints(std::vector<MbCartPoint3D>& points) const override { points = points_; }
  bool getPlace(MbPlacement3D&) const override { return true; }
  bool getHotPointPlace(MbPlacement3D&) const override { return true; }
  const std::vector<MbFloatGrid>& grids() const { return grids_; }

 private:
  std::vector<MbFloatGrid> grids_;
  std::vector<MbCartPoint3D> points_;
};

void BM_PhantomRedraw_1000(benchmark::State& state) {
  BenchHost3D host("phantom-bench-", vtapi::vtDocumentAssembly, L"Тавр");
  auto result = std::make_shared<LargeResult>();
  Render render(host.Document3D(), result);
  for (auto _ : state) benchmark::DoNotOptimize(render.redrawPhantom());
}
BENCHMARK(BM_PhantomRedraw_1000)->Unit(benchmark::kMillisecond);

void BM_GridCopyFloor_1000(benchmark::State& state) {
  const LargeResult result;
  for (auto _ : state) {
    std::vector<MbFloatGrid> grids;
    result.getGrids(grids);
    std::vector<float> points, normals;
    std::vector<int32_t> triangles;
    points.reserve(grids.size() * grids.front().PointsCount() * 3);
    normals.reserve(points.capacity());
    triangles.reserve(grids.size() * kTriangles * 3);
    for (const MbFloatGrid& grid : grids) {
      for (const MbFloatPoint3D& point : grid.Points()) points.insert(points.end(), {point.x, point.y, point.z});
      for (const MbFloatPoint3D& normal : grid.Normals()) normals.insert(normals.end(), {normal.x, normal.y, normal.z});
      for (const MbFloatTriangle& t : grid.Triangles())
        triangles.insert(triangles.end(),
                         {static_cast<int32_t>(t.j1), static_cast<int32_t>(t.j2), static_cast<int32_t>(t.j3)});
    }
    benchmark::DoNotOptimize(points.data());
    benchmark::DoNotOptimize(normals.data());
    benchmark::DoNotOptimize(triangles.data());
  }
}
BENCHMARK(BM_GridCopyFloor_1000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
