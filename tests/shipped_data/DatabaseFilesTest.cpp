// Every shipped database file exists, is a sound SQLite database, is not writable by others and
// holds its fixed tables with the columns, in order, by which the library reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ShippedDatabase.h"

namespace {

using Column = ShippedDatabase::Column;

// Columns are compared as a list, so their order here is part of the expectation.
struct ExpectedTable {
  std::string name;
  std::vector<Column> columns;
};

// The label serves as the test name and the path is relative to the data root. They are kept apart
// because paths here contain slashes, dots, spaces and Cyrillic letters.
struct ExpectedFile {
  std::string label;
  std::string path;
  std::vector<ExpectedTable> tables;
};

// GoogleTest finds this overload through the argument's namespace and prints the path as the
// parameter, instead of a dump of the struct's bytes.
void PrintTo(const ExpectedFile& file, std::ostream* os) { *os << file.path; }

ExpectedTable TextList(const std::string& name) { return {name, {{"value", "TEXT"}}}; }
ExpectedTable MaterialList(const std::string& name) {
  return {name, {{"name", "TEXT"}, {"density", "REAL"}}};
}

// Turns a list of names into one-column tables, so databases made up of plain text lists can be
// described by table names alone.
std::vector<ExpectedTable> TextLists(const std::vector<std::string>& names) {
  std::vector<ExpectedTable> tables;
  for (const std::string& name : names) {
    tables.push_back(TextList(name));
  }
  return tables;
}

// The text lists come first, then the material lists, which carry a density beside the name. The
// order of tables does not matter to the check, which looks each one up by name.
std::vector<ExpectedTable> ParamValueTables() {
  std::vector<ExpectedTable> tables =
      TextLists({"NumSeam",     "Herohov",     "MenuHerohov",  "HerohovISO", "Lhov",           "Hag",
                 "LhovISO",     "HagISO",      "AnglLH",       "Overlap",    "Depth",          "Katet",
                 "Dhov",        "Whov",        "MeniscSeam",   "TextNoSt",   "OsnRazmISO",     "AnglISO",
                 "WRazdISO",    "NElemHovISO", "FiltrTypeOff", "ZnParSvHov", "SectionLsM",     "DensitiLsM",
                 "MassMetrLsM", "LhovLsM",     "MassLsM",      "TemplateTT", "TemplateOtherTT"});
  for (const char* name : {"Material", "MaterialSeam", "MaterialOther"}) {
    tables.push_back(MaterialList(name));
  }
  return tables;
}

// Shared by Standart.db and StandartWork.db, so a column changed here is expected in both files.
const ExpectedTable kStandart{"Standart",
                              {{"mark", "INTEGER"},
                               {"name", "TEXT"},
                               {"comm", "TEXT"},
                               {"sposob", "INTEGER"},
                               {"material", "INTEGER"},
                               {"filtr", "INTEGER"}}};

const ExpectedTable kTipSposob{"TipSposob",
                               {{"name", "TEXT"},
                                {"tip", "TEXT"},
                                {"typeTip", "TEXT"},
                                {"sposob1", "TEXT"},
                                {"sposob2", "TEXT"},
                                {"sposob3", "TEXT"},
                                {"sposob4", "TEXT"},
                                {"sposob5", "TEXT"},
                                {"sposob6", "TEXT"},
                                {"sposob7", "TEXT"},
                                {"sposob8", "TEXT"}}};

const ExpectedTable kSposobComm{"SposobComm", {{"standart", "TEXT"}, {"sposob", "TEXT"}, {"comm", "TEXT"}}};

// Both standards with a folder of their own use this layout. Its Material table is unrelated to
// the name and density list of the same name in ParamValue.db.
std::vector<ExpectedTable> StandardOwnTables() {
  return {{"Peremen",
           {{"tip", "TEXT"},
            {"ime", "TEXT"},
            {"comm", "TEXT"},
            {"type", "INTEGER"},
            {"relation", "INTEGER"},
            {"edit", "INTEGER"}}},
          {"Info", {{"tip", "TEXT"}, {"comm", "TEXT"}}},
          {"Material", {{"material", "TEXT"}, {"idMater", "INTEGER"}, {"tip", "TEXT"}, {"sposob", "TEXT"}}}};
}

// An empty table list, as for MaterialParts, still puts the file through the integrity and
// permission checks, while the column check has nothing to compare. Tables found in a file but not
// listed here are not reported. A new shipped file needs an entry here to be covered.
std::vector<ExpectedFile> ExpectedFiles() {
  const std::vector<std::string> otherKinds = {"Soldering", "Glue", "Sewing", "Brackets"};
  return {
      {"ParamValue", "ParamValue.db", ParamValueTables()},
      {"ParamConstr", "ParamConstr.db", TextLists({"NamePer", "CommPer", "ZnParSvHov"})},
      {"MaterialParts", "MaterialParts.db", {}},
      {"Standart", "SysWeld/Standart.db", {kStandart, kTipSposob, kSposobComm}},
      {"StandartWork", "SysWeld/StandartWork.db", {kStandart}},
      {"NoStandart", "SysWeld/NoStandart.db", TextLists({"TipNoStandart", "SposobNoStandart"})},
      {"StandartOther", "SysOther/StandartOther.db", TextLists(otherKinds)},
      {"NoStandartOther", "SysOther/NoStandartOther.db", TextLists(otherKinds)},
      {"Gost5264", "ГОСТ 5264-80/ГОСТ 5264-80.db", StandardOwnTables()},
      {"Gost14771", "ГОСТ 14771-76/ГОСТ 14771-76.db", StandardOwnTables()},
  };
}

class ShippedFile : public testing::TestWithParam<ExpectedFile> {};

TEST_P(ShippedFile, OpensReadOnlyAndPassesTheIntegrityCheck) {
  const ShippedDatabase db(GetParam().path);
  ASSERT_TRUE(db.IsOpen()) << db.OpenError();
  // SQLite answers with the single row "ok" for a sound database and with descriptions of the
  // problems otherwise. The row count is asserted first because the next line indexes the result.
  const auto result = db.Rows("PRAGMA integrity_check");
  ASSERT_EQ(result.size(), 1U);
  EXPECT_EQ(result[0].at(0), "ok");
}

TEST_P(ShippedFile, HoldsItsTablesWithTheirColumnsInOrder) {
  const ShippedDatabase db(GetParam().path);
  ASSERT_TRUE(db.IsOpen()) << db.OpenError();
  for (const ExpectedTable& table : GetParam().tables) {
    // Names the table in a failure message, since the loop runs through several tables in one
    // test.
    SCOPED_TRACE(table.name);
    EXPECT_TRUE(db.HasTable(table.name));
    // The whole lists are compared, so a missing, additional, renamed, retyped or moved column
    // fails.
    EXPECT_EQ(db.Columns(table.name), table.columns);
  }
}

TEST_P(ShippedFile, IsNotWritableByGroupOrOthers) {
  namespace fs = std::filesystem;
  const fs::perms permissions = fs::status(ShippedDatabase::DataRoot() / GetParam().path).permissions();
  // Mode 0644 masked with 0022 gives zero and passes, whereas 0664 leaves 0020 and fails.
  EXPECT_EQ(permissions & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
  // The mask alone would also accept a file with no permissions at all, so reading by the owner is
  // checked separately.
  EXPECT_NE(permissions & fs::perms::owner_read, fs::perms::none);
}

// GoogleTest accepts letters, digits and underscores in these names, and they must be unique
// within the suite. New labels have to keep to that.
std::string FileTestName(const testing::TestParamInfo<ExpectedFile>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedFile, testing::ValuesIn(ExpectedFiles()), FileTestName);

// Looks for the directory alone; what it contains is not examined.
TEST(ShippedFolders, MassPerMetreFolderExistsForTheDesignersDatabases) {
  EXPECT_TRUE(std::filesystem::is_directory(ShippedDatabase::DataRoot() / "MassMaterial"));
}

}  // namespace
