/*
 * Fills host drawing objects with style and geometry and hands them back, and answers small
 * plane-geometry questions. Callers either pass an object they already have, or pass an annotation
 * container from which a new object is made first. Style and coordinates are only set on the
 * object; the closing Apply call sends them to the host, so it has to come last. A null result
 * means there was nothing to draw on, or that an interface needed to fill the object was not
 * available.
 */
#include "SLDrawPrimitives.h"

#include <cmath>

#include "SLHelpers.h"

namespace {

// The host object is asked for its mathematics interface on each call, so nothing is kept between
// calls; without the host the result is null.
vtapi::IMath2DPtr Math2D() { return g_VeltraApp ? vtapi::IMath2DPtr::Query(g_VeltraApp) : nullptr; }

constexpr int kAnnotationLineStyle = 2;
constexpr int kAnnotationTextStyle = 6;

// A new annotation object of the type with both creation switches off, or null.
vtapi::IAnnotativeObjectPtr NewAnnotation(vtapi::IAnnotativeContainerPtr& container,
                                          vtapi::DrawingObjectTypeEnum type) {
  if (!container) return nullptr;
  vtapi::IAnnotativeObjectPtr object = container->AddAnnotativeObject(type);
  if (object) object->SetCreationSwitches(0, 0);
  return object;
}

// The object is converted to the general drawing interface, and one that does not offer it keeps
// its style without any report.
void SetStyle(const vtapi::IAPIObjectPtr& object, int style) {
  vtapi::IDrawingObjectPtr drawing = object;
  if (drawing) drawing->SetStyle(style);
}

void Apply(const vtapi::IAPIObjectPtr& object) {
  vtapi::IDrawingObjectPtr drawing = object;
  if (drawing) drawing->Update();
}

}  // namespace

double CurveLength(const vtapi::IDrawingObjectPtr& object) {
  vtapi::ICurveLengthPtr curve = object;
  return curve ? curve->GetLength() : 0;
}

// The host does the measuring. Without its mathematics interface the answer is 0.0, which a caller
// cannot tell from two coinciding points.
double DistancePntPnt(double x1, double y1, double x2, double y2) {
  vtapi::IMath2DPtr math = Math2D();
  return math ? math->DistancePntPnt(x1, y1, x2, y2) : 0.0;
}

double Angle(double x1, double y1, double x2, double y2) {
  vtapi::IMath2DPtr math = Math2D();
  return math ? math->Angle(x1, y1, x2, y2) : 0.0;
}

// The angle is in degrees. Because pi is cut to eight decimals, CosD(90) gives about 1.8e-9 and
// not 0, so compare results with a tolerance.
double CosD(double angle) { return std::cos(angle * kDegreeToRadian); }
double SinD(double angle) { return std::sin(angle * kDegreeToRadian); }

vtapi::ILineSegmentPtr LineSegment(vtapi::ILineSegmentPtr line, double x1, double y1, double x2, double y2,
                                   int iStyleLine) {
  if (!line) return nullptr;
  SetStyle(line, iStyleLine);
  line->SetX1(x1);
  line->SetY1(y1);
  line->SetX2(x2);
  line->SetY2(y2);
  Apply(line);
  return line;
}

vtapi::ICirclePtr Circle(vtapi::ICirclePtr circle, double xc, double yc, double radius, int iStyleLine) {
  if (!circle) return nullptr;
  SetStyle(circle, iStyleLine);
  circle->SetXc(xc);
  circle->SetYc(yc);
  circle->SetRadius(radius);
  Apply(circle);
  return circle;
}

// The fill needs its boundaries interface; without it null is returned before anything on the
// object has been changed.
vtapi::IColouringPtr Colouring(vtapi::IColouringPtr colouring, std::vector<vtapi::IDrawingObjectPtr>& arrObj,
                               int color) {
  vtapi::IBoundariesObjectPtr boundaries = colouring;
  if (!boundaries) return nullptr;
  colouring->SetFillType(0);
  colouring->SetColor(color);
  boundaries->SetBoundaries(arrObj);
  Apply(colouring);
  return colouring;
}

