#pragma once
// The rebuilder of a single spot object: the spots of the spot diameter along its reference (a
// face along U or V, an edge or curve along it) between the begin and end depths, or one spot
// at a point, each a cylinder normal to the contact plane (to the reference's face while none
// is given) through the sheet and the one under it; for a resistance seam one body swept along
// the reference; and what the phantom draws of them.
#include <memory>
#include <vector>

#include "kernel/MbSolid.h"
#include "molvane/ResistanceModel.h"
#include "molvane/WeldingRebuilder.h"

using ResistanceSingleObjModelPtr = std::shared_ptr<ResistanceSingleObjModel>;

class ResistanceRebuilderBase : public IRebuilderResult {
 public:
  // Spots of one object at most: more would not be a designer's placement.
  static constexpr size_t kMaxSpots = 10000;

  explicit ResistanceRebuilderBase(ResistanceSingleObjModelPtr model = std::make_shared<ResistanceSingleObjModel>());
  ~ResistanceRebuilderBase() override;

  const ResistanceSingleObjModelPtr& getPrimaryModel() const { return m_model; }
  void setPrimaryModel(ResistanceSingleObjModelPtr model) { m_model = std::move(model); }

  bool getCreateObj2D() const override;
  // The 2D designation and the drawn seam of the object; nothing without a model.
  void setCreateObj2D(bool create);
  bool getDrawSeam() const;
  void setDrawSeam(bool draw);
  // Places the spots anew; false (no spots) when the reference gives no place for them or they
  // would stand closer than the spot diameter.
  bool updateModel(double sag) override;
  void getGrids(std::vector<MbFloatGrid>& grids) const override;
  void getPolys(std::vector<MbFloatPolygon3D>& polys) const override;
  // The spots' centres on the reference.
  void getPoints(std::vector<MbCartPoint3D>& points) const override;
  // At the first spot, Z along its axis.
  bool getPlace(MbPlacement3D& place) const override;
  bool getHotPointPlace(MbPlacement3D& place) const override;

  // The spot bodies as one solid; empty before a successful update.
  const MbSolid& getSolid() const { return m_solid; }
  // The length of the line the spots stand on; 0 without a reference.
  double getSpotCurveLength() const;
  size_t getSpotCount() const { return m_spots.size(); }

 protected:
  struct Spot {
    MbCartPoint3D centre;
    MbVector3D axis;  // into the sheets
  };
  // Points of the spot line with their face normals, evenly spread over its parameter.
  struct SpotLine {
    std::vector<MbCartPoint3D> points;
    std::vector<MbVector3D> normals;
    std::vector<double> lengths;  // from the start, per point
    void add(const MbCartPoint3D& point, const MbVector3D& normal);
  };
  bool makeSpotLine(SpotLine& line) const;
  bool makeFaceLine(SpotLine& line) const;
  bool makeCurveLine(SpotLine& line) const;
  bool referenceNormal(MbVector3D& normal) const;
  MbVector3D spotAxis(const MbVector3D& normal, bool byContact, const MbVector3D& contact) const;
  bool addSpot(const MbCartPoint3D& centre, const MbVector3D& normal, bool byContact, const MbVector3D& contact,
               std::vector<MbSolid>& bodies);
  bool sweepSeam(const SpotLine& line, bool byContact, const MbVector3D& contact);
  // Arc lengths along the line where spots stand; empty when they do not fit.
  std::vector<double> spotPositions(double lineLength) const;
  double spotHeight(const MbVector3D& axis) const;
  bool contactNormal(MbVector3D& normal) const;

  ResistanceSingleObjModelPtr m_model;
  std::vector<Spot> m_spots;
  MbSolid m_solid;
  double m_sag = 0.1;
};

class ResistanceEditor : public ResistanceRebuilderBase {
 public:
  using ResistanceRebuilderBase::ResistanceRebuilderBase;
  ~ResistanceEditor() override;
};
