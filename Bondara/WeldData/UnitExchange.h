#pragma once
// Coefficients of the units values are shown in: a shown value is the stored one times the
// coefficient of its unit.
#include <cstdint>

namespace w3d {

enum class UnitType : int32_t { unknown = 0, mcm = 1, mm = 2, m2 = 3, g = 4, g_per_mm3 = 5, g_per_cm3 = 6 };

class UnitExchange {
 public:
  // 1.0 for a type outside the table.
  static double getCoeff(UnitType type) {
    switch (type) {
      case UnitType::mcm: return 1e6;
      case UnitType::mm: return 1e3;
      case UnitType::m2: return 1e-6;
      case UnitType::g: return 1e3;
      case UnitType::g_per_mm3: return 1e-6;
      case UnitType::g_per_cm3: return 0.001;
      default: return 1.0;
    }
  }
  static double toDisplay(double value, UnitType type) { return value * getCoeff(type); }
  static double fromDisplay(double value, UnitType type) { return value / getCoeff(type); }
};

}  // namespace w3d
