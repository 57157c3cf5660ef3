/*
 * Keeps the data of a glue joint: the objects on its sides, the glued parts, the plane, the leader
 * texts and the material. Each change of the sides through setObjs takes a fresh stamp, by which
 * users of the model notice that results derived from the sides are out of date. Material data
 * arrive as XML, which is read completely before any member changes.
 */
#include "molvane/GluingModel.h"

#include <algorithm>
#include <atomic>
#include <pugixml.hpp>

#include "molvane/WeldingTypes.h"
#include "molvane/WeldingUtils.h"

const std::wstring GluingModel::thicknessPropertyName = L"Толщина клеевого шва";
const std::wstring GluingModel::fillPropertyName = L"Коэффициент заполнения";

// An index out of range gives a lasting empty list, so the returned reference does not point to a
// temporary.
const CompTrObjects& GluingModel::getObjs(size_t side) const {
  static const CompTrObjects none;
  return side < kSides ? m_objs[side] : none;
}

void GluingModel::setObjs(size_t side, CompTrObjects objects) {
  if (side >= kSides) return;
  m_objs[side] = std::move(objects);
  // The stamp changes even when the new objects equal the old ones; telling these cases apart is
  // left to the reader of the stamp.
  touchSides();
}

void GluingModel::touchSides() {
  // One counter for every model: a model assigned from another never takes a stamp it had.
  static std::atomic<uint64_t> stamps{0};
  m_sidesStamp.value = ++stamps;
}

// Toggles the part: adds it when absent, removes it when present.
void GluingModel::addRemovePart(const CompTrObject& part) {
  const auto present = std::find(m_gluedParts.begin(), m_gluedParts.end(), part);
  if (present != m_gluedParts.end()) {
    m_gluedParts.erase(present);
    return;
  }
  m_gluedParts.push_back(part);
}

void GluingModel::setPlane(const CompTrObject& plane) {
  m_plane = plane;
  m_planeSpecified = static_cast<bool>(plane.object());
}

const CompTrObject& GluingModel::getPlane(bool& isSpecified) const {
  isSpecified = m_planeSpecified;
  return m_plane;
}

const std::wstring& GluingModel::getLeaderText(LeaderTextType type) const {
  static const std::wstring none;
  const auto index = static_cast<size_t>(type);
  return index < m_leaderTexts.size() ? m_leaderTexts[index] : none;
}

void GluingModel::setLeaderText(LeaderTextType type, const std::wstring& text) {
  const auto index = static_cast<size_t>(type);
  if (index < m_leaderTexts.size()) m_leaderTexts[index] = text;
}

void GluingModel::getMaterialName(std::wstring& name) const {
  // Without a material the caller's text stays as it was, so it can hold a default.
  if (!m_materialName.empty()) name = m_materialName;
}

// False means that the text could not be parsed or lacks the expected elements; the model is then
// unchanged. An empty text clears the material's name, location and XML but keeps the numbers.
bool GluingModel::saveMaterialXml(const std::wstring& xml) {
  if (xml.empty()) {
    m_materialXml.clear();
    m_materialName.clear();
    m_materialLocation.clear();
    return true;
  }
  pugi::xml_document document;
  if (!document.load_string(pugi::as_utf8(xml).c_str())) return false;
  const pugi::xml_node properties = document.child("ArrayOfArrayOfTesPropValue").child("ArrayOfTesPropValue");
  if (!properties) return false;
  const std::wstring densityCode = w3d::getWeldingCodeNames().front();
  std::wstring name, location;
  std::optional<double> density, thickness, fill;
  for (const pugi::xml_node property : properties.children("TesPropValue")) {
    const std::wstring key = pugi::as_wide(property.attribute("Name").value());
    const std::wstring value = pugi::as_wide(property.text().get());
    const auto number = [&value]() -> std::optional<double> {
      // The -1 stands for an unreadable number, so negative values are turned away as well, while
      // 0 is accepted.
      const double read = stringToDouble(value, -1);
      return read >= 0 ? std::optional<double>(read) : std::nullopt;
    };
    if (key == L"Name") name = value;
    else if (key == w3d::locationName) location = value;
    else if (key == densityCode) density = number();
    else if (key == thicknessPropertyName) thickness = number();
    else if (key == fillPropertyName) fill = number();
  }
  m_materialXml = xml;
  m_materialName = name;
  m_materialLocation = location;
  // A number the description lacks keeps its former value, whereas name and location are replaced
  // even by empty texts.
  if (density) m_density = density;
  if (thickness) m_thickness = thickness;
  if (fill) m_kFilling = fill;
  return true;
}
