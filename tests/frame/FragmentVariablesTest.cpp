// The text form of a template's variable list.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>

#include "CSeamline.h"

namespace {

VariableParam Variable(const wchar_t* name, double value) {
  VariableParam variable{};
  std::wcsncpy(variable.name, name, std::size(variable.name) - 1);
  variable.value = value;
  return variable;
}

TEST(FragmentVariables, ListTextJoinsNamesAndShortestValues) {
  std::setlocale(LC_ALL, "");  // the suite also runs under a locale with a decimal comma
  struct Case {
    ArrVariable variables;
    const wchar_t* text;
  };
  const Case cases[] = {
      {{Variable(L"b", 2), Variable(L"e", 12.5)}, L"b=2;e=12.5"},
      {{Variable(L"b", 2.5), Variable(L"c", 0)}, L"b=2.5;c=0"},
      {{Variable(L"s", 10), Variable(L"g", 0.125), Variable(L"alfa", -45)}, L"s=10;g=0.125;alfa=-45"},
      // Six decimals kept at most; what rounds to nothing reads 0.
      {{Variable(L"r", 1e-7), Variable(L"h", 1234.567890123), Variable(L"k", -0.0000004)}, L"r=0;h=1234.56789;k=-0"},
      // Whole values as the fixed form writes them, signed zero and the very large too.
      {{Variable(L"z", -0.0), Variable(L"m", 1e16), Variable(L"n", -999999999999999)},
       L"z=-0;m=10000000000000000;n=-999999999999999"},
      {{}, L""},
  };
  for (Case c : cases) EXPECT_EQ(CSeamline::GetStrZnParam(c.variables), c.text);
}

}  // namespace
