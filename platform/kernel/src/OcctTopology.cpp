// Faces, edges, surfaces and solids of the kernel over the modeller's shapes.
#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <GeomLProp_SLProps.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax2.hxx>
#include <algorithm>
#include <string_view>
#include <cmath>
#include <sstream>

#include "OcctData.h"
#include "kernel/MbLineSegment3D.h"

namespace {

MbCartPoint3D FromGp(const gp_Pnt& point) { return {point.X(), point.Y(), point.Z()}; }
MbVector3D FromGp(const gp_Vec& vector) { return {vector.X(), vector.Y(), vector.Z()}; }

// The curve of an edge, parameterised as the modeller gives it.
class EdgeCurve final : public MbCurve3D {
 public:
  explicit EdgeCurve(const TopoDS_Edge& edge) : edge_(edge), adaptor_(edge) {}

  double GetTMin() const override { return adaptor_.FirstParameter(); }
  double GetTMax() const override { return adaptor_.LastParameter(); }
  void PointOn(double& t, MbCartPoint3D& point) const override {
    // The clamped parameter goes back to the caller through the reference.
    t = std::clamp(t, GetTMin(), GetTMax());
    point = FromGp(adaptor_.Value(t));
  }
  void FirstDer(double& t, MbVector3D& derivative) const override {
    gp_Pnt point;
    gp_Vec vector;
    // The derivative is by the edge's own parameter, so it need not have unit length, and t is
    // used without clamping.
    adaptor_.D1(t, point, vector);
    derivative = FromGp(vector);
  }
  double CalculateLength(double t1, double t2) const override {
    // The parameters are put in order, so the length is the same whichever comes first.
    return GCPnts_AbscissaPoint::Length(adaptor_, std::min(t1, t2), std::max(t1, t2));
  }
  bool DistanceAlong(double& t, double length, int direction, double eps) const override {
    const double limit = direction >= 0 ? GetTMax() : GetTMin();
    // The remaining length is measured first. From 90 on a line of 100, a step of 20 finds only 10
    // left, sets t to 100 and gives false. The allowance lets a request that overshoots by less
    // than eps go on to the search.
    if (CalculateLength(t, limit) + eps < length) {
      t = limit;
      return false;
    }
    // A negative length makes the search walk towards the start. If it fails, t keeps its value.
    GCPnts_AbscissaPoint abscissa(adaptor_, (direction >= 0 ? 1 : -1) * length, t);
    if (!abscissa.IsDone()) return false;
    t = abscissa.Parameter();
    return true;
  }
  double NearPointProjection(const MbCartPoint3D& point) const override {
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(kernel::ToGp(point)).Vertex(), edge_);
    if (!distance.IsDone() || distance.NbSolution() == 0) return MbCurve3D::NearPointProjection(point);
    double t = 0;
    // A parameter exists only when the nearest point lies inside the edge. If it is a vertex, the
    // nearer end is chosen below, and on a closed edge, where both are equally near, the start.
    if (distance.SupportTypeShape2(1) == BRepExtrema_IsOnEdge) {
      distance.ParOnEdgeS2(1, t);
      return t;
    }
    const gp_Pnt near = distance.PointOnShape2(1);
    return near.Distance(adaptor_.Value(GetTMin())) <= near.Distance(adaptor_.Value(GetTMax())) ? GetTMin()
                                                                                                 : GetTMax();
  }
  // The copy refers to the same edge and builds its own adaptor.
  std::unique_ptr<MbCurve3D> Duplicate() const override { return std::make_unique<EdgeCurve>(edge_); }
  // Gives EdgeOfCurve the exact edge back, so that no spline has to be fitted.
  const TopoDS_Edge& Edge() const { return edge_; }

 private:
  TopoDS_Edge edge_;
  BRepAdaptor_Curve adaptor_;
};

// The bounds are those of the trimmed face, because the surface beneath may have no end, as a
// plane has none.
std::shared_ptr<const MbSurface::Data> SurfaceOf(const TopoDS_Face& face) {
  auto data = std::make_shared<MbSurface::Data>();
  data->surface = BRep_Tool::Surface(face);
  BRepTools::UVBounds(face, data->uMin, data->uMax, data->vMin, data->vMax);
  return data;
}

