/*
 * Looks up a unit's multiplier in a constant table, so that a stored length of 0.005 metres is
 * shown as 5 with the mm unit.
 */
#include "WeldData/UnitExchange.h"

#include <map>

namespace w3d {

double UnitExchange::getCoeff(UnitType type) {
  static const std::map<UnitType, double> coefficients = {
      {UnitType::unknown, 1.0}, {UnitType::mcm, 1e6},       {UnitType::mm, 1e3},          {UnitType::m2, 1e-6},
      {UnitType::g, 1e3},       {UnitType::g_per_mm3, 1e-6}, {UnitType::g_per_cm3, 0.001},
  };
  const auto found = coefficients.find(type);
  return found == coefficients.end() ? coefficients.at(UnitType::unknown) : found->second;
}

}  // namespace w3d
