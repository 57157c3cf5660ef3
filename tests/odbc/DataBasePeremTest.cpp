// The variable database of a standard: descriptions and per-type parameter tables.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "DataBaseFixture.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"

namespace seamline::test {
namespace {

// Relative to the data root, as Query and MakeDataBase take it; file_ holds the full path of the
// same file for the library calls.
const std::string kOwnFile = "ГОСТ 5264-80/ГОСТ 5264-80.db";

// One variable of a parameter table with its rows.
struct Variable {
  // The kind decides how many columns the variable has and their SQL types: kind 0 has one TEXT
  // and three REAL columns, kind 6 one TEXT and one INTEGER.
  int type;
  std::vector<QString> columns;
  // One inner vector per table row, its cells in the order of columns. Variables written to one
  // table need the same number of rows.
  std::vector<std::vector<QString>> rows;
};

class DataBasePeremTest : public DataBaseTest {
 protected:
  void SetUp() override {
    DataBaseTest::SetUp();
    MakeStandardDataBases();
    file_ = DataFile(kOwnFile);
  }

  // Builds the editor's records; the row vectors live in the fixture.
  std::vector<stParamColumn> Columns(const std::vector<Variable>& variables) {
    // Each call discards the rows of the one before, so records from an earlier call must not be
    // used afterwards.
    storage_.clear();
    // The records keep pointers to elements of storage_. Without the reserve, a growing storage_
    // would move its elements and leave the earlier pArrData pointers dangling.
    storage_.reserve(variables.size());
    std::vector<stParamColumn> param;
    for (const Variable& v : variables) {
      stParamColumn column;
      column.type = v.type;
      for (size_t i = 0; i < v.columns.size(); ++i) column.qPar[i] = v.columns[i];
      storage_.emplace_back();
      for (const auto& row : v.rows) {
        stDataColumn data;
        for (size_t i = 0; i < row.size(); ++i) data.qData[i] = row[i];
        storage_.back().push_back(data);
      }
      column.pArrData = &storage_.back();
      param.push_back(column);
    }
    return param;
  }

  // Writes the whole table of a joint type through the library. The records live only for the
  // call, while their rows stay in storage_.
  bool Create(const std::wstring& tip, const std::vector<Variable>& variables) {
    std::wstring type = tip;
    auto param = Columns(variables);
    return CreateDataBaseParamPer(file_, type, param);
  }

  // The joint type is itself the table name, hence the quoted identifier. This reads through
  // SQLite directly, so a wrong write cannot be hidden by an equally wrong library read.
  Rows TableOf(const std::string& tip) { return Query(kOwnFile, "SELECT * FROM \"" + tip + "\""); }
  Rows ColumnTypes(const std::string& tip) {
    return Query(kOwnFile, "SELECT name, type FROM pragma_table_info('" + tip + "')");
  }