// The surface normal at a node; the triangulation's own normals for nodes without parameters.
gp_Dir NodeNormal(const Handle(Geom_Surface)& surface, const Poly_Triangulation& triangulation, int node) {
  if (triangulation.HasUVNodes()) {
    const gp_Pnt2d uv = triangulation.UVNode(node);
    // At points such as a sphere's pole the derivatives may define no normal; then the stored
    // normals are used, and z as the last resort, so a unit direction always comes back.
    GeomLProp_SLProps properties(surface, uv.X(), uv.Y(), 1, Precision::Confusion());
    if (properties.IsNormalDefined()) return properties.Normal();
  }
  if (triangulation.HasNormals()) return triangulation.Normal(node);
  return gp_Dir(0, 0, 1);
}

// Appends the mesh stored in the face to the grid. Mesh must have run on the shape before; a face
// without triangulation adds nothing.
void AddTriangulation(const TopoDS_Face& face, MbFloatGrid& grid) {
  TopLoc_Location location;
  Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
  if (triangulation.IsNull()) return;
  const gp_Trsf transformation = location.Transformation();
  TopLoc_Location surfaceLocation;
  // Asked for together with its location, the surface stays in the face's own coordinates, as the
  // mesh nodes do. Points and normals can then take the same transformation.
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, surfaceLocation);
  // Normals are worked out only when NodeNormal would have nothing else to go by.
  if (!triangulation->HasUVNodes() && !triangulation->HasNormals()) triangulation->ComputeNormals();
  const bool reversed = face.Orientation() == TopAbs_REVERSED;
  const int nodes = triangulation->NbNodes();
  // Taken before any point is added. If the grid already holds 10 points, node 1 of this face
  // becomes index 10 and node 2 index 11.
  const uint32_t offset = static_cast<uint32_t>(grid.PointsCount());
  grid.Reserve(grid.PointsCount() + static_cast<size_t>(nodes),
               grid.TrianglesCount() + static_cast<size_t>(triangulation->NbTriangles()));
  for (int i = 1; i <= nodes; ++i) {
    const gp_Pnt point = triangulation->Node(i).Transformed(transformation);
    gp_Dir normal = NodeNormal(surface, *triangulation, i).Transformed(transformation);
    // A reversed face flips its normals here and its winding below; changing only one would make
    // them disagree.
    if (reversed) normal.Reverse();
    grid.AddPoint({static_cast<float>(point.X()), static_cast<float>(point.Y()), static_cast<float>(point.Z())});
    grid.AddNormal({static_cast<float>(normal.X()), static_cast<float>(normal.Y()), static_cast<float>(normal.Z())});
  }
  for (int i = 1; i <= triangulation->NbTriangles(); ++i) {
    int n1 = 0, n2 = 0, n3 = 0;
    triangulation->Triangle(i).Get(n1, n2, n3);
    if (reversed) std::swap(n2, n3);
    grid.AddTriangle(offset + static_cast<uint32_t>(n1 - 1), offset + static_cast<uint32_t>(n2 - 1),
                     offset + static_cast<uint32_t>(n3 - 1));
  }
}

// The triangulation is stored in the shape itself, where AddTriangulation finds it. The sag is an
// absolute distance, raised to the modeller's smallest meaningful length if it is zero or less,
// and 0.5 is the angular limit in radians.
void Mesh(const TopoDS_Shape& shape, double sag) {
  BRepMesh_IncrementalMesh(shape, std::max(sag, Precision::Confusion()), false, 0.5, false);
}

}  // namespace

// ---------------------------------------------------------------- surface

double MbSurface::GetUMin() const { return data_->uMin; }
double MbSurface::GetUMax() const { return data_->uMax; }
double MbSurface::GetVMin() const { return data_->vMin; }
double MbSurface::GetVMax() const { return data_->vMax; }

void MbSurface::PointOn(double u, double v, MbCartPoint3D& point) const { point = FromGp(data_->surface->Value(u, v)); }

// This is the normal of the bare surface, from the order of u and v; MbFace::Normal adds the
// face's orientation.
void MbSurface::Normal(double u, double v, MbVector3D& normal) const {
  gp_Pnt point;
  gp_Vec du, dv;
  data_->surface->D1(u, v, point, du, dv);
  normal = FromGp(du.Crossed(dv));
  normal.Normalize();
}

