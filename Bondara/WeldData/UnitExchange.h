#pragma once
// Unit coefficients of the values shown in panels and pages: a shown value is the stored value
// times the coefficient of its unit.
#include <cstdint>

namespace w3d {

enum class UnitType : int32_t {
  unknown = 0,
  mcm = 1,        // micrometres from millimetres
  mm = 2,         // millimetres from metres
  m2 = 3,         // square metres from square millimetres
  g = 4,          // grams from kilograms
  g_per_mm3 = 5,  // grams per cubic millimetre from kilograms per cubic metre
  g_per_cm3 = 6,  // grams per cubic centimetre from kilograms per cubic metre
};

class UnitExchange {
 public:
  UnitExchange() = delete;
  // The coefficient of the type; a type outside the table takes the one of unknown, 1.0.
  static double getCoeff(UnitType type);
  static double toDisplay(double value, UnitType type) { return value * getCoeff(type); }
  static double fromDisplay(double value, UnitType type) { return value / getCoeff(type); }
};

}  // namespace w3d
