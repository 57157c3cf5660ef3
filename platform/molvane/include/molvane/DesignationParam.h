#pragma once
// The weld designation of a seam as the drawing library gave it: standard, texts, sizes and
// the further properties the seam reports.
#include <string>

struct DesignationParam {
  // The standard and the parts it joins.
  std::wstring m_standard, m_standardNum, m_seamType, m_weldingMethod;
  double m_firstThickness = 0, m_secondThickness = 0, m_thirdThickness = 0;
  // Texts: in the seam table, the full designation and the short one.
  std::wstring m_textInTable, m_fullText, m_notFullText;
  // Sizes: the basic and the additional size, the leg and the reverse leg.
  std::wstring m_basicSize, m_additionalSize;
  double m_leg = 0, m_legFlip = 0;
  // Other properties.
  double m_widthSeamSuturalWeld = 0, m_diameterWeldPoint = 0;
  std::wstring m_auxiliarySigns, m_roughness, m_controlCategory;
  // Names and numbers.
  std::wstring m_seamNameText, m_seamNumberText, m_seamSymbolNumberText, m_massCalcMethodText;
  // Intermittent welds as designated (lengths or angles).
  double m_lengthWeld = 0, m_lengthWeldAngle = 0, m_stepWeld = 0, m_stepWeldAngle = 0;
  // The seam-shape fragment: its texts and its path.
  std::wstring m_frwShapeEdgesSeam, m_frwShapeEdges, m_frwShapeSeam, m_frwShapePath;
  int m_seamAllCountNumber = 0;
  double m_overlapWeld = 0, m_depthWeld = 0;
  double m_allLengthSeamNum = 0, m_allMassSeamNum = 0;
  std::wstring m_textAfterShelf, m_textIdenticalSeams;
  // Sizes of the face and back sides: first and second size, meniscus; height and layers.
  double m_sizeFace = 0, m_sizeBack = 0, m_sizeFace1 = 0, m_sizeBack1 = 0, m_meniscFace = 0, m_meniscBack = 0;
  double m_height = 0;
  int m_countLayers = 0;

  bool operator==(const DesignationParam&) const = default;
};
