#include "molvane/CompObjParam.h"

#include <algorithm>
#include <tuple>

CompObjParam::~CompObjParam() = default;

void CompObjParam::addRemovePart(const CompTrObject& part) {
  const auto present = std::find(m_weldedParts.begin(), m_weldedParts.end(), part);
  if (present != m_weldedParts.end()) {
    m_weldedParts.erase(present);
    return;
  }
  m_weldedParts.push_back(part);
}

bool CompObjParam::operator==(const CompObjParam& other) const {
  const auto fields = [](const CompObjParam& p) {
    return std::tie(p.m_plane, p.m_weldedParts, p.m_objName, p.m_objColor, p.m_curveStyle, p.m_sectionWay,
                    p.m_realisticSectionParam, p.m_commonDesignationParam, p.m_fullDesignationSeam, p.m_weldDiameter,
                    p.m_weldDiameterFlip, p.m_bypassingCorners, p.m_intermittentType, p.m_intermittentLength,
                    p.m_intermittentStep, p.m_intermittentWeldDir, p.m_intermittentEvenly, p.m_compMassParam,
                    p.m_orientationParam, p.m_weldingMode, p.m_seamType, p.m_createObj2DFlag, p.m_drawSeamFlag);
  };
  return fields(*this) == fields(other);
}
