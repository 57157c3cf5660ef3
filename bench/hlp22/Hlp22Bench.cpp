// A pick in a part of 834 plates (5,004 faces, 10,008 edges, 6,672 vertices), by the host and
// by the model alone, against one pass over the boxes of the same elements; the work folder found in a part of 10,000 objects
// against a bare visit of its feature tree.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>

#include "hlp22/BaseAppMng.h"
#include "hlp22/VeltraAppl.h"
#include "kernel/MbFloatGrid.h"
#include "kernel/MbFloatPolygon3D.h"
#include "kernel/MbStepData.h"
#include "veltra/Host.h"

namespace {

// 28 full rows of 29 make 812 plates, and the other 22 stand in the last row, so the grid is
// nearly square and has a real middle to pick in.
constexpr int kPlatesPerRow = 29;
constexpr int kPlates = 834;
constexpr double kPitch = 20;

struct Box {
  MbCartPoint3D min, max;
};

std::filesystem::path BenchFolder() {
  // One fixed name shared by all the hosts here, created if absent; main removes it after the last
  // benchmark.
  const auto folder = std::filesystem::temp_directory_path() / "hlp22-bench";
  std::filesystem::create_directories(folder);
  return folder;
}

vtapi::IVeltraDocumentPtr PlatesPart(veltra::Host& host) {
  auto document = host.CreateDocument(vtapi::vtDocumentPart, L"Пластины");
  for (int i = 0; i < kPlates; ++i) {
    // The remainder gives the column and the integer quotient the row: i = 30 stands in column 1
    // of row 1, at (20, 20, 0).
    const MbPlacement3D at({(i % kPlatesPerRow) * kPitch, (i / kPlatesPerRow) * kPitch, 0}, {0, 0, 1}, {1, 0, 0});
    host.AddPlate(document, L"Пластина", at, 10, 10, 10);
  }
  return document;
}

// The box of each face and edge of the part, made as the host makes its own.
std::vector<Box> ElementBoxes(const vtapi::IVeltraDocumentPtr& document) {
  std::vector<Box> boxes;
  vtapi::IPart3DPtr part = vtapi::IVeltraDocument3DPtr(document)->GetTopPart();
  const MbStepData step(ist_SpaceStep, 0.05);
  // Vertices are taken too, so the pass covers 5,004 + 10,008 + 6,672 = 21,684 boxes when every
  // element yields points.
  for (auto type : {vtapi::vt3d_face, vtapi::vt3d_edge, vtapi::vt3d_vertex}) {
    auto elements = part->GetEntityCollection(type);
    for (int32_t i = 0; i < elements->GetCount(); ++i) {
      vtapi::IModelGeometryPtr geometry = elements->GetItem(i);
      std::vector<MbFloatPoint3D> points;
      MbCartPoint3D vertex;
      // An element is tried as a face, then as a curve, then as a point, and the first form that
      // answers supplies the points.
      if (auto face = geometry->GetFace()) {
        MbFloatGrid grid;
        face->CalculateGrid(step, grid);
        points = grid.Points();
      } else if (auto curve = geometry->GetCurve()) {
        MbFloatPolygon3D polygon;
        curve->CalculatePolygon(step, polygon);
        points = polygon.Points();
      } else if (geometry->GetPoint(vertex)) {
        points.push_back({static_cast<float>(vertex.x), static_cast<float>(vertex.y), static_cast<float>(vertex.z)});
      }
      if (points.empty()) continue;
      // The box starts at the first point and grows over the rest; starting from zero would
      // stretch it to the origin. A vertex keeps a box of zero size.
      Box box{{points[0].x, points[0].y, points[0].z}, {points[0].x, points[0].y, points[0].z}};
      for (const auto& p : points) {
        // The type is spelled out because the box holds double and the points float, and std::min
        // deduces a single type for both arguments.
        box.min = {std::min<double>(box.min.x, p.x), std::min<double>(box.min.y, p.y), std::min<double>(box.min.z, p.z)};
        box.max = {std::max<double>(box.max.x, p.x), std::max<double>(box.max.y, p.y), std::max<double>(box.max.z, p.z)};
      }
      boxes.push_back(box);
    }
  }
  return boxes;
}

// The joint of a plate's top face and a side face, in the middle of the part.
const MbCartPoint3D kPickPoint(14 * kPitch + 5, 14 * kPitch, 10);

// The library may call a benchmark function several times to settle the iteration count; the host
// and the part are then built anew, outside the timed loop.
void PickInAPart(benchmark::State& state) {
  veltra::Host host(veltra::HostPaths::FromStage(BenchFolder()));
  auto document = PlatesPart(host);
  host.Pick(kPickPoint);  // the host's element boxes are made at the first pick
  for (auto _ : state)
    if (!host.Pick(kPickPoint, MbVector3D(0, 0, -1))) state.SkipWithError("nothing picked");
  state.counters["faces"] = static_cast<double>(
      vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart())->GetEntityCollection(vtapi::vt3d_face)->GetCount());
}
BENCHMARK(PickInAPart)->Unit(benchmark::kMicrosecond);

