#pragma once
// Drawing primitives: host drawing objects filled with geometry and style, annotation objects
// made in an annotation container, and plane geometry in degrees.
#include <cmath>
#include <string>
#include <vector>

#include "vtapi/VtAPI.h"

// Degrees to radians with pi to eight decimals.
constexpr double kDegreeToRadian = 3.14159265 / 180;
// cos 45° with that pi.
inline const double kCos45 = std::cos(45 * kDegreeToRadian);

double DistancePntPnt(double x1, double y1, double x2, double y2);
double Angle(double x1, double y1, double x2, double y2);
double CosD(double angle);
double SinD(double angle);
// Length of a line segment, arc or circle as the host measures it; 0 for other objects.
double CurveLength(const vtapi::IDrawingObjectPtr& object);

vtapi::ILineSegmentPtr LineSegment(vtapi::ILineSegmentPtr line, double x1, double y1, double x2, double y2,
                                   int iStyleLine);
vtapi::ICirclePtr Circle(vtapi::ICirclePtr circle, double xc, double yc, double radius, int iStyleLine);
vtapi::IColouringPtr Colouring(vtapi::IColouringPtr colouring, std::vector<vtapi::IDrawingObjectPtr>& arrObj,
                               int color);
vtapi::IDrawingTextPtr DrawingText(vtapi::IDrawingTextPtr drawText, double x, double y, double ang, double hStr,
                                   double ksuStr, int32_t bitVector, std::wstring wstr);
vtapi::ILineSegmentPtr AnnLineSegment(vtapi::IAnnotativeContainerPtr& annContainer, double x1, double y1, double x2,
                                      double y2);
vtapi::IArcPtr AnnArcByPoint(vtapi::IAnnotativeContainerPtr& annContainer, double xc, double yc, double r, double x1,
                             double y1, double x2, double y2, bool bDirection);
vtapi::IDrawingTextPtr AnnDrawingText(vtapi::IAnnotativeContainerPtr& annContainer, std::wstring& wsText, double x,
                                      double y, vtapi::vtAllocationEnum iAling, double dWidthText, double dHFont,
                                      double dWFFont);
