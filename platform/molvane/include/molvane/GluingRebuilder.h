#pragma once
// The rebuilder and base editor of a glued joint: the contact areas found between the objects
// of its sides (two faces each and the area they share), which of them the joint includes,
// its area and mass, the glue layer over the included areas and what the phantom draws of it.
#include <cstdint>
#include <memory>
#include <vector>

#include "kernel/MbSolid.h"
#include "molvane/GluingModel.h"
#include "molvane/WeldingRebuilder.h"

struct GluingContact {
  CompTrObject face1, face2;
  MbSolid area;  // the shared pieces as a sheet
  double areaValue = 0;  // mm2
};

class GluingRebuilderBase : public IRebuilderResult {
 public:
  explicit GluingRebuilderBase(GluingModelPtr model = nullptr);
  ~GluingRebuilderBase() override;

  const GluingModelPtr& getPrimaryModel() const { return m_model; }
  void setPrimaryModel(GluingModelPtr model);

  bool getCreateObj2D() const override;
  void setCreateObj2D(bool create);
  // Finds the contacts anew when the sides or the build type changed since the last search;
  // true when an area is included.
  bool updateModel(double sag) override;
  // One grid per included area, in contact order.
  void getGrids(std::vector<MbFloatGrid>& grids) const override;
  void getPolys(std::vector<MbFloatPolygon3D>& polys) const override;
  void getPoints(std::vector<MbCartPoint3D>& points) const override;
  // At the centre of the first included area, Z along its outer normal.
  bool getPlace(MbPlacement3D& place) const override;
  bool getHotPointPlace(MbPlacement3D& place) const override;

  // The contacts of the current sides (searched when they changed).
  const std::vector<GluingContact>& getContacts() const;
  bool isAreaIncluded(size_t index) const;
  void setFacesIncluded(size_t index, bool included);
  bool hasFacesIncluded() const;
  // The included area in mm2 and the glue's mass in kg (area x thickness x density x fill).
  double calcArea() const;
  double calcMass() const;
  // The glue layer over the included areas, the thickness thick; empty without one.
  MbSolid getGlueSolid() const;
  // How many times the contacts were searched: a refresh must not search again.
  size_t getSearchCount() const { return m_searchCount; }

 protected:
  void ensureContacts() const;
  std::vector<uint64_t> searchKey() const;

  GluingModelPtr m_model;
  mutable std::vector<GluingContact> m_contacts;
  mutable std::vector<uint64_t> m_searchedKey;
  // The model's sides stamp the key was last checked at: unchanged sides need no key.
  mutable uint64_t m_checkedStamp = 0;
  mutable bool m_searched = false;
  mutable size_t m_searchCount = 0;
  std::vector<MbFloatGrid> m_grids;
  double m_sag = 0.1;
};

class BaseGluingEditor : public GluingRebuilderBase {
 public:
  using GluingRebuilderBase::GluingRebuilderBase;
  ~BaseGluingEditor() override;

  // Searches the contacts of the model's sides, keeping the areas the model leaves out.
  void initEditor();
  const CompTrObjects& getObjs(size_t side) const;
  void setObjs(size_t side, CompTrObjects objects);
  // Adds the object to the side, or removes it when it is there; other sides are ignored.
  void addRemoveObj(const CompTrObject& object, size_t side);
  void removeObj(size_t side, size_t index);
  void removeObjs();
};
