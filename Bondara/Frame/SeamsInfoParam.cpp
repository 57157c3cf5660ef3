/*
 * Saves the seam report's options as attributes of one XML element and reads them back, relying on
 * the order of the attributes.
 */
#include "Frame/SeamsInfoParam.h"

#include "vtapi/VtText.h"

namespace {

std::string Utf8(const std::wstring& name) { return vtapi::WideToUtf8(name); }

}  // namespace

void SeamsInfoParam::writeToStream(pugi::xml_node& parent) const {
  pugi::xml_node seamsInfo = parent.append_child(Utf8(seamsInfoNodeName).c_str());
  if (!seamsInfo) return;
  // Must stay ahead of the mass units, since reading tells the two apart by position only. The
  // defaults give MassUnits="6" MassUnits="1" LenghtUnits="0".
  seamsInfo.append_attribute(Utf8(precisionAttrName).c_str()).set_value(static_cast<long long>(m_precisionIndex));
  seamsInfo.append_attribute(Utf8(massUnitsAttrName).c_str()).set_value(static_cast<unsigned>(m_massUnits));
  seamsInfo.append_attribute(Utf8(lenghtUnitsAttrName).c_str()).set_value(static_cast<unsigned>(m_lengthUnits));
}

void SeamsInfoParam::readFromStream(pugi::xml_node& parent) {
  // Without this child the node is null and its attributes read as 0, so the defaults are replaced
  // by zeros.
  const pugi::xml_node seamsInfo = parent.child(Utf8(seamsInfoNodeName).c_str());
  // The precision and the mass units share one attribute name: the first is the precision.
  const std::string massUnitsName = Utf8(massUnitsAttrName);
  const pugi::xml_attribute precision = seamsInfo.attribute(massUnitsName.c_str());
  // If the name occurs once, its value goes to the precision and the mass units become 0, which is
  // mu_G.
  pugi::xml_attribute massUnits = precision.next_attribute();
  while (massUnits && massUnitsName != massUnits.name()) massUnits = massUnits.next_attribute();
  m_precisionIndex = precision.as_uint();
  m_massUnits = static_cast<MassUnits>(massUnits.as_uint());
  m_lengthUnits = static_cast<LengthUnits>(seamsInfo.attribute(Utf8(lenghtUnitsAttrName).c_str()).as_uint());
}