double MbSurface::DistanceToPoint(const MbCartPoint3D& point) const {
  // The projection goes to the whole surface, not just the part within the face, so the result can
  // be less than MbFace::DistanceToPoint.
  GeomAPI_ProjectPointOnSurf projection(kernel::ToGp(point), data_->surface);
  return projection.NbPoints() > 0 ? projection.LowerDistance() : Math::maxLength;
}

// ---------------------------------------------------------------- face

MbFace::MbFace(std::shared_ptr<const Data> data) : data_(std::move(data)), surface_(data_->surface) {}

const MbSurface& MbFace::GetSurface() const { return surface_; }

bool MbFace::IsSameSense() const { return data_->face.Orientation() != TopAbs_REVERSED; }

void MbFace::Normal(double u, double v, MbVector3D& normal) const {
  surface_.Normal(u, v, normal);
  // A reversed face uses its surface from the other side, so its outward normal is the opposite
  // one.
  if (!IsSameSense()) normal.Invert();
}

void MbFace::PointOn(double u, double v, MbCartPoint3D& point) const { surface_.PointOn(u, v, point); }

// The nearest point is sought on the trimmed face, boundary included. Read the outputs only when
// the result is true.
bool MbFace::NearPointProjection(const MbCartPoint3D& point, double& u, double& v, MbVector3D& normal) const {
  try {
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(kernel::ToGp(point)).Vertex(), data_->face);
    if (!distance.IsDone() || distance.NbSolution() == 0) return false;
    // Only a point inside the face comes with parameters; one on an edge or vertex has to be
    // projected back onto the surface.
    if (distance.SupportTypeShape2(1) == BRepExtrema_IsInFace) {
      distance.ParOnFaceS2(1, u, v);
    } else {
      // On the boundary: the surface parameters of the nearest point.
      GeomAPI_ProjectPointOnSurf projection(distance.PointOnShape2(1), data_->surface->surface);
      if (projection.NbPoints() == 0) return false;
      projection.LowerDistanceParameters(u, v);
    }
    Normal(u, v, normal);
    return true;
  } catch (const Standard_Failure&) {
    return false;
  }
}

double MbFace::DistanceToPoint(const MbCartPoint3D& point) const {
  BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(kernel::ToGp(point)).Vertex(), data_->face);
  return distance.IsDone() && distance.NbSolution() > 0 ? distance.Value() : Math::maxLength;
}

void MbFace::GetBox(MbCartPoint3D& min, MbCartPoint3D& max) const {
  Bnd_Box box;
  // The box is taken from the exact geometry: neither a mesh nor the tolerances of the shape may
  // widen it.
  BRepBndLib::AddOptimal(data_->face, box, false, false);
  // A void box has no corners and reading it throws, so min and max keep their values.
  if (box.IsVoid()) return;
  box.Get(min.x, min.y, min.z, max.x, max.y, max.z);
}

double MbFace::Area() const {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(data_->face, properties);
  // For surface properties the mass is the area.
  return properties.Mass();
}

// Tells whether two faces cover the same region, cheapest test first: the same shape, then the
// area, then sampled points.
bool MbFace::IsSame(const MbFace& other, double eps) const {
  // Identity means the same underlying shape at the same location; orientation plays no part.
  if (data_->face.IsSame(other.data_->face)) return true;
  // The tolerance grows with the area: an eps of 0.001, where it exceeds Math::accuracy, allows a
  // difference of 2 on an area of 2000. Below an area of 1 it is absolute.
  if (std::fabs(Area() - other.Area()) > std::max(eps, Math::accuracy) * std::max(1.0, Area())) return false;
  // Points spread over this face lie on the other.
  const MbSurface& surface = surface_;
  // Nine points at tenths of the parameter range, kept off its edges.
  for (double a : {0.1, 0.5, 0.9})
    for (double b : {0.1, 0.5, 0.9}) {
      MbCartPoint3D point;
      surface.PointOn(surface.GetUMin() + a * (surface.GetUMax() - surface.GetUMin()),
                      surface.GetVMin() + b * (surface.GetVMax() - surface.GetVMin()), point);
      // A sample in a hole or outside the trimmed outline is not on this face and says nothing. A
      // single one on this face but off the other settles the matter.
      if (DistanceToPoint(point) <= Math::region && other.DistanceToPoint(point) > std::max(eps, Math::region))
        return false;
    }
  return true;
}

