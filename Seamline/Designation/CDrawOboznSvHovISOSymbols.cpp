// The figures of an ISO designation: joint and supplementary symbols, backing-strip letters,
// values in and on a symbol, the staggered-seam sign, the site-weld flag, the tail and the
// identification line.
#include <cmath>

#include "CBaseProcess.h"
#include "CDrawOboznSvHovISO.h"
#include "DrawISOSettings.h"
#include "ISOPen.h"
#include "ParamMacroObozn.h"

using iso_settings::Lib;

namespace {


// Both outputs are zeroed first, so a text object that is null or has no extent interface measures
// 0 by 0 and the callers can go on calculating with it.
void TextExtent(const vtapi::IDrawingTextPtr& text, double& width, double& height) {
  width = height = 0;
  if (vtapi::IDrawingTextExtentPtr extent = text) extent->GetTextExtent(width, height);
}

std::vector<vtapi::IDrawingObjectPtr> Objects(std::initializer_list<vtapi::IDrawingObjectPtr> objects) {
  return std::vector<vtapi::IDrawingObjectPtr>(objects);
}

}  // namespace

// Draws one symbol with its base at the origin of the current system, so the caller pushes a
// system to the right place first. The result is the room taken away from the line, positive also
// with bDown, and the caller stacks the next item on it. Without a symbol it is 0 at once, even
// when bText is set.
double CDrawOboznSvHovISO::DrawOsnovZnak(vtapi::IMacroObjectPtr& macro, vtapi::IAnnotativeContainerPtr& annContainer,
                                         int iIndexZnak, int iIndexDopZnak, bool bDown, bool bText,
                                         const std::wstring& wsOsnRazm, const std::wstring& wsAnglWidth) {
  if (iIndexZnak == slISONoSymbol) return 0;
  // The figures join up only while d is ten times t. In the first case an arc of radius 4t has to
  // reach from -r - h to -r - t, so h - t = 4t and h = 5t. Changing one of the two sizes alone
  // opens gaps between arcs and lines.
  const double d = dyZnak_, t = xyDZ_, h = 0.5 * d;
  ISOPen pen(annContainer, bDown);
  double height = d;
  double rise = 0;
  // Calling this draws the text, so a case must call it only once. The half width it returns
  // pushes the sides of the symbol apart; for an empty text it is 0 and the symbol keeps its basic
  // width.
  auto inside = [&] { return DrawTextToOsnovZnak(annContainer, wsOsnRazm, bDown); };
  // Leaves in rise the part of the text that stands out beyond the symbol, which the last line
  // adds to the height. The symbol height goes in signed because the text is placed without the
  // pen that handles bDown.
  auto onTop = [&](double part) {
    rise = DrawTextTopOsnovZnak(annContainer, wsAnglWidth, bDown, bDown ? -d : d, part);
  };
  switch (iIndexZnak) {
    case slISOButtOtbHov:
    case slISOButtOtbHovImageDown: {
      const double r = inside();
      pen.Arc(-r - h, 4 * t, 4 * t, -r - h, 0, -r - t, 4 * t, false);
      pen.Arc(r + h, 4 * t, 4 * t, r + h, 0, r + t, 4 * t, true);
      pen.Line(-r - t, 4 * t, -r - t, d);
      pen.Line(r + t, 4 * t, r + t, d);
      break;
    }
    case slISOButtNoEdgHov: {
      const double r = inside();
      pen.Line(-r - t, 0, -r - t, d);
      pen.Line(r + t, 0, r + t, d);
      break;
    }
    case slISOButt2EdgHov:
    case slISOButt2EdgHovImageDown:
      // Part 2 lets the text sink by half of h5_ISO into the open end of the symbol.
      onTop(2);
      pen.Line(0, 0, -h, d);
      pen.Line(0, 0, h, d);
      break;
    case slISOButt1EdgHov:
    case slISOButt1EdgHovImageDown:
      onTop(2);
      pen.Line(-h, 0, -h, d);
      pen.Line(-h, 0, h, d);
      break;
    case slISOButtW2EdgHov:
    case slISOButtW2EdgHovImageDown:
      // The opening begins only at half the symbol height here, so the text sinks by a third of
      // h5_ISO and not by half.
      onTop(3);
      pen.Line(0, 0, 0, h);
      pen.Line(-h, d, 0, h);
      pen.Line(h, d, 0, h);
      break;
    case slISOButtW1EdgHov:
    case slISOButtW1EdgHovImageDown:
      pen.Line(0, 0, 0, d);
      pen.Line(0, h, h, d);
      break;
    case slISOButtCur2EdgHov:
    case slISOButtCur2EdgHovImageDown:
      onTop(2);
      pen.Line(0, 0, 0, h);
      pen.Arc(0, d, h, -h, d, h, d, false);
      break;
    case slISOButtCur1EdgHov:
    case slISOButtCur1EdgHovImageDown:
      pen.Line(0, 0, 0, d);
      pen.Arc(0, d, h, 0, h, h, d, false);
      break;
    case slISOSubcookingHov:
    case slISOSubcookingHovImageDown:
      pen.Line(-h, 0, h, 0);
      // The arc meets the ends of the base line because sqrt(5.6667² - 2.6667²) = 5, and h is 5t.
      // Its crown lies at 5.6667t - 2.6667t = 3t, within the height h reported below.
      pen.Arc(0, -2.6667 * t, 5.6667 * t, -h, 0, h, 0, true);
      height = h;
      break;
    case slISOAngleHov:
    case slISOAngleHovImageDown:
      pen.Line(-h, 0, -h, d);
      pen.Line(-h, 0, h, 0);
      pen.Line(-h, d, h, 0);
      // A fillet draws the supplementary symbol itself, since that symbol has to lie along the
      // sloping side. From index 3 on it also needs extra height: with d = 10 the result is 10 + 5
      // * 0.707, about 13.5.
      if (iIndexDopZnak != 0) {
        DrawFilletDop(annContainer, iIndexDopZnak, bDown);
        if (iIndexDopZnak >= 3) height = d + h * kCos45;
      }
      break;
    case slISOPlugHov:
    case slISOPlugHovImageDown:
      pen.Line(-h, 0, -h, d - 2 * t);
      pen.Line(-h, d - 2 * t, h, d - 2 * t);
      pen.Line(h, 0, h, d - 2 * t);
      break;
    case slISOPointHov:
      pen.Circle(0, h, h);
      break;
    case slISORollerHov:
      // The lines run from -0.75d to 0.75d, wider than the usual d; GetDXZnak reserves 1.5d for
      // this symbol.
      pen.Line(-0.75 * d, h + t, 0.75 * d, h + t);
      pen.Line(-0.75 * d, h - t, 0.75 * d, h - t);
      pen.Circle(0, h, h);
      break;
    case slISOButtCBev2EdgHov:
    case slISOButtCBev2EdgHovImageDown:
      pen.Line(-4 * t, 0, 4 * t, 0);
      pen.Line(-2 * t, 0, -h, d);
      pen.Line(2 * t, 0, h, d);
      break;
    case slISOButtCBev1EdgHov:
    case slISOButtCBev1EdgHovImageDown:
      pen.Line(0, 0, 4 * t, 0);
      pen.Line(0, 0, 0, d);
      pen.Line(2 * t, 0, h, d);
      break;
    case slISOFaceHov:
    case slISOFaceHovImageDown:
      pen.Line(-2 * t, 0, -2 * t, d);
      pen.Line(2 * t, 0, 2 * t, d);
      pen.Line(0, 0, 0, d);
      pen.Line(-2 * t, d, 2 * t, d);
      break;
    case slISONaplSurfHov:
    case slISONaplSurfHovImageDown:
      // Two half circles of radius 3.75t meet at the origin and span 15t, which is 1.5d. GetDXZnak
      // has to reserve that width for this symbol.
      pen.Arc(-3.75 * t, 0, 3.75 * t, -7.5 * t, 0, 0, 0, true);
      pen.Arc(3.75 * t, 0, 3.75 * t, 7.5 * t, 0, 0, 0, false);
      height = h;
      break;
    case slISOSurfacesHov:
      pen.Line(-h, h + t, h, h + t);
      pen.Line(-h, h - t, h, h - t);
      break;
    case slISOInclinedHov:
      pen.Line(-h, h - 2 * t, h, h + 4 * t);
      pen.Line(-h, h - 4 * t, h, h + 2 * t);
      break;
    case slISODendHov:
      pen.Arc(-1.5 * t, 3.75 * t, 2.25 * t, -1.5 * t, 1.5 * t, -1.5 * t, 6 * t, true);
      pen.Line(-1.5 * t, 1.5 * t, h, 1.5 * t);
      pen.Line(-1.5 * t, 6 * t, 1.5 * t, 6 * t);
      pen.Arc(1.5 * t, 6.25 * t, 2.25 * t, 1.5 * t, 4 * t, 1.5 * t, 8.5 * t, false);
      pen.Line(1.5 * t, 8.5 * t, -h, 8.5 * t);
      pen.Line(-1.5 * t, 4 * t, 1.5 * t, 4 * t);
      break;
    case slISOVShapedCutting:
    case slISOVShapedCuttingImageDown: {
      const double r = inside();
      // Same shape as the first case turned over: the curved parts are at the far end, at height
      // d, and the straight sides run down to the line.
      pen.Arc(-r - h, d - 4 * t, 4 * t, -r - h, d, -r - t, d - 4 * t, true);
      pen.Arc(r + h, d - 4 * t, 4 * t, r + h, d, r + t, d - 4 * t, false);
      pen.Line(-r - t, d - 4 * t, -r - t, 0);
      pen.Line(r + t, d - 4 * t, r + t, 0);
      break;
    }
    case slISORoundedFlat:
    case slISORoundedFlatImageDown: {
      const double r = inside();
      pen.Arc(r + h, d - 4 * t, 4 * t, r + h, d, r + t, d - 4 * t, false);
      pen.Line(-r - t, d, -r - t, 0);
      pen.Line(r + t, d - 4 * t, r + t, 0);
      break;
    }
    case slISOWeldedHairpin: {
      // With c = h * cos 45° the ends of the cross lie on the circle, because their distance from
      // its centre (0, h) is c * sqrt(2) = h.
      const double c = h * kCos45;
      pen.Circle(0, h, h);
      pen.Line(-c, h + c, c, h - c);
      pen.Line(-c, h - c, c, h + c);
      break;
    }
    case slISOCamberRoot:
    case slISOCamberRootImageDown:
      DrawCamberRoot(macro, annContainer, bDown);
      height = h;
      break;
    case slISOColumnSeam:
    case slISOColumnSeamImageDown:
      pen.Line(-d / 3, d, d / 3, d);
      pen.Line(-d / 3, d, 0, 0);
      pen.Line(d / 3, d, 0, 0);
      break;
    case slISOLayingNoDefined:
    case slISORemainingLining:
    case slISORemovTemLining:
      // The letters start 1 unit off the line, and the box is 1 unit higher than h for the same
      // reason. With t = 1 the letters reach from 1 to 5 and the box ends at 6; the reported
      // height 7 leaves one more unit free.
      if (iIndexZnak == slISORemainingLining) DrawTextM(annContainer, bDown, 1);
      if (iIndexZnak == slISORemovTemLining) DrawTextMR(annContainer, bDown, 1);
      pen.Rectangle(-h, 0, h, h + 1);
      height = h + 2;
      break;
    case slISOPlavuyushInsert:
      pen.Rectangle(-0.25 * d, 0, 0.25 * d, h);
      height = h;
      break;
    case slISOButtCuttingDef:
      pen.Rectangle(-h, 0, h, d);
      pen.Line(-h, d, h, 0);
      pen.Line(-h, 0, h, d);
      break;
    case slISODividerIdentifLine:
      // The rectangle is centred on h, so a caller that places the symbol at -0.5 * d gets it
      // centred on the reference line, reaching p_l_y_ISO to either side.
      pen.Rectangle(-0.75 * d, h - Lib().p_l_y_ISO, 0.75 * d, h + Lib().p_l_y_ISO);
      break;
    default: break;
  }
  // Texts beside a low symbol may be taller than the symbol, so the height is raised to the text
  // height plus its gap. With a font of 5, a gap of 1 and a symbol of height 5 the result is 6.
  // The rise of a text on top is added after this.
  if (bText) height = std::max(height, dHeightFont_ + Lib().p_t_y_ISO);
  return height + rise;
}

