// The own database of each standard with listed joint types: the variable descriptions of every
// joint type (Peremen) and the parameter table of every type, whose columns follow from the
// kinds of the type's variables.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ShippedDatabase.h"
#include "TextChecks.h"

namespace {

using Column = ShippedDatabase::Column;
using text_checks::CodePoints;
using text_checks::Designation;

// One row of Peremen for a joint type. The field kind holds the database column "type" and decides
// which columns the variable gets in the parameter table.
struct Variable {
  std::string name;
  std::string comm;
  int kind = 0;
  int relation = 0;
  int edit = 0;
};

// Database columns of a variable by its kind: suffixes and types, in column order.
std::vector<Column> VariableColumns(const Variable& v) {
  struct Layout {
    int kind;
    std::vector<Column> suffixes;
  };
  // A variable "b" of kind 3 becomes b_nom, b_p and b_m, in that order. A kind without an entry
  // here adds no columns, so a new kind needs a layout here and a place in the kind check of
  // VariablesFollowTheDescriptionRules.
  static const std::vector<Layout> layouts = {
      {0, {{"_str", "TEXT"}, {"_min", "REAL"}, {"_max", "REAL"}, {"_def", "REAL"}}},
      {1, {{"_str", "TEXT"}, {"_minf", "TEXT"}, {"_maxf", "TEXT"}, {"_deff", "TEXT"}}},
      {2, {{"_strf", "TEXT"}}},
      {3, {{"_nom", "REAL"}, {"_p", "REAL"}, {"_m", "REAL"}}},
      {6, {{"_strf", "TEXT"}, {"_tip", "INTEGER"}}},
  };
  std::vector<Column> columns;
  for (const Layout& layout : layouts) {
    if (layout.kind == v.kind) {
      for (const Column& suffix : layout.suffixes) {
        columns.push_back({v.name + suffix.name, suffix.type});
      }
    }
  }
  return columns;
}

// The parameter of the suite below: one standard whose database is examined. The designation names
// both the folder and the file in it.
struct StandardDatabase {
  std::string designation;
  bool hasMethods = false;
  std::vector<std::string> jointTypes;  // in TipSposob order

