#pragma once
// A leader of a model's symbols: its origin and branches in the top part's coordinates, the
// arrow, and the shelf, signs and five texts of a leader, whose texts are lines of items as
// a drawing's leader has them.
#include <vector>

#include "DrawModel.h"
#include "Model3D.h"

namespace veltra {

class ModelLeader3D final : public PlainModelObject<vtapi::IBaseLeader3D, vtapi::IBranchs3D, vtapi::ILeader> {
 public:
  ModelLeader3D(Model3D& model, vtapi::ObjectId id, ModelPart* part);

  // IBaseLeader3D
  vtapi::IBranchs3DPtr GetBranchs3D() override { return vtapi::IBranchs3DPtr(static_cast<vtapi::IBranchs3D*>(this)); }
  vtapi::vtArrowTypeEnum GetArrowType() override { return arrow_; }
  void SetArrowType(vtapi::vtArrowTypeEnum arrow) override { arrow_ = arrow; }
  bool Update() override;

  // IBranchs3D
  void GetOrigin(double& x, double& y, double& z) override;
  void SetOrigin(double x, double y, double z) override { origin_ = MbCartPoint3D(x, y, z); }
  int32_t GetCount() override { return static_cast<int32_t>(branches_.size()); }
  int32_t AddBranch(double x, double y, double z) override;
  bool GetBranchPoint(int32_t branch, double& x, double& y, double& z) override;
  bool DeleteBranch(int32_t branch) override;
  vtapi::vtArrowTypeEnum GetBranchEnd(int32_t branch) override;
  bool SetBranchEnd(int32_t branch, vtapi::vtArrowTypeEnum end) override;

  // ILeader: the leader of the 2D model holds the shelf, the signs and the texts.
  vtapi::vtShelfDirectionEnum GetShelfDirection() override { return texts_->GetShelfDirection(); }
  void SetShelfDirection(vtapi::vtShelfDirectionEnum direction) override { texts_->SetShelfDirection(direction); }
  vtapi::vtLeaderSignEnum GetSignType() override { return texts_->GetSignType(); }
  void SetSignType(vtapi::vtLeaderSignEnum sign) override { texts_->SetSignType(sign); }
  int32_t GetSignPosition() override { return texts_->GetSignPosition(); }
  void SetSignPosition(int32_t position) override { texts_->SetSignPosition(position); }
  bool GetAllRound() override { return texts_->GetAllRound(); }
  void SetAllRound(bool value) override { texts_->SetAllRound(value); }
  vtapi::ITextPtr GetText(vtapi::vtLeaderTextEnum which) override { return texts_->GetText(which); }
  int32_t GetTextPosition() override { return texts_->GetTextPosition(); }
  void SetTextPosition(int32_t position) override { texts_->SetTextPosition(position); }
  void GetShelfPoint(double& x, double& y) override;

  // How often the leader was updated (a library applies its changes by updating).
  int32_t UpdateCount() const { return updates_; }

 private:
  struct Branch {
    MbCartPoint3D point;
    vtapi::vtArrowTypeEnum end = vtapi::vtArrowFull;
  };
  const Branch* BranchAt(int32_t index) const;

  NodeRef node_;
  vtapi::ILeaderPtr texts_;
  MbCartPoint3D origin_;
  std::vector<Branch> branches_;
  vtapi::vtArrowTypeEnum arrow_ = vtapi::vtArrowFull;
  int32_t updates_ = 0;
};

}  // namespace veltra
