#pragma once
// A body of a part with its faces, edges and vertices. The solid is kept in the part's own
// coordinates; geometry handed out is in the top part's.
#include <vector>

#include "Model3D.h"
#include "kernel/MbSolid.h"
#include "vtapi/VtBodyMaterial.h"

namespace veltra {

class ModelTopology;

class ModelBody final : public PlainModelObject<vtapi::IBodyMaterial> {
 public:
  ModelBody(Model3D& model, vtapi::ObjectId id, ModelPart* part, MbSolid solid);

  // IBodyMaterial
  double GetDensity() override { return density_; }
  std::wstring GetMaterialName() override { return materialName_; }
  std::wstring GetMaterialLocation() override { return materialLocation_; }
  std::wstring GetMaterialLibrary() override { return materialLibrary_; }
  bool SetMaterial(double density, const std::wstring& name, const std::wstring& location,
                   const std::wstring& library) override;
  double GetMass() override;

  const MbSolid& Solid() const { return solid_; }
  // The solid in the top part's coordinates.
  const MbSolid& PlacedSolid();
  // The solid after the part's operations cut it (the built one when none does), in the
  // part's own coordinates and in the top part's. Faces, edges and vertices stay the built
  // solid's.
  const MbSolid& ShownSolid() const { return cut_.IsEmpty() ? solid_ : cut_; }
  MbSolid PlacedShownSolid();
  void SetCutSolid(MbSolid cut) { cut_ = std::move(cut); }
  const std::vector<vtapi::IModelObjectPtr>& Topology() const { return topology_; }
  void AddTopology(vtapi::IModelObjectPtr object) { topology_.push_back(std::move(object)); }
  vtapi::ObjectId FirstTopologyId() const;
  std::vector<vtapi::IModelObjectPtr> TopologyOf(vtapi::VeltraAPIObjectTypeEnum type) const;
  // The element of that kind and index.
  vtapi::IModelObjectPtr Element(vtapi::VeltraAPIObjectTypeEnum type, size_t index) const;

 private:
  MbSolid solid_;
  MbSolid cut_;
  double density_ = 0;
  std::wstring materialName_, materialLocation_, materialLibrary_;
  MbSolid placed_;
  MbMatrix3D placedBy_;
  bool placedValid_ = false;
  std::vector<vtapi::IModelObjectPtr> topology_;  // faces, then edges, then vertices
};

// A face, edge or vertex of a body: the index of that element in the body's solid.
class ModelTopology final : public PlainModelObject<vtapi::IModelGeometry> {
 public:
  ModelTopology(Model3D& model, vtapi::ObjectId id, ModelPart* part, vtapi::VeltraAPIObjectTypeEnum type,
                ModelBody& body, size_t index);

  std::shared_ptr<const MbFace> GetFace() override;
  std::shared_ptr<const MbCurve3D> GetCurve() override;
  bool GetPoint(MbCartPoint3D& point) override;
  bool GetPlacement(MbPlacement3D&) override { return false; }
  vtapi::IModelObjectCollectionPtr GetConnected(vtapi::VeltraAPIObjectTypeEnum type) override;

  ModelBody& Body() const { return body_; }
  size_t Index() const { return index_; }

 private:
  ModelBody& body_;
  size_t index_;
};

// A construction plane or a 3D curve (a straight segment) of a part, in its coordinates.
class ModelConstruction final : public PlainModelObject<vtapi::IModelGeometry> {
 public:
  ModelConstruction(Model3D& model, vtapi::ObjectId id, ModelPart* part, vtapi::VeltraAPIObjectTypeEnum type)
      : ModelObjectImpl(model, id, part, type) {}

  std::shared_ptr<const MbFace> GetFace() override { return nullptr; }
  std::shared_ptr<const MbCurve3D> GetCurve() override;
  bool GetPoint(MbCartPoint3D&) override { return false; }
  bool GetPlacement(MbPlacement3D& placement) override;
  vtapi::IModelObjectCollectionPtr GetConnected(vtapi::VeltraAPIObjectTypeEnum) override { return MakeCollection({}); }

  MbPlacement3D placement;     // planes
  MbCartPoint3D from, to;      // curves
  std::vector<MbCartPoint3D> points;  // contours: closed through the points in order
};

}  // namespace veltra
