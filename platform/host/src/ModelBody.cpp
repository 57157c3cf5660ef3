/*
 * Gives bodies, their faces, edges and vertices, and construction objects their geometry as placed
 * by the part that holds them. Shapes are stored in the part's coordinates and transformed by its
 * matrix on request, so moving a part needs no update here. A topology element holds only a
 * reference to its body and an index into the body's solid, and reads its geometry through the
 * body's cached placed solid. Neighbours are worked out from the edges of the solid.
 */
#include "ModelBody.h"

#include "ModelPart.h"
#include "kernel/MbLineSegment3D.h"

#include <algorithm>

namespace veltra {

ModelBody::ModelBody(Model3D& model, vtapi::ObjectId id, ModelPart* part, MbSolid solid)
    : ModelObjectImpl(model, id, part, vtapi::vt3d_body), solid_(std::move(solid)) {}

// A non-empty cut_ stands in for the whole solid. Its placed form is made anew on each call, while
// PlacedSolid keeps a cached one.
MbSolid ModelBody::PlacedShownSolid() {
  if (cut_.IsEmpty()) return PlacedSolid();
  return cut_.Transformed(Part()->GetInplaceMatrix());
}

// Measured on the shown solid, so a cut changes the mass. The body's own density wins when set: a
// volume of 2 at density 3 gives 6; otherwise the part's density is used.
double ModelBody::GetMass() {
  return PlacedShownSolid().Volume() * (density_ > 0 ? density_ : Part()->Density());
}

bool ModelBody::SetMaterial(double density, const std::wstring& name, const std::wstring& location,
                            const std::wstring& library) {
  // Written as a negation so that NaN is refused along with zero and negative values. The earlier
  // material then stays untouched.
  if (!(density > 0)) return false;
  density_ = density;
  materialName_ = name;
  materialLocation_ = location;
  materialLibrary_ = library;
  return true;
}

// The placed solid is kept until the part's matrix differs from the one it was made with. The
// reference leads to that cache, so its contents change when the method is called after the part
// has moved.
const MbSolid& ModelBody::PlacedSolid() {
  const MbMatrix3D matrix = Part()->GetInplaceMatrix();
  if (!placedValid_ || !(matrix == placedBy_)) {
    placed_ = solid_.Transformed(matrix);
    placedBy_ = matrix;
    placedValid_ = true;
  }
  return placed_;
}

// Model3D::AddBody numbers topology consecutively from this id. The 0 for a body without topology
// is what AddBody takes as a request for new ids.
vtapi::ObjectId ModelBody::FirstTopologyId() const { return topology_.empty() ? 0 : topology_.front()->GetId(); }

std::vector<vtapi::IModelObjectPtr> ModelBody::TopologyOf(vtapi::VeltraAPIObjectTypeEnum type) const {
  std::vector<vtapi::IModelObjectPtr> found;
  for (const auto& element : topology_)
    if (vtapi::IVeltraAPIObjectPtr(element)->GetObjectType() == type) found.push_back(element);
  return found;
}

// The index counts within the kind, in the order the elements were added; past the end gives null.
vtapi::IModelObjectPtr ModelBody::Element(vtapi::VeltraAPIObjectTypeEnum type, size_t index) const {
  const auto elements = TopologyOf(type);
  return index < elements.size() ? elements[index] : nullptr;
}

namespace {

// Indexes of the elements of one kind that touch an element of another kind.
std::vector<size_t> Connected(const MbSolid& solid, vtapi::VeltraAPIObjectTypeEnum from, size_t index,
                              vtapi::VeltraAPIObjectTypeEnum to) {
  using vtapi::vt3d_edge, vtapi::vt3d_face, vtapi::vt3d_vertex;
  std::vector<size_t> found;
  auto addOnce = [&](size_t i) {
    if (std::find(found.begin(), found.end(), i) == found.end()) found.push_back(i);
  };
  // Every search starts from the edges of the given element: an edge stands for itself, a face
  // lists its own, and for a vertex all edges of the solid are scanned.
  auto edgesOf = [&](vtapi::VeltraAPIObjectTypeEnum kind, size_t element) {
    if (kind == vt3d_edge) return std::vector<size_t>{element};
    if (kind == vt3d_face) return solid.FaceEdges(element);
    std::vector<size_t> edges;
    for (size_t edge = 0; edge < solid.EdgesCount(); ++edge) {
      const auto vertices = solid.EdgeVertices(edge);
      if (std::find(vertices.begin(), vertices.end(), element) != vertices.end()) edges.push_back(edge);
    }
    return edges;
  };
  const std::vector<size_t> edges = edgesOf(from, index);
  if (to == vt3d_edge) {
    for (size_t edge : edges)
      if (from != vt3d_edge || edge != index) addOnce(edge);
    // The loop above adds nothing when an edge is asked for edges, since its only edge is itself.
    // On a box this step finds four, two at each end.
    if (from == vt3d_edge)  // edges meeting this one at a vertex
      for (size_t vertex : solid.EdgeVertices(index))
        for (size_t edge : edgesOf(vt3d_vertex, vertex))
          if (edge != index) addOnce(edge);
  } else if (to == vt3d_vertex) {
    for (size_t edge : edges)
      for (size_t vertex : solid.EdgeVertices(edge))
        if (from != vt3d_vertex || vertex != index) addOnce(vertex);
  } else if (to == vt3d_face) {
    // Faces count as connected when they share an edge. On a box a face gets its four neighbours
    // but not the opposite one, and faces that meet only at a vertex are not found. addOnce keeps
    // a face sharing several edges from being listed twice.
    for (size_t face = 0; face < solid.FacesCount(); ++face) {
      if (from == vt3d_face && face == index) continue;
      const auto faceEdges = solid.FaceEdges(face);
      for (size_t edge : edges)
        if (std::find(faceEdges.begin(), faceEdges.end(), edge) != faceEdges.end()) addOnce(face);
    }
  }
  return found;
}

}  // namespace

// Connections do not depend on position, so the unplaced solid is enough and no transformation is
// made.
vtapi::IModelObjectCollectionPtr ModelTopology::GetConnected(vtapi::VeltraAPIObjectTypeEnum type) {
  std::vector<vtapi::IModelObjectPtr> found;
  for (size_t index : Connected(body_.Solid(), GetObjectType(), index_, type))
    if (auto element = body_.Element(type, index)) found.push_back(element);
  return MakeCollection(std::move(found));
}

// The body is held by reference and must outlive the element's use; Model3D::Remove takes the
// elements away together with their body.
ModelTopology::ModelTopology(Model3D& model, vtapi::ObjectId id, ModelPart* part, vtapi::VeltraAPIObjectTypeEnum type,
                             ModelBody& body, size_t index)
    : ModelObjectImpl(model, id, part, type), body_(body), index_(index) {}

std::shared_ptr<const MbFace> ModelTopology::GetFace() {
  if (GetObjectType() != vtapi::vt3d_face) return nullptr;
  return body_.PlacedSolid().GetFace(index_);
}

std::shared_ptr<const MbCurve3D> ModelTopology::GetCurve() {
  if (GetObjectType() != vtapi::vt3d_edge) return nullptr;
  const auto edge = body_.PlacedSolid().GetEdge(index_);
  return edge ? edge->GetCurvePtr() : nullptr;
}

// For an edge or face the point is left unchanged and false is returned.
bool ModelTopology::GetPoint(MbCartPoint3D& point) {
  if (GetObjectType() != vtapi::vt3d_vertex) return false;
  point = body_.PlacedSolid().GetVertex(index_);
  return true;
}

namespace {

// A closed polyline: parameter i at the i-th point, the last segment back to the first.
class ClosedPolyline final : public MbCurve3D {
 public:
  // Needs at least one point, as Local subtracts 1 from the count; GetCurve passes three or more.
  explicit ClosedPolyline(std::vector<MbCartPoint3D> points) : points_(std::move(points)) {}
  double GetTMin() const override { return 0; }
  double GetTMax() const override { return static_cast<double>(points_.size()); }
  void PointOn(double& t, MbCartPoint3D& point) const override {
    size_t segment = 0;
    const double local = Local(t, segment);
    const MbCartPoint3D& a = points_[segment];
    const MbCartPoint3D& b = points_[(segment + 1) % points_.size()];
    point = MbCartPoint3D(a.x + (b.x - a.x) * local, a.y + (b.y - a.y) * local, a.z + (b.z - a.z) * local);
  }
  // The derivative is the whole segment vector, constant along a segment. At a corner it belongs
  // to the segment that starts there, except at the end of the range, where the last segment is
  // used.
  void FirstDer(double& t, MbVector3D& derivative) const override {
    size_t segment = 0;
    Local(t, segment);
    const MbCartPoint3D& a = points_[segment];
    const MbCartPoint3D& b = points_[(segment + 1) % points_.size()];
    derivative = MbVector3D(b.x - a.x, b.y - a.y, b.z - a.z);
  }
  std::unique_ptr<MbCurve3D> Duplicate() const override { return std::make_unique<ClosedPolyline>(points_); }

