/*
 * Holds the inputs of the seam mass calculation, compares them by value and sets the density's
 * source.
 */
#include "molvane/WeldingMassParam.h"

#include <algorithm>

// Without an entry, area is left as it was, so callers must initialise it.
CrossSectionalAreaMethod WeldingMassParam::getCrossSectionalArea(double& area) const {
  const auto found = m_massCalcParams.find(mcm_ByDensityAndCrossSectionalArea);
  if (found == m_massCalcParams.end() || !found->second) return csa_Unknown;
  area = found->second->m_value;
  return found->second->m_areaMethod;
}

bool WeldingMassParam::operator==(const WeldingMassParam& other) const {
  // The map holds pointers, so the values behind them are compared; a null equals only another
  // null.
  const auto sameParams = [](const auto& a, const auto& b) {
    if (a.first != b.first) return false;
    if (!a.second || !b.second) return !a.second && !b.second;
    return *a.second == *b.second;
  };
  return m_calcMethod == other.m_calcMethod && m_calcMethodText == other.m_calcMethodText &&
         m_densityParam == other.m_densityParam && m_massRate == other.m_massRate &&
         std::equal(m_massCalcParams.begin(), m_massCalcParams.end(), other.m_massCalcParams.begin(),
                    other.m_massCalcParams.end(), sameParams);
}

void WeldingDensityParam::setMaterial(double density, const std::wstring& location, const std::wstring& materialName) {
  // An empty name means manual input: the stored density stays as it is.
  if (materialName.empty()) {
    m_densityType = wdt_ManualInput;
    m_densityTypeParam.m_materialName.clear();
    m_densityTypeParam.m_materialLocation.clear();
    return;
  }
  m_densityType = wdt_FromMaterial;
  // The name comes before the location here, unlike in the parameter list.
  m_densityTypeParam = {density, materialName, location};
}
