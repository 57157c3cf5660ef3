// NURBS curves by points in 2D documents: made from weighted control points in a view, drawn
// as the rational spline over them, found where they are drawn, kept in the file, and moved
// with the other objects.
#include <gtest/gtest.h>

#include <cmath>

#include "HostFixture.h"
#include "vtapi/VtArrangement.h"

namespace seamline::test {
namespace {

struct NurbsPoint {
  double x, y, w;
};

class NurbsCurveTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentFragment);
    operations_ = document_;
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  vtapi::INurbsPtr Curve(const std::vector<NurbsPoint>& points, bool closed, int32_t style = 1) {
    vtapi::INurbsPtr curve = vtapi::INurbsContainerPtr(view_)->GetNurbsCurves()->Add(0);
    for (const NurbsPoint& p : points) curve->AddPoint(p.x, p.y, p.w);
    curve->SetClosed(closed);
    vtapi::IDrawingObjectPtr object = curve;
    object->SetStyle(style);
    object->Update();
    return curve;
  }
  static std::vector<NurbsPoint> Points(const vtapi::INurbsPtr& curve) {
    std::vector<NurbsPoint> points;
    for (int32_t i = 0; i < curve->GetPointCount(); ++i) {
      NurbsPoint p{};
      EXPECT_TRUE(curve->GetPoint(i, p.x, p.y, p.w));
      points.push_back(p);
    }
    return points;
  }
  // Whether a curve is drawn within the radius of the point.
  bool DrawnNear(double x, double y, double radius) {
    for (const auto& found : operations_->FindObjects(x, y, radius, nullptr))
      if (found->GetDrawingObjectType() == vtapi::vtDrNurbsByPoints) return true;
    return false;
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IDocument2DOperationsPtr operations_;
  vtapi::IDrawingContainerPtr view_;
};

TEST_F(NurbsCurveTest, ACurveKeepsItsWeightedPointsAndTellsWhetherItIsClosed) {
  vtapi::INurbsPtr open = Curve({{0, 0, 1}, {5, 4, 2.5}, {10, 0, 1}}, false, vtapi::vtCSThinForHatch);
  vtapi::IDrawingObjectPtr object = open;
  EXPECT_EQ(object->GetDrawingObjectType(), vtapi::vtDrNurbsByPoints);
  EXPECT_EQ(object->GetStyle(), vtapi::vtCSThinForHatch);
  const auto points = Points(open);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].x, 5);
  EXPECT_EQ(points[1].y, 4);
  EXPECT_EQ(points[1].w, 2.5);
  EXPECT_EQ(points[0].w, 1);
  double x = 0, y = 0, w = 0;
  EXPECT_FALSE(open->GetPoint(3, x, y, w));
  EXPECT_FALSE(open->GetPoint(-1, x, y, w));
  EXPECT_FALSE(vtapi::ICurve2DPtr(open)->IsClosed());
  // A weight not above zero counts as 1.
  open->AddPoint(12, 3, 0);
  EXPECT_EQ(Points(open).back().w, 1);

  vtapi::INurbsPtr closed = Curve({{0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}}, true);
  EXPECT_TRUE(vtapi::ICurve2DPtr(closed)->IsClosed());
  // Lines, arcs and circles answer the same question.
  vtapi::ICirclePtr circle = view_->GetCircles()->Add(0);
  EXPECT_TRUE(vtapi::ICurve2DPtr(circle)->IsClosed());
  EXPECT_FALSE(vtapi::ICurve2DPtr(view_->GetLineSegments()->Add(0))->IsClosed());
  EXPECT_FALSE(vtapi::ICurve2DPtr(view_->GetDrawingTexts()->Add(0)));
  EXPECT_EQ(vtapi::INurbsContainerPtr(view_)->GetNurbsCurves()->GetCount(), 2);
}