void MbFace::CalculateGrid(const MbStepData& step, MbFloatGrid& grid) const {
  // Meshing comes first, because the next call only reads what is stored in the face.
  Mesh(data_->face, step.GetSag());
  AddTriangulation(data_->face, grid);
}

// ---------------------------------------------------------------- solid

namespace kernel {

gp_Trsf ToTrsf(const MbMatrix3D& m) {
  gp_Trsf trsf;
  // The two sides lay matrices out transposed: the kernel keeps the translation in El(3, 0..2),
  // the modeller in its fourth column. A gp_Trsf holds rotation, translation and one uniform
  // scale, so shear or unequal scales cannot pass through it.
  trsf.SetValues(m.El(0, 0), m.El(1, 0), m.El(2, 0), m.El(3, 0), m.El(0, 1), m.El(1, 1), m.El(2, 1), m.El(3, 1),
                 m.El(0, 2), m.El(1, 2), m.El(2, 2), m.El(3, 2));
  return trsf;
}

MbMatrix3D FromTrsf(const gp_Trsf& trsf) {
  MbMatrix3D m;
  // The inverse of ToTrsf: Value(1, 4), the x translation, goes to El(3, 0).
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 4; ++column) m.SetEl(column - 1, row - 1, trsf.Value(row, column));
  return m;
}

// Builds the indexed view of a shape that the accessors rely on. Each map lists a shared face,
// edge or vertex once: a box has 24 uses of edges but 12 entries. The maps count from 1 and the
// vectors from 0, so faces[i] must stay in step with faceMap(i + 1), and edges with edgeMap
// likewise.
MbSolid SolidFromShape(const TopoDS_Shape& shape) {
  auto data = std::make_shared<MbSolid::Data>();
  data->shape = shape;
  TopExp::MapShapes(shape, TopAbs_FACE, data->faceMap);
  TopExp::MapShapes(shape, TopAbs_EDGE, data->edgeMap);
  TopExp::MapShapes(shape, TopAbs_VERTEX, data->vertexMap);
  for (int i = 1; i <= data->faceMap.Extent(); ++i) {
    auto face = std::make_shared<MbFace::Data>();
    face->face = TopoDS::Face(data->faceMap(i));
    face->surface = SurfaceOf(face->face);
    data->faces.push_back(std::make_shared<const MbFace>(face));
  }
  for (int i = 1; i <= data->edgeMap.Extent(); ++i)
    data->edges.push_back(
        std::make_shared<const MbCurveEdge>(std::make_shared<EdgeCurve>(TopoDS::Edge(data->edgeMap(i)))));
  return MbSolid(data);
}

// An edge taken from a body is returned as it is and a segment becomes an exact line; only other
// curves are approximated. Callers must be ready for a null edge when the fit fails.
TopoDS_Edge EdgeOfCurve(const MbCurve3D& curve) {
  if (const auto* edge = dynamic_cast<const EdgeCurve*>(&curve)) return edge->Edge();
  if (const auto* segment = dynamic_cast<const MbLineSegment3D*>(&curve))
    return BRepBuilderAPI_MakeEdge(kernel::ToGp(segment->GetPoint1()), kernel::ToGp(segment->GetPoint2())).Edge();
  // Any other curve: a spline through points of it, close within the modeller's precision.
  const int count = 64;
  // 64 spans need 65 points, and the array counts from 1.
  Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, count + 1);
  for (int i = 0; i <= count; ++i) {
    // The last step lands on the end, since i / count is then 1. Over 0..10, step 16 gives 2.5.
    double t = curve.GetTMin() + (curve.GetTMax() - curve.GetTMin()) * i / count;
    MbCartPoint3D point;
    curve.PointOn(t, point);
    points->SetValue(i + 1, kernel::ToGp(point));
  }
  GeomAPI_Interpolate interpolation(points, false, Precision::Confusion());
  interpolation.Perform();
  if (!interpolation.IsDone()) return {};
  return BRepBuilderAPI_MakeEdge(interpolation.Curve()).Edge();
}

