#pragma once
// The host's report of how the texts of the pictured windows fit (window-texts/<run>.tsv: a
// line a text with its picture, widget, needed and given pixels, the text and "tooltip" where a
// cut text is shown whole in its tooltip).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace seamline::test {

struct MeasuredText {
  int needed = 0;
  int available = 0;
  bool inTooltip = false;
  bool Cut() const { return needed > available && !inTooltip; }
};

// The fields of each line of a report.
inline std::vector<std::vector<std::string>> WindowTextLines(const std::string& report) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream text(report);
  for (std::string line; std::getline(text, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    EXPECT_GE(fields.size(), 5u) << line;
    if (fields.size() >= 5) lines.push_back(std::move(fields));
  }
  return lines;
}

inline MeasuredText Measured(const std::vector<std::string>& fields) {
  return {std::stoi(fields[2]), std::stoi(fields[3]), fields.size() > 5 && fields[5] == "tooltip"};
}

// The texts of one picture by widget.
inline std::map<std::string, MeasuredText> WindowTexts(const std::string& report, const std::string& picture) {
  std::map<std::string, MeasuredText> texts;
  for (const std::vector<std::string>& fields : WindowTextLines(report)) {
    EXPECT_EQ(fields[0], picture);
    texts[fields[1]] = Measured(fields);
  }
  return texts;
}

// The cut texts of every picture of a report, a line each: picture, widget and text.
inline std::vector<std::string> CutWindowTexts(const std::string& report) {
  std::vector<std::string> cut;
  for (const std::vector<std::string>& fields : WindowTextLines(report))
    if (Measured(fields).Cut()) cut.push_back(fields[0] + ": " + fields[1] + " \"" + fields[4] + "\"");
  return cut;
}

}  // namespace seamline::test
