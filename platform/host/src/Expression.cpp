/*
 * Evaluates arithmetic text while it reads it, building no tree. EvaluateExpression runs a
 * one-shot Parser whose methods call each other by precedence, from Sum down to Primary and back
 * up through parentheses and call arguments. All of them share one read position and one error
 * text, and the first error stops the loops. EvaluateWithNames puts definitions on top: it splits
 * off a name, evaluates the rest against the shared map and stores the value only on success.
 */
#include "Expression.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <numbers>
#include <vector>

namespace veltra {

namespace {

// Multiplying turns degrees into radians and dividing turns them back: sin(30) computes the sine
// of 0.5236, which is 0.5, and atan(1) gives 0.7854 / 0.01745 = 45.
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A recursive-descent reader: sum := product {(+|-) product}; product := power {(*|/) power};
// power := unary [^ power]; unary := [-|+] unary | primary.
class Parser {
 public:
  // Keeps references only, so the text and the lookup must outlive the parser.
  Parser(const std::wstring& text, const NameLookup& lookup) : text_(text), lookup_(lookup) {}

  ExpressionResult Run() {
    ExpressionResult result;
    const double value = Sum();
    SkipSpaces();
    // Sum stops at the first character it cannot use, so leftover text is an error: "2 3"
    // evaluates 2 and then fails on "3".
    if (error_.empty() && position_ != text_.size()) Fail(L"unexpected \"" + text_.substr(position_) + L"\"");
    // Overflow and undefined powers surface here: 10^400 becomes infinity and (-8)^0.5 becomes
    // NaN.
    if (error_.empty() && !std::isfinite(value)) Fail(L"the value cannot be computed");
    result.error = error_;
    result.missingName = missing_;
    if (error_.empty()) result.value = value;
    return result;
  }

 private:
  // The first message wins, because failures met while the calls unwind are mostly consequences of
  // it.
  void Fail(const std::wstring& message) {
    if (error_.empty()) error_ = message;
  }
  void SkipSpaces() {
    while (position_ < text_.size() && std::iswspace(text_[position_])) ++position_;
  }
  // Skips spaces even when the character does not match, which lets "sin (30)" and "2 ^ 3" read as
  // calls and operators.
  bool Take(wchar_t c) {
    SkipSpaces();
    if (position_ < text_.size() && text_[position_] == c) {
      ++position_;
      return true;
    }
    return false;
  }

  double Sum() {
    double value = Product();
    // Looping instead of recursing makes the operators group from the left: 10-4-3 is (10-4)-3 =
    // 3.
    while (error_.empty()) {
      if (Take(L'+')) {
        value += Product();
      } else if (Take(L'-')) {
        value -= Product();
      } else {
        break;
      }
    }
    return value;
  }

  double Product() {
    double value = Power();
    while (error_.empty()) {
      if (Take(L'*')) {
        value *= Power();
      } else if (Take(L'/')) {
        const double divisor = Power();
        if (divisor == 0) Fail(L"division by zero");
        // Zero stands in for the quotient, so the division is not carried out; the recorded error
        // keeps that zero from becoming a result.
        value = divisor == 0 ? 0 : value / divisor;
      } else {
        break;
      }
    }
    return value;
  }

  double Power() {
    const double base = Unary();
    if (!Take(L'^')) return base;
    // Recursing on the right side groups from the right: 2^3^2 is 2^9 = 512. The sign belongs to
    // the base, as Unary has already read it, so -2^2 is 4; an exponent may be signed too, and
    // 2^-1 is 0.5.
    return std::pow(base, Power());
  }

  double Unary() {
    if (Take(L'-')) return -Unary();
    if (Take(L'+')) return Unary();
    return Primary();
  }

  double Primary() {
    SkipSpaces();
    // This check must come before text_[position_] is read below; empty text ends up here as well.
    if (position_ >= text_.size()) {
      Fail(L"the expression ends too early");
      return 0;
    }
    if (Take(L'(')) {
      const double value = Sum();
      if (!Take(L')')) Fail(L"\")\" is missing");
      return value;
    }
    const wchar_t c = text_[position_];
    if (std::iswdigit(c) || c == L'.') return Number();
    if (std::iswalpha(c) || c == L'_') return NameOrCall();
    Fail(L"unexpected \"" + std::wstring(1, c) + L"\"");
    return 0;
  }

  double Number() {
    const size_t start = position_;
    while (position_ < text_.size() && (std::iswdigit(text_[position_]) || text_[position_] == L'.')) ++position_;
    // An exponent is consumed only when a digit follows it: "2e+3" is 2000, while "2e" reads as 2
    // and leaves the "e" to be reported as unexpected.
    if (position_ < text_.size() && (text_[position_] == L'e' || text_[position_] == L'E')) {
      size_t next = position_ + 1;
      if (next < text_.size() && (text_[next] == L'+' || text_[next] == L'-')) ++next;
      if (next < text_.size() && std::iswdigit(text_[next])) {
        position_ = next;
        while (position_ < text_.size() && std::iswdigit(text_[position_])) ++position_;
      }
    }
    const std::wstring digits = text_.substr(start, position_ - start);
    const std::string narrow(digits.begin(), digits.end());  // digits, '.', 'e' and signs only
    double value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // The scan above accepts several dots, so the end pointer is compared as well: for "1.2.3"
    // from_chars stops after "1.2". A number out of range, such as 1e999, fails through the error
    // code.
    if (error != std::errc() || end != narrow.data() + narrow.size()) Fail(L"bad number \"" + digits + L"\"");
    return value;
  }

