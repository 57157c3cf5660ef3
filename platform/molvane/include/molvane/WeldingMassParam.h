#pragma once
// How the mass of the deposited metal of seams is calculated: the method, its parameters per
// method, and the density of the weld metal.
#include <map>
#include <memory>
#include <string>

#include "molvane/WeldingEnums.h"

// The parameters of one calculation method: the cross-sectional area (with the way it was
// obtained) or the mass per metre of seam.
struct MassCalcParam {
  double m_value = 0;
  CrossSectionalAreaMethod m_areaMethod = csa_Unknown;
  bool operator==(const MassCalcParam&) const = default;
};

// The weld metal a density is taken from.
struct DensityMaterialParam {
  double m_density = 0;
  std::wstring m_materialName;
  std::wstring m_materialLocation;
  bool operator==(const DensityMaterialParam&) const = default;
};

struct WeldingDensityParam {
  WeldingDensityType m_densityType = wdt_Unknown;
  DensityMaterialParam m_densityTypeParam;

  // A material from the materials reference with its density; an empty name clears the
  // material and leaves the density to be given by hand.
  void setMaterial(double density, const std::wstring& location, const std::wstring& materialName);
  bool operator==(const WeldingDensityParam&) const = default;
};

class WeldingMassParam {
 public:
  MassCalculationMethod m_calcMethod = mcm_Unknown;
  std::wstring m_calcMethodText;
  std::map<MassCalculationMethod, std::shared_ptr<MassCalcParam>> m_massCalcParams;
  WeldingDensityParam m_densityParam;
  // The share of the cross-section that is weld metal (0 to 1), with the way it was obtained; a
  // whole section unless given.
  MassCalcParam m_massRate{1.0, csa_Unknown};

  // The cross-sectional area of the area method into area, and how it was obtained;
  // csa_Unknown (area unchanged) when the method has no parameters.
  CrossSectionalAreaMethod getCrossSectionalArea(double& area) const;

  double getCrossSectionalMassRate() const { return m_massRate.m_value; }
  void setCrossSectionalMassRate(double rate, CrossSectionalAreaMethod method) { m_massRate = {rate, method}; }

  // Equal when every value is equal (the parameters are compared by value, not by pointer).
  bool operator==(const WeldingMassParam& other) const;
};
