#pragma once
// The rebuilders of welding objects: IRebuilderResult is what the phantom renderer draws, the
// rebuilder recomputes a seam from its primary model, the editor is the rebuilder the 3D
// library derives its seam editors from.
#include <memory>
#include <string>
#include <vector>

#include "kernel/MbFloatGrid.h"
#include "kernel/MbFloatPolygon3D.h"
#include "kernel/MbPlacement3D.h"
#include "molvane/WeldingModel.h"

class IRebuilderResult {
 public:
  // The object creates a 2D designation.
  virtual bool getCreateObj2D() const = 0;
  // Rebuilds the object's model at the sag; true on success.
  virtual bool updateModel(double sag) = 0;
  // The meshes of the faces, one grid per face, in face order.
  virtual void getGrids(std::vector<MbFloatGrid>& grids) const = 0;
  // The edges as polylines, each with its colour.
  virtual void getPolys(std::vector<MbFloatPolygon3D>& polys) const = 0;
  // The special points to mark.
  virtual void getPoints(std::vector<MbCartPoint3D>& points) const = 0;
  // The section's placement.
  virtual bool getPlace(MbPlacement3D& place) const = 0;
  // The placement of the designation plane's square.
  virtual bool getHotPointPlace(MbPlacement3D& place) const = 0;
  virtual ~IRebuilderResult();
};

using RebuilderResultPtr = std::shared_ptr<IRebuilderResult>;

class WeldingRebuilderBase : public IRebuilderResult {
 public:
  explicit WeldingRebuilderBase(WeldingModelPtr model = std::make_shared<WeldingModel>());
  ~WeldingRebuilderBase() override;

  const WeldingModelPtr& getPrimaryModel() const { return m_model; }
  void setPrimaryModel(WeldingModelPtr model) { m_model = std::move(model); }

  bool getCreateObj2D() const override;
  bool updateModel(double sag) override;
  void getGrids(std::vector<MbFloatGrid>& grids) const override;
  void getPolys(std::vector<MbFloatPolygon3D>& polys) const override;
  void getPoints(std::vector<MbCartPoint3D>& points) const override;
  // The section at the start of the first weld (after the begin depth).
  bool getPlace(MbPlacement3D& place) const override;
  // At the middle of the weld curve: the section's placement, or one in the designation plane
  // (a plane's axes, a face's normal as Z with X along the seam) when the seam has one.
  bool getHotPointPlace(MbPlacement3D& place) const override;

  WeldingBuildType getBuildingType() const;
  std::shared_ptr<const MbCurve3D> getWeldCurve() const;
  double getSeamLength() const;
  double getCurveLength() const;
  double getSeamMass() const;
  int getSeamNumber() const;

  // -- mass and material
  std::wstring getMaterialName() const;
  std::wstring getMaterialLocation() const;
  double getDensityValue() const;
  // The weld's contours in the section plane as built (the round section as a polygon).
  std::vector<std::vector<std::array<double, 2>>> getWeldContoursByWay() const;

  // -- designation
  void setText(LeaderTextType type, const std::wstring& text);
  // The block's record version and bytes from the model's designation.
  bool fillSeamlineParams(WeldingModuleTransParam& params) const;
  // A new designation-parameter XML in the block, holding what the model knows of the seam.
  void createDescriptionParams(WeldingModuleTransParam& params) const;
  // The designation part of the source's XML (module, kind, texts, flags, sizes, properties)
  // into the destination's, which keeps its own seam data; the whole XML when the destination
  // has none.
  static void copyDescriptionParams(const WeldingModuleTransParam& source, WeldingModuleTransParam& destination);

 protected:
  WeldingModelPtr m_model;
  double m_sag = 0.1;
};

class WeldingEditor : public WeldingRebuilderBase {
 public:
  using WeldingRebuilderBase::WeldingRebuilderBase;
  ~WeldingEditor() override;
};
