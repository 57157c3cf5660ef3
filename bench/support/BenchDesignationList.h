#pragma once
// Large benchmark drawings in the readable list format of the example drawings: the lines of a
// list (e.g. Seamline/DataWeld/LengthMass.list) taken in turn until the count is reached, each
// round under seam numbers of its own, as the records of designation macros.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "BenchDesignations.h"
#include "DesignationList.h"
#include "SLHelpers.h"

// The designation lines of a list file, comments and empty lines skipped.
inline std::vector<DesignationLine> ReadDesignationList(const char* file) {
  std::vector<DesignationLine> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string text; std::getline(in, text);) {
    if (text.empty() || text[0] == '#') continue;
    DesignationLine line;
    if (ParseDesignationLine(FromUtf8(text), line)) lines.push_back(std::move(line));
  }
  return lines;
}

// The records of `count` designations: the list's lines in turn, round k numbering its seams k
// times the list's largest number higher (unnumbered ones stay unnumbered).
inline std::vector<std::vector<uint8_t>> RepeatedListRecords(const std::vector<DesignationLine>& list, int count) {
  int largest = 1;
  for (const DesignationLine& line : list) largest = std::max(largest, FieldNumber(line, L"num"));
  std::vector<std::vector<uint8_t>> records;
  records.reserve(static_cast<size_t>(count));
  for (int i = 0; !list.empty() && i < count; ++i) {
    DesignationLine line = list[static_cast<size_t>(i) % list.size()];
    const int round = i / static_cast<int>(list.size());
    if (const int number = FieldNumber(line, L"num"); number > 0)
      line.fields[L"num"] = std::to_wstring(number + round * largest);
    ParamMacroObozn record = BlankDesignation(line.kind);
    FillDesignationRecord(record, line);
    records.push_back(RecordBytes(record));
  }
  return records;
}