// Puts the supplementary symbol on the sloping side of a fillet. That side has its middle at (0,
// h), and the origin moves 2t outwards at right angles to it: for d = 10 and t = 1 to (1.41,
// 6.41). Turning by 45 degrees then lays the symbol's base parallel to the slope; below the line
// both the offset in y and the angle change sign.
void CDrawOboznSvHovISO::DrawFilletDop(vtapi::IAnnotativeContainerPtr& ann, int iIndexDopZnak, bool bDown) {
  const double sy = bDown ? -1 : 1;
  const double offset = 2 * xyDZ_ * std::cos(45 * kDegreeToRadian);
  PushSystem(offset, sy * (0.5 * dyZnak_ + offset), bDown ? 45 : -45);
  DrawDopZnak(ann, iIndexDopZnak, bDown);
  PopSystem();
}

// Draws the convex figure and fills it. The macro is needed besides the container because the
// colourings are reached through it.
void CDrawOboznSvHovISO::DrawCamberRoot(vtapi::IMacroObjectPtr& macro, vtapi::IAnnotativeContainerPtr& ann,
                                        bool bDown) {
  const double t = xyDZ_, h = 0.5 * dyZnak_;
  ISOPen pen(ann, bDown);
  auto figure = [&] {
    return Objects({pen.Line(-h, 0, h, 0), pen.Arc(0, -2.6667 * t, 5.6667 * t, -h, 0, h, 0, true)});
  };
  std::vector<vtapi::IDrawingObjectPtr> boundary = figure();
  vtapi::IDrawingContainerPtr container = macro;
  vtapi::IColouringsPtr colourings = container ? container->GetColourings() : nullptr;
  // Without colourings the first set of lines stays as the plain outline. Otherwise that set
  // serves as the boundary of the fill and the figure is drawn again afterwards.
  if (!colourings) return;
  Colouring(colourings->Add(0), boundary, 0);
  figure();
}

