#pragma once
// A 3D point of a part: built on a face or an edge of a body (its parent, kept by id so that a
// point outlives a parent removed from the model) or standing free. The position is kept in
// the coordinates of the part the point belongs to, so it follows a moved component.
#include "Model3D.h"
#include "vtapi/VtPoint3D.h"

namespace veltra {

class ModelPoint final : public PlainModelObject<vtapi::IModelGeometry, vtapi::IPoint3D> {
 public:
  ModelPoint(Model3D& model, vtapi::ObjectId id, ModelPart* part, const MbCartPoint3D& position,
             vtapi::ObjectId parentId);

  // IModelGeometry: the point in the top part's coordinates; the faces of its parent.
  std::shared_ptr<const MbFace> GetFace() override { return nullptr; }
  std::shared_ptr<const MbCurve3D> GetCurve() override { return nullptr; }
  bool GetPoint(MbCartPoint3D& point) override;
  bool GetPlacement(MbPlacement3D&) override { return false; }
  vtapi::IModelObjectCollectionPtr GetConnected(vtapi::VeltraAPIObjectTypeEnum type) override;

  // IPoint3D
  vtapi::IModelObjectPtr GetParentReference() override;

  const MbCartPoint3D& Position() const { return position_; }
  vtapi::ObjectId ParentId() const { return parentId_; }

 private:
  MbCartPoint3D position_;
  vtapi::ObjectId parentId_;
};

// How far from a face or edge a point built on it may be given.
inline constexpr double kPointAperture = 0.5;

// The face or edge of a body nearest to the point within the distance (an edge before a face),
// or null: what a point built there stands on.
vtapi::IModelObjectPtr PointParentAt(Model3D& model, const MbCartPoint3D& point, double distance);

}  // namespace veltra
