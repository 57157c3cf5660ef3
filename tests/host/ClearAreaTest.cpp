// The clear-area operation of 2D documents: objects of a group trimmed by closed contours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "HostFixture.h"
#include "vtapi/VtCurves.h"

namespace seamline::test {
namespace {

constexpr double kClearEps = 1e-9;

class ClearAreaTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    NewFragment();
  }
  // A fresh fragment with the contour and an empty group of objects.
  void NewFragment() {
    document_ = host().CreateDocument(vtapi::vtDocumentFragment);
    operations_ = document_;
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    // The contour: the square (0, 0) to (10, 10).
    contour_ = NewGroup();
    contour_->AddObjects({Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10), Line(0, 10, 0, 0)});
    objects_ = NewGroup();
  }
  vtapi::IDrawingGroupPtr NewGroup() { return operations_->GetDrawingGroups()->Add(L"", true); }
  vtapi::IDrawingObjectPtr Line(double x1, double y1, double x2, double y2) {
    vtapi::ILineSegmentPtr line = view_->GetLineSegments()->Add(0);
    line->SetX1(x1);
    line->SetY1(y1);
    line->SetX2(x2);
    line->SetY2(y2);
    vtapi::IDrawingObjectPtr object = line;
    object->Update();
    return object;
  }
  vtapi::IDrawingObjectPtr Circle(double xc, double yc, double r) {
    vtapi::ICirclePtr circle = view_->GetCircles()->Add(0);
    circle->SetXc(xc);
    circle->SetYc(yc);
    circle->SetRadius(r);
    vtapi::IDrawingObjectPtr object = circle;
    object->Update();
    return object;
  }
  vtapi::IDrawingObjectPtr Text(double x, double y) {
    vtapi::IDrawingTextPtr text = view_->GetDrawingTexts()->Add(0);
    text->SetX(x);
    text->SetY(y);
    vtapi::IDrawingObjectPtr object = text;
    object->Update();
    return object;
  }
  // The view's line segments as "x1 y1 x2 y2", rounded, the contour's four first.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    vtapi::ILineSegmentsPtr segments = view_->GetLineSegments();
    for (int32_t i = 4; i < segments->GetCount(); ++i) {
      vtapi::ILineSegmentPtr s = segments->GetItem(i);
      lines.push_back(fmt::format("{} {} {} {}", std::lround(s->GetX1()), std::lround(s->GetY1()),
                                  std::lround(s->GetX2()), std::lround(s->GetY2())));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IDocument2DOperationsPtr operations_;
  vtapi::IDrawingContainerPtr view_;
  vtapi::IDrawingGroupPtr contour_, objects_;
};

TEST_F(ClearAreaTest, SegmentsAreCutAtTheContour) {
  struct Case {
    int mode;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, {"-5 5 0 5", "10 5 15 5", "20 20 30 20"}},  // inside removed: the crossing line in two pieces
      {0, {"0 5 10 5", "2 2 8 2"}},                   // outside removed
  };
  for (const Case& c : cases) {
    NewFragment();
    objects_->AddObjects({Line(-5, 5, 15, 5), Line(2, 2, 8, 2), Line(20, 20, 30, 20)});
    ASSERT_TRUE(operations_->ClearArea(objects_, contour_, c.mode));
    EXPECT_EQ(Lines(), c.lines) << "mode " << c.mode;
    EXPECT_EQ(objects_->GetCount(), static_cast<int32_t>(c.lines.size()));  // the pieces stay in the group
    EXPECT_EQ(contour_->GetCount(), 4);
  }
}

TEST_F(ClearAreaTest, ContourLinesAndLinesOnItStay) {
  objects_->AddObjects({contour_->GetItem(0), Line(0, 10, 10, 10)});
  ASSERT_TRUE(operations_->ClearArea(objects_, contour_, 1));
  ASSERT_TRUE(operations_->ClearArea(objects_, contour_, 0));
  EXPECT_EQ(Lines(), std::vector<std::string>{"0 10 10 10"});
  EXPECT_EQ(view_->GetLineSegments()->GetCount(), 5);
}

TEST_F(ClearAreaTest, CirclesBecomeArcsAndTextsGoWhole) {
  objects_->AddObjects({Circle(10, 5, 2), Circle(5, 5, 1), Text(5, 5), Text(20, 5)});
  ASSERT_TRUE(operations_->ClearArea(objects_, contour_, 1));
  EXPECT_EQ(view_->GetCircles()->GetCount(), 0);
  vtapi::IArcsPtr arcs = view_->GetArcs();
  ASSERT_EQ(arcs->GetCount(), 1);
  vtapi::IArcPtr arc = arcs->GetItem(0);
  // The half of the circle round (10, 5) that lies right of x = 10, counter-clockwise.
  EXPECT_NEAR(arc->GetX1(), 10, kClearEps);
  EXPECT_NEAR(arc->GetY1(), 3, kClearEps);
  EXPECT_NEAR(arc->GetX2(), 10, kClearEps);
  EXPECT_NEAR(arc->GetY2(), 7, kClearEps);
  EXPECT_TRUE(arc->GetDirection());
  vtapi::IDrawingTextsPtr texts = view_->GetDrawingTexts();
  ASSERT_EQ(texts->GetCount(), 1);
  EXPECT_GT(texts->GetItem(0)->GetX(), 10);
}

// A NURBS contour cuts where its curve is drawn: a closed curve over the square (0, 0) to
// (10, 10) crosses y = 5 at x 0.417 and 9.583, inside its control points.
TEST_F(ClearAreaTest, ANurbsContourCutsOnItsDrawnCurve) {
  vtapi::INurbsPtr curve = vtapi::INurbsContainerPtr(view_)->GetNurbsCurves()->Add(0);
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) curve->AddPoint(x, y, 1);
  curve->SetClosed(true);
  vtapi::IDrawingObjectPtr(curve)->Update();
  vtapi::IDrawingGroupPtr contour = NewGroup();
  contour->AddObjects({vtapi::IDrawingObjectPtr(curve)});
  objects_->AddObjects({Line(-5, 5, 15, 5)});
  ASSERT_TRUE(operations_->ClearArea(objects_, contour, 1));
  vtapi::ILineSegmentsPtr segments = view_->GetLineSegments();
  ASSERT_EQ(segments->GetCount(), 6);
  std::vector<double> ends;
  for (int32_t i = 4; i < segments->GetCount(); ++i) {
    vtapi::ILineSegmentPtr piece = segments->GetItem(i);
    // Each piece keeps one end of the line; its other end is the cut.
    const double x1 = piece->GetX1(), x2 = piece->GetX2();
    ends.push_back(std::abs(x1 + 5) < kClearEps || std::abs(x1 - 15) < kClearEps ? x2 : x1);
  }
  std::sort(ends.begin(), ends.end());
  EXPECT_NEAR(ends[0], 0.417, 0.01);
  EXPECT_NEAR(ends[1], 9.583, 0.01);
}

TEST_F(ClearAreaTest, OpenContoursAndUnknownModesAreRefused) {
  vtapi::IDrawingGroupPtr open = NewGroup();
  open->AddObjects({contour_->GetItem(0), contour_->GetItem(1)});
  objects_->AddObjects({Line(-5, 5, 15, 5)});
  EXPECT_FALSE(operations_->ClearArea(objects_, open, 1));
  EXPECT_FALSE(operations_->ClearArea(objects_, contour_, 2));
  EXPECT_EQ(Lines(), std::vector<std::string>{"-5 5 15 5"});
}

}  // namespace
}  // namespace seamline::test