  std::string Path() const { return designation + "/" + designation + ".db"; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StandardDatabase; failures then show the designation.
void PrintTo(const StandardDatabase& s, std::ostream* os) { *os << s.designation; }

// Joins the list of standards with TipSposob. The "*" row is not a joint type and is left out, and
// a standard with no other row is dropped, as it is not expected to have a database of its own.
std::vector<StandardDatabase> StandardsWithJointTypes() {
  const ShippedDatabase standart("SysWeld/Standart.db");
  std::vector<StandardDatabase> standards;
  for (const auto& row : standart.AllRows("Standart")) {
    // Any method flag other than "0" counts as having methods.
    StandardDatabase s{Designation(row.at(1)), row.at(3) != "0", {}};
    for (const auto& type :
         standart.Rows("SELECT tip FROM TipSposob WHERE name = ? AND tip <> '*'", {s.designation})) {
      s.jointTypes.push_back(type.at(0));
    }
    if (!s.jointTypes.empty()) {
      standards.push_back(s);
    }
  }
  return standards;
}

// Keeps the order in which the query delivers the rows, on which the checks of the first variable
// and of the column order rely. An empty or non-numeric cell makes std::stoi throw, which fails
// the calling test.
std::vector<Variable> VariablesOf(const ShippedDatabase& db, const std::string& jointType) {
  std::vector<Variable> variables;
  for (const auto& row :
       db.Rows("SELECT ime, comm, type, relation, edit FROM Peremen WHERE tip = ?", {jointType})) {
    variables.push_back(
        {row.at(0), row.at(1), std::stoi(row.at(2)), std::stoi(row.at(3)), std::stoi(row.at(4))});
  }
  return variables;
}

TEST(StandardDatabases, ShippedExactlyForTheStandardsWithListedJointTypes) {
  std::set<std::string> withTypes;
  for (const StandardDatabase& s : StandardsWithJointTypes()) {
    withTypes.insert(s.designation);
  }
  // Comparing with a fixed set also guards the parameterized suite: if a standard lost its joint
  // types, its instances would just disappear, and this line would report it.
  EXPECT_EQ(withTypes, (std::set<std::string>{"ГОСТ 5264-80", "ГОСТ 14771-76", "ГОСТ 8713-79"}));
  for (const auto& row : ShippedDatabase("SysWeld/Standart.db").AllRows("Standart")) {
    const std::string designation = Designation(row.at(1));
    // Checks both directions: a standard with joint types must have its file, and one without must
    // not.
    EXPECT_EQ(std::filesystem::exists(ShippedDatabase::DataRoot() / designation / (designation + ".db")),
              withTypes.count(designation) == 1)
        << designation;
  }
}

class StandardDatabaseTest : public testing::TestWithParam<StandardDatabase> {
 protected:
  // GoogleTest builds a new fixture for each test, so each opens the file anew. A failed open does
  // not show here but as an exception from the first query.
  StandardDatabaseTest() : db_(GetParam().Path()) {}
  ShippedDatabase db_;
};

TEST_P(StandardDatabaseTest, EveryJointTypeHasVariablesAndEveryVariableAJointType) {
  const std::vector<std::string>& types = GetParam().jointTypes;
  for (const std::string& type : types) {
    EXPECT_FALSE(VariablesOf(db_, type).empty()) << type;
  }
  // The reverse direction: a description left behind for a type that TipSposob does not list is
  // found here.
  for (const auto& row : db_.Rows("SELECT DISTINCT tip FROM Peremen")) {
    EXPECT_NE(std::find(types.begin(), types.end(), row.at(0)), types.end()) << row.at(0);
  }
}

TEST_P(StandardDatabaseTest, VariablesFollowTheDescriptionRules) {
  for (const std::string& type : GetParam().jointTypes) {
    std::set<std::string> names;
    for (const Variable& v : VariablesOf(db_, type)) {
      SCOPED_TRACE(type + " " + v.name);
      EXPECT_TRUE(text_checks::IsVariableName(v.name));
      // The limit is exclusive: a length of 15 passes and 16 fails. The same holds for 128 below.
      EXPECT_LT(CodePoints(v.name), 16U);
      EXPECT_TRUE(names.insert(v.name).second) << "names are unique within a type";
      EXPECT_FALSE(v.comm.empty());
      EXPECT_LT(CodePoints(v.comm), 128U);
      // These are the kinds that have a layout in VariableColumns.
      EXPECT_TRUE(v.kind == 0 || v.kind == 1 || v.kind == 2 || v.kind == 3 || v.kind == 6);
      EXPECT_GE(v.relation, 0);
      EXPECT_LE(v.relation, 9);
      // Reads as an implication: an editable variable must be of kind 0 or 1, so kind 3 with edit
      // 1 fails, while kind 3 with edit 0 passes.
      EXPECT_TRUE(v.edit == 0 || v.kind <= 1) << "only ranges may be edited";
    }
  }
}

// The thickness edit, the row choice by thickness and the bevel check all work on "s".
TEST_P(StandardDatabaseTest, FirstVariableIsThePartThicknessRange) {
  for (const std::string& type : GetParam().jointTypes) {
    const std::vector<Variable> variables = VariablesOf(db_, type);
    // Has to be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_FALSE(variables.empty()) << type;
    EXPECT_EQ(variables.front().name, "s") << type;
    EXPECT_EQ(variables.front().kind, 0) << type;
    EXPECT_EQ(variables.front().relation, 6) << type;
  }
}

TEST_P(StandardDatabaseTest, ParameterTablesHoldTheColumnsOfTheirVariables) {
  for (const std::string& type : GetParam().jointTypes) {
    SCOPED_TRACE(type);
    std::vector<Column> expected;
    // The method column leads the table, and only for standards that have methods.
    if (GetParam().hasMethods) {
      expected.push_back({"sposob", "TEXT"});
    }
    expected.push_back({"iDopDet", "INTEGER"});
    expected.push_back({"imeFrw", "TEXT"});
    // The variables extend the list in description order. For "s" of kind 0 followed by "b" of
    // kind 3 this adds s_str, s_min, s_max, s_def, b_nom, b_p and b_m.
    for (const Variable& v : VariablesOf(db_, type)) {
      const std::vector<Column> columns = VariableColumns(v);
      expected.insert(expected.end(), columns.begin(), columns.end());
    }
    ASSERT_TRUE(db_.HasTable(type));
    // Names, declared types and order must all agree, so a swapped pair of columns fails too.
    EXPECT_EQ(db_.Columns(type), expected);
  }
}

TEST_P(StandardDatabaseTest, DesignationSizesNameVariablesOfTheirType) {
  const ShippedDatabase standart("SysWeld/Standart.db");
  // The table named after the designation has one row per joint type: the type is in cell 0 and
  // its list of size variables, such as "k;k1", in cell 3.
  for (const auto& row : standart.AllRows(GetParam().designation)) {
    const auto lists = text_checks::ParseVariableList(row.at(3));
    ASSERT_TRUE(lists.has_value()) << row.at(3);
    std::set<std::string> names;
    for (const Variable& v : VariablesOf(db_, row.at(0))) {
      names.insert(v.name);
    }
    for (const auto& list : *lists) {
      for (const std::string& name : list) {
        EXPECT_TRUE(names.count(name)) << row.at(0) << " " << name;
      }
    }
  }
}

TEST_P(StandardDatabaseTest, VariableNamesAreOfferedByTheNameList) {
  // Only the first column of NamePer is compared, so the names have to stay in that column.
  const std::vector<std::string> offered = ShippedDatabase("ParamConstr.db").FirstColumn("NamePer");
  for (const auto& row : db_.Rows("SELECT DISTINCT ime FROM Peremen")) {
    EXPECT_NE(std::find(offered.begin(), offered.end(), row.at(0)), offered.end()) << row.at(0);
  }
}

// GoogleTest allows only ASCII letters, digits and underscores in these names and requires them to
// be unique. The digits alone serve for that: "ГОСТ 5264-80" becomes Gost526480.
std::string StandardTestName(const testing::TestParamInfo<StandardDatabase>& info) {
  std::string name = "Gost";
  for (const char c : info.param.designation) {
    if (c >= '0' && c <= '9') {
      name += c;
    }
  }
  return name;
}

// The list is read while the tests are being registered, before any of them runs, so the shipped
// data must already be in place when the program starts.
INSTANTIATE_TEST_SUITE_P(Shipped, StandardDatabaseTest, testing::ValuesIn(StandardsWithJointTypes()),
                         StandardTestName);

TEST(StandardDatabases, Gost5264ButtJointWithoutBevelVariables) {
  const ShippedDatabase db("ГОСТ 5264-80/ГОСТ 5264-80.db");
  const auto rows = db.Rows("SELECT ime, type, relation, edit FROM Peremen WHERE tip = ?", {"С2"});
  // A worked sample with texts as the database returns them. The row order counts, and "s" comes
  // first with kind 0 and relation 6, as the general rule above demands.
  const std::vector<ShippedDatabase::Row> expected = {{"s", "0", "6", "1"},  {"b", "3", "0", "0"},
                                                      {"e", "3", "0", "0"},  {"g", "3", "0", "0"},
                                                      {"L1", "0", "0", "1"}, {"L2", "0", "0", "1"}};
  EXPECT_EQ(rows, expected);
  const auto leg = db.Rows("SELECT type, relation, edit FROM Peremen WHERE tip = ? AND ime = ?", {"Т1", "k"});
  EXPECT_EQ(leg, (std::vector<ShippedDatabase::Row>{{"0", "1", "1"}}));
}

}  // namespace
