// Numbers written with a fixed count of decimals round half up on the number as a person reads
// it, carry through every digit, keep no sign on a zero and never take the locale's separator.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "vtapi/VtNumberText.h"

namespace {

TEST(NumberTextTest, HalvesRoundUpOnTheNumberAsWrittenAndCarry) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0.2355, 3, "0.236"},     // the double lies just below the half
      {0.07855, 4, "0.0786"},   // the same four decimals down
      {100.005, 2, "100.01"},   // a length
      {2.675, 2, "2.68"},
      {1.0049, 2, "1.00"},      // below the half stays
      {9.9995, 3, "10.000"},    // the carry runs through every digit into a new one
      {999.5, 0, "1000"},
      {0.5, 0, "1"},
      {-0.2355, 3, "-0.236"},   // away from zero for negatives
      {-0.0004, 3, "0.000"},    // a zero keeps no sign
      {-0.0, 2, "0.00"},
      {12.0, 2, "12.00"},       // trailing zeros written
      {1e-7, 3, "0.000"},
      {123456789.125, 2, "123456789.13"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vtapi::FixedDecimalText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

TEST(NumberTextTest, TheSeparatorIsTheOneAskedForWhateverTheLocale) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  const std::string kept = before ? before : "C";
  std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");  // writes a comma where it is installed
  EXPECT_EQ(vtapi::FixedDecimalText(0.2355, 3), "0.236");
  EXPECT_EQ(vtapi::FixedDecimalText(0.2355, 3, ','), "0,236");
  EXPECT_EQ(vtapi::FixedDecimalWText(1.5, 1, L','), L"1,5");
  std::setlocale(LC_NUMERIC, kept.c_str());
}

TEST(NumberTextTest, NumbersThatAreNoFiguresReadAsSuch) {
  EXPECT_EQ(vtapi::FixedDecimalText(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
  EXPECT_EQ(vtapi::FixedDecimalText(std::numeric_limits<double>::infinity(), 2), "inf");
  EXPECT_EQ(vtapi::FixedDecimalText(-std::numeric_limits<double>::infinity(), 2), "-inf");
  // the largest double is written out whole
  EXPECT_EQ(vtapi::FixedDecimalText(std::numeric_limits<double>::max(), 1).size(), 311u);
}

}  // namespace