// The counterpart of EdgeOfCurve: passing the result there gives the same edge.
std::shared_ptr<const MbCurve3D> CurveOfEdge(const TopoDS_Edge& edge) { return std::make_shared<EdgeCurve>(edge); }

}  // namespace kernel

// The empty solid has data with a null shape, so data_ can be read without a check and IsEmpty
// looks at the shape.
MbSolid::MbSolid() : data_(std::make_shared<Data>()) {}

MbSolid MbSolid::MakeBox(const MbPlacement3D& place, double dx, double dy, double dz) {
  const MbCartPoint3D& origin = place.GetOrigin();
  const MbVector3D& z = place.GetAxisZ();
  const MbVector3D& x = place.GetAxisX();
  // gp_Ax2 takes the main direction first and x second; swapped, the height would run along the
  // placement's x.
  const gp_Ax2 axes(kernel::ToGp(origin), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z));
  return kernel::SolidFromShape(BRepPrimAPI_MakeBox(axes, dx, dy, dz).Shape());
}

MbSolid MbSolid::MakeCylinder(const MbPlacement3D& place, double radius, double height) {
  const MbCartPoint3D& origin = place.GetOrigin();
  const MbVector3D& z = place.GetAxisZ();
  const MbVector3D& x = place.GetAxisX();
  const gp_Ax2 axes(kernel::ToGp(origin), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z));
  // The base circle is centred on the placement's origin and the height rises along its z.
  return kernel::SolidFromShape(BRepPrimAPI_MakeCylinder(axes, radius, height).Shape());
}

MbSolid MbSolid::MakePrism(const MbPlacement3D& place, size_t sides, double radius, double height) {
  // Fewer than three sides or a size that is not positive gives the empty solid.
  if (sides < 3 || radius <= 0 || height <= 0) return MbSolid();
  const MbCartPoint3D& origin = place.GetOrigin();
  const MbVector3D& x = place.GetAxisX();
  const MbVector3D& y = place.GetAxisY();
  const MbVector3D& z = place.GetAxisZ();
  try {
    BRepBuilderAPI_MakePolygon polygon;
    for (size_t i = 0; i < sides; ++i) {
      // The corners lie on the circle of the radius, starting on the x axis. With 6 sides and a
      // radius of 10 the first is (10, 0) and the second (5, 8.66).
      const double angle = 2 * Math::PI * static_cast<double>(i) / static_cast<double>(sides);
      const double cx = radius * std::cos(angle), cy = radius * std::sin(angle);
      polygon.Add(gp_Pnt(origin.x + cx * x.x + cy * y.x, origin.y + cx * x.y + cy * y.y, origin.z + cx * x.z + cy * y.z));
    }
    polygon.Close();
    const TopoDS_Face base = BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face();
    return kernel::SolidFromShape(BRepPrimAPI_MakePrism(base, gp_Vec(z.x * height, z.y * height, z.z * height)).Shape());
  } catch (const Standard_Failure&) {
    return MbSolid();
  }
}

MbSolid MbSolid::MakeSphere(const MbPlacement3D& place, double radius) {
  const MbCartPoint3D& origin = place.GetOrigin();
  const MbVector3D& z = place.GetAxisZ();
  const MbVector3D& x = place.GetAxisX();
  const gp_Ax2 axes(kernel::ToGp(origin), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z));
  return kernel::SolidFromShape(BRepPrimAPI_MakeSphere(axes, radius).Shape());
}

std::vector<uint8_t> MbSolid::ToBytes() const {
  std::ostringstream out(std::ios::binary);
  // Triangles and normals are left out of the bytes, so a solid read back is meshed again when its
  // grids are asked for.
  BinTools::Write(data_->shape, out, false, false, BinTools_FormatVersion_CURRENT);
  const std::string text = out.str();
  return {text.begin(), text.end()};
}