 private:
  // t brought into the range; the segment it falls on and the share of that segment.
  double Local(double& t, size_t& segment) const {
    // Out-of-range values are clamped in the caller's variable, not wrapped round: with four
    // points 5 becomes 4.
    t = std::clamp(t, GetTMin(), GetTMax());
    // The end of the range would name a segment past the last one. With four points t = 4 gives
    // segment 3 and share 1, which is the first point again, while t = 2.25 is a quarter of the
    // way from point 2 to point 3.
    segment = std::min(static_cast<size_t>(t), points_.size() - 1);
    return t - static_cast<double>(segment);
  }
  std::vector<MbCartPoint3D> points_;
};

}  // namespace

std::shared_ptr<const MbCurve3D> ModelConstruction::GetCurve() {
  const MbMatrix3D matrix = Part()->GetInplaceMatrix();
  if (GetObjectType() == vtapi::vt3d_Contour3D && points.size() >= 3) {
    // A copy is transformed, so the stored points stay in the part's coordinates and the matrix is
    // not applied twice on a later call.
    std::vector<MbCartPoint3D> placed = points;
    for (MbCartPoint3D& point : placed) point.Transform(matrix);
    return std::make_shared<ClosedPolyline>(std::move(placed));
  }
  if (GetObjectType() != vtapi::vt3d_curve3D) return nullptr;
  MbCartPoint3D start = from, end = to;
  start.Transform(matrix);
  end.Transform(matrix);
  return std::make_shared<MbLineSegment3D>(start, end);
}

// Curves and contours have no placement: they return false and leave the result as it was.
bool ModelConstruction::GetPlacement(MbPlacement3D& result) {
  if (GetObjectType() == vtapi::vt3d_curve3D || GetObjectType() == vtapi::vt3d_Contour3D) return false;
  result = placement;
  result.Transform(Part()->GetInplaceMatrix());
  return true;
}

}  // namespace veltra