  // Tests of a missing database point this at another file before calling Create.
  std::wstring file_;
  // Owns the rows behind the pArrData pointers given out by Columns.
  std::vector<std::vector<stDataColumn>> storage_;
};

// Two rows, like kExecution, so that both can share one table.
const Variable kThickness{0, {"s_str", "s_min", "s_max", "s_def"}, {{"1-2", "1", "2", "1.5"}, {"2-4", "2", "4", "3"}}};
const Variable kExecution{6, {"isp", "isp_n"}, {{"а", "1"}, {"б", "2"}}};

TEST_F(DataBasePeremTest, FirstTableOfANewJointType) {
  // The variables stand side by side: row i of the table joins row i of each variable. The column
  // type shows in the text read back: "1" comes back as "1.0" from REAL and as "1" from INTEGER.
  ASSERT_TRUE(Create(L"С8", {kThickness, kExecution}));
  EXPECT_EQ(ColumnTypes("С8"), (Rows{{"s_str", "TEXT"},
                                     {"s_min", "REAL"},
                                     {"s_max", "REAL"},
                                     {"s_def", "REAL"},
                                     {"isp", "TEXT"},
                                     {"isp_n", "INTEGER"}}));
  EXPECT_EQ(TableOf("С8"), (Rows{{"1-2", "1.0", "2.0", "1.5", "а", "1"}, {"2-4", "2.0", "4.0", "3.0", "б", "2"}}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DataBasePeremTest, ReplacesAnExistingTable) {
  // The fixture's С2 table already has two rows and other columns; afterwards only the new columns
  // with their single row may be left.
  ASSERT_TRUE(Create(L"С2", {Variable{3, {"b_nom", "b_p", "b_m"}, {{"2", "0.5", "-0.5"}}}}));
  EXPECT_EQ(TableOf("С2"), (Rows{{"2.0", "0.5", "-0.5"}}));
}

TEST_F(DataBasePeremTest, NumbersKeepFullPrecisionAndTextsStayAsTheyAre) {
  // The same "1234567" is stored once as TEXT and once as REAL, which reads back as "1234567.0"
  // without loss of digits. An empty cell becomes NULL. In REAL columns "abc" becomes 0.0, "2,5"
  // is read with its comma as 2.5, and the spaces around 7 are ignored.
  ASSERT_TRUE(Create(L"С2", {Variable{0, {"a", "b", "c", "d"}, {{"1234567", "1234567", "0.123456789", ""}}},
                             Variable{3, {"e", "f", "g"}, {{"abc", "2,5", " 7 "}}}}));
  EXPECT_EQ(TableOf("С2"), (Rows{{"1234567", "1234567.0", "0.123456789", "NULL", "0.0", "2.5", "7.0"}}));
}

TEST_F(DataBasePeremTest, AllKindsHaveTheirColumns) {
  std::vector<Variable> all;
  // Column counts by kind, 0 to 8, adding up to 18. Kind 2 therefore starts at index 4 + 4 = 8,
  // kind 4 at 12 and kind 8 at 17, the indexes checked below.
  const int counts[] = {4, 4, 1, 3, 1, 1, 2, 1, 1};
  for (int kind = 0; kind <= 8; ++kind) {
    // Starts with one empty row, which the loop fills cell by cell. Every value is a whole number,
    // such as 31 for kind 3, column 1, so the INTEGER columns accept it too.
    Variable v{kind, {}, {{}}};
    for (int c = 0; c < counts[kind]; ++c) {
      v.columns.push_back(QStringLiteral("v%1_%2").arg(kind).arg(c));
      v.rows[0].push_back(QStringLiteral("%1").arg(kind * 10 + c));
    }
    all.push_back(v);
  }
  ASSERT_TRUE(Create(L"У4", all));
  const Rows types = ColumnTypes("У4");
  ASSERT_EQ(types.size(), 18u);
  EXPECT_EQ(types[8], (std::vector<std::string>{"v2_0", "TEXT"}));
  EXPECT_EQ(types[12], (std::vector<std::string>{"v4_0", "INTEGER"}));
  EXPECT_EQ(types[17], (std::vector<std::string>{"v8_0", "INTEGER"}));
}

// A variable without rows is no error: the table is created with its columns and stays empty.
TEST_F(DataBasePeremTest, NoRowsGiveAnEmptyTable) {
  ASSERT_TRUE(Create(L"Т3", {Variable{2, {"imeFrw"}, {}}}));
  EXPECT_EQ(ColumnTypes("Т3"), (Rows{{"imeFrw", "TEXT"}}));
  EXPECT_TRUE(TableOf("Т3").empty());
}

struct RefusedCase {
  std::string what;
  std::vector<Variable> variables;
  // True when the refusal shows exactly one message, false when it is silent.
  bool warns;
};

class RefusedParamTest : public DataBasePeremTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedParamTest, LeavesTheTableAsItWas) {
  // The contents are taken before the call, because a refusal must leave the old table whole, even
  // one that comes to light only while the new table is being written.
  const Rows before = TableOf("С2");
  EXPECT_FALSE(Create(L"С2", GetParam().variables));
  EXPECT_EQ(TableOf("С2"), before);
  EXPECT_EQ(MessageTexts().size(), GetParam().warns ? 1u : 0u);
}

// Records that do not fit together, such as none at all, an unknown kind or unequal row counts,
// are refused silently. Values and names that cannot be stored give a message. Integers are strict
// where REAL is lenient: "12.7" and "3 шт" are refused, and so is 4294967296, which is 2^32 and
// too large for 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedParamTest,
    ::testing::Values(RefusedCase{"no variables", {}, false},
                      RefusedCase{"kind 9", {kThickness, Variable{9, {"x"}, {{"1"}, {"2"}}}}, false},
                      RefusedCase{"kind -1", {Variable{-1, {"x"}, {{"1"}}}}, false},
                      RefusedCase{"not an integer", {Variable{4, {"iDopDet"}, {{"1"}, {"12.7"}}}}, true},
                      RefusedCase{"integer too large", {Variable{8, {"idMater"}, {{"4294967296"}}}}, true},
                      RefusedCase{"integer with text", {Variable{6, {"t", "n"}, {{"a", "3 шт"}}}}, true},
                      RefusedCase{"fewer rows", {kThickness, Variable{2, {"imeFrw"}, {{"a"}}}}, false},
                      RefusedCase{"duplicate column", {Variable{2, {"a"}, {{"x"}}}, Variable{2, {"a"}, {{"y"}}}}, true},
                      RefusedCase{"NUL in a column name", {Variable{2, {QString(QChar(0))}, {{"x"}}}}, true}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) {
      std::string name = param.param.what;
      // Test names may hold only letters, digits and underscores, so "kind -1" becomes "kind__1"
      // and still differs from "kind_9". The cast is needed because isalnum is undefined for
      // negative char values.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// SQLite can create a missing file on opening, so the test makes sure that neither the file nor
// its directory appears. The refusal is silent.
TEST_F(DataBasePeremTest, FileThatDoesNotExistIsNeverCreated) {
  file_ = DataFile("ГОСТ 15164-78/ГОСТ 15164-78.db");
  EXPECT_FALSE(Create(L"С2", {kThickness}));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(std::filesystem::exists(DataRoot() / "ГОСТ 15164-78"));
}

TEST_F(DataBasePeremTest, DropOfATypeTable) {
  std::wstring tip = L"С2";
  std::wstring none = L"С99";
  EXPECT_TRUE(DeleteDataBaseParamPer(file_, tip));
  // Dropping a table that does not exist also counts as success, without a message.
  EXPECT_TRUE(DeleteDataBaseParamPer(file_, none));
  std::wstring file = file_;
  EXPECT_FALSE(IsDataBaseTable(file, "С2"));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DataBasePeremTest, ColumnsOfAVariableAreRead) {
  std::wstring standard = L"ГОСТ 5264-80";
  std::vector<stDataColumn> rows;
  stParamColumn gap;
  // Kind 3 reads three columns, named by the first three entries of qPar; the fourth cell of each
  // row stays empty.
  gap.type = 3;
  gap.qPar[0] = QStringLiteral("b_nom");
  gap.qPar[1] = QStringLiteral("b_p");
  gap.qPar[2] = QStringLiteral("b_m");
  gap.pArrData = &rows;
  ASSERT_TRUE(LoadDBstDataColumn(standard, QStringLiteral("С2"), gap));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].qData[1], QStringLiteral("0.5"));
  // NULL arrives as an empty text. QString compares null and empty as equal, so this check accepts
  // either.
  EXPECT_EQ(rows[0].qData[2], QString());  // NULL
  EXPECT_EQ(rows[1].qData[0], QStringLiteral("1.0"));
  EXPECT_TRUE(rows[1].qData[3].isEmpty());

  std::vector<stDataColumn> items;
  ParamColumnData thickness;
  // The kind sets only how many columns are read, here two, so the thickness columns can be read
  // through kind 6. This loader takes the column names from a stDataColumn instead of qPar.
  thickness.type = 6;
  thickness.pArrItem = &items;
  stDataColumn names;
  names.qData[0] = QStringLiteral("s_str");
  names.qData[1] = QStringLiteral("s_min");
  std::wstring tip = L"С2";
  ASSERT_TRUE(LoadDBstDataItem(standard, tip, thickness, names));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].qData[0], QStringLiteral("2-4"));
  EXPECT_EQ(items[1].qData[1], QStringLiteral("2.0"));
  EXPECT_TRUE(items[1].qData[2].isEmpty());
}