// Draws a supplementary symbol from the origin of the current system and returns the room it
// takes: 0 for none, 2t for the flat one and h for the others, also for an index that draws
// nothing. DrawFilletDop ignores the result, while the block uses it to place the notes.
double CDrawOboznSvHovISO::DrawDopZnak(vtapi::IAnnotativeContainerPtr& annContainer, int iIndexDopZnak, bool bDown) {
  const double d = dyZnak_, t = xyDZ_, h = 0.5 * d;
  ISOPen pen(annContainer, bDown);
  // The box has no bottom side; it closes against whatever the symbol stands on. Letters drawn
  // with offset 0 are 4t high and so stay t below its top at h = 5t.
  auto box = [&] {
    pen.Line(-h, 0, -h, h);
    pen.Line(h, 0, h, h);
    pen.Line(-h, h, h, h);
  };
  switch (iIndexDopZnak) {
    case slISONoSymbolDop: return 0;
    case slISOFlatFormHovImageUp:
    case slISOFlatFormHovImageDown: pen.Line(-h, 0, h, 0); return 2 * t;
    case slISOConvexFormHovImageUp:
    case slISOConvexFormHovImageDown: pen.Arc(0, -2.6667 * t, 5.6667 * t, -h, 0, h, 0, true); break;
    case slISOConcaveFormHovImageUp:
    // The lowest point of the arc touches the base at 0 and its ends rise to 3t: sqrt(5² +
    // 2.6667²) = 5.6667, the radius in units of t.
    case slISOConcaveFormHovImageDown: pen.Arc(0, 5.6667 * t, 5.6667 * t, -h, 3 * t, h, 3 * t, false); break;
    case slISOSmoothEdgHovImageUp:
    case slISOSmoothEdgHovImageDown:
      pen.Line(0, 0.25 * d, 0, h);
      pen.Arc(-0.25 * d, 0.25 * d, 0.25 * d, -h, 0.25 * d, 0, 0.25 * d, false);
      pen.Arc(0.25 * d, 0.25 * d, 0.25 * d, 0, 0.25 * d, h, 0.25 * d, false);
      break;
    case slISOProMasonryTapeImageUp:
    case slISOProMasonryTapeImageDown:
      DrawTextM(annContainer, bDown, 0);
      box();
      break;
    case slISORemProMasonryTapeImageUp:
    case slISORemProMasonryTapeImageDown:
      DrawTextMR(annContainer, bDown, 0);
      box();
      break;
    case slISOLayingNoDefinedDopImageUp:
    case slISOLayingNoDefinedDopImageDown: box(); break;
    default: break;
  }
  return h;
}

