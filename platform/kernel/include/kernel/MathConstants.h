#pragma once
// Tolerances and bounds of the geometric kernel. They equal the precisions of the modelling
// library underneath, so that what the kernel calls coincident the modeller does too.
namespace Math {

inline constexpr double region = 1.0e-7;           // coincidence of points and vectors
inline constexpr double LengthEps = 1.0e-7;        // smallest length that counts
inline constexpr double metricPrecision = 1.0e-7;  // length that counts as zero
inline constexpr double accuracy = 1.0e-6;         // distances of approximations
inline constexpr double angleRegion = 1.0e-12;     // coincidence of angles (radians)
inline constexpr double deltaMin = region / 100;   // coincidence of parameters
inline constexpr double minRadius = 1.0e-7;        // smallest radius
inline constexpr double maxRadius = 2.0e+100;      // largest radius
inline constexpr double maxLength = 2.0e+100;      // largest length
inline constexpr double PI = 3.14159265358979323846;

}  // namespace Math
