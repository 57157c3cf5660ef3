#pragma once
// Resistance welds (spots along a face, a curve or at points, or one resistance seam): the model
// of one single spot object and the common parameters of the composite object that holds them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "molvane/CompTrObject.h"
#include "molvane/WeldingEnums.h"
#include "molvane/WeldingModuleTransParam.h"
#include "molvane/WeldingTypes.h"

enum ResistanceSectionWay : int32_t { rsw_Unknown = 0, rsw_Spot = 1, rsw_Seam = 2 };
// Whether the point count or the step length decides where the spots stand.
enum ResistancePlacementType : int32_t { rpt_Unknown = 0, rpt_ByPoint = 1, rpt_ByStep = 2 };
// Along which parameter of a reference face the spots run.
enum ResistanceSeamDirectionType : int32_t { rsdt_Unknown = 0, rsdt_ByU = 1, rsdt_ByV = 2 };

struct ResistanceSectionParameters {
  uint32_t m_spotDiameter = 5;
  uint32_t m_pointCount = 10;
  double m_stepLength = 10;
  double m_beginDepth = 0;
  double m_endDepth = 0;
  bool m_autoDepth = true;
  bool m_invertedNorm = false;
  bool operator==(const ResistanceSectionParameters&) const = default;
};

// What a designation block tells of the macro object that draws the designation.
struct ResistanceMacroObject {
  std::wstring m_libFileName;
  std::wstring m_libName;
  uint32_t m_editCommand = 0;
  std::vector<uint8_t> m_params2D;
  bool operator==(const ResistanceMacroObject&) const = default;
};

// One single spot object: its reference objects, how its spots are placed and its designation.
struct ResistanceSingleObjModel {
  static constexpr size_t kLeaderTexts = 5;  // one per LeaderTextType

  ResistanceMethodType m_methodType = rmt_BySurfaces;
  ResistanceSectionParameters m_sectionParameters;
  ResistancePlacementType m_placementType = rpt_ByPoint;
  ResistanceSectionWay m_sectionWay = rsw_Spot;
  bool m_transferToSurface = false;
  CompTrObject m_contactPlane;
  CompTrObject m_plane;
  CompTrObject m_refLeader;
  CompTrObjects m_weldObjs;
  ResistanceSeamDirectionType m_seamDirection = rsdt_ByU;
  DesignationType m_designationType = dt_Standart;
  std::array<std::wstring, kLeaderTexts> m_leaderTexts;
  bool m_createObj2D = false;
  bool m_drawSeam = true;
  ResistanceMacroObject m_macroObject;

  // The macro-object description from a designation block's module parameters and record.
  void fillMacroObjBySeamlineParam(const std::wstring& libFileName, const std::wstring& libName, uint32_t editCommand,
                                   const std::vector<uint8_t>& params2D);
  const std::wstring& getLeaderText(LeaderTextType type) const;
  void setLeaderText(LeaderTextType type, const std::wstring& text);
  bool operator==(const ResistanceSingleObjModel&) const = default;
};

// The parameters all single spot objects of a composite share, its welded parts and its own
// name, colour, designation and editing state.
struct ResistanceCompObjModelParam {
  ResistanceMethodType m_methodType = rmt_BySurfaces;
  ResistanceSectionParameters m_sectionParameters;
  ResistancePlacementType m_placementType = rpt_ByPoint;
  ResistanceSectionWay m_sectionWay = rsw_Spot;
  bool m_transferToSurface = false;
  DesignationType m_designationType = dt_Standart;
  CompTrObject m_contactPlane;
  CompTrObject m_plane;
  CompTrObject m_refLeader;
  CompTrObjects m_weldedParts;

  std::wstring m_name;
  COLORREF m_color = 0;
  bool m_createObj2D = false;
  WeldingModuleTransParam m_commonDesignation;
  int32_t m_fullDesignationIndex = 0;
  bool m_singleSeamEditing = false;
  int32_t m_activeSpotIndex = -1;

  // Adds the part, or removes it when it is one of the welded parts already.
  void addRemovePart(const CompTrObject& part);
  // Removes the welded part at the index; nothing past the end.
  void removePartByIndex(size_t index);
  bool operator==(const ResistanceCompObjModelParam&) const = default;
};
