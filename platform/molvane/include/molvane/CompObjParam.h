#pragma once
// The parameters shared by all seams of a composite welding object: copied whole, and compared
// to decide which seams may share one composite object.
#include <cstdint>
#include <string>

#include "molvane/CompTrObject.h"
#include "molvane/DisplayedParam.h"
#include "molvane/OrientationParam.h"
#include "molvane/RealisticSectionParam.h"
#include "molvane/WeldingEnums.h"
#include "molvane/WeldingMassParam.h"
#include "molvane/WeldingModuleTransParam.h"
#include "molvane/WeldingTypes.h"

class CompObjParam {
 public:
  virtual ~CompObjParam();

  // The designation plane of the group (at most one) and the components the seams join.
  const CompTrObjects& getPlane() const { return m_plane; }
  void setPlane(const CompTrObjects& plane) { m_plane = plane; }
  // The plane, and whether one was given.
  void getPlane(CompTrObject& plane, bool& isSpecified) const;
  void setPlane(const CompTrObject& plane);
  const CompTrObjects& getWeldedParts() const { return m_weldedParts; }
  void setWeldedParts(const CompTrObjects& parts) { m_weldedParts = parts; }
  // Adds the part, or removes it when it is one of the welded parts already.
  void addRemovePart(const CompTrObject& part);

  const std::wstring& getName() const { return m_objName; }
  void setName(const std::wstring& name) { m_objName = name; }
  COLORREF getObjectColor() const { return m_objColor; }
  void setObjectColor(COLORREF color) { m_objColor = color; }
  DisplayedParam& curveStyle() { return m_curveStyle; }
  const DisplayedParam& curveStyle() const { return m_curveStyle; }
  SectionWay getSectionWay() const { return m_sectionWay; }
  void setSectionWay(SectionWay way) { m_sectionWay = way; }
  RealisticSectionParam& realisticSectionParam() { return m_realisticSectionParam; }
  const RealisticSectionParam& realisticSectionParam() const { return m_realisticSectionParam; }
  WeldingModuleTransParam& params2D() { return m_commonDesignationParam; }
  const WeldingModuleTransParam& params2D() const { return m_commonDesignationParam; }
  uint32_t getSeamWithFullDesignation() const { return m_fullDesignationSeam; }
  void setSeamWithFullDesignation(uint32_t seam) { m_fullDesignationSeam = seam; }
  double getWeldDiam() const { return m_weldDiameter; }
  void setWeldDiam(double diameter) { m_weldDiameter = diameter; }
  double getWeldDiamFlip() const { return m_weldDiameterFlip; }
  void setWeldDiamFlip(double flip) { m_weldDiameterFlip = flip; }
  double getBypassingCorners() const { return m_bypassingCorners; }
  void setBypassingCorners(double radius) { m_bypassingCorners = radius; }
  WeldingMassParam& massParam() { return m_compMassParam; }
  const WeldingMassParam& massParam() const { return m_compMassParam; }
  OrientationParam& orientationParam() { return m_orientationParam; }
  const OrientationParam& orientationParam() const { return m_orientationParam; }
  WeldingModeType getPathMode() const { return m_weldingMode; }
  void setPathMode(WeldingModeType mode) { m_weldingMode = mode; }
  WeldingSeamTypeEnum getSeamType() const { return m_seamType; }
  void setSeamType(WeldingSeamTypeEnum type) { m_seamType = type; }
  bool getCreateObj2D() const { return m_createObj2DFlag; }
  void setCreateObj2D(bool create) { m_createObj2DFlag = create; }
  bool getDrawSeam() const { return m_drawSeamFlag; }
  void setDrawSeam(bool draw) { m_drawSeamFlag = draw; }

  // The size of the section: the larger extent of the realistic contours, or the weld diameter.
  double getSectionSize() const;
  // The cross-sectional area the section gives: the realistic contours' area, or the circle of
  // the weld diameter.
  double getDefaultSectionArea() const;
  // How far apart welded components may stand.
  double getMaxGapBetweenComponents() const { return m_maxGapBetweenComponents; }
  void setMaxGapBetweenComponents(double gap) { m_maxGapBetweenComponents = gap; }
  double getBeginDepth() const { return m_beginDepth; }
  void setBeginDepth(double depth) { m_beginDepth = depth; }
  double getEndDepth() const { return m_endDepth; }
  void setEndDepth(double depth) { m_endDepth = depth; }
  WeldingDensityType getDensityType() const { return m_compMassParam.m_densityParam.m_densityType; }
  void setDensityType(WeldingDensityType type) { m_compMassParam.m_densityParam.m_densityType = type; }
  double getDensityValue() const { return m_compMassParam.m_densityParam.m_densityTypeParam.m_density; }
  const std::wstring& getMaterialName() const { return m_compMassParam.m_densityParam.m_densityTypeParam.m_materialName; }
  const std::wstring& getMaterialLocation() const {
    return m_compMassParam.m_densityParam.m_densityTypeParam.m_materialLocation;
  }
  // A material from the materials reference: its density, location and name; an empty name
  // clears the material and leaves the density to be given by hand.
  void fillVixParam(const double& density, const std::wstring& location, const std::wstring& materialName);
  // The weld-metal density of a material description (0 when it gives none).
  static double getDensityXml(const std::wstring& xml);
  // The value of the named property of a material description (empty when it has none).
  static std::wstring parseByName(const std::wstring& xml, const std::wstring& name);

  bool operator==(const CompObjParam& other) const;
  // Both describe alike seams: the section, sizes, intermittent welding, mass, style, flags and
  // what the designation says of the seam (its shelf texts and joint type). What tells one
  // group or seam from another (name, colour, plane, welded parts, the seam carrying the full
  // designation, path mode, each seam's own section orientation, the seam number and count on
  // the branch) is not compared.
  bool describesAlikeSeams(const CompObjParam& other) const;

  // Back to the parameters of a new object.
  void init() { *this = CompObjParam(); }
  // The designation type of the group, kept in the common designation XML (standard when the
  // XML has none).
  DesignationType getDesignationType() const;
  void setDesignationType(DesignationType type);

  // Intermittent welding.
  IntermittentType m_intermittentType = IntermittentType::continuous;
  double m_intermittentLength = 0;
  double m_intermittentStep = 0;
  IntermittentWeldDirection m_intermittentWeldDir = iwd_Normal;
  bool m_intermittentEvenly = false;

 private:
  CompTrObjects m_plane;
  CompTrObjects m_weldedParts;
  std::wstring m_objName;
  COLORREF m_objColor = 0;
  DisplayedParam m_curveStyle;
  SectionWay m_sectionWay = SectionWay::conventionally;
  RealisticSectionParam m_realisticSectionParam;
  WeldingModuleTransParam m_commonDesignationParam;
  uint32_t m_fullDesignationSeam = 0;
  double m_weldDiameter = 0;
  double m_weldDiameterFlip = 0;
  double m_bypassingCorners = 0;
  WeldingMassParam m_compMassParam;
  OrientationParam m_orientationParam;
  WeldingModeType m_weldingMode = WeldingModeType::unknown;
  WeldingSeamTypeEnum m_seamType = WeldingSeamTypeEnum::All;
  bool m_createObj2DFlag = false;
  bool m_drawSeamFlag = false;
  double m_maxGapBetweenComponents = 1;
  double m_beginDepth = 0;
  double m_endDepth = 0;

  friend class WeldingModelStream;
};
