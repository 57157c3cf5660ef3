#pragma once
// A glued joint's model, kept in its single gluing object: how the glued area is found, the
// objects of the two glued sides and the glued parts, the designation (plane, leader object,
// leader texts, flags), the glue's material description with the density, thickness and fill
// read from it, the areas left out of the joint and the names of its area and mass variables.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "molvane/CompTrObject.h"
#include "molvane/WeldingEnums.h"

class GluingModel {
 public:
  static constexpr size_t kSides = 2;
  static constexpr size_t kLeaderTexts = 5;  // one per LeaderTextType
  // The property names of a glue's description besides the name, location and density code.
  static const std::wstring thicknessPropertyName;
  static const std::wstring fillPropertyName;

  GluingBuildType getBuildType() const { return m_buildType; }
  void setBuildType(GluingBuildType type) {
    m_buildType = type;
    touchSides();
  }
  // Changes whenever the build type or a side is set; a copy carries its original's stamp.
  uint64_t getSidesStamp() const { return m_sidesStamp.value; }

  // Side 0 or 1; any other side has no objects.
  const CompTrObjects& getObjs(size_t side) const;
  void setObjs(size_t side, CompTrObjects objects);

  const CompTrObjects& getParts() const { return m_gluedParts; }
  void setParts(CompTrObjects parts) { m_gluedParts = std::move(parts); }
  // Adds the part, or removes it when it is a glued part already.
  void addRemovePart(const CompTrObject& part);

  // An empty reference clears the plane.
  void setPlane(const CompTrObject& plane);
  // The plane; isSpecified tells whether one was set (its object may be gone since).
  const CompTrObject& getPlane(bool& isSpecified) const;
  void setRefLeader(const CompTrObject& leader) { m_refLeader = leader; }
  const CompTrObject& getRefLeader() const { return m_refLeader; }
  const std::wstring& getLeaderText(LeaderTextType type) const;
  void setLeaderText(LeaderTextType type, const std::wstring& text);

  // Takes the glue's description: its name, location, density (kg/m3), thickness (m) and
  // fill as far as it gives them; false, changing nothing, for a text that is no description.
  // An empty text drops the material, its values stay.
  bool saveMaterialXml(const std::wstring& xml);
  const std::wstring& getMaterialXml() const { return m_materialXml; }
  // The material's name into the text when there is one; the text is kept otherwise.
  void getMaterialName(std::wstring& name) const;
  void getMaterialLocation(std::wstring& location) const { location = m_materialLocation; }

  // False, leaving the value, while the model has none.
  bool getDensity(double& density) const { return read(m_density, density); }
  bool getThickness(double& thickness) const { return read(m_thickness, thickness); }
  bool getKFilling(double& kFilling) const { return read(m_kFilling, kFilling); }
  void setDensity(double density) { m_density = density; }
  void setThickness(double thickness) { m_thickness = thickness; }
  void setKFilling(double kFilling) { m_kFilling = kFilling; }

  bool getArround() const { return m_arround; }
  void setArround(bool arround) { m_arround = arround; }
  bool getDrawGlue() const { return m_drawGlue; }
  void setDrawGlue(bool draw) { m_drawGlue = draw; }
  bool getCreateObj2D() const { return m_createObj2D; }
  void setCreateObj2D(bool create) { m_createObj2D = create; }

  // The contact areas left out, by their index in the contact search's order.
  const std::set<uint32_t>& getExcludedAreas() const { return m_excludedAreas; }
  void setExcludedAreas(std::set<uint32_t> excluded) { m_excludedAreas = std::move(excluded); }

  // The notes of the single object's variables that hold the glued area (mm2) and mass (kg).
  const std::wstring& getGlueAreaVarName() const { return m_areaVarName; }
  const std::wstring& getGlueMassVarName() const { return m_massVarName; }

  bool operator==(const GluingModel&) const = default;

 private:
  friend class GluingModelStream;
  void touchSides();
  static bool read(const std::optional<double>& value, double& out) {
    if (!value) return false;
    out = *value;
    return true;
  }

  GluingBuildType m_buildType = gbt_ByFaces;
  // Not part of the model's value: equal models may carry different stamps.
  struct SidesStamp {
    uint64_t value = 0;
    bool operator==(const SidesStamp&) const { return true; }
  } m_sidesStamp;
  std::array<CompTrObjects, kSides> m_objs;
  CompTrObjects m_gluedParts;
  CompTrObject m_plane;
  bool m_planeSpecified = false;
  CompTrObject m_refLeader;
  std::array<std::wstring, kLeaderTexts> m_leaderTexts;
  std::wstring m_materialXml;
  std::wstring m_materialName;
  std::wstring m_materialLocation;
  std::optional<double> m_density;
  std::optional<double> m_thickness;
  std::optional<double> m_kFilling;
  bool m_arround = false;
  bool m_drawGlue = true;
  bool m_createObj2D = true;
  std::set<uint32_t> m_excludedAreas;
  std::wstring m_areaVarName = L"Площадь склеивания";
  std::wstring m_massVarName = L"Масса клея";
};

using GluingModelPtr = std::shared_ptr<GluingModel>;
