// The kernel's tolerances are those of the modeller underneath.
#include <Precision.hxx>
#include <gtest/gtest.h>

#include "kernel/MathConstants.h"

// Compares each constant with its Open CASCADE counterpart for exact equality, so a value changed
// on one side only fails here. Several constants share one source: region, LengthEps,
// metricPrecision and minRadius all equal Confusion().
TEST(KernelPrecision, TolerancesMatchTheModeller) {
  EXPECT_EQ(Math::region, Precision::Confusion());
  EXPECT_EQ(Math::LengthEps, Precision::Confusion());
  EXPECT_EQ(Math::metricPrecision, Precision::Confusion());
  EXPECT_EQ(Math::accuracy, Precision::Approximation());
  EXPECT_EQ(Math::angleRegion, Precision::Angular());
  EXPECT_EQ(Math::deltaMin, Precision::PConfusion());
  EXPECT_EQ(Math::minRadius, Precision::Confusion());
  EXPECT_EQ(Math::maxRadius, Precision::Infinite());
  EXPECT_EQ(Math::maxLength, Precision::Infinite());
}
