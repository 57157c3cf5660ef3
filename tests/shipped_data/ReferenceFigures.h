#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The reference figures of the joint standards (../shared/data/gost-joints beside the source
// tree), from which the shipped databases are written, read back for the checks.
namespace reference_figures {

using Record = std::map<std::string, std::string>;  // column name -> cell text

// The folder of the reference figures; none when it is absent.
std::optional<std::filesystem::path> Folder();

// The records of a CSV file of the folder (quoted fields, "" inside quotes), in file order.
std::vector<Record> Read(const std::string& file);

// The records whose column "standard" is the standard.
std::vector<Record> OfStandard(const std::vector<Record>& records, const std::string& standard);

// A figure of the sources as a number; none for an empty cell.
std::optional<double> Figure(const std::string& text);

// The upper and lower deviation of a tolerance as written (±x, +x, -x, +x/-y, +x/0, or a bare
// x for ±x); a side the text does not give is none.
struct Deviations {
  std::optional<double> upper;
  std::optional<double> lower;
};
Deviations Tolerance(const std::string& text);

// A formula of the tables ("2s+3") with its multiplications written out ("2*s+3").
std::string Formula(const std::string& text);

// The code of a welding method of methods.csv: the text before its note in parentheses.
std::string MethodCode(const std::string& text);

}  // namespace reference_figures