namespace {

// Whether every table of the binary shape data ("Curves 12\n" and the like) declares no more
// entries than bytes follow it: the reader reserves its tables by these counts before it reads them.
bool TableCountsFit(const std::string& data) {
  // The trailing space belongs to each name, so the digits of the count start right after it.
  static constexpr std::string_view kTables[] = {"Locations ", "Curve2ds ", "Curves ", "Polygon3D ",
                                                 "PolygonOnTriangulations ", "Surfaces ", "Triangulations ",
                                                 "TShapes "};
  // A number of 18 digits fits in 64 bits, so the sum below cannot overflow.
  constexpr size_t kMostDigits = 18;
  for (std::string_view table : kTables)
    for (size_t at = data.find(table); at != std::string::npos; at = data.find(table, at + 1)) {
      const size_t digits = at + table.size();
      size_t end = digits;
      uint64_t count = 0;
      while (end < data.size() && end - digits < kMostDigits && data[end] >= '0' && data[end] <= '9')
        count = count * 10 + static_cast<uint64_t>(data[end++] - '0');
      if (end == digits || end >= data.size() || data[end] != '\n') continue;  // not a table's head
      // Each entry takes at least one byte, so a larger count cannot be true: "Curves 12" with
      // only 5 bytes after its line end is refused. The end is inside the data at this point, so
      // the subtraction does not wrap.
      if (count > data.size() - end - 1) return false;
    }
  return true;
}

}  // namespace

// Gives no value and a message in error when the bytes cannot be read as a shape; error is left
// alone on success.
std::optional<MbSolid> MbSolid::FromBytes(const std::vector<uint8_t>& bytes, std::string& error) {
  try {
    const std::string data(bytes.begin(), bytes.end());
    // This must precede the reader, which sets aside memory by the declared counts.
    if (!TableCountsFit(data)) {
      error = "the shape data is damaged: it declares more than it holds";
      return std::nullopt;
    }
    std::istringstream in(data, std::ios::binary);
    // Reading past the end stops the reader at once instead of filling its tables with nothing.
    in.exceptions(std::ios::failbit | std::ios::badbit | std::ios::eofbit);
    TopoDS_Shape shape;
    BinTools::Read(shape, in);
    if (shape.IsNull() || !in) {
      error = "the shape data is damaged";
      return std::nullopt;
    }
    return kernel::SolidFromShape(shape);
  } catch (const Standard_Failure& failure) {
    error = std::string("the shape data is damaged: ") + failure.GetMessageString();
  } catch (const std::exception& failure) {
    // The stream's own exceptions, switched on above, arrive here as standard ones, as does a
    // failed allocation.
    error = std::string("the shape data is damaged: ") + failure.what();
  }
  return std::nullopt;
}

// The solids are put side by side, not fused, and the faces of all of them are indexed together.
MbSolid MbSolid::MakeCompound(const std::vector<MbSolid>& solids) {
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  bool any = false;
  for (const MbSolid& solid : solids) {
    // An empty solid has a null shape, which the builder does not accept.
    if (solid.IsEmpty()) continue;
    builder.Add(compound, solid.data_->shape);
    any = true;
  }
  return any ? kernel::SolidFromShape(compound) : MbSolid();
}

MbSolid MbSolid::Transformed(const MbMatrix3D& matrix) const {
  // The copy shares its data with this solid, including any volume and area already worked out.
  if (IsEmpty() || matrix.IsIdentity(0)) return *this;
  // Only the location changes and the geometry is shared; the index maps are built anew for the
  // moved shape.
  return kernel::SolidFromShape(data_->shape.Moved(TopLoc_Location(kernel::ToTrsf(matrix))));
}

bool MbSolid::IsEmpty() const { return data_->shape.IsNull(); }
size_t MbSolid::FacesCount() const { return data_->faces.size(); }
size_t MbSolid::EdgesCount() const { return data_->edges.size(); }
size_t MbSolid::VerticesCount() const { return static_cast<size_t>(data_->vertexMap.Extent()); }

// An index past the end gives null; ExtendedFace uses this to notice a shape without faces.
std::shared_ptr<const MbFace> MbSolid::GetFace(size_t index) const {
  return index < data_->faces.size() ? data_->faces[index] : nullptr;
}

std::shared_ptr<const MbCurveEdge> MbSolid::GetEdge(size_t index) const {
  return index < data_->edges.size() ? data_->edges[index] : nullptr;
}

