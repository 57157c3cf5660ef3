#pragma once
// The model of one seam: what it is built from and how, its section, depths, intermittent
// welding, mass calculation and designation. The setters store what they are given; update
// rebuilds the seam's path and body from it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/MbFloatGrid.h"
#include "kernel/MbSolid.h"
#include "kernel/MbSweep.h"
#include "molvane/BuildingParam.h"
#include "molvane/CompTrObject.h"
#include "molvane/DesignationParam.h"
#include "molvane/DisplayedParam.h"
#include "molvane/OrientationParam.h"
#include "molvane/RealisticSectionParam.h"
#include "molvane/WeldingMassParam.h"
#include "molvane/WeldingModuleTransParam.h"
#include "molvane/WeldingTypes.h"

class WeldingModel {
 public:
  WeldingModel() = default;
  virtual ~WeldingModel();
  WeldingModel(const WeldingModel&) = default;
  WeldingModel& operator=(const WeldingModel&) = default;

  // Rebuilds the weld curve and the seam's body, whose grids are then made at the sag when
  // first asked for. False when the seam has no path or no section.
  virtual bool update(double sag);
  // Takes over the other seam's properties (section, sizes, intermittent welding, mass,
  // designation, display), keeping its own path and weld sides.
  virtual bool copyProperties(const WeldingModel& other);

  // A new building parameter of that kind; none for wbt_Unknown.
  static BuildingParamPtr createParam(WeldingBuildType type);

  // -- what the seam is built from
  WeldingBuildType getBuildingType() const {
    return m_buildingParam ? m_buildingParam->getBuildingType() : wbt_Unknown;
  }
  const BuildingParamPtr& getBuildingParams() const { return m_buildingParam; }
  BuildingParamPtr getBuildingParams(WeldingBuildType type) const;
  // Also makes the weld sides: a path's objects side 1, the surfaces of each side theirs.
  void setBuildingParams(BuildingParamPtr param);
  std::vector<ExtensionSurfaceParam> getParams1() const;
  std::vector<ExtensionSurfaceParam> getParams2() const;
  const CompTrObjects& getWeldObjs1() const { return m_weldObjs1; }
  const CompTrObjects& getWeldObjs2() const { return m_weldObjs2; }
  void setWeldObjs1(const CompTrObjects& objects) { m_weldObjs1 = objects; }
  void setWeldObjs2(const CompTrObjects& objects) { m_weldObjs2 = objects; }
  // Switches the object in or out of the first or second list of welded objects.
  void addRemoveObj(const CompTrObject& object, bool firstList);
  // Whether the object may stand on weld side 1 (an edge or curve of a weld path, a face of a
  // seam between surfaces) or side 2 (a face, body or part).
  bool isFitObj1(const CompTrObject& object) const;
  bool isFitObj2(const CompTrObject& object) const;
  // Switches the object in or out of side 1 (the picked point is where the user picked it).
  void addRemoveWeldObj1(const CompTrObject& object, const MbCartPoint3D& point);
  void removeWeldObj1(size_t index);
  // The side's faces become those of the list that join its first face smoothly, directly or
  // through each other (tangent along a common boundary); false when the side has no face.
  bool setSmoothlyJoinedFaces(const CompTrObjects& faces, bool firstSide);
  const CompTrObjects& getWeldedParts() const { return m_weldedParts; }
  void setWeldedParts(const CompTrObjects& parts) { m_weldedParts = parts; }
  // The plane of the designation; isSpecified when one was given.
  const CompTrObject& getPlane(bool& isSpecified) const;
  void setPlane(const CompTrObject& plane) { m_plane = plane; }

  // -- section
  SectionWay getSectionWay() const { return m_sectionWay; }
  void setSectionWay(SectionWay way) { m_sectionWay = way; }
  double getWeldDiameter() const { return m_weldDiameter; }
  void setWeldDiameter(double diameter) { m_weldDiameter = diameter; }
  double getWeldDiameterFlip() const { return m_weldDiameterFlip; }
  void setWeldDiameterFlip(double diameter) { m_weldDiameterFlip = diameter; }
  const RealisticSectionParam& getRealisticSectionParam() const { return m_realisticSection; }
  void setRealisticSectionParam(const RealisticSectionParam& section) { m_realisticSection = section; }
  OrientationParam& orientation() { return m_orientation; }
  const OrientationParam& orientation() const { return m_orientation; }
  bool isMirrorSection() const { return m_orientation.m_mirrorSection; }
  void setMirrorSection(bool mirror) { m_orientation.m_mirrorSection = mirror; }
  double getRotateAngle() const { return m_orientation.m_rotateAngle; }
  void setRotateAngle(double degrees) { m_orientation.m_rotateAngle = degrees; }
  double getOffsetX() const { return m_orientation.m_offsetX; }
  void setOffsetX(double offset) { m_orientation.m_offsetX = offset; }
  double getOffsetY() const { return m_orientation.m_offsetY; }
  void setOffsetY(double offset) { m_orientation.m_offsetY = offset; }
  // The section's contours in the section plane, placed by the orientation: the realistic
  // contours, or none for the conventional round section.
  std::vector<std::vector<std::array<double, 2>>> getSectionContours() const;
  // The realistic section's cut contours in the section plane, placed by the orientation; none
  // for the conventional round section.
  std::vector<std::vector<std::array<double, 2>>> getCutContours() const;
  // The area of the section as built: the realistic contours', or the round section's.
  double getDefaultSectionArea() const;

