#pragma once
// Curves of the 2D model beyond lines and arcs: the closed test every curve offers, and NURBS
// curves by points (their control points with weights), made in a view or a macro object.
#include <cstdint>

#include "vtapi/VtAPI2D.h"

namespace vtapi {

// Offered by the curves of a drawing: line segments, arcs, circles and NURBS curves.
class ICurve2D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3704);
  // Whether the curve ends where it starts (a circle, a closed NURBS curve).
  virtual bool IsClosed() = 0;
};
VTAPI_SMART_PTR(ICurve2D);

// A NURBS curve by points (vtDrNurbsByPoints): a rational B-spline of degree 3 (lower with
// fewer points) over its control points. An open curve starts at its first point and ends at
// its last; a closed one runs round them all.
class INurbs : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3705);
  virtual int32_t GetPointCount() = 0;
  // False for an index outside the points.
  virtual bool GetPoint(int32_t index, double& x, double& y, double& weight) = 0;
  // A point after the last; a weight not above zero is taken as 1.
  virtual void AddPoint(double x, double y, double weight) = 0;
  virtual void ClearPoints() = 0;
  virtual bool GetClosed() = 0;
  virtual void SetClosed(bool closed) = 0;
};
VTAPI_SMART_PTR(INurbs);

using INurbsCurves = ICollectionOf<INurbs, 3706>;
VTAPI_SMART_PTR(INurbsCurves);

// The NURBS curves of a view or a macro object.
class INurbsContainer : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3707);
  virtual INurbsCurvesPtr GetNurbsCurves() = 0;
};
VTAPI_SMART_PTR(INurbsContainer);

}  // namespace vtapi
