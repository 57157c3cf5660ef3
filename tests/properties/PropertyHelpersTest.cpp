// The helpers of the designation properties: size-text numbers, name texts, composition lists.
#include "PropertiesFixture.h"
#include "WeldGenFunction.h"

namespace seamline::test {
namespace {

TEST(GetZnParam, ReadsTheNumberOfASizeText) {
  struct Case {
    const wchar_t* text;
    bool toValue;
    double expected;
  };
  for (const Case& c : {Case{L"10,5", false, 10.5}, Case{L"10/8", false, 8}, Case{L"10/8", true, 10},
                        Case{L"6", true, 0}, Case{L"6", false, 6}, Case{L"", false, 0}, Case{L"abc", false, 0},
                        Case{L" 6,5 / 4 ", true, 6.5}, Case{L" 6,5 / 4 ", false, 4}, Case{L"5x", false, 0},
                        Case{L"/", true, 0}, Case{L"-2.5", false, -2.5}, Case{L"inf", false, 0},
                        Case{L"10/nan", false, 0}, Case{L"1e999", false, 0}}) {
    EXPECT_DOUBLE_EQ(GetZnParam(c.text, c.toValue), c.expected) << c.toValue;
  }
}

TEST(GetNameOboznStNoStWeld, JoinsCountNumberAndText) {
  struct Case {
    const wchar_t* text;
    int count;
    int number;
    const wchar_t* expected;
  };
  for (const Case& c : {Case{L"T1", 3, 12, L"3 №12 / T1"}, Case{L"T1", 0, 0, L"T1"}, Case{L"", 0, 5, L"№5"},
                        Case{L"", 2, 0, L"2"}, Case{L"T1", 1, 0, L"1 / T1"}, Case{L"", 0, 0, L""}}) {
    std::wstring text = c.text;
    EXPECT_EQ(GetNameOboznStNoStWeld(text, c.count, c.number), c.expected);
  }
}

TEST(GetIDStrMassMethodCalculate, NamesTheThreeMethods) {
  EXPECT_EQ(GetIDStrMassMethodCalculate(0), 31620);
  EXPECT_EQ(GetIDStrMassMethodCalculate(2), 31622);
  EXPECT_EQ(GetIDStrMassMethodCalculate(3), 31623);
  EXPECT_EQ(GetIDStrMassMethodCalculate(4), 31620);
}

TEST(IsValueProperty, SearchesToTheFirstZeroOrTheCount) {
  const NumericId list[] = {7, 8, 0, 9};
  EXPECT_FALSE(IsValueProperty(8, list, 4));
  EXPECT_TRUE(IsValueProperty(9, list, 4));  // after the end mark
  EXPECT_TRUE(IsValueProperty(8, list, 1));
  EXPECT_TRUE(IsValueProperty(7, list, 0));
}

using IsDelValuePropertyTest = PropertiesTest;

TEST_F(IsDelValuePropertyTest, DeletesClearsOrKeeps) {
  ParamLibCommand& settings = Settings();
  for (uint64_t i = 0; i < 60; ++i) settings.uIdSvObSt[i] = 1000 + i;  // a full list
  Keep(settings.uIdSvObNoSt, {555});
  bool clear = true;
  EXPECT_FALSE(IsDelValueProperty(1059, 0, &settings, &clear, false));  // its last entry
  EXPECT_FALSE(clear);
  EXPECT_TRUE(IsDelValueProperty(777, 0, &settings, &clear, false));  // in no list
  EXPECT_FALSE(IsDelValueProperty(555, 0, &settings, &clear, false));  // kept for kind 1 only
  EXPECT_TRUE(clear);
  EXPECT_FALSE(IsDelValueProperty(555, 1, &settings, &clear, false));
  EXPECT_FALSE(clear);
  EXPECT_FALSE(IsDelValueProperty(555, 3, &settings, &clear, false));
  EXPECT_FALSE(clear);
  EXPECT_FALSE(IsDelValueProperty(777, 0, &settings, &clear, true));
  EXPECT_FALSE(clear);
  Keep(settings.uIdSvGlue, {888});
  EXPECT_FALSE(IsDelValueProperty(888, 5, &settings, &clear, false));  // ISO list lacks it
  EXPECT_TRUE(clear);
  EXPECT_FALSE(IsDelValueProperty(888, 207, &settings, &clear, false));
  EXPECT_FALSE(clear);
}

}  // namespace
}  // namespace seamline::test
