/*
 * Holds the settings of one weld and answers questions about them: whether two sets are equal or
 * describe alike seams, how large the section is, what density a material description gives. The
 * plain settings are compared as tuples of references, while the designation lives as XML text
 * inside m_commonDesignationParam and is parsed anew on each question about it. Material
 * descriptions are searched by property name through one shared helper, which returns an empty
 * text when nothing is found.
 */
#include "molvane/CompObjParam.h"

#include <algorithm>
#include <pugixml.hpp>
#include <tuple>
#include <vector>

#include "molvane/Module2DParamsXmlEditor.h"
#include "kernel/MathConstants.h"
#include "molvane/WeldingUtils.h"

CompObjParam::~CompObjParam() = default;

// Works as a toggle: the first call with a part adds it at the end, a second call with an equal
// part takes it out again. The order of the remaining parts is kept.
void CompObjParam::addRemovePart(const CompTrObject& part) {
  const auto present = std::find(m_weldedParts.begin(), m_weldedParts.end(), part);
  if (present != m_weldedParts.end()) {
    m_weldedParts.erase(present);
    return;
  }
  m_weldedParts.push_back(part);
}

// The tuples hold references, so no setting is copied. A setting missing from this list has no
// influence on equality, so a new member has to be added here to count.
bool CompObjParam::operator==(const CompObjParam& other) const {
  const auto fields = [](const CompObjParam& p) {
    return std::tie(p.m_plane, p.m_weldedParts, p.m_objName, p.m_objColor, p.m_curveStyle, p.m_sectionWay,
                    p.m_realisticSectionParam, p.m_commonDesignationParam, p.m_fullDesignationSeam, p.m_weldDiameter,
                    p.m_weldDiameterFlip, p.m_bypassingCorners, p.m_intermittentType, p.m_intermittentLength,
                    p.m_intermittentStep, p.m_intermittentWeldDir, p.m_intermittentEvenly, p.m_compMassParam,
                    p.m_orientationParam, p.m_weldingMode, p.m_seamType, p.m_createObj2DFlag, p.m_drawSeamFlag,
                    p.m_maxGapBetweenComponents, p.m_beginDepth, p.m_endDepth);
  };
  return fields(*this) == fields(other);
}

namespace {

// What the designation says of the seam itself: the shelf texts and the joint type, without the
// texts on the branch that number and count the seams.
std::vector<std::wstring> DesignationOfSeam(const WeldingModuleTransParam& block) {
  // The result has four entries even when the block cannot be read, so two unreadable blocks
  // compare as equal, and an unreadable one equals a block whose four texts are empty.
  Module2DParamsXmlEditor xml;
  std::vector<std::wstring> texts(4);
  if (!xml.read(block.Get3DParams())) return texts;
  xml.getText(ltt_TextOnShelf, texts[0]);
  xml.getText(ltt_TextUnderShelf, texts[1]);
  xml.getText(ltt_TextAfterShelf, texts[2]);
  xml.getWeldJointType(texts[3]);
  return texts;
}

}  // namespace

// Looser than operator==: the plane, the welded parts, the name, the colour and the seam type,
// among others, may differ. The tuples are compared first, so the two XML texts are parsed only
// when the plain settings already agree.
bool CompObjParam::describesAlikeSeams(const CompObjParam& other) const {
  const auto fields = [](const CompObjParam& p) {
    return std::tie(p.m_curveStyle, p.m_sectionWay, p.m_realisticSectionParam, p.m_weldDiameter, p.m_weldDiameterFlip,
                    p.m_bypassingCorners, p.m_intermittentType, p.m_intermittentLength, p.m_intermittentStep,
                    p.m_intermittentWeldDir, p.m_intermittentEvenly, p.m_compMassParam, p.m_createObj2DFlag,
                    p.m_drawSeamFlag, p.m_beginDepth, p.m_endDepth);
  };
  return fields(*this) == fields(other) &&
         DesignationOfSeam(m_commonDesignationParam) == DesignationOfSeam(other.m_commonDesignationParam);
}

