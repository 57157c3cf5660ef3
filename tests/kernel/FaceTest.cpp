// Faces of the kernel: normals, projection, sense and sameness.
#include <gtest/gtest.h>

#include "kernel/MbSolid.h"

namespace {

// The face of the box whose outer normal is the direction.
std::shared_ptr<const MbFace> FaceFacing(const MbSolid& solid, const MbVector3D& direction) {
  // The normal is taken at the middle of the surface's parameter range, which is enough for a flat
  // face, where it is the same everywhere. It is asked of the face and not of the surface, so the
  // sense of the face is already in it. The direction must have unit length, since it is compared
  // as it stands; the first match wins, and no match gives null.
  for (size_t i = 0; i < solid.FacesCount(); ++i) {
    const auto face = solid.GetFace(i);
    const MbSurface& surface = face->GetSurface();
    MbVector3D normal;
    face->Normal((surface.GetUMin() + surface.GetUMax()) / 2, (surface.GetVMin() + surface.GetVMax()) / 2, normal);
    if (normal.IsSame(direction, 1e-12)) return face;
  }
  return nullptr;
}

}  // namespace

TEST(KernelFace, OuterNormalAndNearestPoint) {
  const MbSolid box = MbSolid::MakeBox(MbPlacement3D(), 200, 100, 10);
  struct Case {
    MbVector3D outward;
    MbCartPoint3D from, nearest;
  };
  // Each case gives the outer normal that picks the face, a point off the face, and the point of
  // the face nearest to it. From {50, 40, 25} the top at z = 10 is reached at {50, 40, 10}, a
  // distance of 15.
  for (const Case& c : {Case{{0, 0, 1}, {50, 40, 25}, {50, 40, 10}}, Case{{0, 0, -1}, {50, 40, -3}, {50, 40, 0}},
                        Case{{1, 0, 0}, {250, 40, 5}, {200, 40, 5}}, Case{{0, -1, 0}, {20, -9, 5}, {20, 0, 5}},
                        // beyond the face's boundary: the nearest point is on its edge
                        Case{{0, 0, 1}, {260, 40, 30}, {200, 40, 10}}}) {
    const auto face = FaceFacing(box, c.outward);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->IsA(), tt_Face);
    double u = 0, v = 0;
    MbVector3D normal;
    // The projection has to succeed also when the foot of the perpendicular lies outside the face.
    // In the last case {260, 40, 30} is 60 past the edge and 20 above it, so the distance is the
    // root of 4000, about 63.2.
    ASSERT_TRUE(face->NearPointProjection(c.from, u, v, normal));
    MbCartPoint3D point;
    face->PointOn(u, v, point);
    EXPECT_TRUE(point.IsSame(c.nearest, 1e-7)) << point.x << " " << point.y << " " << point.z;
    // For the point beyond the edge this is still the normal of the face, not the direction
    // towards the point.
    EXPECT_TRUE(normal.IsSame(c.outward, 1e-12));
    EXPECT_NEAR(face->DistanceToPoint(c.from), c.from.DistanceToPoint(c.nearest), 1e-7);
    // The surface's own normal agrees with the face's exactly when the senses agree.
    MbVector3D surfaceNormal;
    face->GetSurface().Normal(u, v, surfaceNormal);
    EXPECT_EQ(surfaceNormal.IsSame(normal, 1e-12), face->IsSameSense());
  }
}