  // -- path, depths, corners and intermittent welding
  double getBeginDepth() const { return m_beginDepth; }
  void setBeginDepth(double depth) { m_beginDepth = depth; }
  double getEndDepth() const { return m_endDepth; }
  void setEndDepth(double depth) { m_endDepth = depth; }
  double getBypassingCorners() const { return m_bypassingCorners; }
  void setBypassingCorners(double radius) { m_bypassingCorners = radius; }
  IntermittentType getIntermittentType() const { return m_intermittentType; }
  void setIntermittentType(IntermittentType type) { m_intermittentType = type; }
  IntermittentWeldDirection getIntermittentWeldDir() const { return m_intermittentWeldDir; }
  void setIntermittentWeldDir(IntermittentWeldDirection direction) { m_intermittentWeldDir = direction; }
  double getIntermittentLength() const { return m_intermittentLength; }
  void setIntermittentLength(double length) { m_intermittentLength = length; }
  double getIntermittentStep() const { return m_intermittentStep; }
  void setIntermittentStep(double step) { m_intermittentStep = step; }
  bool getIntermittentEvenly() const { return m_intermittentEvenly; }
  void setIntermittentEvenly(bool evenly) { m_intermittentEvenly = evenly; }
  // The pitch the welds are laid at (spread over the path when evenly).
  double getCalculatedWeldStep() const;
  // The welded pieces along the path, as lengths from its start.
  std::vector<std::pair<double, double>> getWeldPieces() const;

  // -- mass
  WeldingMassParam& massParam() { return m_massParam; }
  const WeldingMassParam& massParam() const { return m_massParam; }
  void setCrossSectionalArea(double area, CrossSectionalAreaMethod method);
  CrossSectionalAreaMethod getCrossSectionalArea(double& area) const { return m_massParam.getCrossSectionalArea(area); }
  void fillDensityParamByVix(double density, const std::wstring& location, const std::wstring& materialName);

  // -- designation
  WeldingModuleTransParam& params2D() { return m_params2D; }
  const WeldingModuleTransParam& params2D() const { return m_params2D; }
  DesignationType getDesignationType() const { return m_designationType; }
  void setDesignationType(DesignationType type) { m_designationType = type; }
  int getSeamNumber() const { return m_seamNumber; }
  void setSeamNumber(int number) { m_seamNumber = number; }
  WeldingSeamTypeEnum getSeamType() const { return m_seamType; }
  void setSeamType(WeldingSeamTypeEnum type) { m_seamType = type; }
  std::wstring getText(LeaderTextType type) const;
  void setText(LeaderTextType type, const std::wstring& text);
  bool getSideSeam() const { return m_sideSeam; }
  void setSideSeam(bool side) { m_sideSeam = side; }
  bool getArround() const { return m_arround; }
  void setArround(bool around) { m_arround = around; }
  uint32_t getSignType() const { return m_signType; }
  void setSignType(uint32_t sign) { m_signType = sign; }
  // How the designation is opened again in the drawing library, and its record bytes.
  void fillMacroObjBySeamlineParam(const std::wstring& libFileName, const std::wstring& libName, uint32_t editCommand,
                                   const std::vector<uint8_t>& params2D);
  const std::wstring& getMacroLibFileName() const { return m_macroLibFileName; }
  const std::wstring& getMacroLibName() const { return m_macroLibName; }
  uint32_t getMacroEditCommand() const { return m_macroEditCommand; }
  bool getCreateObj2D() const { return m_createObj2D; }
  void setCreateObj2D(bool create) { m_createObj2D = create; }
  bool getDrawSeam() const { return m_drawSeam; }
  void setDrawSeam(bool draw) { m_drawSeam = draw; }
  // The seam is shown with its designation (cleared while it is taken into a seam solid).
  bool getDesignationFlag() const { return m_designationFlag; }
  void setDesignationFlag(bool flag) { m_designationFlag = flag; }