// An empty standard, an empty type and an unknown kind fail silently; a missing file and a missing
// column are each reported. Messages pile up over all five calls, so the final list also proves
// the order and that kind 9 added nothing.
TEST_F(DataBasePeremTest, ReadingFailures) {
  std::wstring standard = L"ГОСТ 5264-80";
  std::wstring other = L"ГОСТ 15164-78";
  std::wstring empty;
  std::vector<stDataColumn> rows;
  stParamColumn column;
  column.type = 2;
  column.qPar[0] = QStringLiteral("нет");
  column.pArrData = &rows;
  EXPECT_FALSE(LoadDBstDataColumn(empty, QStringLiteral("С2"), column));
  EXPECT_FALSE(LoadDBstDataColumn(standard, QString(), column));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(LoadDBstDataColumn(other, QStringLiteral("С2"), column));
  EXPECT_FALSE(LoadDBstDataColumn(standard, QStringLiteral("С2"), column));
  column.type = 9;
  EXPECT_FALSE(LoadDBstDataColumn(standard, QStringLiteral("С2"), column));
  // A missing file is named with its full path, a failed query only with the file name and
  // SQLite's error.
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::wstring>{Text(30572) + DataRootText() + L"ГОСТ 15164-78/ГОСТ 15164-78.db",
                                       Text(32165) + L"ГОСТ 5264-80.db: no such column: нет"}));
  EXPECT_TRUE(rows.empty());
}

