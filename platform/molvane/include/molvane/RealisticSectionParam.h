#pragma once
// The realistic section shared by the seams of a composite welding object: its contours in the
// section plane, the cut contours, the fragment it comes from and its named parameters.
#include <string>
#include <vector>

// A point of the section plane.
struct PlanePoint {
  double x = 0;
  double y = 0;
  bool operator==(const PlanePoint&) const = default;
};

// A closed polygon of the section plane, its last point joined to its first.
struct PlaneContour {
  std::vector<PlanePoint> points;
  // The enclosed area, whatever the direction of the points.
  double area() const;
  bool operator==(const PlaneContour&) const = default;
};

// Where a contour stands in the section: origin and the direction of its x axis.
struct PlanePlacement {
  PlanePoint origin;
  PlanePoint axisX{1, 0};
  bool operator==(const PlanePlacement&) const = default;
};

struct SectionContour {
  PlaneContour contour;
  PlanePlacement placement;
  bool operator==(const SectionContour&) const = default;
};

struct SectionParameter {
  std::wstring m_name;
  double m_value = 0;
  std::wstring m_note;
  bool operator==(const SectionParameter&) const = default;
};

struct RealisticSectionParam {
  std::vector<SectionContour> m_sectionContours;
  std::vector<PlaneContour> m_cutContours;
  std::wstring m_fragmentFileName;  // a fragment file, or a fragment in a library
  std::vector<SectionParameter> m_params;

  // The value of the first parameter of that name; 0 when there is none.
  double getParamValue(const std::wstring& name) const;
  // The area of the section: the sum of its contours' areas.
  double getArea() const;

  bool operator==(const RealisticSectionParam&) const = default;
};
