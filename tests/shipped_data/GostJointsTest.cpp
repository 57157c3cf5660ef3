// The joint types and construction-element tables of the joint standards, read back from the
// shipped databases through the library's own loaders and compared with the reference figures
// they were written from (../shared/data/gost-joints beside the source tree), so that the two
// never drift apart. Skipped when the reference figures or the shipped databases are absent.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DataBaseFixture.h"
#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseLoaders.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"
#include "ReferenceFigures.h"
#include "SLHelpers.h"
#include "TextChecks.h"

namespace seamline::test {
namespace {

namespace rf = reference_figures;

// These strings select the reference rows and are also passed to the loaders, so they must match
// the standard's name in both places byte for byte.
const std::string kGost5264 = "ГОСТ 5264-80";
const std::string kGost14771 = "ГОСТ 14771-76";
const std::string kGost8713 = "ГОСТ 8713-79";

// Each letter takes two bytes in UTF-8, which is why code working with these values uses the size
// of the string and not 1. The letters for butt and lap joints look like Latin C and H but are
// different characters.
const std::map<std::string, std::string> kKindLetter = {
    {"butt", "С"}, {"corner", "У"}, {"tee", "Т"}, {"lap", "Н"}};  // Cyrillic letters
// A designation's comment has to begin with one of these names followed by a space.
const std::map<std::string, std::string> kKindName = {{"butt", "Стыковое соединение"},
                                                      {"corner", "Угловое соединение"},
                                                      {"tee", "Тавровое соединение"},
                                                      {"lap", "Нахлесточное соединение"}};

std::string Utf8(const QString& text) { return text.toStdString(); }

// A figure of the sources as the shipped texts write it: decimal comma, no trailing zeros.
std::string Shown(const std::string& figure) {
  // Going through a number drops the form used in the source: "0.50" becomes 0.5 and is shown as
  // "0,5", and "3.0" is shown as "3". The figure must hold a number, since the result is
  // dereferenced unchecked.
  QString text = QString::number(*rf::Figure(figure), 'g', 10);
  return Utf8(text.replace('.', ','));
}

// A joint code: one Cyrillic kind letter, then digits only.
bool IsCyrillicCode(const std::string& code) {
  for (const auto& [kind, letter] : kKindLetter) {
    // A letter without digits is passed over and ends as false. For "С25" the digit search starts
    // at byte 2, after the letter, and finds nothing foreign, so the code is accepted. The same
    // code typed with a Latin C matches no letter.
    if (code.rfind(letter, 0) != 0 || code.size() == letter.size()) continue;
    return code.find_first_not_of("0123456789", letter.size()) == std::string::npos;
  }
  return false;
}

// Bytes of multi-byte UTF-8 characters lie outside both ranges, so Cyrillic text gives false and a
// Latin look-alike among Cyrillic letters gives true.
bool HasAsciiLetter(const std::string& text) {
  for (const char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

// The database column names of a variable of the given kind.
stDataColumn ColumnNames(const std::string& name, int kind) {
  // The order of the suffixes fixes the cell numbers used throughout these tests. Kind 0 has text,
  // minimum, maximum and default in cells 0 to 3; kind 3 has the nominal size and the upper and
  // lower deviations in cells 0 to 2.
  static const std::map<int, std::vector<std::string>> suffixes = {
      {0, {"_str", "_min", "_max", "_def"}}, {1, {"_str", "_minf", "_maxf", "_deff"}}, {2, {"_strf"}},
      {3, {"_nom", "_p", "_m"}},            {6, {"_strf", "_tip"}}};
  stDataColumn names;
  const auto it = suffixes.find(kind);
  if (it == suffixes.end()) {
    // A kind without suffixes, such as 7 for the welding method, is read from one column that
    // bears the variable's own name.
    names.qData[0] = QString::fromStdString(name);
    return names;
  }
  // For "b" of kind 3 this gives b_nom, b_p and b_m. The remaining names stay as the structure was
  // created.
  for (std::size_t i = 0; i < it->second.size(); ++i) names.qData[i] = QString::fromStdString(name + it->second[i]);
  return names;
}

// One variable of a joint type with the cells of every row of the type's table.
struct VariableCells {
  stDBOpisPeremen description{};
  std::vector<stDataColumn> rows;
};

// A joint type's variables and table as the joint-selection dialog reads them.
class JointTable {
 public:
  // Loads the list of variables first, because the kind of each one decides which columns Read
  // asks for. Failures are reported with EXPECT, as GoogleTest's ASSERT macros cannot be used in a
  // constructor; the object then exists with whatever was loaded, and callers check names or row
  // counts.
  JointTable(const std::string& standard, const std::string& tip) : standard_(standard), tip_(tip) {
    std::vector<stDBOpisPeremen> variables;
    EXPECT_TRUE(LoadDataBase(slBDStandartOpisPerem, &variables, standard, tip, true, {})) << tip;
    for (const stDBOpisPeremen& variable : variables) {
      const std::string name = ToUtf8(FieldText(variable.ime));
      // The names are kept in a separate list because the map sorts them, and a test relies on
      // which variable comes first.
      names_.push_back(name);
      cells_[name] = {variable, Read(name, variable.type)};
    }
  }

  const std::vector<std::string>& Names() const { return names_; }
  bool Has(const std::string& name) const { return cells_.count(name) == 1; }
  // Throws for a name the type does not have, as Kind and Cell do too, so Has must be asked first
  // where a variable may be missing.
  const VariableCells& Variable(const std::string& name) const { return cells_.at(name); }
  int Kind(const std::string& name) const { return cells_.at(name).description.type; }
  // Takes the count from whichever variable sorts first, on the understanding that the variables
  // of a type are columns of one table and have equally many rows. A type without variables counts
  // as having none.
  std::size_t RowCount() const { return cells_.empty() ? 0 : cells_.begin()->second.rows.size(); }
  // The cell number follows the suffix order of ColumnNames for the variable's kind. The row is
  // range-checked by at(), the cell number is not.
  std::string Cell(const std::string& name, std::size_t row, int cell) const {
    return Utf8(cells_.at(name).rows.at(row).qData[cell]);
  }
  // The rows of a fixed column (the welding method: kind 7).
  std::vector<stDataColumn> Fixed(const std::string& name, int kind) const { return Read(name, kind); }

 private:
  std::vector<stDataColumn> Read(const std::string& name, int kind) const {
    std::vector<stDataColumn> rows;
    ParamColumnData column;
    column.type = kind;
    // The loader delivers its rows through this pointer, so the vector must outlive the call.
    column.pArrItem = &rows;
    stDataColumn names = ColumnNames(name, kind);
    std::wstring standard = FromUtf8(standard_);
    std::wstring tip = FromUtf8(tip_);
    EXPECT_TRUE(LoadDBstDataItem(standard, tip, column, names)) << tip_ << " " << name;
    return rows;
  }

  std::string standard_;
  std::string tip_;
  std::vector<std::string> names_;
  std::map<std::string, VariableCells> cells_;
};

// A stored cell holds the figure of the sources: empty for an empty source cell, never 0.
void ExpectFigure(const std::string& stored, const std::optional<double>& expected, const std::string& what) {
  // An absent figure and a zero are different facts: a stored "0" fails where the source cell is
  // empty.
  if (!expected) {
    EXPECT_TRUE(stored.empty()) << what << " holds " << stored << " where the sources give nothing";
    return;
  }
  const auto value = text_checks::ParseDecimal(stored);
  // ASSERT leaves this helper but not the test that called it, so the remaining cells are still
  // compared.
  ASSERT_TRUE(value.has_value()) << what << " holds \"" << stored << "\" for " << *expected;
  EXPECT_DOUBLE_EQ(*value, *expected) << what;
}

// A nominal size with its deviations (a kind-3 variable) as the sources give it.
void ExpectSize(const JointTable& table, const std::string& name, std::size_t row, const std::string& nominal,
                const rf::Deviations& deviations) {
  const std::string what = name + " of row " + std::to_string(row);
  // The kind is settled before any cell is read, because cells 1 and 2 are deviations for kind 3
  // but limits of a range for kind 0.
  ASSERT_EQ(table.Kind(name), 3) << what;
  ExpectFigure(table.Cell(name, row, 0), rf::Figure(nominal), what);
  ExpectFigure(table.Cell(name, row, 1), deviations.upper, what + " upper deviation");
  ExpectFigure(table.Cell(name, row, 2), deviations.lower, what + " lower deviation");
}

// A size of the main table: its variable holds the step's figures, or the type has no such
// variable and the sources give no figure for it.
void ExpectMainSize(const JointTable& table, const std::string& name, std::size_t row, const std::string& nominal,
                    const rf::Deviations& deviations) {
  // A variable may be missing from the type only if the sources are silent about it as well. A
  // nominal or a single deviation in the reference row is enough to fail.
  if (!table.Has(name)) {
    EXPECT_TRUE(nominal.empty() && !deviations.upper && !deviations.lower) << name << " of row " << row;
    return;
  }
  // Kind 2 has a single text cell holding a formula, so it is compared as text and the deviations
  // are not looked at.
  if (table.Kind(name) == 2) {
    EXPECT_EQ(table.Cell(name, row, 0), rf::Formula(nominal)) << name << " of row " << row;
    return;
  }
  ExpectSize(table, name, row, nominal, deviations);
}

// Compares values and not spelling, so "3" equals "3.0". Two cells without a number also count as
// equal.
bool SameFigure(const std::string& a, const std::string& b) { return rf::Figure(a) == rf::Figure(b); }

// The further figures of ГОСТ 5264-80 (the bevel sizes of С25) laid over the steps of its main
// table: a cell the main table leaves empty takes the further figure, one both give must agree.
void MergeMoreSizes(std::vector<rf::Record>& steps, const std::vector<rf::Record>& more) {
  // The columns that may be filled in. The joint and the thickness limits are left out because
  // they identify the step.
  static const std::vector<std::string> kColumns = {"b_nominal", "b_tol", "angle_deg", "angle_tol",
                                                    "c_nominal", "c_tol", "e_nominal", "e_tol",
                                                    "g_nominal", "g_tol_plus", "g_tol_minus"};
  for (const rf::Record& row : more) {
    int matched = 0;
    for (rf::Record& step : steps) {
      // A step is identified by its joint and both thickness limits, the limits being compared as
      // numbers so that their spelling may differ between the two files.
      if (step.at("joint") != row.at("joint") || !SameFigure(step.at("s_from"), row.at("s_from")) ||
          !SameFigure(step.at("s_to"), row.at("s_to"))) {
        continue;
      }
      ++matched;
      for (const std::string& column : kColumns) {
        const std::string& given = row.at(column);
        if (given.empty()) continue;
        if (step.at(column).empty()) {
          step[column] = given;
        } else if (column.find("tol") == std::string::npos) {
          EXPECT_TRUE(SameFigure(step.at(column), given)) << row.at("joint") << " " << column;
        }
      }
    }
    // No match means that the further figures describe a step the main table lacks, and more than
    // one means that the step is ambiguous. Either would spoil the later comparison with the
    // database.
    EXPECT_EQ(matched, 1) << row.at("joint") << " " << row.at("s_from") << "-" << row.at("s_to");
  }
}

class GostJointsTest : public DataBaseTest {
 protected:
  void SetUp() override {
    // The base fixture is prepared before the shipped databases are selected. GTEST_SKIP returns
    // from SetUp, and the test body is then not run.
    DataBaseTest::SetUp();
    if (!rf::Folder()) GTEST_SKIP() << "no reference figures at " << SEAMLINE_GOST_JOINTS_DIR;
    if (!UseShippedData()) GTEST_SKIP() << "no shipped databases in the build";
    types_ = rf::OfStandard(rf::Read("joint-types.csv"), kGost5264);
    sizes_ = rf::OfStandard(rf::Read("sizes.csv"), kGost5264);
    extras_ = rf::OfStandard(rf::Read("sizes-extra.csv"), kGost5264);
    // Runs after sizes_ has been read because it changes those records in place; the tests see the
    // merged steps.
    MergeMoreSizes(sizes_, rf::OfStandard(rf::Read("sizes-5264-80-more.csv"), kGost5264));
  }

  // Keeps the order of the reference file. The tests depend on this when they compare step n with
  // table row n.
  std::vector<rf::Record> StepsOf(const std::string& tip) const {
    std::vector<rf::Record> steps;
    for (const rf::Record& step : sizes_) {
      if (step.at("joint") == tip) steps.push_back(step);
    }
    return steps;
  }

  std::vector<rf::Record> types_;
  std::vector<rf::Record> sizes_;
  std::vector<rf::Record> extras_;
};

TEST_F(GostJointsTest, JointTypesAreOfferedInTheStandardsOrderWithCyrillicCodes) {
  // A fixed count catches a reference file that was cut short, which a comparison of the two sides
  // alone could miss.
  ASSERT_EQ(types_.size(), 51U);
  QComboBox combo;
  std::wstring standard = FromUtf8(kGost5264);
  LoadDBTip(&combo, standard, L"", L"");
  // Asserted before the loop, which uses one index for both the list and the reference records.
  ASSERT_EQ(combo.count(), static_cast<int>(types_.size()));
  for (std::size_t i = 0; i < types_.size(); ++i) {
    const std::string code = Utf8(combo.itemText(static_cast<int>(i)));
    EXPECT_EQ(code, types_[i].at("joint"));
    EXPECT_TRUE(IsCyrillicCode(code)) << code;
    // The item shows the whole code and carries the kind letter as its data, so for С25 the data
    // is "С".
    EXPECT_EQ(Utf8(combo.itemData(static_cast<int>(i)).toString()), kKindLetter.at(types_[i].at("kind"))) << code;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GostJointsTest, EveryJointTypeHasItsDesignationRowVariablesAndThicknessNote) {
  std::vector<stDBThicknessParts> notes;
  ASSERT_TRUE(LoadDataBase(slBDStandartAllTipInfo, &notes, kGost5264, {}, true, {}));
  // The notes are matched to the types by position further down, so the counts must agree first.
  ASSERT_EQ(notes.size(), types_.size());
  for (std::size_t i = 0; i < types_.size(); ++i) {
    const rf::Record& type = types_[i];
    const std::string tip = type.at("joint");
    SCOPED_TRACE(tip);
    stDBParamTip row{};
    ASSERT_TRUE(LoadSysParamTip(FromUtf8(kGost5264), FromUtf8(tip), L"", row));
    const std::string comm = ToUtf8(FieldText(row.comm));
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // a prefix.
    EXPECT_EQ(comm.rfind(kKindName.at(type.at("kind")) + " ", 0), 0U) << comm;
    EXPECT_NE(comm.find(", шов " + type.at("seam")), std::string::npos) << comm;

    const JointTable table(kGost5264, tip);
    ASSERT_FALSE(table.Names().empty());
    EXPECT_EQ(table.Names().front(), "s");
    EXPECT_EQ(table.Kind("s"), 0);
    EXPECT_EQ(table.Variable("s").description.relation, 6);
    // The designation names the sizes it uses in lists. A name without a variable of that type
    // would leave the designation with a size that has no values.
    const auto lists = text_checks::ParseVariableList(ToUtf8(FieldText(row.perem)));
    ASSERT_TRUE(lists.has_value());
    for (const auto& list : *lists) {
      for (const std::string& name : list) EXPECT_TRUE(table.Has(name)) << "designation size " << name;
    }
    if (type.at("kind") == "tee" || type.at("kind") == "lap") {
      EXPECT_TRUE(table.Has("s1") && table.Has("k")) << "a fillet joint has the second thickness and the leg";
    }
    const std::string& edges = type.at("edge_form");
    // The words for "without bevel" contain the same root, so finding it is not enough: a
    // description that begins with them is excluded before b, c and beta are demanded.
    if (edges.find("скос") != std::string::npos && edges.rfind("без скоса", 0) != 0) {
      EXPECT_TRUE(table.Has("b") && table.Has("c") && table.Has("beta")) << "a bevelled joint has b, c and β";
    }

    EXPECT_EQ(ToUtf8(FieldText(notes[i].tip)), tip);
    QString note;
    ASSERT_TRUE(LoadDataBase(slBDStandartTipInfo, &note, kGost5264, tip, true, {}));
    // The note is read in two ways, for all types at once and for one type, and both must give the
    // same text.
    EXPECT_EQ(Utf8(note), ToUtf8(notes[i].wsThickness));
    // Limits of 0.5 and 4 in the reference must appear in the note as "от 0,5 до 4 мм".
    const std::string range = "от " + Shown(type.at("s_min_mm")) + " до " + Shown(type.at("s_max_mm")) + " мм";
    EXPECT_NE(Utf8(note).find(range), std::string::npos) << Utf8(note);
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GostJointsTest, EveryThicknessStepHasItsRowWithGapWidthAndReinforcement) {
  std::size_t checked = 0;
  for (const rf::Record& type : types_) {
    const std::string tip = type.at("joint");
    SCOPED_TRACE(tip);
    const JointTable table(kGost5264, tip);
    const std::vector<rf::Record> steps = StepsOf(tip);
    // Equal counts are needed before the loop pairs step n with row n. A surplus row in the
    // database fails here too.
    ASSERT_EQ(table.RowCount(), steps.size());
    for (std::size_t row = 0; row < steps.size(); ++row) {
      const rf::Record& step = steps[row];
      ExpectFigure(table.Cell("s", row, 1), rf::Figure(step.at("s_from")), "s from");
      ExpectFigure(table.Cell("s", row, 2), rf::Figure(step.at("s_to")), "s up to");
      // The default thickness of a step is its upper limit, so the same reference figure is
      // expected in cells 2 and 3.
      ExpectFigure(table.Cell("s", row, 3), rf::Figure(step.at("s_to")), "s default");
      EXPECT_FALSE(table.Cell("s", row, 0).empty());
      ExpectMainSize(table, "b", row, step.at("b_nominal"), rf::Tolerance(step.at("b_tol")));
      ExpectMainSize(table, "c", row, step.at("c_nominal"), rf::Tolerance(step.at("c_tol")));
      ExpectMainSize(table, "beta", row, step.at("angle_deg"), rf::Tolerance(step.at("angle_tol")));
      ExpectMainSize(table, "e", row, step.at("e_nominal"), rf::Tolerance(step.at("e_tol")));
      // The reinforcement has its upper and lower deviations in two source columns, unlike the
      // sizes above, so the pair is put together from the plus side of one and the minus side of
      // the other.
      ExpectMainSize(table, "g", row, step.at("g_nominal"),
                     {rf::Tolerance(step.at("g_tol_plus")).upper, rf::Tolerance(step.at("g_tol_minus")).lower});
      ++checked;
    }
  }
  // The loop starts from the joint types. A step whose joint is absent from that list would be
  // passed over silently, and the total reveals it.
  EXPECT_EQ(checked, sizes_.size());
  EXPECT_TRUE(MessageTexts().empty());
}

// A range of the tables: "От s до 2s" (formulas) or "3-20" (numbers).
struct SourceRange {
  std::string bound;  // "От" or "Св."
  std::string low;
  std::string high;
};

SourceRange RangeOf(const std::string& value) {
  static const std::string kTo = " до ";
  const std::size_t to = value.find(kTo);
  if (to == std::string::npos) {
    // Without the word form the text is split at the dash: "3-20" gives "От", "3" and "20". A
    // single figure has no dash and becomes both limits, because npos + 1 wraps round to 0.
    const std::size_t dash = value.find('-');
    return {"От", value.substr(0, dash), value.substr(dash + 1)};
  }
  const std::size_t space = value.find(' ');
  // In "От s до 2s" the first space is at byte 4 and the separator at byte 6, so the low limit is
  // the one byte between them, "s", and the high limit is "2s". "Св." as the first word is kept in
  // the same way.
  return {value.substr(0, space), value.substr(space + 1, to - space - 1), value.substr(to + kTo.size())};
}

TEST_F(GostJointsTest, FurtherElementsOfTheTablesHaveTheirOwnColumns) {
  std::map<std::string, JointTable> tables;
  // The n-th element row of a thickness step belongs to the n-th table row of that step.
  std::map<std::vector<std::string>, int> seen;
  for (const rf::Record& extra : extras_) {
    const std::string tip = extra.at("joint");
    const std::string name = extra.at("element");
    SCOPED_TRACE(tip + " " + name + " " + extra.at("s_from") + "-" + extra.at("s_to"));
    // A type's table is loaded from the database when its first element turns up and is reused for
    // the later ones.
    if (!tables.count(tip)) tables.emplace(tip, JointTable(kGost5264, tip));
    const JointTable& table = tables.at(tip);
    ASSERT_TRUE(table.Has(name));
    const std::vector<rf::Record> steps = StepsOf(tip);
    // The counter gives 0 for the first element row with this key, 1 for the second and so on. The
    // key includes the element's name, so different elements of one step are counted separately.
    int occurrence = seen[{tip, name, extra.at("s_from"), extra.at("s_to")}]++;
    std::size_t row = 0;
    for (; row < steps.size(); ++row) {
      // The countdown runs only on steps whose limits both match, since it comes last in the
      // condition. With occurrence 1 the first matching step lowers it to 0 and the second one
      // ends the search.
      if (steps[row].at("s_from") == extra.at("s_from") && steps[row].at("s_to") == extra.at("s_to") &&
          occurrence-- == 0) {
        break;
      }
    }
    // Reaching the end means that there is no such step, or fewer repetitions of it than the
    // element has rows.
    ASSERT_LT(row, steps.size());
    const std::string& value = extra.at("value");
    // How the source text is read depends on how the database stores the variable: a size with
    // deviations, a range of formulas or a range of numbers. Another kind is a failure, so a new
    // one needs its own case.
    switch (table.Kind(name)) {
      case 3:
        ExpectSize(table, name, row, value, rf::Tolerance(extra.at("tol")));
        break;
      case 1: {
        const SourceRange range = RangeOf(value);
        // The text cell keeps placeholders for the limits, which are stored as formulas in the
        // next two cells. "От s до 2s" therefore gives "От %s до %s".
        EXPECT_EQ(table.Cell(name, row, 0), range.bound + " %s до %s");
        EXPECT_EQ(table.Cell(name, row, 1), rf::Formula(range.low));
        EXPECT_EQ(table.Cell(name, row, 2), rf::Formula(range.high));
        break;
      }
      case 0: {
        const SourceRange range = RangeOf(value);
        ExpectFigure(table.Cell(name, row, 1), rf::Figure(range.low), name + " from");
        ExpectFigure(table.Cell(name, row, 2), rf::Figure(range.high), name + " up to");
        break;
      }
      default:
        ADD_FAILURE() << "kind " << table.Kind(name);
    }
  }
  EXPECT_TRUE(MessageTexts().empty());
}

// "ИН 0.5-2.0; ИНп -; ИП 0.5-4.0" into (method, from, up to) of the methods with a range.
std::vector<std::vector<std::string>> MethodRanges(const std::string& text) {
  std::vector<std::vector<std::string>> ranges;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(';', start);
    // The last method has no semicolon after it, so its part runs to the end of the text.
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(start, end - start);
    part.erase(0, part.find_first_not_of(' '));
    const std::size_t space = part.find(' ');
    // "ИН 0.5-2.0" splits at the space into the method and "0.5-2.0", then at the dash into 0.5
    // and 2.0.
    const std::string span = part.substr(space + 1);
    const std::size_t dash = span.find('-');
    // A lone dash marks a method that is not used for the joint, and it would otherwise be split
    // into two empty limits.
    if (span != "-" && dash != std::string::npos) {
      ranges.push_back({part.substr(0, space), span.substr(0, dash), span.substr(dash + 1)});
    }
    start = end + 1;
  }
  return ranges;
}

// Returns the methods in the order of the list box, so comparisons with it check the order as
// well. The tests pass an empty joint type to get the list of the whole standard.
std::vector<std::string> MethodsOffered(const std::string& standard, const std::string& tip) {
  QComboBox combo;
  std::wstring wstandard = FromUtf8(standard);
  std::wstring wtip = FromUtf8(tip);
  LoadDBSposob(&combo, wstandard, wtip);
  std::vector<std::string> methods;
  for (int i = 0; i < combo.count(); ++i) methods.push_back(Utf8(combo.itemText(i)));
  return methods;
}

// Reads the descriptions of all standards and keeps those of the given one. A method whose
// description is empty is left out, so it shows up as missing in the comparison.
std::vector<std::string> DescribedMethods(const std::string& standard) {
  std::vector<stDBCommSposob> rows;
  EXPECT_TRUE(LoadDataBase(slBDSposobComm, &rows, {}, {}, true, {}));
  std::vector<std::string> methods;
  for (const stDBCommSposob& row : rows) {
    if (ToUtf8(FieldText(row.standart)) == standard && !FieldText(row.comm).empty()) {
      methods.push_back(ToUtf8(FieldText(row.sposob)));
    }
  }
  return methods;
}

// Keeps the order of the reference list, with the codes converted by rf::MethodCode to the form
// the database is expected to hold.
std::vector<std::string> MethodCodesOfTheList(const std::string& standard) {
  std::vector<std::string> codes;
  for (const rf::Record& method : rf::OfStandard(rf::Read("methods.csv"), standard)) {
    codes.push_back(rf::MethodCode(method.at("code")));
  }
  return codes;
}

TEST_F(GostJointsTest, ShieldedGasJointTypesCarryTheThicknessOfEachMethod) {
  const std::vector<rf::Record> types = rf::OfStandard(rf::Read("joint-types.csv"), kGost14771);
  ASSERT_EQ(types.size(), 3U);
  QComboBox combo;
  std::wstring standard = FromUtf8(kGost14771);
  LoadDBTip(&combo, standard, L"", L"");
  // The list may be longer than these three, since the sizes file of the same standard brings in
  // further types. The three must still come first and in reference order.
  ASSERT_GE(combo.count(), 3);
  for (std::size_t i = 0; i < types.size(); ++i) {
    const std::string tip = types[i].at("joint");
    SCOPED_TRACE(tip);
    EXPECT_EQ(Utf8(combo.itemText(static_cast<int>(i))), tip);
    const auto ranges = MethodRanges(types[i].at("methods"));
    std::vector<std::string> methods;
    for (const auto& range : ranges) methods.push_back(range[0]);
    // Methods marked with a dash in the reference must be missing from the offer, because
    // MethodRanges has dropped them.
    EXPECT_EQ(MethodsOffered(kGost14771, tip), methods);
    const JointTable table(kGost14771, tip);
    const std::vector<stDataColumn> method = table.Fixed("sposob", 7);
    // Both counts are checked before the loop, which reads the method column and the thickness
    // column of the same row together.
    ASSERT_EQ(method.size(), ranges.size());
    ASSERT_EQ(table.RowCount(), ranges.size());
    for (std::size_t row = 0; row < ranges.size(); ++row) {
      EXPECT_EQ(Utf8(method[row].qData[0]), ranges[row][0]);
      ExpectFigure(table.Cell("s", row, 1), rf::Figure(ranges[row][1]), ranges[row][0] + " s from");
      ExpectFigure(table.Cell("s", row, 2), rf::Figure(ranges[row][2]), ranges[row][0] + " s up to");
    }
  }
  // With no joint type chosen the whole list of the standard is expected, and each of its methods
  // must also have a description.
  EXPECT_EQ(MethodsOffered(kGost14771, ""), MethodCodesOfTheList(kGost14771));
  EXPECT_EQ(DescribedMethods(kGost14771), MethodCodesOfTheList(kGost14771));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GostJointsTest, SubmergedArcStandardOffersTheMethodsOfItsList) {
  const std::vector<std::string> codes = MethodCodesOfTheList(kGost8713);
  ASSERT_EQ(codes.size(), 11U);
  // Checks the reference itself for Latin look-alikes; a wrong letter there would otherwise be
  // confirmed by a database written from it.
  for (const std::string& code : codes) EXPECT_FALSE(HasAsciiLetter(code)) << code;
  EXPECT_EQ(MethodsOffered(kGost8713, ""), codes);
  EXPECT_EQ(DescribedMethods(kGost8713), codes);
  EXPECT_TRUE(MessageTexts().empty());
}

// The joint types whose construction elements are given per welding method and thickness band:
// each type offered with the methods of its rows, one table row per reference row (the method,
// the band, every size with its tolerance), and the reinforcement the notes leave unconfirmed
// left out with a word in the type's note.
TEST_F(GostJointsTest, SizesPerWeldingMethodHaveOneRowPerMethodAndBand) {
  // The row count is part of the expectation, so a change in the size of a reference file has to
  // be acknowledged here.
  struct SizesFile {
    std::string standard;
    std::string file;
    std::size_t rows;
  };
  // For each variable the source columns of the nominal, the upper and the lower deviation. Where
  // one column gives both deviations it is named twice; g has a column for each side.
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kSizes = {
      {"b", {"b_nominal", "b_tol", "b_tol"}},          {"c", {"c_nominal", "c_tol", "c_tol"}},
      {"beta", {"angle_deg", "angle_tol", "angle_tol"}}, {"e", {"e_nominal", "e_tol", "e_tol"}},
      {"g", {"g_nominal", "g_tol_plus", "g_tol_minus"}}, {"e1", {"e1_nominal", "e1_tol", "e1_tol"}},
      {"g1", {"g1_nominal", "g1_tol", "g1_tol"}}};
  for (const SizesFile& file : {SizesFile{kGost14771, "sizes-14771-76.csv", 478}, SizesFile{kGost8713, "sizes-8713-79.csv", 5}}) {
    const std::vector<rf::Record> rows = rf::OfStandard(rf::Read(file.file), file.standard);
    ASSERT_EQ(rows.size(), file.rows) << file.file;
    QComboBox offered;
    std::wstring standard = FromUtf8(file.standard);
    LoadDBTip(&offered, standard, L"", L"");
    std::vector<std::string> tips;
    for (const rf::Record& row : rows) {
      // Collects each joint once, in order of first appearance. The outer loop then meets every
      // reference row exactly once, on which the final count relies.
      if (std::find(tips.begin(), tips.end(), row.at("joint")) == tips.end()) tips.push_back(row.at("joint"));
    }
    std::size_t checked = 0;
    for (const std::string& tip : tips) {
      SCOPED_TRACE(file.standard + " " + tip);
      EXPECT_NE(offered.findText(QString::fromStdString(tip)), -1);
      std::vector<rf::Record> bands;
      std::vector<std::string> methods;
      bool unconfirmedG = false;
      for (const rf::Record& row : rows) {
        if (row.at("joint") != tip) continue;
        bands.push_back(row);
        if (std::find(methods.begin(), methods.end(), row.at("method")) == methods.end())
          methods.push_back(row.at("method"));
        // One row with the mark is enough to treat g as unconfirmed for the whole type, since a
        // variable is either present or absent for all rows of its table.
        unconfirmedG = unconfirmedG || row.at("notes").find("Зависит_только_g") != std::string::npos;
      }
      EXPECT_EQ(MethodsOffered(file.standard, tip), methods);
      // The designation must be found for each method separately, because the user may have picked
      // any of those offered.
      for (const std::string& method : methods) {
        stDBParamTip designation{};
        EXPECT_TRUE(LoadSysParamTip(standard, FromUtf8(tip), FromUtf8(method), designation)) << method;
      }
      const JointTable table(file.standard, tip);
      const std::vector<stDataColumn> method = table.Fixed("sposob", 7);
      ASSERT_EQ(table.RowCount(), bands.size());
      ASSERT_EQ(method.size(), bands.size());
      // The variable g must be there if the reference gives it and must be missing if it is
      // unconfirmed. The first row speaks for the type as to whether a figure is given.
      EXPECT_EQ(table.Has("g"), !unconfirmedG && !bands.front().at("g_nominal").empty());
      QString note;
      ASSERT_TRUE(LoadDataBase(slBDStandartTipInfo, &note, file.standard, tip, true, {}));
      // Works in both directions: the remark has to be present when g is left out as unconfirmed
      // and absent otherwise.
      EXPECT_EQ(Utf8(note).find("Высота усиления g не задана") != std::string::npos, unconfirmedG) << Utf8(note);
      for (std::size_t row = 0; row < bands.size(); ++row) {
        const rf::Record& band = bands[row];
        EXPECT_EQ(Utf8(method[row].qData[0]), band.at("method"));
        // Bands of one method stand together, so a change of method marks its first band. Two rows
        // of ИН followed by one of ИП must begin with "От", "Св." and "От": a following band
        // starts above the limit that closed the one before.
        const bool firstOfMethod = row == 0 || bands[row - 1].at("method") != band.at("method");
        EXPECT_EQ(table.Cell("s", row, 0).rfind(firstOfMethod ? "От " : "Св. ", 0), 0U) << table.Cell("s", row, 0);
        ExpectFigure(table.Cell("s", row, 1), rf::Figure(band.at("s_from")), "s from");
        ExpectFigure(table.Cell("s", row, 2), rf::Figure(band.at("s_to")), "s up to");
        ExpectFigure(table.Cell("s", row, 3), rf::Figure(band.at("s_to")), "s default: the band's upper limit");
        for (const auto& [name, columns] : kSizes) {
          // The reference may still hold a figure for an unconfirmed g, and ExpectMainSize would
          // report the missing variable as an error.
          if (name == "g" && unconfirmedG) continue;
          ExpectMainSize(table, name, row, band.at(columns[0]),
                         {rf::Tolerance(band.at(columns[1])).upper, rf::Tolerance(band.at(columns[2])).lower});
        }
        ++checked;
      }
    }
    // The sum over the joints must reach the size of the file, which shows that no reference row
    // was left uncompared.
    EXPECT_EQ(checked, rows.size());
  }
  EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
}  // namespace seamline::test
