// Seam bodies and their grids against the modeller's own operations on the same shapes.
// The library's headers come first: the modeller's headers define a macro of a name they use.
#include "molvane/WeldingModel.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

namespace {

// Times building fillet seams along box edges and getting the triangles of one long seam, each
// next to the same job done with Open CASCADE calls. Boxes supplies the solids for the first pair:
// KernelEdges takes their curves directly, ModellerEdges reads the solids back from bytes as
// shapes. FilletSeam and GridSeam only set up a WeldingModel; update has to run before its solid
// or grids are fetched. The counters give seams built or triangles read, so the two sides of a
// pair can be checked for comparable work.
constexpr size_t kEdges = 1000;
constexpr double kLeg = 5;
constexpr double kSag = 0.05;

// Boxes in a row, their edges taken in the kernel's order: the same edges for both sides.
const std::vector<MbSolid>& Boxes() {
  // Built at the first call and shared afterwards. Both seam benchmarks reach it while preparing
  // their edges, so this work is not timed.
  static const std::vector<MbSolid> boxes = [] {
    std::vector<MbSolid> made;
    // A box has 12 edges, so 83 boxes give 996 and the loop stops at 84 with 1,008. The step of
    // 300 exceeds the longest side of 200, so the boxes stay apart.
    for (size_t i = 0; made.size() * 12 < kEdges; ++i)
      made.push_back(
          MbSolid::MakeBox(MbPlacement3D({static_cast<double>(i) * 300, 0, 0}, {0, 0, 1}, {1, 0, 0}), 200, 100, 80));
    return made;
  }();
  return boxes;
}

// Stops at exactly kEdges, so only 4 edges of the last box are used.
std::vector<std::shared_ptr<const MbCurve3D>> KernelEdges() {
  std::vector<std::shared_ptr<const MbCurve3D>> curves;
  for (const MbSolid& box : Boxes())
    for (size_t e = 0; e < box.EdgesCount() && curves.size() < kEdges; ++e)
      curves.push_back(box.GetEdge(e)->GetCurvePtr());
  return curves;
}

std::vector<TopoDS_Edge> ModellerEdges() {
  std::vector<TopoDS_Edge> edges;
  for (const MbSolid& box : Boxes()) {
    const std::vector<uint8_t> bytes = box.ToBytes();
    std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    TopoDS_Shape shape;
    BinTools::Read(shape, in);
    // An edge of a box belongs to two faces, and a plain walk would meet it twice. The map keeps
    // it once, which gives 12 edges per box, numbered from 1.
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, TopAbs_EDGE, map);
    for (int e = 1; e <= map.Extent() && edges.size() < kEdges; ++e) edges.push_back(TopoDS::Edge(map(e)));
  }
  return edges;
}

RealisticSectionParam Fillet() {
  RealisticSectionParam fillet;
  // A right triangle with its corner at the origin and legs of 5, the same section the modeller's
  // sweep builds from kLeg.
  fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {kLeg, 0}, {0, kLeg}}}, {}});
  return fillet;
}

// Returns a seam that is set up but not built; the caller runs update with the sag it wants.
WeldingModel FilletSeam(const std::shared_ptr<const MbCurve3D>& curve) {
  WeldingModel seam;
  auto param = WeldingModel::createParam(wbt_GeometryOfTheWeld);
  param->setWeldCurve(curve);
  seam.setBuildingParams(param);
  seam.setSectionWay(SectionWay::realistic);
  seam.setRealisticSectionParam(Fillet());
  return seam;
}

void FilletSeamsAlongEdges(benchmark::State& state) {
  const auto curves = KernelEdges();
  size_t built = 0;
  for (auto _ : state) {
    // Reset in each pass, so the counter shows the seams of one pass and not a sum over all of
    // them.
    built = 0;
    for (const auto& curve : curves) {
      WeldingModel seam = FilletSeam(curve);
      // A seam that fails to build is left out of the count and the pass goes on, so a counter
      // below 1,000 reveals failures.
      built += seam.update(kSag) ? 1 : 0;
      benchmark::DoNotOptimize(seam.getSolid());
    }
  }
  state.counters["seams"] = static_cast<double>(built);
}
BENCHMARK(FilletSeamsAlongEdges)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

