/*
 * Computes the areas of section contours and looks up section parameters by name, with 0 for an
 * unknown name.
 */
#include <cmath>

#include "molvane/RealisticSectionParam.h"

double PlaneContour::area() const {
  double twiceArea = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const PlanePoint& a = points[i];
    const PlanePoint& b = points[(i + 1) % points.size()];
    // Shoelace sum with the last point joined to the first; the sign depends on the direction of
    // travel, hence fabs.
    twiceArea += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twiceArea) / 2;
}

double RealisticSectionParam::getParamValue(const std::wstring& name) const {
  for (const auto& parameter : m_params)
    if (parameter.m_name == name) return parameter.m_value;
  return 0;
}

double RealisticSectionParam::getArea() const {
  double area = 0;
  for (const auto& section : m_sectionContours) area += section.contour.area();
  return area;
}
