#include "ModelBody.h"

#include "ModelPart.h"
#include "kernel/MbLineSegment3D.h"

namespace veltra {

ModelBody::ModelBody(Model3D& model, vtapi::ObjectId id, ModelPart* part, MbSolid solid)
    : ModelObjectImpl(model, id, part, vtapi::vt3d_body), solid_(std::move(solid)) {}

const MbSolid& ModelBody::PlacedSolid() {
  const MbMatrix3D matrix = Part()->GetInplaceMatrix();
  if (!placedValid_ || !(matrix == placedBy_)) {
    placed_ = solid_.Transformed(matrix);
    placedBy_ = matrix;
    placedValid_ = true;
  }
  return placed_;
}

vtapi::ObjectId ModelBody::FirstTopologyId() const { return topology_.empty() ? 0 : topology_.front()->GetId(); }

std::vector<vtapi::IModelObjectPtr> ModelBody::TopologyOf(vtapi::VeltraAPIObjectTypeEnum type) const {
  std::vector<vtapi::IModelObjectPtr> found;
  for (const auto& element : topology_)
    if (vtapi::IVeltraAPIObjectPtr(element)->GetObjectType() == type) found.push_back(element);
  return found;
}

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

bool ModelTopology::GetPoint(MbCartPoint3D& point) {
  if (GetObjectType() != vtapi::vt3d_vertex) return false;
  point = body_.PlacedSolid().GetVertex(index_);
  return true;
}

std::shared_ptr<const MbCurve3D> ModelConstruction::GetCurve() {
  if (GetObjectType() != vtapi::vt3d_curve3D) return nullptr;
  const MbMatrix3D matrix = Part()->GetInplaceMatrix();
  MbCartPoint3D start = from, end = to;
  start.Transform(matrix);
  end.Transform(matrix);
  return std::make_shared<MbLineSegment3D>(start, end);
}

bool ModelConstruction::GetPlacement(MbPlacement3D& result) {
  if (GetObjectType() == vtapi::vt3d_curve3D) return false;
  result = placement;
  result.Transform(Part()->GetInplaceMatrix());
  return true;
}

}  // namespace veltra