// Draws one half of the staggered-seam sign. The lower half is the upper one turned by 180 degrees
// about (xc, 0), not mirrored, so the two diagonals form one straight line when both sides carry
// the sign. This is why the coordinates are written out for each side instead of using ISOPen.
void CDrawOboznSvHovISO::DrawZnakUglHov(vtapi::IAnnotativeContainerPtr& annContainer, double xc, bool bDown) {
  const double d = dyZnak_, t = xyDZ_;
  if (!bDown) {
    AnnLineSegment(annContainer, xc - 2 * t, d, xc + 0.5 * d, d);
    AnnLineSegment(annContainer, xc, 0, xc + 0.5 * d, d);
    return;
  }
  AnnLineSegment(annContainer, xc - 0.5 * d, -d, xc + 2 * t, -d);
  AnnLineSegment(annContainer, xc, 0, xc - 0.5 * d, -d);
}

// Draws the letter M, 3t wide and 4t high, from lines. Below the line it is moved and not
// mirrored, so that it stays readable: with t = 1 and smy = 1 it takes 1 to 5 above and -5 to -1
// below. ISOPen is therefore not used here.
void CDrawOboznSvHovISO::DrawTextM(vtapi::IAnnotativeContainerPtr& annContainer, bool bDown, double smy) {
  const double t = xyDZ_;
  const double b = bDown ? -smy - 4 * t : smy, k = b + 4 * t;
  AnnLineSegment(annContainer, -1.5 * t, b, -1.5 * t, k);
  AnnLineSegment(annContainer, 1.5 * t, b, 1.5 * t, k);
  AnnLineSegment(annContainer, 0, b + 2 * t, -1.5 * t, k);
  AnnLineSegment(annContainer, 0, b + 2 * t, 1.5 * t, k);
}

