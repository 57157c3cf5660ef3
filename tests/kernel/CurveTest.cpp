// Curves of the kernel: segments and the edges of bodies.
#include <gtest/gtest.h>

#include "kernel/MbLineSegment3D.h"
#include "kernel/MbSolid.h"
#include "kernel/MbSweep.h"

TEST(KernelCurve, PointOnSegmentByLength) {
  const MbLineSegment3D segment({0, 0, 0}, {200, 0, 0});
  EXPECT_EQ(segment.IsA(), st_Curve3D);
  EXPECT_DOUBLE_EQ(segment.GetLength(), 200);
  EXPECT_DOUBLE_EQ(segment.GetParamToUnit(), 1.0 / 200);
  double t = segment.GetTMin();
  EXPECT_TRUE(segment.DistanceAlong(t, 50, 1));
  MbCartPoint3D point;
  segment.PointOn(t, point);
  EXPECT_TRUE(point.IsSame({50, 0, 0}, 1e-12));
  t = segment.GetTMax();
  EXPECT_TRUE(segment.DistanceAlong(t, 30, -1));
  segment.PointOn(t, point);
  EXPECT_TRUE(point.IsSame({170, 0, 0}, 1e-12));
  // Past the end: the move stops there and says so.
  EXPECT_FALSE(segment.DistanceAlong(t, 100, 1));
  EXPECT_DOUBLE_EQ(t, 1);
  EXPECT_DOUBLE_EQ(segment.DistanceToPoint({100, 30, 40}), 50);
  EXPECT_DOUBLE_EQ(segment.DistanceToPoint({-3, 4, 0}), 5);
  MbFloatPolygon3D polygon;
  segment.CalculatePolygon(MbStepData(ist_SpaceStep, 0.05), polygon);
  EXPECT_EQ(polygon.Count(), 2u);
}

TEST(KernelCurve, EdgeOfABodyMeasuresAndMoves) {
  const MbSolid box = MbSolid::MakeBox(MbPlacement3D(), 200, 100, 10);
  const MbCurve3D* longest = nullptr;
  for (size_t i = 0; i < box.EdgesCount(); ++i) {
    EXPECT_EQ(box.GetEdge(i)->IsA(), tt_CurveEdge);
    if (!longest || box.GetEdge(i)->GetCurve().GetLength() > longest->GetLength()) longest = &box.GetEdge(i)->GetCurve();
  }
  ASSERT_NE(longest, nullptr);
  EXPECT_NEAR(longest->GetLength(), 200, 1e-9);
  double t = longest->GetTMin();
  EXPECT_TRUE(longest->DistanceAlong(t, 75, 1));
  MbCartPoint3D start = longest->GetLimitPoint(1), point;
  longest->PointOn(t, point);
  EXPECT_NEAR(start.DistanceToPoint(point), 75, 1e-9);
  EXPECT_NEAR(longest->GetParamToUnit() * longest->GetLength(), longest->GetTMax() - longest->GetTMin(), 1e-12);
  MbCartPoint3D away = point + MbVector3D(0, 0, 0);
  away.z += 7;
  away.x = (start.x + point.x) / 2;
  EXPECT_LE(longest->DistanceToPoint(away), 7 + 1e-9);
  auto copy = longest->Duplicate();
  EXPECT_NEAR(copy->GetLength(), 200, 1e-9);
}

// A seam's path runs the way its curve's parameter does, whatever the orientation of the body's
// edge behind it: the same as a copy of the curve that is no edge, so the library and the host
// build a seam the same way round.
TEST(KernelCurve, APathRunsAsItsCurveWhateverTheEdgeOrientation) {
  const MbSolid box = MbSolid::MakeBox(MbPlacement3D(), 10, 20, 30);
  ASSERT_EQ(box.EdgesCount(), 12u);
  for (size_t i = 0; i < box.EdgesCount(); ++i) {
    const auto edge = box.GetEdge(i);
    const MbSweepPath path({edge->GetCurvePtr()});
    const MbSweepPath copy({std::make_shared<MbLineSegment3D>(edge->GetBegVertex(), edge->GetEndVertex())});
    MbCartPoint3D start, copyStart;
    MbVector3D tangent, copyTangent;
    path.PointAt(0, start, tangent);
    copy.PointAt(0, copyStart, copyTangent);
    EXPECT_TRUE(start.IsSame(edge->GetBegVertex(), 1e-9)) << i;
    EXPECT_TRUE(start.IsSame(copyStart, 1e-9)) << i;
  }
}