// Writer and reader must agree on the columns of a kind: the table is written by the library and
// read back by the library, with the same kind on both sides.
TEST_F(DataBasePeremTest, WrittenTableIsReadBack) {
  ASSERT_TRUE(Create(L"С8", {kThickness, kExecution}));
  std::wstring standard = L"ГОСТ 5264-80";
  std::vector<stDataColumn> rows;
  stParamColumn column;
  column.type = kExecution.type;
  column.qPar[0] = QStringLiteral("isp");
  column.qPar[1] = QStringLiteral("isp_n");
  column.pArrData = &rows;
  ASSERT_TRUE(LoadDBstDataColumn(standard, QStringLiteral("С8"), column));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].qData[0], QStringLiteral("б"));
  EXPECT_EQ(rows[1].qData[1], QStringLiteral("2"));
}

// ---------------------------------------------------------------- descriptions

stDBOpisPeremen Description(const std::wstring& tip, const std::wstring& name, const std::wstring& comm, int type) {
  // Value initialisation zeroes the record before the texts are copied into its fields. The fixed
  // relation 2 and edit 1 are the last two values of the Peremen rows expected below.
  stDBOpisPeremen d{};
  CopyColumnText(d.tip, tip);
  CopyColumnText(d.ime, name);
  CopyColumnText(d.comm, comm);
  d.type = type;
  d.relation = 2;
  d.edit = 1;
  return d;
}

TEST_F(DataBasePeremTest, DescriptionsAreRewrittenAndReadBack) {
  std::wstring standard = L"ГОСТ 5264-80";
  std::wstring tip = L"С2";
  // The second record names another type on purpose: rows are stored under the type passed to the
  // call, so it ends up as С2. The quotes in the first comment must reach the table unchanged.
  std::vector<stDBOpisPeremen> variables{Description(L"С2", L"e", L"Ширина шва 'e'", 3),
                                         Description(L"чужой", L"g", L"Выпуклость", 3)};
  ASSERT_TRUE(SaveDataBaseOpisPer(standard, tip, variables, QStringLiteral("Толщина 2–4 мм")));
  EXPECT_EQ(Query(kOwnFile, "SELECT * FROM Peremen WHERE tip = 'С2'"),
            (Rows{{"С2", "e", "Ширина шва 'e'", "3", "2", "1"}, {"С2", "g", "Выпуклость", "3", "2", "1"}}));
  EXPECT_EQ(Query(kOwnFile, "SELECT * FROM Info WHERE tip = 'С2'"), (Rows{{"С2", "Толщина 2–4 мм"}}));
  // The rewrite is limited to one type; the rows of Т1 in both tables must survive it.
  EXPECT_EQ(Query(kOwnFile, "SELECT count(*) FROM Peremen WHERE tip = 'Т1'"), Rows{{"1"}});
  EXPECT_EQ(Query(kOwnFile, "SELECT comm FROM Info WHERE tip = 'Т1'"), Rows{{"2-40"}});

  std::vector<stDBOpisPeremen> read;
  ASSERT_TRUE(LoadDataBase(slBDStandartOpisPerem, &read, "ГОСТ 5264-80", "С2", true, {}));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(FieldText(read[0].comm), L"Ширина шва 'e'");
  QString info;
  ASSERT_TRUE(LoadDataBase(slBDStandartTipInfo, &info, "ГОСТ 5264-80", "С2", true, {}));
  EXPECT_EQ(info, QStringLiteral("Толщина 2–4 мм"));
}

// False does not mean that nothing happened here: the old rows of С2 are deleted from both tables,
// and the new info text is not stored. The one Peremen row left belongs to Т1.
TEST_F(DataBasePeremTest, EmptyDescriptionListRemovesTheTypeAndGivesFalse) {
  std::wstring standard = L"ГОСТ 5264-80";
  std::wstring tip = L"С2";
  std::vector<stDBOpisPeremen> none;
  EXPECT_FALSE(SaveDataBaseOpisPer(standard, tip, none, QStringLiteral("x")));
  EXPECT_EQ(Query(kOwnFile, "SELECT count(*) FROM Peremen WHERE tip = 'С2'"), Rows{{"0"}});
  EXPECT_EQ(Query(kOwnFile, "SELECT count(*) FROM Info WHERE tip = 'С2'"), Rows{{"0"}});
  EXPECT_EQ(Query(kOwnFile, "SELECT count(*) FROM Peremen"), Rows{{"1"}});
}