// The same placing rule as in DrawTextM, for two letters. M takes -3.5t to -0.5t and R takes t to
// 3.5t, so the pair is centred on the origin.
void CDrawOboznSvHovISO::DrawTextMR(vtapi::IAnnotativeContainerPtr& annContainer, bool bDown, double smy) {
  const double t = xyDZ_;
  const double b = bDown ? -smy - 4 * t : smy, k = b + 4 * t;
  AnnLineSegment(annContainer, -3.5 * t, b, -3.5 * t, k);
  AnnLineSegment(annContainer, -0.5 * t, b, -0.5 * t, k);
  AnnLineSegment(annContainer, -2 * t, b + 2 * t, -3.5 * t, k);
  AnnLineSegment(annContainer, -2 * t, b + 2 * t, -0.5 * t, k);
  AnnLineSegment(annContainer, t, b, t, k);
  AnnLineSegment(annContainer, t, k, 2.5 * t, k);
  AnnLineSegment(annContainer, t, b + 2 * t, 2.5 * t, b + 2 * t);
  AnnLineSegment(annContainer, 3.5 * t, b, 2.5 * t, b + 2 * t);
  // The bowl of the R: a half circle of radius t that joins the ends of the two short horizontal
  // strokes at b + 2t and k.
  AnnArcByPoint(annContainer, 2.5 * t, b + 3 * t, t, 2.5 * t, b + 2 * t, 2.5 * t, k, false);
}

// Writes the size inside the symbol and returns half its measured width, by which the symbol's
// sides are moved outwards. The text must therefore be drawn before the sides.
double CDrawOboznSvHovISO::DrawTextToOsnovZnak(vtapi::IAnnotativeContainerPtr& annContainer,
                                               const std::wstring& wsOsnRazm, bool bDown) {
  if (wsOsnRazm.empty()) return 0;
  const ParamLibCommand& lib = Lib();
  std::wstring text = wsOsnRazm;
  // Below the line the text is lowered by its own height as well as by the gap, since it is placed
  // by its lower edge and is not turned over.
  const double y = bDown ? -lib.h2_ISO - lib.p_t_y_ISO : lib.p_t_y_ISO;
  double width = 0, height = 0;
  TextExtent(AnnDrawingText(annContainer, text, 0, y, vtapi::vtAlCentre, 0, lib.h2_ISO, lib.w2_ISO), width, height);
  return width / 2;
}