TEST(KernelFace, SamenessAndGrid) {
  const MbSolid box = MbSolid::MakeBox(MbPlacement3D(), 200, 100, 10);
  const MbSolid copy = MbSolid::MakeBox(MbPlacement3D(), 200, 100, 10);
  // The same box raised by 1 along Z: its top has the same size and normal but another position,
  // which is enough to make it a different face. The copy above, built separately in the same
  // place, counts as the same.
  const MbSolid moved = MbSolid::MakeBox(MbPlacement3D({0, 0, 1}, {0, 0, 1}, {1, 0, 0}), 200, 100, 10);
  const auto top = FaceFacing(box, {0, 0, 1});
  EXPECT_TRUE(top->IsSame(*top));
  EXPECT_TRUE(top->IsSame(*FaceFacing(copy, {0, 0, 1})));
  EXPECT_FALSE(top->IsSame(*FaceFacing(moved, {0, 0, 1})));
  EXPECT_FALSE(top->IsSame(*FaceFacing(box, {0, 0, -1})));
  EXPECT_NEAR(top->Area(), 20000, 1e-6);

  MbFloatGrid grid;
  top->CalculateGrid(MbStepData(ist_SpaceStep, 0.05), grid);
  ASSERT_GE(grid.TrianglesCount(), 2u);
  // One normal for each point, so a point's index in a triangle also finds its normal, as the last
  // check does.
  EXPECT_EQ(grid.NormalsCount(), grid.PointsCount());
  // Triangles wind counter-clockwise seen from outside.
  const MbFloatTriangle& t = grid.GetTriangle(0);
  const auto& a = grid.GetPoint(t.j1);
  const auto& b = grid.GetPoint(t.j2);
  const auto& c = grid.GetPoint(t.j3);
  // The operator & is the cross product. For corners a, b, c in counter-clockwise order, (b - a) &
  // (c - a) points to the viewer, here up along +Z.
  const MbVector3D winding = MbVector3D(b.x - a.x, b.y - a.y, b.z - a.z) & MbVector3D(c.x - a.x, c.y - a.y, c.z - a.z);
  EXPECT_GT(winding.z, 0);
  EXPECT_FLOAT_EQ(grid.GetNormal(t.j1).z, 1);
}

TEST(KernelFace, CurvedFacesProjectAlongTheirNormals) {
  const MbSolid ball = MbSolid::MakeSphere(MbPlacement3D({1, 2, 3}, {0, 0, 1}, {1, 0, 0}), 50);
  ASSERT_EQ(ball.FacesCount(), 1u);
  EXPECT_NEAR(ball.Volume(), 4.0 / 3.0 * Math::PI * 50 * 50 * 50, 1e-3);
  double u = 0, v = 0;
  MbVector3D normal;
  // The point is the centre plus {60, 80, 0}, which is 100 long. The unit direction is {0.6, 0.8,
  // 0}, so the nearest point is the centre plus 50 times that, {30, 40, 0}.
  ASSERT_TRUE(ball.GetFace(0)->NearPointProjection({1 + 60, 2 + 80, 3}, u, v, normal));
  MbCartPoint3D point;
  ball.GetFace(0)->PointOn(u, v, point);
  EXPECT_TRUE(point.IsSame({1 + 30, 2 + 40, 3}, 1e-7));
  EXPECT_TRUE(normal.IsSame({0.6, 0.8, 0}, 1e-9));
  // Seen from the centre all points of the sphere are equally near, so no single projection
  // exists; the distance must still be the radius.
  EXPECT_NEAR(ball.GetFace(0)->DistanceToPoint({1, 2, 3}), 50, 1e-7);

  const MbSolid cylinder = MbSolid::MakeCylinder(MbPlacement3D(), 10, 40);
  EXPECT_EQ(cylinder.FacesCount(), 3u);
  EXPECT_NEAR(cylinder.Volume(), Math::PI * 100 * 40, 1e-6);
  for (size_t i = 0; i < cylinder.FacesCount(); ++i) {
    const auto face = cylinder.GetFace(i);
    // The point is projected on all three faces, and the result tells which one is the side: only
    // there does it land at {10, 0, 20}, as the caps lie at other heights. The test therefore does
    // not depend on the order of the faces.
    ASSERT_TRUE(face->NearPointProjection({30, 0, 20}, u, v, normal));
    face->PointOn(u, v, point);
    if (point.IsSame({10, 0, 20}, 1e-7)) {
      EXPECT_TRUE(normal.IsSame({1, 0, 0}, 1e-9));  // the side, outward
      MbFloatGrid grid;
      face->CalculateGrid(MbStepData(ist_SpaceStep, 0.01), grid);
      for (size_t k = 0; k < grid.PointsCount(); ++k) {
        const auto& p = grid.GetPoint(k);
        const auto& n = grid.GetNormal(k);
        // The product is the radius, 10, for a normal pointing outwards and would be -10 for one
        // turned towards the axis.
        EXPECT_NEAR(p.x * n.x + p.y * n.y, 10, 1e-4);  // normals point away from the axis
      }
    }
  }
}