  double NameOrCall() {
    const size_t start = position_;
    while (position_ < text_.size() && (std::iswalnum(text_[position_]) || text_[position_] == L'_')) ++position_;
    const std::wstring name = text_.substr(start, position_ - start);
    // A parenthesis decides between function and variable, so a variable named "sin" can exist
    // beside the function.
    if (Take(L'(')) return Call(name);
    const std::optional<double> value = lookup_(name);
    if (!value) {
      if (missing_.empty()) missing_ = name;
      Fail(L"unknown name \"" + name + L"\"");
      return 0;
    }
    return *value;
  }

  double Call(const std::wstring& name) {
    std::vector<double> arguments;
    // An empty list, as in "sin()", gives zero arguments and is then refused by the count check.
    if (!Take(L')')) {
      do {
        arguments.push_back(Sum());
      } while (error_.empty() && Take(L','));
      if (!Take(L')')) Fail(L"\")\" is missing");
    }
    // After an error the argument list may be incomplete, so no function is applied to it.
    if (!error_.empty()) return 0;
    // The count is tested again before indexing, since Fail only records the message and does not
    // leave the lambda.
    const auto one = [&](auto function) {
      if (arguments.size() != 1) Fail(name + L" takes one argument");
      return arguments.size() == 1 ? function(arguments[0]) : 0.0;
    };
    const auto two = [&](auto function) {
      if (arguments.size() != 2) Fail(name + L" takes two arguments");
      return arguments.size() == 2 ? function(arguments[0], arguments[1]) : 0.0;
    };
    if (name == L"sin") return one([](double a) { return std::sin(a * kRadiansPerDegree); });
    if (name == L"cos") return one([](double a) { return std::cos(a * kRadiansPerDegree); });
    if (name == L"tan") return one([](double a) { return std::tan(a * kRadiansPerDegree); });
    if (name == L"atan") return one([](double a) { return std::atan(a) / kRadiansPerDegree; });
    if (name == L"sqrt") {
      const double value = one([](double a) { return std::sqrt(a); });
      // Gives a clearer reason than the general check in Run; a wrong argument count yields 0
      // here, not NaN, and keeps its own message.
      if (std::isnan(value)) Fail(L"the square root of a negative number");
      return value;
    }
    if (name == L"abs") return one([](double a) { return std::fabs(a); });
    if (name == L"min") return two([](double a, double b) { return std::min(a, b); });
    if (name == L"max") return two([](double a, double b) { return std::max(a, b); });
    Fail(L"unknown function \"" + name + L"\"");
    return 0;
  }

  const std::wstring& text_;
  const NameLookup& lookup_;
  size_t position_ = 0;
  std::wstring error_;
  std::wstring missing_;
};

}  // namespace

ExpressionResult EvaluateExpression(const std::wstring& text, const NameLookup& lookup) {
  return Parser(text, lookup).Run();
}

namespace {

std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  // Text of blanks only becomes empty, which IsName then refuses.
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// Accepts the same spelling NameOrCall reads, so each name that can be defined can also be used in
// a later expression; "2a" and "a b" are refused.
bool IsName(const std::wstring& text) {
  if (text.empty() || std::iswdigit(text[0])) return false;
  for (wchar_t c : text)
    if (!std::iswalnum(c) && c != L'_') return false;
  return true;
}

}  // namespace

double EvaluateWithNames(ExpressionNames& names, const std::wstring& text) {
  std::wstring name;
  std::wstring expression = text;
  // The first "=" splits the text: "x = 2+3" defines x as 5. A second one stays in the expression,
  // where the parser does not accept it.
  if (const size_t equals = text.find(L'='); equals != std::wstring::npos) {
    name = Trimmed(text.substr(0, equals));
    expression = text.substr(equals + 1);
    if (!IsName(name)) {
      names.lastError = L"\"" + name + L"\" is no name to define";
      return 0;
    }
  }
  const NameLookup lookup = [&names](const std::wstring& wanted) -> std::optional<double> {
    const auto found = names.values.find(wanted);
    if (found == names.values.end()) return std::nullopt;
    return found->second;
  };
  const ExpressionResult result = EvaluateExpression(expression, lookup);
  // A failed definition leaves the map untouched, so the name keeps its earlier value. A success
  // does not clear lastError, which may still hold the reason of an earlier call.
  if (!result.value) {
    names.lastError = result.error;
    return 0;
  }
  // Stored after the evaluation, so "x = x + 1" reads the old x.
  if (!name.empty()) names.values[name] = *result.value;
  return *result.value;
}

}  // namespace veltra