  const DesignationParam& getDesignationParam() const { return m_designation; }
  void setDesignationParam(const DesignationParam& designation) { m_designation = designation; }
  void setStandardParams(const std::wstring& standard, const std::wstring& standardNum, const std::wstring& seamType,
                         const std::wstring& weldingMethod, double first, double second, double third);
  void setDesignationTexts(const std::wstring& inTable, const std::wstring& full, const std::wstring& notFull);
  void setDesignationSizes(const std::wstring& basicSize, const std::wstring& additionalSize, double leg,
                           double legFlip);
  void setOtherDesignationParams(double widthSeamSuturalWeld, double diameterWeldPoint,
                                 const std::wstring& auxiliarySigns, const std::wstring& roughness,
                                 const std::wstring& controlCategory);
  void setSeamNameText(const std::wstring& text) { m_designation.m_seamNameText = text; }
  void setSeamNumberTexts(const std::wstring& number, const std::wstring& symbolNumber);
  void setMassCalcMethodText(const std::wstring& text) { m_designation.m_massCalcMethodText = text; }
  void setDesignationLengthStepWeldParams(double length, double lengthAngle, double step, double stepAngle);
  void setFrwShapeEdgesSeamParams(const std::wstring& edgesSeam, const std::wstring& edges, const std::wstring& seam);
  void setFrwShapeEdgesSeamPath(const std::wstring& path) { m_designation.m_frwShapePath = path; }
  void setSeamAllCountNumber(int count) { m_designation.m_seamAllCountNumber = count; }
  void setDesignationOverlapDepthWeldParams(double overlap, double depth);
  void setAllLengthMassSeamNumParams(double length, double mass);
  void setTextAfterShelf(const std::wstring& text) { m_designation.m_textAfterShelf = text; }
  void setTextIdenticalSeams(const std::wstring& text) { m_designation.m_textIdenticalSeams = text; }
  void setseamSizeFaceAndBackParams(double face, double back);
  void setseamSizeFaceAndBackParams1(double face, double back);
  void setseamMeniscFaceAndBackParams(double face, double back);
  void setseamHeightParam(double height) { m_designation.m_height = height; }
  void setseamCountLayers(int layers) { m_designation.m_countLayers = layers; }
  // The mass parameters as text (see getMassParam); a text that is none changes nothing.
  bool setMassParam(const std::wstring& text);
  std::wstring getMassParam() const;

  // -- display
  const std::wstring& getName() const { return m_name; }
  void setName(const std::wstring& name) { m_name = name; }
  COLORREF getColor() const { return m_color; }
  void setColor(COLORREF color) { m_color = color; }
  DisplayedParam& curveStyle() { return m_curveStyle; }
  const DisplayedParam& curveStyle() const { return m_curveStyle; }
  void getSeamCurveStyleData(int& styleNumber, std::wstring& stylesLibPath) const;
  void setSeamCurveStyleData(int styleNumber, const std::wstring& stylesLibPath);

  // -- what update built
  const MbSweepPath& getWeldPath() const { return m_weldPath; }
  // The weld curve, parameterised by length along it; empty before update or without a path.
  std::shared_ptr<const MbCurve3D> getWeldCurve() const { return m_weldCurve; }
  // The section placement at parameter t of the weld curve.
  bool getWeldCurvePlacement(MbPlacement3D& place, double t) const;
  const MbSolid& getSolid() const { return m_solid; }
  const std::vector<MbFloatGrid>& getGrids() const;
  // The path's length, and the welded length (after the depths, of the intermittent welds).
  double getCurveLength() const { return m_weldPath.Length(); }
  double getSeamLength() const;
  // The mass of the deposited metal in kilograms by the mass method (0 for an unknown one).
  double getSeamMass() const;

  // Equal stored values (what update built is not compared).
  bool operator==(const WeldingModel& other) const;

 private:
  friend class WeldingModelStream;
  std::vector<std::shared_ptr<const MbCurve3D>> pathCurves() const;
  bool buildPath();

  BuildingParamPtr m_buildingParam;
  CompTrObjects m_weldObjs1, m_weldObjs2, m_weldedParts;
  CompTrObject m_plane;
  SectionWay m_sectionWay = SectionWay::conventionally;
  double m_weldDiameter = 5;
  double m_weldDiameterFlip = 0;
  RealisticSectionParam m_realisticSection;
  OrientationParam m_orientation;
  double m_beginDepth = 0, m_endDepth = 0;
  double m_bypassingCorners = 0;
  IntermittentType m_intermittentType = IntermittentType::continuous;
  IntermittentWeldDirection m_intermittentWeldDir = iwd_Normal;
  double m_intermittentLength = 0, m_intermittentStep = 0;
  bool m_intermittentEvenly = false;
  WeldingMassParam m_massParam;
  WeldingModuleTransParam m_params2D;
  DesignationType m_designationType = dt_Standart;
  int m_seamNumber = 0;
  WeldingSeamTypeEnum m_seamType = WeldingSeamTypeEnum::All;
  std::array<std::wstring, 5> m_texts;
  bool m_sideSeam = false, m_arround = false;
  uint32_t m_signType = 0;
  std::wstring m_macroLibFileName, m_macroLibName;
  uint32_t m_macroEditCommand = 0;
  DesignationParam m_designation;
  bool m_createObj2D = false, m_drawSeam = true, m_designationFlag = true;
  std::wstring m_name;
  COLORREF m_color = 0;
  DisplayedParam m_curveStyle;

  MbSweepPath m_weldPath;
  std::shared_ptr<const MbCurve3D> m_weldCurve;
  MbSolid m_solid;
  double m_sag = 0.1;
  mutable std::vector<MbFloatGrid> m_grids;
  mutable bool m_gridsMade = false;
};

using WeldingModelPtr = std::shared_ptr<WeldingModel>;
