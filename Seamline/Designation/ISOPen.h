#pragma once
// Segments and arcs of the ISO symbol figures, written as drawn above the reference line;
// below it (sy = -1) every y is negated and every arc turns the other way.
#include "SLDrawPrimitives.h"

class ISOPen {
 public:
  ISOPen(vtapi::IAnnotativeContainerPtr& ann, bool bDown) : ann_(ann), sy_(bDown ? -1 : 1) {}

  vtapi::IDrawingObjectPtr Line(double x1, double y1, double x2, double y2) {
    return AnnLineSegment(ann_, x1, sy_ * y1, x2, sy_ * y2);
  }
  // clockwise as drawn above the line.
  vtapi::IDrawingObjectPtr Arc(double xc, double yc, double r, double x1, double y1, double x2, double y2,
                               bool clockwise) {
    return AnnArcByPoint(ann_, xc, sy_ * yc, r, x1, sy_ * y1, x2, sy_ * y2, sy_ > 0 ? clockwise : !clockwise);
  }
  // A full circle: its arc starts and ends at its foot.
  vtapi::IDrawingObjectPtr Circle(double xc, double yc, double r) {
    return Arc(xc, yc, r, xc, yc - r, xc, yc - r, false);
  }
  // The four sides of the rectangle: top, right, bottom, left.
  void Rectangle(double x1, double y1, double x2, double y2) {
    Line(x1, y2, x2, y2);
    Line(x2, y2, x2, y1);
    Line(x2, y1, x1, y1);
    Line(x1, y1, x1, y2);
  }

 private:
  vtapi::IAnnotativeContainerPtr& ann_;
  double sy_;
};