// Writes the text across the open end of a symbol. It overlaps the symbol by p, and only the rest,
// height - p, is returned as additional height. With h5_ISO = 3 and part 2, p is 1.5, so a text
// measured as 3 high adds 1.5.
double CDrawOboznSvHovISO::DrawTextTopOsnovZnak(vtapi::IAnnotativeContainerPtr& annContainer,
                                                const std::wstring& wsAnglWidth, bool bDown, double dyZnak,
                                                double dPartZnak) {
  if (wsAnglWidth.empty()) return 0;
  const ParamLibCommand& lib = Lib();
  const double p = lib.h5_ISO / dPartZnak;
  std::wstring text = wsAnglWidth;
  const double y = bDown ? dyZnak + p - lib.h5_ISO : dyZnak - p;
  double width = 0, height = 0;
  TextExtent(AnnDrawingText(annContainer, text, 0, y, vtapi::vtAlCentre, 0, lib.h5_ISO, lib.w5_ISO), width, height);
  return height - p;
}

// Draws the site-weld flag for 1 (above) or 2 (below); other values draw nothing. The flag below
// stands at the origin, which is also where the lowest line of a stacked designation lies.
void CDrawOboznSvHovISO::CreateMontHovISO(vtapi::IAnnotativeContainerPtr& annContainer,
                                          vtapi::IColouringPtr& colouring, int iMontHovISO) {
  if (iMontHovISO != 1 && iMontHovISO != 2) return;
  const ParamLibCommand& lib = Lib();
  // Above, the flag stands at the start of the upper reference line when there is one.
  const bool upper = iMontHovISO == 1 && yShelfUp_ > -1;
  const double x0 = iMontHovISO == 2 ? 0 : (upper ? xShelfUp_ : xShelf_);
  const double y0 = iMontHovISO == 2 ? 0 : (upper ? yShelfUp_ : yShelf_);
  const double sy = iMontHovISO == 2 ? -1 : 1;
  // The outer corner of the pennant sits o_f_y_ISO short of the end of the pole. The other corner
  // on the pole is h_f_y_ISO nearer to the line, and the tip is halfway between them.
  const double y1 = y0 + sy * (lib.h_z_y_ISO - lib.o_f_y_ISO);
  const double ax = x0, ay = y1 - sy * lib.h_f_y_ISO;
  const double bx = x0 + lib.w_z_x_ISO, by = y1 - sy * 0.5 * lib.h_f_y_ISO;
  AnnLineSegment(annContainer, x0, y0, x0, y0 + sy * lib.h_z_y_ISO);
  AnnLineSegment(annContainer, ax, ay, bx, by);
  AnnLineSegment(annContainer, bx, by, x0, y1);
  if (!colouring) return;
  // The boundary of the fill needs its own closed triangle, including the side along the pole. The
  // two lines drawn before remain the outline when there is no colouring.
  std::vector<vtapi::IDrawingObjectPtr> boundary = {AnnLineSegment(annContainer, ax, ay, bx, by),
                                                    AnnLineSegment(annContainer, bx, by, x0, y1),
                                                    AnnLineSegment(annContainer, x0, y1, ax, ay)};
  Colouring(colouring, boundary, 0);
}

