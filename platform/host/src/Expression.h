#pragma once
// Expressions of the variables of a parametric document: numbers, names, + - * / ^,
// parentheses and the functions sin, cos, tan (of degrees), atan (in degrees), sqrt, abs,
// min and max.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace veltra {

// The value of a name, or none when the document has no such variable (yet).
using NameLookup = std::function<std::optional<double>(const std::wstring& name)>;

struct ExpressionResult {
  std::optional<double> value;  // none on failure
  std::wstring error;           // why it failed: a syntax error, an unknown name, a math error
  std::wstring missingName;     // the unknown name, when that is the reason
};

ExpressionResult EvaluateExpression(const std::wstring& text, const NameLookup& lookup);

// The names the application's expression interface (IMath2D) defines, shared by every one it
// hands out, with the error of the last evaluation that failed.
struct ExpressionNames {
  std::map<std::wstring, double> values;
  std::wstring lastError;
  bool available = true;  // false: the application offers no expression interface
};

// Evaluates the text, or the definition "name=expression", on the names; 0 on failure, with
// the reason kept in lastError.
double EvaluateWithNames(ExpressionNames& names, const std::wstring& text);

}  // namespace veltra