TEST_F(NurbsCurveTest, TheCurveIsDrawnFromTheFirstToTheLastPointAndAHeavyPointPullsItClose) {
  // The curve through its ends, below the middle control point (the spline's hull).
  Curve({{0, 0, 1}, {10, 10, 1}, {20, 0, 1}}, false);
  EXPECT_TRUE(DrawnNear(0, 0, 0.01));
  EXPECT_TRUE(DrawnNear(20, 0, 0.01));
  EXPECT_TRUE(DrawnNear(10, 5, 0.05)) << "a quadratic's middle lies half way to its middle point";
  EXPECT_FALSE(DrawnNear(10, 10, 3));

  // The same points with a heavy middle: the curve runs near it.
  vtapi::IDrawingObjectPtr(Curve({{0, 0, 1}, {10, 10, 1}, {20, 0, 1}}, false))->Delete();
  Curve({{30, 0, 1}, {40, 10, 50}, {50, 0, 1}}, false);
  EXPECT_TRUE(DrawnNear(40, 10, 0.3));

  // A closed curve runs round its points and touches none of them.
  Curve({{100, 0, 1}, {110, 0, 1}, {110, 10, 1}, {100, 10, 1}}, true);
  EXPECT_FALSE(DrawnNear(100, 0, 1));
  EXPECT_TRUE(DrawnNear(105, 10.0 / 24, 0.05)) << "a closed cubic passes a side's middle 1/24 of it inside";
  EXPECT_TRUE(DrawnNear(110 - 10.0 / 6, 10.0 / 6, 0.05)) << "and a corner a sixth inside";
  // Found in a region search as its drawn box says.
  const auto inside = operations_->FindObjectsInRegion(99, -1, 111, 11, vtapi::vtRTInside);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0]->GetDrawingObjectType(), vtapi::vtDrNurbsByPoints);
}

TEST_F(NurbsCurveTest, TheCurveSurvivesSaveAndReopenAndTurnsAndMirrorsWithTheOthers) {
  Curve({{0, 0, 1}, {5, 4, 3}, {10, 0, 1}, {12, 6, 1}}, false, vtapi::vtCSThinForHatch);
  Curve({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}}, true);
  const std::filesystem::path file = stage_ / "Work" / "nurbs.vfg";
  ASSERT_TRUE(host().SaveDocument(document_, file));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  vtapi::IVeltraDocument2DPtr drawing = reopened;
  vtapi::IDrawingContainerPtr view = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::INurbsCurvesPtr curves = vtapi::INurbsContainerPtr(view)->GetNurbsCurves();
  ASSERT_EQ(curves->GetCount(), 2);
  const auto points = Points(curves->GetItem(0));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[1].w, 3);
  EXPECT_EQ(points[3].x, 12);
  EXPECT_EQ(vtapi::IDrawingObjectPtr(curves->GetItem(0))->GetStyle(), vtapi::vtCSThinForHatch);
  EXPECT_FALSE(curves->GetItem(0)->GetClosed());
  EXPECT_TRUE(curves->GetItem(1)->GetClosed());
  EXPECT_EQ(Points(curves->GetItem(1)).back().w, 1);

  // A half turn about (1, 0), then a mirror about the horizontal axis: points move, weights stay.
  vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(reopened);
  ASSERT_TRUE(arrangement);
  vtapi::IDrawingObjectPtr first = curves->GetItem(0);
  ASSERT_TRUE(arrangement->RotateObjects({first}, 1, 0, 180));
  ASSERT_TRUE(vtapi::IDocument2DOperationsPtr(reopened)->MirrorObjects({first}, 0, 0, 1, 0));
  const auto moved = Points(curves->GetItem(0));
  EXPECT_NEAR(moved[1].x, -3, 1e-9);
  EXPECT_NEAR(moved[1].y, 4, 1e-9);
  EXPECT_EQ(moved[1].w, 3);
}

}  // namespace
}  // namespace seamline::test
