// The grids of a part at its sag against meshing it with the modeller and reading its
// triangulations; the PNG of a part of about 100,000 triangles.
// The host's headers come first: the modeller's headers define a macro of a name they use.
#include "kernel/MbStepExchange.h"
#include "veltra/Host.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <sstream>

namespace {

// A ball of radius 50: about 100,000 triangles at this sag.
constexpr double kSag = 0.005;

const std::vector<uint8_t>& BallBytes() {
  static const std::vector<uint8_t> bytes = MbSolid::MakeSphere(MbPlacement3D(), 50).ToBytes();
  return bytes;
}

void KernelGrids(benchmark::State& state) {
  size_t triangles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    const MbSolid solid = *MbSolid::FromBytes(BallBytes(), error);  // not meshed yet
    std::vector<MbFloatGrid> grids;
    state.ResumeTiming();
    solid.CalculateGrids(kSag, grids);
    triangles = 0;
    for (const auto& grid : grids) triangles += grid.TrianglesCount();
    benchmark::DoNotOptimize(grids.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(KernelGrids)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void ModellerMeshAndRead(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::istringstream in(std::string(BallBytes().begin(), BallBytes().end()), std::ios::binary);
    TopoDS_Shape shape;
    BinTools::Read(shape, in);
    state.ResumeTiming();
    BRepMesh_IncrementalMesh(shape, kSag, false, 0.5, false);
    double sum = 0;
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next()) {
      TopLoc_Location location;
      const auto triangulation = BRep_Tool::Triangulation(TopoDS::Face(explorer.Current()), location);
      for (int i = 1; i <= triangulation->NbNodes(); ++i) sum += triangulation->Node(i).X();
      for (int i = 1; i <= triangulation->NbTriangles(); ++i) {
        int a = 0, b = 0, c = 0;
        triangulation->Triangle(i).Get(a, b, c);
        sum += a;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(ModellerMeshAndRead)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void PictureOfAPart(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "model-bench";
  std::filesystem::create_directories(folder);
  veltra::Host host(veltra::HostPaths::FromStage(folder));
  auto document = host.CreateDocument(vtapi::vtDocumentPart, L"Шар");
  vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart())->SetSag(kSag);
  // The ball comes into the part through a STEP file of one component.
  const auto step = folder / "ball.step";
  std::wstring error;
  std::string bytesError;
  MbStepAssembly assembly{L"Шар", {{L"Шар", *MbSolid::FromBytes(BallBytes(), bytesError), MbMatrix3D()}}};
  if (!WriteStepFile(step, assembly, error) || !host.ImportStep(document, step, error)) {
    state.SkipWithError("no ball");
    return;
  }
  // The part's grids are made once, at the first picture; the benchmark draws from them.
  host.PictureModel(document, folder / "part.png", {}, error);
  for (auto _ : state)
    if (!host.PictureModel(document, folder / "part.png", {}, error)) state.SkipWithError("no picture");
  std::filesystem::remove_all(folder);
}
BENCHMARK(PictureOfAPart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