// The same section at each edge's start, swept by the modeller along the edge.
void ModellerPipeSweep(benchmark::State& state) {
  const auto edges = ModellerEdges();
  size_t built = 0;
  for (auto _ : state) {
    built = 0;
    for (const TopoDS_Edge& edge : edges) {
      const BRepAdaptor_Curve curve(edge);
      gp_Pnt start;
      gp_Vec tangent;
      // A reversed edge begins at the last parameter of its curve. The tangent still follows the
      // curve's own direction, but the plane square to it is the same either way.
      curve.D1(edge.Orientation() == TopAbs_REVERSED ? curve.LastParameter() : curve.FirstParameter(), start, tangent);
      const gp_Dir z(tangent);
      // The reference direction must not be parallel to z, or gp_Ax3 throws. An edge along Z has a
      // Z part of 1 and takes the X axis; an edge along X has 0 and takes the Z axis.
      const gp_Dir across = std::fabs(z.Z()) > 0.9 ? gp_Dir(1, 0, 0) : gp_Dir(0, 0, 1);
      const gp_Ax3 section(start, z, across);
      // The start point is the right-angled corner, and the last argument closes the triangle,
      // which the face below needs.
      BRepBuilderAPI_MakePolygon polygon(start, start.Translated(gp_Vec(section.XDirection()) * kLeg),
                                         start.Translated(gp_Vec(section.YDirection()) * kLeg), true);
      BRepOffsetAPI_MakePipe pipe(BRepBuilderAPI_MakeWire(edge).Wire(),
                                  BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face(), GeomFill_IsCorrectedFrenet);
      built += pipe.IsDone() ? 1 : 0;
      benchmark::DoNotOptimize(pipe.Shape());
    }
  }
  state.counters["seams"] = static_cast<double>(built);
}
BENCHMARK(ModellerPipeSweep)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

// A long seam of fine grids: a round section along a 1,000 mm edge.
WeldingModel GridSeam() {
  WeldingModel seam;
  auto param = WeldingModel::createParam(wbt_GeometryOfTheWeld);
  param->setWeldCurve(MbSolid::MakeBox(MbPlacement3D(), 1000, 10, 10).GetEdge(0)->GetCurvePtr());
  seam.setBuildingParams(param);
  seam.setWeldDiameter(8);
  return seam;
}

void SeamGrids(benchmark::State& state) {
  size_t triangles = 0;
  for (auto _ : state) {
    // Each pass gets a new seam, built with the clock stopped, so no grids can be left over from
    // the pass before and only getGrids and the counting are timed.
    state.PauseTiming();
    WeldingModel seam = GridSeam();
    seam.update(kSag / 10);
    state.ResumeTiming();
    triangles = 0;
    for (const auto& grid : seam.getGrids()) triangles += grid.TrianglesCount();
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(SeamGrids)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void ModellerMeshAndRead(benchmark::State& state) {
  size_t triangles = 0;
  for (auto _ : state) {
    // The shape is read anew in each pass because the mesher stores its triangulation in the
    // faces; a reused shape would already be meshed. Building and reading it are not timed.
    state.PauseTiming();
    WeldingModel seam = GridSeam();
    seam.update(kSag / 10);
    const std::vector<uint8_t> bytes = seam.getSolid().ToBytes();
    std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    TopoDS_Shape shape;
    BinTools::Read(shape, in);
    state.ResumeTiming();
    // The sag is 0.05 / 10 = 0.005, the value passed to update, taken as an absolute distance. The
    // angular limit is 0.5 radians, and the last argument keeps the meshing on one thread.
    BRepMesh_IncrementalMesh(shape, kSag / 10, false, 0.5, false);
    triangles = 0;
    for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next()) {
      TopLoc_Location location;
      const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(TopoDS::Face(face.Current()), location);
      // A face the mesher gave no triangulation has nothing to read and adds nothing to the count.
      if (triangulation.IsNull()) continue;
      // Nodes and triangles are numbered from 1, so both loops include the upper bound. Each one
      // is fetched so that the time covers reading the mesh as well as making it.
      for (int i = 1; i <= triangulation->NbNodes(); ++i) benchmark::DoNotOptimize(triangulation->Node(i));
      for (int i = 1; i <= triangulation->NbTriangles(); ++i) benchmark::DoNotOptimize(triangulation->Triangle(i));
      triangles += static_cast<size_t>(triangulation->NbTriangles());
    }
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(ModellerMeshAndRead)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
