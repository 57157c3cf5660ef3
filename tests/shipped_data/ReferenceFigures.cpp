/*
 * Reads CSV tables of reference figures and turns their cells into values that checks can compare.
 * Read splits a whole file with ParseRecord and keys each record's cells by the header, and
 * OfStandard narrows the result to one standard. Figure, Tolerance, Formula and MethodCode then
 * interpret single cells, Tolerance taking its numbers from Figure. An empty figure or tolerance
 * is a normal result, while a malformed one throws std::runtime_error.
 */
#include "ReferenceFigures.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "TextChecks.h"

namespace reference_figures {

namespace {

// The fields of one CSV record starting at pos; pos ends after the record's line break.
std::vector<std::string> ParseRecord(const std::string& text, std::size_t& pos) {
  // Starting with one field means that even a blank line gives a record of width 1.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (quoted) {
      // This test must precede the one for a closing quote: inside quotes, a doubled quote is one
      // literal quote and the field goes on.
      if (c == '"' && pos + 1 < text.size() && text[pos + 1] == '"') {
        fields.back() += '"';
        ++pos;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '\n') {
      // Leaving the loop skips its increment, so the line feed is stepped over here; otherwise the
      // loop in Read would get the same position back and never end.
      ++pos;
      break;
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

std::optional<std::filesystem::path> Folder() {
  const std::filesystem::path folder(SEAMLINE_GOST_JOINTS_DIR);
  std::error_code error;
  // The overload with an error code makes a missing or unreachable file give false instead of an
  // exception.
  if (!std::filesystem::is_regular_file(folder / "joint-types.csv", error)) return std::nullopt;
  return folder;
}

std::vector<Record> Read(const std::string& file) {
  const auto folder = Folder();
  if (!folder) throw std::runtime_error("no reference figures");
  std::ifstream in(*folder / file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  std::size_t pos = 0;
  const std::vector<std::string> header = ParseRecord(text, pos);
  std::vector<Record> records;
  while (pos < text.size()) {
    const std::vector<std::string> fields = ParseRecord(text, pos);
    // A blank line parses as one empty field; it is skipped before the width check, which would
    // reject it in a table of several columns.
    if (fields.size() == 1 && fields[0].empty()) continue;
    if (fields.size() != header.size()) throw std::runtime_error(file + ": a record of another width");
    Record record;
    for (std::size_t i = 0; i < header.size(); ++i) record[header[i]] = fields[i];
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<Record> OfStandard(const std::vector<Record>& records, const std::string& standard) {
  std::vector<Record> result;
  for (const Record& record : records) {
    if (record.at("standard") == standard) result.push_back(record);
  }
  return result;
}

std::optional<double> Figure(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const auto value = text_checks::ParseDecimal(text);
  if (!value) throw std::runtime_error("not a figure: " + text);
  return value;
}

Deviations Tolerance(const std::string& text) {
  static const std::string kPlusMinus = "±";
  if (text.empty()) return {};
  if (text.rfind(kPlusMinus, 0) == 0) {
    const double value = *Figure(text.substr(kPlusMinus.size()));
    return {value, -value};
  }
  // a bare number is symmetric (the tables given per welding method write ±1 as 1)
  if (text[0] != '-' && text_checks::ParseDecimal(text)) {
    const double value = *Figure(text);
    return {value, -value};
  }
  Deviations deviations;
  std::size_t start = 0;
  // Traced for "+2/-1": the part "+2" sets upper to 2, then "-1" keeps its sign and sets lower to
  // -1. The bound includes text.size() so that the empty part after a trailing slash is still
  // examined and rejected.
  while (start <= text.size()) {
    const std::size_t slash = text.find('/', start);
    const std::string part = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.size() > 1 && part[0] == '+') {
      deviations.upper = Figure(part.substr(1));
    } else if (part.size() > 1 && part[0] == '-') {
      deviations.lower = Figure(part);
    } else if (start > 0 && Figure(part) == 0.0) {
      deviations.lower = 0.0;  // "+0,5/0": no deviation below
    } else {
      throw std::runtime_error("not a tolerance: " + text);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return deviations;
}

std::string Formula(const std::string& text) {
  std::string written;
  for (std::size_t i = 0; i < text.size(); ++i) {
    written += text[i];
    // The casts are needed because isdigit and isalpha are undefined for negative char values,
    // which the bytes of non-ASCII letters can be.
    const bool digitThenLetter = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
                                 std::isalpha(static_cast<unsigned char>(text[i + 1]));
    if (digitThenLetter) written += '*';
  }
  return written;
}

// Without a note find gives npos, and substr then returns the whole text.
std::string MethodCode(const std::string& text) { return text.substr(0, text.find(" (")); }

}  // namespace reference_figures
