#include "TextChecks.h"

#include <cctype>
#include <charconv>

namespace text_checks {

std::size_t CodePoints(const std::string& utf8) {
  std::size_t count = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
      ++count;
    }
  }
  return count;
}

std::optional<double> ParseDecimal(const std::string& text) {
  std::string normalized = text;
  for (char& c : normalized) {
    if (c == ',') {
      c = '.';
    }
  }
  double value = 0.0;
  const char* end = normalized.data() + normalized.size();
  const auto [last, error] = std::from_chars(normalized.data(), end, value);
  if (normalized.empty() || error != std::errc() || last != end) {
    return std::nullopt;
  }
  return value;
}

std::size_t DecimalPlaces(const std::string& text) {
  const std::size_t separator = text.find_first_of(",.");
  return separator == std::string::npos ? 0 : text.size() - separator - 1;
}

bool IsInteger(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && last == end;
}

std::string Designation(const std::string& name) { return name.substr(0, name.find("   ")); }

std::optional<std::vector<std::vector<std::string>>> ParseVariableList(const std::string& perem) {
  std::vector<std::vector<std::string>> lists(1);
  std::vector<int> commas(1, 0);
  std::string current;
  const auto store = [&] {
    if (!current.empty()) {
      lists.back().push_back(current);
    }
    current.clear();
  };
  for (const char c : perem) {
    if (c == ' ') {
      continue;
    }
    if (c == ',') {
      store();
      const int limit = lists.size() == 1 ? 4 : 2;
      if (++commas.back() > limit) {
        return std::nullopt;
      }
    } else if (c == ';') {
      store();
      if (lists.size() == 3) {
        return std::nullopt;
      }
      lists.emplace_back();
      commas.push_back(0);
    } else {
      current += c;
    }
  }
  store();
  return lists;
}

bool IsVariableName(const std::string& name) {
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  if (name.empty() || !isLetter(name.front())) {
    return false;
  }
  for (const char c : name) {
    if (!isLetter(c) && std::isdigit(static_cast<unsigned char>(c)) == 0) {
      return false;
    }
  }
  return true;
}

}  // namespace text_checks