void OnePassOverTheBoxes(benchmark::State& state) {
  veltra::Host host(veltra::HostPaths::FromStage(BenchFolder()));
  const std::vector<Box> boxes = ElementBoxes(PlatesPart(host));
  constexpr double d = 0.5;
  for (auto _ : state) {
    size_t near = 0;
    // A box counts when the point lies inside it widened by d on each side. The picked plate's top
    // face spans 280 to 290 in x and y at z = 10, so (285, 280, 10) is in; the next plate in the
    // row starts at x = 300 and is out, as 285 is below 299.5.
    for (const Box& box : boxes)
      near += kPickPoint.x >= box.min.x - d && kPickPoint.x <= box.max.x + d && kPickPoint.y >= box.min.y - d &&
              kPickPoint.y <= box.max.y + d && kPickPoint.z >= box.min.z - d && kPickPoint.z <= box.max.z + d;
    benchmark::DoNotOptimize(near);
  }
  state.counters["boxes"] = static_cast<double>(boxes.size());
}
BENCHMARK(OnePassOverTheBoxes)->Unit(benchmark::kMicrosecond);

void FindObjectsAtThePoint(benchmark::State& state) {
  veltra::Host host(veltra::HostPaths::FromStage(BenchFolder()));
  vtapi::IModel3DPtr model = PlatesPart(host);
  // An untimed first query, so that whatever it prepares is not charged to the loop.
  model->FindObjectsAtPoint(kPickPoint, 0.5);
  for (auto _ : state) benchmark::DoNotOptimize(model->FindObjectsAtPoint(kPickPoint, 0.5).get());
  state.counters["found"] = model->FindObjectsAtPoint(kPickPoint, 0.5)->GetCount();
}
BENCHMARK(FindObjectsAtThePoint)->Unit(benchmark::kMicrosecond);

class BenchMng final : public hlp22::BaseAppMng {
 public:
  using BaseAppMng::BaseAppMng;
  void getFolderIds(std::wstring& guid, int32_t& command, int32_t& icon, std::wstring& name) override {
    guid = L"{B8F93724-DA15-4186-B3D0-1CAD93540E6C}";
    command = 997;
    icon = 57430;
    name = L"Швы";
  }
  std::wstring getLibraryName() override { return L"Bench"; }
  std::wstring getFolderName(int32_t) override { return L"Швы"; }
  std::wstring getLibraryFileName() override { return L"bench.vlb"; }
  std::wstring getAppPassword() override { return L""; }
  int32_t getCurrentVersion() override { return 1; }
};

// A part of 10,000 objects: its planes and folders.
vtapi::IVeltraDocumentPtr LargeTree(veltra::Host& host) {
  auto document = host.CreateDocument(vtapi::vtDocumentPart, L"Дерево");
  vtapi::IModel3DPtr model = document;
  // The count is read from the tree each time because a new part already holds its planes; the
  // folders only make up the rest of the 10,000.
  while (vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart())->GetFeatureTree()->GetCount() < 10000)
    model->NewUserFolder(L"Папка", nullptr);
  return document;
}

void FindTheWorkFolder(benchmark::State& state) {
  veltra::Host host(veltra::HostPaths::FromStage(BenchFolder()));
  auto document = LargeTree(host);
  BenchMng manager(vtapi::IVeltraDocument3DPtr(document), nullptr);
  manager.getWorkFolder();  // made once, then found
  for (auto _ : state) benchmark::DoNotOptimize(manager.getWorkFolder().get());
}
BENCHMARK(FindTheWorkFolder)->Unit(benchmark::kMicrosecond);

void VisitTheTree(benchmark::State& state) {
  veltra::Host host(veltra::HostPaths::FromStage(BenchFolder()));
  auto document = LargeTree(host);
  vtapi::IPart3DPtr part = vtapi::IVeltraDocument3DPtr(document)->GetTopPart();
  for (auto _ : state) {
    auto tree = part->GetFeatureTree();
    size_t folders = 0;
    for (int32_t i = 0; i < tree->GetCount(); ++i)
      folders += vtapi::IVeltraAPIObjectPtr(tree->GetItem(i))->GetObjectType() == vtapi::vt3d_UserFolder;
    benchmark::DoNotOptimize(folders);
  }
}
BENCHMARK(VisitTheTree)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt chooses its platform plugin when the application object is built, so the variable must be
  // set before that; offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The hosts are locals of the benchmark functions, so none of them still exists when the folder
  // goes.
  std::filesystem::remove_all(BenchFolder());
  return 0;
}