TEST_F(DataBasePeremTest, FailedDescriptionRewriteKeepsTheOldRows) {
  // Without the comm column the Info part of the rewrite must fail. The old Peremen rows s and b
  // have to be there afterwards, so both tables change together or not at all.
  MakeDataBase(kOwnFile, "DROP TABLE Info; CREATE TABLE Info (tip TEXT);");
  std::wstring standard = L"ГОСТ 5264-80";
  std::wstring tip = L"С2";
  std::vector<stDBOpisPeremen> variables{Description(L"С2", L"e", L"Ширина", 3)};
  EXPECT_FALSE(SaveDataBaseOpisPer(standard, tip, variables, QStringLiteral("x")));
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(Query(kOwnFile, "SELECT ime FROM Peremen WHERE tip = 'С2'"), (Rows{{"s"}, {"b"}}));
}

TEST_F(DataBasePeremTest, DescriptionsOfAStandardWithoutDataBase) {
  std::wstring standard = L"ГОСТ 15164-78";
  // A standard name that climbs out of its directory is refused with a message, although the
  // missing database before it fails silently.
  std::wstring refused = L"../ГОСТ 5264-80";
  std::wstring tip = L"С2";
  std::vector<stDBOpisPeremen> variables{Description(L"С2", L"e", L"Ширина", 3)};
  EXPECT_FALSE(SaveDataBaseOpisPer(standard, tip, variables, QStringLiteral("x")));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(std::filesystem::exists(DataRoot() / "ГОСТ 15164-78"));
  EXPECT_FALSE(SaveDataBaseOpisPer(refused, tip, variables, QStringLiteral("x")));
  EXPECT_EQ(MessageTexts().size(), 1u);
}

// Removal covers both Peremen and Info, and only the given type.
TEST_F(DataBasePeremTest, DescriptionsOfATypeAreRemoved) {
  std::wstring tip = L"С2";
  ASSERT_TRUE(DeleteDataBaseOpisPer(file_, tip));
  EXPECT_EQ(Query(kOwnFile, "SELECT tip FROM Peremen"), Rows{{"Т1"}});
  EXPECT_EQ(Query(kOwnFile, "SELECT tip FROM Info"), Rows{{"Т1"}});
}

TEST_F(DataBasePeremTest, VariableDataBaseIsCreatedFromNothing) {
  // The directory is made first; the first CreateDataBase call then creates the file, and the
  // second adds the Info table to it.
  std::filesystem::create_directories(DataRoot() / "ГОСТ 11534-75");
  std::wstring file = DataFile("ГОСТ 11534-75/ГОСТ 11534-75.db");
  ASSERT_TRUE(CreateDataBase(file, "Peremen",
                             "(\"tip\" TEXT, \"ime\" TEXT, \"comm\" TEXT, \"type\" INTEGER, \"relation\" INTEGER, "
                             "\"edit\" INTEGER)"));
  ASSERT_TRUE(CreateDataBase(file, "Info", "(\"tip\" TEXT, \"comm\" TEXT)"));
  std::wstring standard = L"ГОСТ 11534-75";
  std::wstring tip = L"У4";
  std::vector<stDBOpisPeremen> variables{Description(L"У4", L"b", L"Зазор", 3)};
  // Descriptions can be saved only now that both tables exist. The parameter table follows in the
  // same file, and its "1" reads back as "1.0" because kind 3 columns are REAL.
  ASSERT_TRUE(SaveDataBaseOpisPer(standard, tip, variables, QStringLiteral("2-30")));
  std::vector<stParamColumn> param = Columns({Variable{3, {"b_nom", "b_p", "b_m"}, {{"1", "1", "-1"}}}});
  ASSERT_TRUE(CreateDataBaseParamPer(file, tip, param));
  EXPECT_EQ(Query("ГОСТ 11534-75/ГОСТ 11534-75.db", "SELECT * FROM \"У4\""), (Rows{{"1.0", "1.0", "-1.0"}}));
}

}  // namespace
}  // namespace seamline::test
