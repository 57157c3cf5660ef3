#pragma once
// Unit conversions between the record's units (millimetres, inches, grams, g/mm3) and
// the units of host object properties (metres, kilograms, kg/m3).

double LibValueMmToM(double dValue);
double LibValueMm2ToM2(double dValue);
double LibValueInchToM(double dValue);
double LibValueInchToMM(double dValue);
double LibValueMMToInch(double dValue);
double LibValueKgToG(double dValue);
double LibValueGToKg(double dValue);
double LibValueGMm3ToKgM3(double dValue);  // g/mm3 to kg/m3
double LibValueKgM3ToGMm3(double dValue);  // kg/m3 to g/mm3
double LibValueGsM3ToGMm3(double dValue);  // g/cm3 to g/mm3
