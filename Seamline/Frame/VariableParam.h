#pragma once
// One variable of a joint type's template fragment: its name, note, value and deviations.
#include <vector>

struct VariableParam {
  wchar_t name[256];  // NUL-terminated
  wchar_t note[256];  // NUL-terminated
  double value;
  double devPlus;   // upper deviation
  double devMinus;  // lower deviation
};
using ArrVariable = std::vector<VariableParam>;