MbCartPoint3D MbSolid::GetVertex(size_t index) const {
  if (index >= VerticesCount()) return {};
  // Indices count from 0 and the map from 1, so vertex 0 is entry 1.
  return FromGp(BRep_Tool::Pnt(TopoDS::Vertex(data_->vertexMap(static_cast<int>(index) + 1))));
}

std::vector<size_t> MbSolid::FaceEdges(size_t face) const {
  std::vector<size_t> edges;
  if (face >= FacesCount()) return edges;
  for (TopExp_Explorer explorer(data_->faceMap(static_cast<int>(face) + 1), TopAbs_EDGE); explorer.More();
       explorer.Next()) {
    // The lookup ignores orientation, so an edge is found whichever way this face runs along it.
    // The result is an index for GetEdge.
    const size_t index = static_cast<size_t>(data_->edgeMap.FindIndex(explorer.Current()) - 1);
    // The seam of a cylinder is met twice on the same face but listed once.
    if (std::find(edges.begin(), edges.end(), index) == edges.end()) edges.push_back(index);
  }
  return edges;
}

std::vector<size_t> MbSolid::EdgeVertices(size_t edge) const {
  std::vector<size_t> vertices;
  if (edge >= EdgesCount()) return vertices;
  TopoDS_Vertex first, last;
  TopExp::Vertices(TopoDS::Edge(data_->edgeMap(static_cast<int>(edge) + 1)), first, last);
  // A closed edge has one vertex at both ends and gives a single index; an edge open to infinity
  // lacks a vertex there.
  for (const TopoDS_Vertex& vertex : {first, last}) {
    // The map answers 0 for a shape it does not hold, and a missing vertex is treated the same.
    const int index = vertex.IsNull() ? 0 : data_->vertexMap.FindIndex(vertex);
    if (index > 0 && std::find(vertices.begin(), vertices.end(), static_cast<size_t>(index - 1)) == vertices.end())
      vertices.push_back(static_cast<size_t>(index - 1));
  }
  return vertices;
}

namespace {
void OcctSolidVolumeProperties(const MbSolid::Data& data) {
  // Copies of a solid share their data, so several threads may ask at once; one computes and the
  // others wait. Volume and centre come from the same integration and are stored together. If it
  // throws, the next call tries again.
  std::call_once(data.volumeOnce, [&data] {
    GProp_GProps properties;
    BRepGProp::VolumeProperties(data.shape, properties);
    data.volume = properties.Mass();
    data.centre = properties.CentreOfMass();
  });
}
}  // namespace

double MbSolid::Volume() const {
  if (IsEmpty()) return 0;
  OcctSolidVolumeProperties(*data_);
  return data_->volume;
}

double MbSolid::Area() const {
  if (IsEmpty()) return 0;
  // The area has its own flag, so that asking for it does not start the volume integration, nor
  // the other way round.
  std::call_once(data_->areaOnce, [data = data_.get()] {
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(data->shape, properties);
    data->area = properties.Mass();
  });
  return data_->area;
}

MbCartPoint3D MbSolid::CentreOfMass() const {
  if (IsEmpty()) return {};
  OcctSolidVolumeProperties(*data_);
  return FromGp(data_->centre);
}

void MbSolid::GetBox(MbCartPoint3D& min, MbCartPoint3D& max) const {
  // For an empty solid min and max are left as the caller set them.
  if (IsEmpty()) return;
  Bnd_Box box;
  BRepBndLib::AddOptimal(data_->shape, box, false, false);
  box.Get(min.x, min.y, min.z, max.x, max.y, max.z);
}

void MbSolid::CalculateGrids(double sag, std::vector<MbFloatGrid>& grids) const {
  if (IsEmpty()) return;
  // The whole body is meshed at once, so that neighbouring faces share the points along their
  // common edges and leave no cracks.
  Mesh(data_->shape, sag);
  for (int i = 1; i <= data_->faceMap.Extent(); ++i) {
    // A grid is added for each face, even one without triangles. The list is not cleared first, so
    // with an empty list on entry grids[i] belongs to GetFace(i).
    grids.emplace_back();
    AddTriangulation(TopoDS::Face(data_->faceMap(i)), grids.back());
  }
}
