// Vectors, matrices and placements of the kernel.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/MbPlacement3D.h"

namespace {

// Checks vectors, matrices and placements against results worked out by hand. Vectors go through
// this helper, which allows 1e-12 for the rounding of sines and cosines and prints the actual
// vector on failure; points are compared with IsSame directly.
void ExpectNear(const MbVector3D& actual, const MbVector3D& expected) {
  EXPECT_TRUE(actual.IsSame(expected, 1e-12)) << actual.x << " " << actual.y << " " << actual.z;
}

}  // namespace

TEST(KernelVector, AngleRunsFromZeroToPi) {
  struct Case {
    MbVector3D other;
    double angle;
  };
  const MbVector3D x(1, 0, 0);
  // The angle has no sign, so {-1, -1, 0} gives 3/4 of PI and not 5/4. A zero vector has no
  // direction and gives 0.
  for (const Case& c : {Case{{1, 0, 0}, 0.0}, Case{{0, 1, 0}, Math::PI / 2}, Case{{-1, 0, 0}, Math::PI},
                        Case{{1, 1, 0}, Math::PI / 4}, Case{{-1, -1, 0}, 3 * Math::PI / 4}, Case{{0, 0, 0}, 0.0}})
    EXPECT_NEAR(x.Angle(c.other), c.angle, 1e-15) << c.other.x << " " << c.other.y;
}

TEST(KernelVector, OrthogonalWithinTheTolerance) {
  const MbVector3D z(0, 0, 1);
  EXPECT_TRUE(z.Orthogonal({1, 0, 0}));
  EXPECT_TRUE(z.Orthogonal({0, 5, 1e-13}));
  EXPECT_FALSE(z.Orthogonal({0, 1, 1e-9}));
  EXPECT_TRUE(z.Orthogonal({0, 1, 1e-9}, 1e-8));
  // The scalar product with a zero vector is 0, yet it counts as orthogonal to nothing.
  EXPECT_FALSE(z.Orthogonal({0, 0, 0}));
}

TEST(KernelVector, ProductsProjectionRotationTransform) {
  const MbVector3D x(1, 0, 0), y(0, 1, 0);
  // The operator | is the scalar product and & the cross product. Both bind more loosely than ==,
  // so a comparison written in one expression needs parentheses.
  EXPECT_EQ(x | y, 0);
  ExpectNear(x & y, {0, 0, 1});
  // The length of the target does not matter: 8 / 4 * {0, 2, 0} = {0, 4, 0}.
  ExpectNear(MbVector3D(3, 4, 5).ProjectionOn({0, 2, 0}), {0, 4, 0});
  MbVector3D turned = x;
  turned.Rotate({0, 0, 1}, Math::PI / 2);
  ExpectNear(turned, y);
  MbVector3D moved = x;
  moved.Transform(MbMatrix3D::Translation({5, 5, 5}));  // vectors do not move
  ExpectNear(moved, x);
  // The axis passes through {7, 7, 7}, but for a vector only the turn counts.
  moved.Transform(MbMatrix3D::Rotation({7, 7, 7}, {0, 0, 1}, Math::PI));
  ExpectNear(moved, {-1, 0, 0});
}

TEST(KernelPlacement, MatrixRoundTripAndAxisInversion) {
  // The arguments are the origin, Z and X; Y follows as Z & X.
  MbPlacement3D place({10, 20, 30}, {0, 0, 1}, {0, 1, 0});
  ExpectNear(place.GetAxisY(), {-1, 0, 0});
  MbCartPoint3D point(1, 2, 3);
  point.Transform(place.GetMatrixFrom());
  // The origin plus 1 * X + 2 * Y + 3 * Z: {10 - 2, 20 + 1, 30 + 3}.
  EXPECT_TRUE(point.IsSame({8, 21, 33}, 1e-12));
  point.Transform(place.GetMatrixInto());
  EXPECT_TRUE(point.IsSame({1, 2, 3}, 1e-12));
  EXPECT_EQ(MbPlacement3D::FromMatrix(place.GetMatrixFrom()), place);

  place.AxisZInvert();
  ExpectNear(place.GetAxisZ(), {0, 0, -1});
  ExpectNear(place.GetAxisX() & place.GetAxisY(), place.GetAxisZ());  // still right-handed
  place.Move({1, 1, 1});
  EXPECT_TRUE(place.GetOrigin().IsSame({11, 21, 31}, 0));
  place.Rotate({0, 0, 0}, {0, 0, 1}, Math::PI / 2);
  EXPECT_TRUE(place.GetOrigin().IsSame({-21, 11, 31}, 1e-12));
  EXPECT_TRUE((MbMatrix3D::Rotation({1, 2, 3}, {1, 1, 0}, 0.7) * MbMatrix3D::Rotation({1, 2, 3}, {1, 1, 0}, 0.7).Inverted())
                  .IsIdentity(1e-12));
}