void CompObjParam::getPlane(CompTrObject& plane, bool& isSpecified) const {
  plane = m_plane.empty() ? CompTrObject() : m_plane.front();
  // A plane that was set from an empty wrapper counts as not specified, the same as no plane at
  // all.
  isSpecified = static_cast<bool>(plane.object());
}

void CompObjParam::setPlane(const CompTrObject& plane) { m_plane = {plane}; }

// A section that is not realistic is taken as a full circle: a diameter of 4 gives PI * 4 * 4 / 4,
// about 12.57.
double CompObjParam::getDefaultSectionArea() const {
  if (m_sectionWay == SectionWay::realistic) return m_realisticSectionParam.getArea();
  return Math::PI * m_weldDiameter * m_weldDiameter / 4;
}

// For a realistic section this is the longer side of the box around the points of all its contours
// together: x from -2 to 3 and y from 0 to 4 gives max(5, 4) = 5. Contours without points give 0.
double CompObjParam::getSectionSize() const {
  if (m_sectionWay != SectionWay::realistic || m_realisticSectionParam.m_sectionContours.empty()) return m_weldDiameter;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  // The first point sets all four bounds. Starting from the zeros instead would pull the origin
  // into the box, and a contour with x from 10 to 12 would come out 12 wide instead of 2.
  bool first = true;
  for (const auto& section : m_realisticSectionParam.m_sectionContours)
    for (const auto& point : section.contour.points) {
      minX = first ? point.x : std::min(minX, point.x);
      maxX = first ? point.x : std::max(maxX, point.x);
      minY = first ? point.y : std::min(minY, point.y);
      maxY = first ? point.y : std::max(maxY, point.y);
      first = false;
    }
  return std::max(maxX - minX, maxY - minY);
}

void CompObjParam::fillVixParam(const double& density, const std::wstring& location, const std::wstring& materialName) {
  m_compMassParam.m_densityParam.setMaterial(density, location, materialName);
}

namespace {

// The text of the first property of that name in a material description.
std::wstring MaterialProperty(const std::wstring& xml, const std::wstring& name) {
  pugi::xml_document document;
  // Text that is not well-formed XML gives the same empty result as a property that is absent or
  // has no text, so callers cannot tell these cases apart.
  if (!document.load_string(pugi::as_utf8(xml).c_str())) return {};
  const std::string wanted = pugi::as_utf8(name);
  for (const pugi::xpath_node& node : document.select_nodes("//TesPropValue"))
    if (wanted == node.node().attribute("Name").value()) return pugi::as_wide(node.node().text().get());
  return {};
}

}  // namespace

// The codes are tried in the order of the list, and the first one with a non-empty text decides,
// even if that text converts to 0. Without any such text the density is 0.
double CompObjParam::getDensityXml(const std::wstring& xml) {
  for (const std::wstring& code : w3d::getWeldingCodeNames()) {
    const std::wstring text = MaterialProperty(xml, code);
    if (!text.empty()) return stringToDouble(text, 0);
  }
  return 0;
}

std::wstring CompObjParam::parseByName(const std::wstring& xml, const std::wstring& name) {
  return MaterialProperty(xml, name);
}

DesignationType CompObjParam::getDesignationType() const {
  Module2DParamsXmlEditor xml;
  DesignationType type = dt_Standart;
  // Returns the constant and not the variable, so a value left behind by a failed read cannot get
  // out.
  if (!xml.read(m_commonDesignationParam.Get3DParams()) || !xml.getSubDesignationType(type)) return dt_Standart;
  return type;
}

void CompObjParam::setDesignationType(DesignationType type) {
  Module2DParamsXmlEditor xml;
  const std::wstring text = m_commonDesignationParam.Get3DParams();
  // A readable text is kept and only its type is changed, so the other designation data survive. A
  // blank description is created only when there is nothing to keep.
  if (text.empty() || !xml.read(text)) xml.createDescriptionParams();
  xml.setSubDesignationType(type);
  m_commonDesignationParam.Set3DParams(xml.write());
}
