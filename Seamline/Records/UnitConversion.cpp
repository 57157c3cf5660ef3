/*
 * Converts by one multiplication or division per call, with no rounding and no check of range or
 * sign.
 */
#include "UnitConversion.h"

namespace {
constexpr double kMmPerInch = 25.4;
constexpr double kKgM3PerGMm3 = 1e6;  // 1 g/mm3 = 1e6 kg/m3
}  // namespace

double LibValueMmToM(double dValue) { return dValue * 0.001; }
double LibValueMm2ToM2(double dValue) { return dValue * 1e-6; }
double LibValueInchToM(double dValue) { return dValue * 0.0254; }
double LibValueInchToMM(double dValue) { return dValue * kMmPerInch; }
double LibValueMMToInch(double dValue) { return dValue / kMmPerInch; }
double LibValueKgToG(double dValue) { return dValue * 1000.0; }
double LibValueGToKg(double dValue) { return dValue * 0.001; }
double LibValueGMm3ToKgM3(double dValue) { return dValue * kKgM3PerGMm3; }
double LibValueKgM3ToGMm3(double dValue) { return dValue / kKgM3PerGMm3; }
// One cubic centimetre is 1000 cubic millimetres, so 7.85 g/cm3 becomes 0.00785 g/mm3.
double LibValueGsM3ToGMm3(double dValue) { return dValue / 1000.0; }