// Draws the tail at xEnd_ with its text and, with pRamka, a frame. CreateTextZnakISO sets xEnd_,
// so the block has to be laid out first. The result is null when no drawing group can be made.
vtapi::IDrawingGroupPtr CDrawOboznSvHovISO::CreateTextTT(vtapi::IAnnotativeContainerPtr& annContainer,
                                                         const std::wstring& wsTextTT, bool pRamka) {
  vtapi::IDrawingGroupPtr group = pCWeld_ ? pCWeld_->CreateDrawingGroupOrPhantom(true, docDrawISO_) : nullptr;
  if (!group) return nullptr;
  const ParamLibCommand& lib = Lib();
  const double xc = xEnd_ + lib.p_s_x_ISO;
  const double xText = xc + lib.s_t_xy_ISO;
  // The text is made in the text system so that it reads along the line whatever its
  // direction; against the line it is aligned to its far end.
  const bool against = IsMirroredShelf();
  PushSystem(xText, 0, TextSystemAngle());
  std::wstring text = wsTextTT;
  vtapi::IDrawingTextPtr drawText =
      AnnDrawingText(annContainer, text, 0, 0, against ? vtapi::vtAlRight : vtapi::vtAlLeft, 0, 0, 1);
  double width = 0, height = 0;
  TextExtent(drawText, width, height);
  // A height above one line plus the line step and 0.5 counts as several lines. With a font of 5
  // and a step of 2, a height of 14 gives a shift of 7 - 5 - 1 = 1, while a single line of height
  // 5 is lowered by 2.5 to centre it on the reference line.
  const double y = height > dHeightFont_ + dStepStr_ + 0.5 ? height / 2 - dHeightFont_ - dStepStr_ / 2
                                                           : -dHeightFont_ / 2;
  std::vector<vtapi::IDrawingObjectPtr> made;
  if (drawText) {
    made.push_back(drawText);
    vtapi::IDocument2DOperationsPtr(docDrawISO_)->MoveObjects(made, 0, y);
  }
  PopSystem();
  // The arms of the tail open as far as the text needs: half its height plus the margin. If the
  // text could not be made, its height is 0 and a small tail is still drawn.
  const double a = height / 2 + lib.s_t_xy_ISO;
  made.push_back(AnnLineSegment(annContainer, xEnd_, 0, xc, a));
  made.push_back(AnnLineSegment(annContainer, xEnd_, 0, xc, -a));
  if (pRamka) {
    // The text starts one margin after xc, so the frame needs the text width and two margins to
    // leave the same space on both sides.
    const double xe = xc + width + 2 * lib.s_t_xy_ISO;
    made.push_back(AnnLineSegment(annContainer, xc, a, xe, a));
    made.push_back(AnnLineSegment(annContainer, xc, -a, xe, -a));
    made.push_back(AnnLineSegment(annContainer, xc, a, xc, -a));
    made.push_back(AnnLineSegment(annContainer, xe, a, xe, -a));
  }
  std::erase_if(made, [](const vtapi::IDrawingObjectPtr& object) { return !object; });
  group->AddObjects(made);
  return group;
}

// Draws the dashed identification line p_l_y_ISO above or below the given reference line. It uses
// xEnd_ as the line length, so that must be final by now.
void CDrawOboznSvHovISO::DrawDottedLine(vtapi::IAnnotativeContainerPtr& annContainer, double xShelf, double yShelf,
                                        int iIdentifLine, bool bMontOrKontur, bool bUpDown) {
  const ParamLibCommand& lib = Lib();
  const bool above = iIdentifLine == slISOIdentifLineUp;
  const double y = above ? yShelf + lib.p_l_y_ISO : yShelf - lib.p_l_y_ISO;
  // The start moves sideways by the same amount as the dashes move up or down, which keeps it on a
  // 45-degree slant through the start of the reference line.
  const double shift = bUpDown ? (above ? lib.p_l_y_ISO : -lib.p_l_y_ISO) : 0;
  const double xn = xShelf + lib.p_l_x_ISO + (bMontOrKontur ? lib.np_t_x_ISO : 0) + shift;
  // This is the distance from the start of the first dash to the start of the last one. One dash
  // length is taken off so that the last dash ends p_l_x_ISO before the end of the line.
  const double length = xShelf + xEnd_ - lib.p_l_x_ISO - xn - lib.l_h_x_ISO;
  const double count = std::ceil(length / lib.h_h_x_ISO);
  // Written as a negation so that a NaN count is refused too, before the conversion to int. A line
  // too short for a dash draws nothing.
  if (!(count >= 1)) return;
  const int dashes = static_cast<int>(count);
  // The dashes are spread so that the last one ends exactly at the limit. For length 20 and
  // h_h_x_ISO 6 the count is 4 and the step 20 / 3, giving starts at 0, 6.67, 13.33 and 20. A
  // single dash needs no step, and the test avoids dividing by zero.
  const double step = dashes > 1 ? length / (dashes - 1) : 0;
  for (int i = 0; i < dashes; ++i) {
    const double x = xn + i * step;
    AnnLineSegment(annContainer, x, y, x + lib.l_h_x_ISO, y);
  }
}
