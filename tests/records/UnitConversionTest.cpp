/*
 * Runs one parameterized test over a table of conversion functions, each with an input and its
 * expected result.
 */
#include <gtest/gtest.h>

#include "UnitConversion.h"

namespace {

struct ConversionCase {
  const char* name;
  double (*convert)(double);
  double input;
  double expected;
};

const ConversionCase kConversionCases[] = {
    {"MmToM", LibValueMmToM, 1500.0, 1.5},
    {"Mm2ToM2", LibValueMm2ToM2, 2.0e6, 2.0},
    {"InchToM", LibValueInchToM, 10.0, 0.254},
    {"InchToMM", LibValueInchToMM, 2.0, 50.8},
    {"MMToInch", LibValueMMToInch, 50.8, 2.0},
    {"KgToG", LibValueKgToG, 1.25, 1250.0},
    {"GToKg", LibValueGToKg, 1250.0, 1.25},
    {"GMm3ToKgM3", LibValueGMm3ToKgM3, 0.00785, 7850.0},
    {"KgM3ToGMm3", LibValueKgM3ToGMm3, 7850.0, 0.00785},
    {"GsM3ToGMm3", LibValueGsM3ToGMm3, 7.85, 0.00785},
};

class UnitConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversion, ConvertsByItsFactor) {
  const ConversionCase& c = GetParam();
  // The tolerance grows with the expected value, about 7.9e-9 for 7850 and 1e-12 for 0.00785, so
  // rounding passes at both scales.
  EXPECT_NEAR(c.convert(c.input), c.expected, 1e-12 * (1.0 + c.expected)) << c.name;
  // Zero must give exactly zero, which rules out an added offset.
  EXPECT_EQ(c.convert(0.0), 0.0) << c.name;
}

// The row's name becomes part of the test name, so names must be unique.
INSTANTIATE_TEST_SUITE_P(AllTen, UnitConversion, ::testing::ValuesIn(kConversionCases),
                         [](const ::testing::TestParamInfo<ConversionCase>& caseInfo) { return caseInfo.param.name; });

}  // namespace
