/*
 * Prepares the library's application object, a drawing and a bound drawer for each test, runs the
 * drawer and reads back what it made. Draw keeps the shelf's angle in angle_, and Read uses it
 * with x0_ and y0_ to turn view coordinates into ones measured along the reference line. Reading
 * is therefore right just as long as these three still describe the macro being read. Scratch sets
 * them to zero, which makes local and view coordinates the same.
 */
#include "IsoFixture.h"

#include <cmath>
#include <numbers>

#include "SLHelpers.h"

namespace seamline::test {

void IsoTest::SetUp() {
  CoreTest::SetUp();
  seamline_ = std::make_unique<CSeamline>();
  // The global doesn't own the object, so TearDown clears it before seamline_ is freed.
  g_CSeamline = seamline_.get();
  InitParamLibCommand(&seamline_->GetParLib(), 0, false);
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  drawing2D_ = drawing_;
  // Expected positions in the tests are built from kFont, and Width measures in the same style 6,
  // so the two must stay in step.
  host().SetTextStyleHeight(drawing_, 6, kFont);
  host().SetTextStyleLineStep(drawing_, 6, kFont + 2);
  seamline_->InitParamSeamline();
  command_.SetViewsDoc(drawing2D_->GetViewsAndLayersManager()->GetViews());
  drawer_ = NewDrawer();
}

void IsoTest::TearDown() {
  // The drawer goes first: its destructor deletes the macro it still holds, which needs the
  // document alive.
  drawer_.reset();
  drawing2D_ = nullptr;
  drawing_ = nullptr;
  g_CSeamline = nullptr;
  seamline_.reset();
  CoreTest::TearDown();
}

std::unique_ptr<CDrawOboznSvHovISO> IsoTest::NewDrawer() {
  auto drawer = std::make_unique<CDrawOboznSvHovISO>();
  drawer->CreateTmpMacroISO(drawing2D_, &command_);
  return drawer;
}

vtapi::IMacroObjectPtr IsoTest::Draw(CTextOboznSvHovISO& model, vtapi::vtShelfDirectionEnum direction,
                                     int iMontHovISO, bool bSvKonturISO) {
  drawer_->SetShelfDirectionISO(direction);
  // Read back from the drawer after the direction is set, so that a later Read turns by the same
  // angle the drawing used.
  angle_ = drawer_->GetAngleShelfDirection();
  // Empty on purpose: the drawer then creates its own macro in the view, which is why the result
  // comes from GetMacroISO. That is null when the drawer isn't ready.
  vtapi::IMacroObjectPtr none;
  vtapi::IViewPtr view;
  drawer_->DrawISO(&model, x0_, y0_, iMontHovISO, bSvKonturISO, none, view);
  return drawer_->GetMacroISO();
}

std::vector<vtapi::IMacroObjectPtr> IsoTest::ViewMacros() {
  // Looks at the active view's direct objects, so macros nested in a designation are not counted.
  vtapi::IDrawingContainerPtr view = drawing2D_->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  std::vector<vtapi::IMacroObjectPtr> macros;
  for (const auto& object : view->GetObjects())
    if (object->GetDrawingObjectType() == vtapi::vtDrMacro) macros.push_back(object);
  return macros;
}

std::vector<vtapi::IMacroObjectPtr> IsoTest::InnerMacros(const vtapi::IMacroObjectPtr& macro) {
  std::vector<vtapi::IMacroObjectPtr> macros;
  vtapi::IDrawingContainerPtr container = macro;
  if (!container) return macros;
  for (const auto& object : container->GetObjects())
    if (object->GetDrawingObjectType() == vtapi::vtDrMacro) macros.push_back(object);
  return macros;
}

namespace {

// Moves the start of the line to the origin, then turns by minus the angle. With the start (100,
// 50) and 90 degrees, the point (100, 70) becomes (20, 0).
struct ToLocal {
  double x0, y0, c, s;
  void operator()(double& x, double& y) const {
    // Both differences are taken first because x and y are references and x is overwritten before
    // y is computed.
    const double dx = x - x0, dy = y - y0;
    x = c * dx + s * dy;
    y = -s * dx + c * dy;
  }
};

// Nested macros are entered where they stand, so the shapes keep creation order. The same
// transform is applied at each depth, which takes nested coordinates to be the view's.
void ReadInto(const vtapi::IAPIObjectPtr& container, const ToLocal& local, bool deep, Drawn& drawn) {
  vtapi::IDrawingContainerPtr objects = container;
  if (!objects) return;
  for (const auto& object : objects->GetObjects()) {
    switch (object->GetDrawingObjectType()) {
      case vtapi::vtDrAnnLineSeg:
      case vtapi::vtDrLineSeg: {
        vtapi::ILineSegmentPtr line = object;
        Seg seg{line->GetX1(), line->GetY1(), line->GetX2(), line->GetY2()};
        local(seg.x1, seg.y1);
        local(seg.x2, seg.y2);
        drawn.segs.push_back(seg);
        break;
      }
      case vtapi::vtDrAnnArc:
      case vtapi::vtDrArc: {
        vtapi::IArcPtr arc = object;
        ArcShape shape{arc->GetXc(), arc->GetYc(), arc->GetRadius(), arc->GetX1(), arc->GetY1(),
                       arc->GetX2(), arc->GetY2(), !arc->GetDirection()};
        local(shape.xc, shape.yc);
        local(shape.x1, shape.y1);
        local(shape.x2, shape.y2);
        drawn.arcs.push_back(shape);
        break;
      }
      case vtapi::vtDrAnnDrawingText:
      case vtapi::vtDrDrawingText: {
        vtapi::IDrawingTextPtr text = object;
        TextShape shape{vtapi::ITextPtr(object)->GetStr(), text->GetX(), text->GetY(), text->GetAngle(), 0, 0,
                        text->GetAlign(), text->GetWidth()};
        local(shape.x, shape.y);
        vtapi::IDrawingTextExtentPtr(object)->GetTextExtent(shape.width, shape.height);
        // Adding 720 first brings negative angles into 0 to 360: -90 becomes 630 and then 270.
        shape.angle = std::fmod(shape.angle + 720, 360);
        drawn.texts.push_back(shape);
        break;
      }
      case vtapi::vtDrColouring: ++drawn.colourings; break;
      case vtapi::vtDrMacro:
        if (deep) ReadInto(object, local, deep, drawn);
        break;
      // Other kinds of object leave no trace in Drawn, so even Empty() doesn't rule them out.
      default: break;
    }
  }
}

}  // namespace

Drawn IsoTest::Read(const vtapi::IAPIObjectPtr& container, bool deep) const {
  const double radians = angle_ * std::numbers::pi / 180;
  Drawn drawn;
  ReadInto(container, ToLocal{x0_, y0_, std::cos(radians), std::sin(radians)}, deep, drawn);
  return drawn;
}

vtapi::IMacroObjectPtr IsoTest::Scratch() {
  vtapi::IDrawingContainerPtr view = drawing2D_->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  // The zero start stays in force afterwards: a later Draw begins at the origin unless the test
  // sets x0_ and y0_ again.
  x0_ = y0_ = 0;
  angle_ = 0;
  return view->GetMacroObjects()->Add(0);
}

double IsoTest::Width(const std::wstring& text) {
  return vtapi::IDocument2DOperationsPtr(drawing_)->GetTextWidth(text, 6);
}

CParamOboznSvHovISO IsoTest::Seam(int symbol, std::wstring main, std::wstring count, std::wstring length,
                                  std::wstring pitch) {
  CParamOboznSvHovISO seam;
  seam.m_iOsnZnak = symbol;
  seam.m_sOsnRazmer = std::move(main);
  seam.m_sNElemHov = std::move(count);
  seam.m_sDlinaHov = std::move(length);
  seam.m_sHagElemHov = std::move(pitch);
  return seam;
}

}  // namespace seamline::test