vtapi::IDrawingTextPtr DrawingText(vtapi::IDrawingTextPtr drawText, double x, double y, double ang, double hStr,
                                   double ksuStr, int32_t bitVector, std::wstring wstr) {
  vtapi::ITextPtr text = drawText;
  // An object that already has text is reused through its first line and first item, and a new one
  // gets both added. Each step passes null on, so the single font check below covers the whole
  // chain.
  vtapi::ITextLinePtr line = text ? (text->GetLineCount() > 0 ? text->GetLine(0) : text->AddLine()) : nullptr;
  vtapi::ITextItemPtr item = line ? (line->GetItemCount() > 0 ? line->GetItem(0) : line->AddItem()) : nullptr;
  vtapi::ITextFontPtr font = item ? item->GetFont() : nullptr;
  if (!font) return nullptr;
  font->SetHeight(hStr);
  font->SetWidthFactor(ksuStr);
  // The bits are 1 italic, 2 bold and 4 underline: a value of 3 gives bold italic without
  // underline, and 0 switches all three off.
  font->SetBold((bitVector & 2) != 0);
  font->SetItalic((bitVector & 1) != 0);
  font->SetUnderline((bitVector & 4) != 0);
  item->SetStr(wstr);
  drawText->SetX(x);
  drawText->SetY(y);
  drawText->SetAngle(ang);
  drawText->SetWidthLimit(true);
  drawText->SetMirrorHorizontal(false);
  Apply(drawText);
  return drawText;
}

vtapi::ILineSegmentPtr AnnLineSegment(vtapi::IAnnotativeContainerPtr& annContainer, double x1, double y1, double x2,
                                      double y2) {
  vtapi::ILineSegmentPtr line = NewAnnotation(annContainer, vtapi::vtDrAnnLineSeg);
  return LineSegment(line, x1, y1, x2, y2, kAnnotationLineStyle);
}

// Centre, radius and both end points are all handed over as given; nothing here checks that the
// points lie on the circle.
vtapi::IArcPtr AnnArcByPoint(vtapi::IAnnotativeContainerPtr& annContainer, double xc, double yc, double r, double x1,
                             double y1, double x2, double y2, bool bDirection) {
  vtapi::IArcPtr arc = NewAnnotation(annContainer, vtapi::vtDrAnnArc);
  if (!arc) return nullptr;
  SetStyle(arc, kAnnotationLineStyle);
  arc->SetDirection(!bDirection);  // bDirection: clockwise
  arc->SetXc(xc);
  arc->SetYc(yc);
  arc->SetRadius(r);
  arc->SetX1(x1);
  arc->SetY1(y1);
  arc->SetX2(x2);
  arc->SetY2(y2);
  Apply(arc);
  return arc;
}

vtapi::IDrawingTextPtr AnnDrawingText(vtapi::IAnnotativeContainerPtr& annContainer, std::wstring& wsText, double x,
                                      double y, vtapi::vtAllocationEnum iAling, double dWidthText, double dHFont,
                                      double dWFFont) {
  // Tested before the container is touched, so an empty text leaves no empty annotation behind.
  if (wsText.empty()) return nullptr;
  vtapi::IDrawingTextPtr drawText = NewAnnotation(annContainer, vtapi::vtDrAnnDrawingText);
  vtapi::ITextPtr text = drawText;
  if (!text) return drawText;
  SetStyle(drawText, kAnnotationTextStyle);
  text->SetStr(wsText);
  // The lines are counted after the text is set, since they come from that text. Alignment goes to
  // each line, the font only to a line's first item.
  for (int32_t i = 0; i < text->GetLineCount(); ++i) {
    vtapi::ITextLinePtr line = text->GetLine(i);
    if (!line) continue;
    line->SetAlign(iAling);
    // A height of zero or less keeps the font the text already has, and the width factor is then
    // ignored too.
    if (dHFont <= 0) continue;
    vtapi::ITextItemPtr item = line->GetItem(0);
    vtapi::ITextFontPtr font = item ? item->GetFont() : nullptr;
    if (!font) continue;
    font->SetHeight(dHFont);
    font->SetWidthFactor(dWFFont);
    item->Update();
  }
  drawText->SetX(x);
  drawText->SetY(y);
  drawText->SetWidth(dWidthText);
  drawText->SetAngle(0);
  drawText->SetAlign(iAling);
  // A width of practically zero means no limit: 0 switches it off, 25 switches it on.
  drawText->SetWidthLimit(std::fabs(dWidthText) >= 0.00001);
  drawText->SetMirrorHorizontal(false);
  drawText->SetMirrorVertical(false);
  Apply(drawText);
  return drawText;
}
