/*
 * Keeps a 3D leader's origin and branches in the object itself, branches addressed by a zero-based
 * index, while the shelf settings, signs and texts are forwarded to a 2D leader node made along
 * with it.
 */
#include "ModelLeader3D.h"

#include "ModelPart.h"

namespace veltra {

ModelLeader3D::ModelLeader3D(Model3D& model, vtapi::ObjectId id, ModelPart* part)
    : ModelObjectImpl(model, id, part, vtapi::vt3d_leader3D), node_(NewLeaderNode()) {
  // The forwarding calls in the header use texts_ without a null test, so it has to be set here.
  texts_ = As<vtapi::ILeader>(node_.node);
}

bool ModelLeader3D::Update() {
  if (!Model().FindObjectById(GetId())) return false;
  ++updates_;
  return true;
}

void ModelLeader3D::GetOrigin(double& x, double& y, double& z) {
  x = origin_.x;
  y = origin_.y;
  z = origin_.z;
}

int32_t ModelLeader3D::AddBranch(double x, double y, double z) {
  branches_.push_back(Branch{MbCartPoint3D(x, y, z)});
  return GetCount() - 1;
}

// Gives null outside 0 to count - 1. The pointer goes stale once AddBranch or DeleteBranch changes
// the vector.
const ModelLeader3D::Branch* ModelLeader3D::BranchAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(branches_.size())) return nullptr;
  return &branches_[static_cast<size_t>(index)];
}

bool ModelLeader3D::GetBranchPoint(int32_t branch, double& x, double& y, double& z) {
  const Branch* found = BranchAt(branch);
  if (!found) return false;
  x = found->point.x;
  y = found->point.y;
  z = found->point.z;
  return true;
}

// Later branches move down: after deleting branch 0 of three, the former 1 and 2 answer to 0 and
// 1.
bool ModelLeader3D::DeleteBranch(int32_t branch) {
  if (!BranchAt(branch)) return false;
  branches_.erase(branches_.begin() + branch);
  return true;
}

vtapi::vtArrowTypeEnum ModelLeader3D::GetBranchEnd(int32_t branch) {
  const Branch* found = BranchAt(branch);
  return found ? found->end : vtapi::vtArrowNone;
}

bool ModelLeader3D::SetBranchEnd(int32_t branch, vtapi::vtArrowTypeEnum end) {
  if (!BranchAt(branch)) return false;
  branches_[static_cast<size_t>(branch)].end = end;
  return true;
}

// A 3D leader's shelf has no place in a plane: its end is given as the origin's x and y.
void ModelLeader3D::GetShelfPoint(double& x, double& y) {
  x = origin_.x;
  y = origin_.y;
}

}  // namespace veltra
