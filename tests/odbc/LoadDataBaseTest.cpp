// Reading every database kind, rewriting the writable kinds, and the standard lookups.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "DataBaseFixture.h"
#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"

namespace seamline::test {
namespace {

// These tests read small SQLite databases through LoadDataBase, rewrite them through SaveDataBase
// and query them through GetSysParamStandart and LoadSysParamTip. The fixture creates the
// databases before each test, and the kind passed to a call decides both where the data lies and
// which type the untyped target pointer must have. Results are checked in the caller's containers,
// and for rewrites also by a direct Query or by comparing file bytes. Warnings are collected by
// the fixture and compared through MessageTexts, so a test can require an exact message or
// silence.
const std::string kStandard = "ГОСТ 5264-80";
const std::string kGasStandard = "ГОСТ 14771-76";

class LoadDataBaseTest : public DataBaseTest {
 protected:
  void SetUp() override {
    DataBaseTest::SetUp();
    // Runs after the base set-up and gives derived suites the same starting rows, for example 3, 4
    // and 5 in Katet, on which the expected values below depend.
    MakeStandardDataBases();
  }
  // Uses EXPECT because gtest's ASSERT macros work only in functions returning void. After a
  // failed load the list is still returned, so the caller's comparison also shows what was read.
  std::vector<std::wstring> Texts(slTypeDataBase kind, const std::string& table, bool bBDValue = true,
                                  const std::string& other = {}) {
    std::vector<std::wstring> list;
    EXPECT_TRUE(LoadDataBase(kind, &list, table, {}, bBDValue, other));
    return list;
  }
};

struct TextListCase {
  slTypeDataBase kind;
  std::string table;
  // True selects ParamValue.db and false ParamConstr.db for the value lists. A non-empty otherFile
  // takes precedence: TipNoStandart is read from SysWeld/NoStandart.db although its flag is false.
  bool bBDValue;
  std::string otherFile;
  std::vector<std::wstring> expected;
};

class TextListKindTest : public LoadDataBaseTest, public ::testing::WithParamInterface<TextListCase> {};

TEST_P(TextListKindTest, ReadsTheFirstColumnOfEveryRow) {
  const TextListCase& c = GetParam();
  EXPECT_EQ(Texts(c.kind, c.table, c.bBDValue, c.otherFile), c.expected);
  // A successful reading must also be quiet; a warning beside correct rows counts as a failure.
  EXPECT_TRUE(MessageTexts().empty());
}

// The Soldering and ГОСТ 19249-73 cases belong together: the text read from the first table is the
// name of the second, so table names here come from data and may hold Cyrillic, spaces and
// hyphens.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TextListKindTest,
    ::testing::Values(TextListCase{slBDValueText, "Katet", true, {}, {L"3", L"4", L"5"}},
                      TextListCase{slBDValueText, "NamePer", false, {}, {L"b", L"c"}},
                      TextListCase{slBDValueText, "TipNoStandart", false, "SysWeld/NoStandart.db", {L"Особый"}},
                      TextListCase{slBDTextTT, "TemplateTT", false, {}, {L"Швы по ГОСТ 5264-80."}},
                      TextListCase{slBDTextOtherTT, "TemplateTT", true, {}, {L"Швы по ГОСТ 5264-80."}},
                      TextListCase{slBDStandartOther, "Soldering", true, {}, {L"ГОСТ 19249-73"}},
                      TextListCase{slBDParStandartOther, "ГОСТ 19249-73", true, {}, {L"ПОС 61"}},
                      TextListCase{slBDNoStandartOther, "Glue", true, {}, {L"БФ-2"}}));

// Loading appends and never clears the target, so a caller that reuses a vector must empty it
// first or it will see old and new rows together.
TEST_F(LoadDataBaseTest, AppendsAfterTheElementsAlreadyThere) {
  std::vector<std::wstring> list{L"есть"};
  ASSERT_TRUE(LoadDataBase(slBDValueText, &list, "Katet", {}, true, {}));
  EXPECT_EQ(list, (std::vector<std::wstring>{L"есть", L"3", L"4", L"5"}));
}

// The element type must match the kind, int for slBDValueInt and double for slBDValueDouble, since
// the compiler cannot check the untyped pointer. Both 0.5 and 12.75 are exact in binary, so plain
// equality is sound.
TEST_F(LoadDataBaseTest, NumberKinds) {
  std::vector<int> counts;
  std::vector<double> sizes;
  ASSERT_TRUE(LoadDataBase(slBDValueInt, &counts, "Counts", {}, true, {}));
  ASSERT_TRUE(LoadDataBase(slBDValueDouble, &sizes, "Sizes", {}, true, {}));
  EXPECT_EQ(counts, (std::vector<int>{1, 20}));
  EXPECT_EQ(sizes, (std::vector<double>{0.5, 12.75}));
}

// The two kinds read separate files, Standart.db and StandartWork.db, which start with the same
// rows here. The size is asserted first because the checks after it index the list.
TEST_F(LoadDataBaseTest, StandardsLists) {
  for (const slTypeDataBase kind : {slBDStandart, slBDStandartWork}) {
    std::vector<stDBStandart> list;
    ASSERT_TRUE(LoadDataBase(kind, &list, {}, {}, true, {}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].mark, 1);
    // Three spaces separate the designation from the title. The lookups further down cut the name
    // at this separator, so it must survive reading unchanged.
    EXPECT_EQ(FieldText(list[0].name), L"ГОСТ 5264-80   Ручная дуговая сварка");
    EXPECT_EQ(FieldText(list[1].comm), L"В газе");
    EXPECT_EQ(list[1].sposob, 1);
    EXPECT_EQ(list[0].material, 1);
    EXPECT_EQ(list[0].filtr, 17);
    // The filtr value 17 is 0x11 with its lowest bit set, yet this flag stays false: reading does
    // not copy that bit into it.
    EXPECT_FALSE(list[0].bFiltrTip[0]);
  }
}

// A text too long for its fixed field empties that field instead of being cut short. The row
// itself is kept, as the seventh one, and its next method is still read as ИП.
TEST_F(LoadDataBaseTest, TipSposobOfOneStandardWithTooLongMethodLeftEmpty) {
  std::vector<stDBTipSposob> rows;
  ASSERT_TRUE(LoadDataBase(slBDTipSposob, &rows, kGasStandard, {}, true, {}));
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(FieldText(rows[0].tip), L"*");
  EXPECT_EQ(FieldText(rows[0].sposob4), L"УП");
  EXPECT_EQ(FieldText(rows[1].typeTip), L"С");
  EXPECT_EQ(FieldText(rows[6].standart), L"ГОСТ 14771-76");
  EXPECT_EQ(FieldText(rows[6].sposob1), L"");  // 12 characters do not fit the field
  EXPECT_EQ(FieldText(rows[6].sposob2), L"ИП");
}

TEST_F(LoadDataBaseTest, SposobComm) {
  std::vector<stDBCommSposob> rows;
  ASSERT_TRUE(LoadDataBase(slBDSposobComm, &rows, {}, {}, true, {}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(FieldText(rows[0].comm), L"Плавящимся электродом");
}

// An empty fourth argument returns the whole table, four rows, while "Т1" narrows it to two. The
// order matters: the general row precedes the one with param 3, and LoadSysParamTip takes the
// first that fits.
TEST_F(LoadDataBaseTest, TypeTableOfAStandardAllOrOneType) {
  std::vector<stDBParamTip> all;
  std::vector<stDBParamTip> tee;
  ASSERT_TRUE(LoadDataBase(slBDParTipStandart, &all, kGasStandard, {}, true, {}));
  ASSERT_TRUE(LoadDataBase(slBDParTipStandart, &tee, kGasStandard, "Т1", true, {}));
  EXPECT_EQ(all.size(), 4u);
  ASSERT_EQ(tee.size(), 2u);
  EXPECT_EQ(FieldText(tee[0].comm), L"Любой способ");
  EXPECT_EQ(tee[1].param, 3);
}

// The target is a pair of pointers to two parallel vectors owned by the caller. One row adds one
// element to each, so names[i] belongs to densities[i].
TEST_F(LoadDataBaseTest, MaterialLists) {
  std::vector<std::wstring> names;
  std::vector<double> densities;
  stDBParamMaterial list{&names, &densities};
  ASSERT_TRUE(LoadDataBase(slBDListMaterial, &list, "Material", {}, true, {}));
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Сталь", L"Д'16"}));
  EXPECT_EQ(densities, (std::vector<double>{0.00785, 0.0028}));
}

TEST_F(LoadDataBaseTest, OwnDataBaseOfAStandard) {
  // Unlike the vector kinds, this one replaces its target: the earlier text is gone after the
  // load.
  QString info = QStringLiteral("прежний");
  ASSERT_TRUE(LoadDataBase(slBDStandartTipInfo, &info, kStandard, "С2", true, {}));
  EXPECT_EQ(info, QStringLiteral("1-4 мм"));  // the last row wins

  std::vector<stDBOpisPeremen> variables;
  ASSERT_TRUE(LoadDataBase(slBDStandartOpisPerem, &variables, kStandard, "С2", true, {}));
  ASSERT_EQ(variables.size(), 2u);
  EXPECT_EQ(FieldText(variables[1].ime), L"b");
  EXPECT_EQ(FieldText(variables[1].comm), L"Зазор");
  EXPECT_EQ(variables[1].type, 3);
  EXPECT_EQ(variables[1].relation, 1);

  std::vector<stBDIndexMaterial> materials;
  // For this kind the last argument carries a welding method, not the file path that the value
  // lists expect there.
  ASSERT_TRUE(LoadDataBase(slBDIndexMaterial, &materials, kStandard, "С2", true, "ИП"));
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[1].qMaterial, QStringLiteral("09Г2С"));
  EXPECT_EQ(materials[1].idMaterial, 2);

  std::vector<stDBThicknessParts> thickness;
  // With no joint type given, the notes of several types arrive in one list, each row naming its
  // type in tip.
  ASSERT_TRUE(LoadDataBase(slBDStandartAllTipInfo, &thickness, kStandard, {}, true, {}));
  ASSERT_EQ(thickness.size(), 3u);
  EXPECT_EQ(FieldText(thickness[1].tip), L"Т1");
  EXPECT_EQ(thickness[1].wsThickness, L"2-40");
}

TEST_F(LoadDataBaseTest, MaterialPartsAndMassPerMetre) {
  std::vector<stDBCommMaterialParts> parts;
  ASSERT_TRUE(LoadDataBase(slBDMaterialComm, &parts, kStandard, {}, true, {}));
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(FieldText(parts[0].comm), L"Сталь + сталь");
  EXPECT_EQ(parts[0].index, 1);

  std::vector<stBDMassPM> mass;
  // Here the third argument names the file, MassMaterial/Сталь.db, and the fourth the table inside
  // it. The numbers come back as text with a decimal comma, such as 4,5 and 0,126.
  ASSERT_TRUE(LoadDataBase(slBDMassMaterialPM, &mass, "Сталь", "Т1", true, {}));
  ASSERT_EQ(mass.size(), 2u);
  EXPECT_EQ(mass[1].thickness, QStringLiteral("4,5"));
  EXPECT_EQ(mass[1].mass, QStringLiteral("0,126"));
}

// The material file exists but has no such table. This kind reports it with its own text and the
// pair material::table, where the value lists would give the file name and SQLite's message.
TEST_F(LoadDataBaseTest, MassTableErrorNamesMaterialAndTable) {
  std::vector<stBDMassPM> mass;
  EXPECT_FALSE(LoadDataBase(slBDMassMaterialPM, &mass, "Сталь", "Н9", true, {}));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30913) + L"Сталь::Н9"});
}

// A missing material file has a message of its own, ending in the full path, so it can be told
// apart from a missing table.
TEST_F(LoadDataBaseTest, MissingFileWarnsWithItsPath) {
  std::vector<stBDMassPM> mass;
  EXPECT_FALSE(LoadDataBase(slBDMassMaterialPM, &mass, "Медь", "Т1", true, {}));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30572) + DataRootText() + L"MassMaterial/Медь.db"});
}

TEST_F(LoadDataBaseTest, MissingTableWarnsWithSqliteMessage) {
  std::vector<std::wstring> list{L"есть"};
  EXPECT_FALSE(LoadDataBase(slBDValueText, &list, "Нет", {}, true, {}));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32165) + L"ParamValue.db: no such table: Нет"});
  // A failed load leaves the caller's list as it was, so earlier contents remain usable.
  EXPECT_EQ(list, std::vector<std::wstring>{L"есть"});
}

// Reading and writing each report the missing folder. The second identical warning is not
// suppressed, hence two entries.
TEST_F(LoadDataBaseTest, MissingDataRootWarns32164) {
  RemoveDataRoot();
  std::vector<std::wstring> list;
  EXPECT_FALSE(LoadDataBase(slBDValueText, &list, "Katet", {}, true, {}));
  EXPECT_FALSE(SaveDataBase(slBDValueText, &list, "Katet", {}, true));
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(32164), Text(32164)}));
}

// The kind is checked at both ends, so a negative value is turned down like one that is too large.
// These calls return false without a message, whereas a refused name gives one.
TEST_F(LoadDataBaseTest, KindOutsideTheTableFailsSilently) {
  std::vector<std::wstring> list;
  EXPECT_FALSE(LoadDataBase(static_cast<slTypeDataBase>(21), &list, "Katet", {}, true, {}));
  EXPECT_FALSE(LoadDataBase(static_cast<slTypeDataBase>(-1), &list, "Katet", {}, true, {}));
  EXPECT_TRUE(MessageTexts().empty());
}

struct RefusedNameCase {
  slTypeDataBase kind;
  // Passed as the third argument. For the standard and material kinds it becomes part of a path,
  // and for the value lists it is a table name.
  std::string tableOrWhere;
  std::string otherFile;
};

class RefusedNameTest : public LoadDataBaseTest, public ::testing::WithParamInterface<RefusedNameCase> {};

TEST_P(RefusedNameTest, NameFromDataNeverLeavesTheDataRoot) {
  // The file really exists one level above the data root and holds an Info table, so for paths
  // leading to it, such as "../escape.db", a missing file cannot be the reason for the failure.
  MakeDataBase("../escape.db", "CREATE TABLE Info (tip TEXT, comm TEXT);");
  std::vector<std::wstring> list;
  QString info;
  // slBDStandartTipInfo writes into a QString and the text kind into a vector, so the target has
  // to be picked by kind before it becomes an untyped pointer.
  void* target = GetParam().kind == slBDStandartTipInfo ? static_cast<void*>(&info) : &list;
  EXPECT_FALSE(LoadDataBase(GetParam().kind, target, GetParam().tableOrWhere, "С2", true, GetParam().otherFile));
  ASSERT_EQ(MessageTexts().size(), 1u);
  // rfind with position 0 is a starts-with test: the message text is fixed, while the detail after
  // it may differ from case to case.
  EXPECT_EQ(MessageTexts()[0].rfind(Text(32165), 0), 0u);
}

// The cases cover a parent folder, both kinds of slash, a line break, an empty name and an
// absolute path. The last one enters SysWeld first and then climbs two levels, so checking only
// the beginning of a path would not catch it.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNameTest,
    ::testing::Values(RefusedNameCase{slBDStandartTipInfo, "..", {}}, RefusedNameCase{slBDStandartTipInfo, "a/b", {}},
                      RefusedNameCase{slBDStandartTipInfo, "a\\b", {}},
                      RefusedNameCase{slBDStandartTipInfo, std::string("a\nb"), {}},
                      RefusedNameCase{slBDStandartTipInfo, "", {}},
                      RefusedNameCase{slBDMassMaterialPM, "../escape", {}},
                      RefusedNameCase{slBDValueText, "Info", "../escape.db"},
                      RefusedNameCase{slBDValueText, "Info", "/etc/passwd"},
                      RefusedNameCase{slBDValueText, "Info", "SysWeld/../../escape.db"}));

TEST_F(LoadDataBaseTest, TableNameWithNulIsRefused) {
  std::vector<std::wstring> list;
  // The explicit length 7 keeps the NUL and the x after it. Read as a C string the name would end
  // at Katet, an existing table, and the load would return rows for a name nobody asked for.
  EXPECT_FALSE(LoadDataBase(slBDValueText, &list, std::string("Katet\0x", 7), {}, true, {}));
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(list.empty());
}

// ---------------------------------------------------------------- rewriting

TEST_F(LoadDataBaseTest, TextsWithCyrillicAndApostrophesRoundTrip) {
  // These values come back unchanged only if they are handled as data and not as pieces of SQL:
  // the last one would end a quoted literal. The empty text must stay a row of its own, and
  // equality also proves that the old rows were replaced.
  std::vector<std::wstring> written{L"Д'Артаньян", L"шов \"угловой\"", L"", L"'; DROP TABLE Katet; --"};
  ASSERT_TRUE(SaveDataBase(slBDValueText, &written, "Katet", {}, true));
  std::vector<std::wstring> read;
  ASSERT_TRUE(LoadDataBase(slBDValueText, &read, "Katet", {}, true, {}));
  EXPECT_EQ(read, written);
  EXPECT_TRUE(MessageTexts().empty());
}

// In SQL a quote inside a quoted name is doubled, so the table is really called Л"x. SaveDataBase
// receives that plain name and must do the doubling itself. The count of Katet shows that no other
// table was hit.
TEST_F(LoadDataBaseTest, TableNameWithQuotesIsAName) {
  MakeDataBase("ParamValue.db", "CREATE TABLE \"Л\"\"x\" (v TEXT);");
  std::vector<std::wstring> written{L"1"};
  ASSERT_TRUE(SaveDataBase(slBDValueText, &written, "Л\"x", {}, true));
  EXPECT_EQ(Query("ParamValue.db", "SELECT v FROM \"Л\"\"x\""), Rows{{"1"}});
  EXPECT_EQ(Query("ParamValue.db", "SELECT count(*) FROM Katet"), Rows{{"3"}});
}

TEST_F(LoadDataBaseTest, ValueListsGoToTheChosenFile) {
  std::vector<std::wstring> names{L"h"};
  ASSERT_TRUE(SaveDataBase(slBDValueText, &names, "NamePer", {}, false));
  EXPECT_EQ(Query("ParamConstr.db", "SELECT v FROM NamePer"), Rows{{"h"}});
}

// With the usual six digits 0.1234567891234 would be stored as 0.123457 and 1234567.25 as
// 1.23457e+06. The comparison is exact, so the stored form must give back the same double.
// 2147483647 is the largest 32-bit int.
TEST_F(LoadDataBaseTest, NumbersAreStoredAtFullPrecision) {
  std::vector<double> sizes{0.1234567891234, 1234567.25};
  std::vector<int> counts{-7, 2147483647};
  ASSERT_TRUE(SaveDataBase(slBDValueDouble, &sizes, "Sizes", {}, true));
  ASSERT_TRUE(SaveDataBase(slBDValueInt, &counts, "Counts", {}, true));
  std::vector<double> readSizes;
  std::vector<int> readCounts;
  ASSERT_TRUE(LoadDataBase(slBDValueDouble, &readSizes, "Sizes", {}, true, {}));
  ASSERT_TRUE(LoadDataBase(slBDValueInt, &readCounts, "Counts", {}, true, {}));
  EXPECT_EQ(readSizes, sizes);
  EXPECT_EQ(readCounts, counts);
}

// An empty list is a valid rewrite, not a request to do nothing: the old rows are deleted and the
// call succeeds.
TEST_F(LoadDataBaseTest, EmptyListEmptiesTheTable) {
  std::vector<std::wstring> none;
  EXPECT_TRUE(SaveDataBase(slBDTextTT, &none, "TemplateTT", {}, true));
  EXPECT_TRUE(Query("ParamValue.db", "SELECT * FROM TemplateTT").empty());
}

TEST_F(LoadDataBaseTest, WorkingStandardsListIsRewritten) {
  std::vector<stDBStandart> list;
  ASSERT_TRUE(LoadDataBase(slBDStandartWork, &list, {}, {}, true, {}));
  list[1].mark = 0;
  // 0x1011 is 4113 in decimal, the form in which the query returns it. With the third of four rows
  // erased, the expected result is the untouched first row, this changed one and the former
  // fourth.
  list[1].filtr = 0x1011;
  list.erase(list.begin() + 2);
  ASSERT_TRUE(SaveDataBase(slBDStandartWork, &list, {}, {}, true));
  EXPECT_EQ(Query("SysWeld/StandartWork.db", "SELECT mark, filtr FROM Standart"),
            (Rows{{"1", "17"}, {"0", "4113"}, {"1", "0"}}));
  EXPECT_EQ(Query("SysWeld/Standart.db", "SELECT count(*) FROM Standart"), Rows{{"4"}});
}

// The lookup keeps the last list it read; a rewrite by the library is seen at once, whatever
// the file's time and size.
TEST_F(LoadDataBaseTest, TheLookupSeesTheRewrittenList) {
  std::vector<stDBStandart> list;
  ASSERT_TRUE(LoadDataBase(slBDStandartWork, &list, {}, {}, true, {}));
  // Two lookups before the rewrite make sure a list is already kept when the file changes. Without
  // them the last lookup would read the file for the first time and prove nothing about
  // refreshing.
  const int before = GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamFiltr, nullptr, nullptr);
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamFiltr, nullptr, nullptr), before);
  for (stDBStandart& row : list) row.filtr = 0x1011;
  ASSERT_TRUE(SaveDataBase(slBDStandartWork, &list, {}, {}, true));
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamFiltr, nullptr, nullptr), 0x1011);
}

// The refusal has to come before the file is altered, which is why the bytes are compared and not
// just the rows. slBDStandartWork is absent from the kinds because it may be rewritten.
TEST_F(LoadDataBaseTest, KindsThatAreNeverWrittenLeaveTheFileUnchanged) {
  const std::string before = FileBytes("SysWeld/Standart.db");
  std::vector<stDBStandart> list(1);
  for (const slTypeDataBase kind : {slBDStandart, slBDTipSposob, slBDSposobComm, slBDParTipStandart,
                                    slBDStandartTipInfo, slBDStandartOpisPerem, slBDIndexMaterial, slBDMaterialComm,
                                    slBDStandartAllTipInfo}) {
    EXPECT_FALSE(SaveDataBase(kind, &list, kStandard, {}, true)) << kind;
  }
  EXPECT_EQ(FileBytes("SysWeld/Standart.db"), before);
  std::wstring file = DataFile("SysWeld/Standart.db");
  // The deletion function is called directly as well: it must refuse a read-only kind by itself
  // and not depend on SaveDataBase having checked.
  EXPECT_FALSE(DeleteAllParamBD(slBDStandart, file, "Standart"));
  EXPECT_EQ(FileBytes("SysWeld/Standart.db"), before);
}

// The table is named after the standard, so its name needs quoting in SQL. Soldering, which lists
// that name, must keep its row when the table is rewritten.
TEST_F(LoadDataBaseTest, ListOfAnOtherJointStandardGoesToItsTable) {
  std::vector<std::wstring> list{L"ПОС 40", L"ПОС 61"};
  ASSERT_TRUE(SaveDataBase(slBDParStandartOther, &list, "ГОСТ 19249-73", {}, true));
  EXPECT_EQ(Query("SysOther/StandartOther.db", "SELECT v FROM \"ГОСТ 19249-73\""), (Rows{{"ПОС 40"}, {"ПОС 61"}}));
  EXPECT_EQ(Query("SysOther/StandartOther.db", "SELECT v FROM Soldering"), Rows{{"ГОСТ 19249-73"}});
}

TEST_F(LoadDataBaseTest, MaterialsAndMassRowsAreRewritten) {
  std::vector<std::wstring> names{L"Титан ВТ1-0"};
  std::vector<double> densities{0.0045};
  stDBParamMaterial materials{&names, &densities};
  // The table argument decides where the rows go: the "other" material kind writes to Material
  // when told to.
  ASSERT_TRUE(SaveDataBase(slBDListMaterialOther, &materials, "Material", {}, true));
  EXPECT_EQ(Query("ParamValue.db", "SELECT * FROM Material"), (Rows{{"Титан ВТ1-0", "0.0045"}}));

  // Both decimal signs are accepted: "2,5" is stored as 2.5, and the text with a point keeps its
  // ten decimals. Text that is no number and empty text both become 0.0, and their row is still
  // written.
  std::vector<stBDMassPM> mass{{QStringLiteral("2,5"), QStringLiteral("0.0512345678")}, {QStringLiteral("x"), {}}};
  ASSERT_TRUE(SaveDataBase(slBDMassMaterialPM, &mass, "Сталь", "Т1", true));
  EXPECT_EQ(Query("MassMaterial/Сталь.db", "SELECT * FROM \"Т1\""), (Rows{{"2.5", "0.0512345678"}, {"0.0", "0.0"}}));
}

// Two names with one density cannot be paired. The lengths are compared before anything is
// deleted, so the table still has its two rows.
TEST_F(LoadDataBaseTest, MaterialListOfUnequalVectorsIsRefused) {
  std::vector<std::wstring> names{L"a", L"b"};
  std::vector<double> densities{1.0};
  stDBParamMaterial materials{&names, &densities};
  EXPECT_FALSE(SaveDataBase(slBDListMaterial, &materials, "Material", {}, true));
  EXPECT_EQ(Query("ParamValue.db", "SELECT count(*) FROM Material"), Rows{{"2"}});
}

// Deletion and insertion must succeed or fail as one unit. If the deletion were kept on its own, a
// failed save would leave an empty table instead of 3, 4 and 5.
TEST_F(LoadDataBaseTest, FailedInsertionKeepsThePreviousRows) {
  std::vector<std::wstring> names{L"a"};
  std::vector<double> densities{1.0};
  stDBParamMaterial materials{&names, &densities};
  // Katet has one column: the two-column insertion fails after the deletion ran.
  EXPECT_FALSE(SaveDataBase(slBDListMaterial, &materials, "Katet", {}, true));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32165) + L"ParamValue.db: table Katet has 1 columns but 2 values were supplied"});
  EXPECT_EQ(Query("ParamValue.db", "SELECT v FROM Katet"), (Rows{{"3"}, {"4"}, {"5"}}));
}

// SQLite's default open mode creates a missing file, so writing has to require an existing one.
// Otherwise a failed save would leave an empty database behind.
TEST_F(LoadDataBaseTest, WriteToAMissingFileFailsSilentlyAndCreatesNothing) {
  std::filesystem::remove(DataRoot() / "ParamConstr.db");
  std::vector<std::wstring> list{L"a"};
  EXPECT_FALSE(SaveDataBase(slBDValueText, &list, "NamePer", {}, false));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(std::filesystem::exists(DataRoot() / "ParamConstr.db"));
}

TEST_F(LoadDataBaseTest, DamagedValueFileGivesClearMessageAndStaysUnchanged) {
  // The file exists but is not a database, so the error comes from SQLite. Loading and saving must
  // report it alike, and the attempted save must not alter a byte.
  MakeDamagedFile("ParamValue.db");
  const std::string before = FileBytes("ParamValue.db");
  std::vector<std::wstring> list{L"a"};
  EXPECT_FALSE(LoadDataBase(slBDValueText, &list, "Katet", {}, true, {}));
  EXPECT_FALSE(SaveDataBase(slBDValueText, &list, "Katet", {}, true));
  const std::wstring expected = Text(32165) + L"ParamValue.db: file is not a database";
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{expected, expected}));
  EXPECT_EQ(FileBytes("ParamValue.db"), before);
  EXPECT_EQ(list, std::vector<std::wstring>{L"a"});
}

// ---------------------------------------------------------------- lookups

TEST_F(LoadDataBaseTest, ExactDesignationWinsOverALaterPrefixMatch) {
  std::wstring name;
  // The list also holds ГОСТ 5264-80А further down, which begins with the same text. A search that
  // took the last prefix match would answer from that row instead of giving 17.
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamFiltr, nullptr, nullptr), 17);
  GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamNameFull, &name, nullptr);
  EXPECT_EQ(name, L"ГОСТ 5264-80   Ручная дуговая сварка");
}

// A small database whose standards list is a view that never ends: the lookup is bounded,
// gives the damaged-database message soon and changes nothing.
struct EndlessViewCase {
  const char* name;
  std::string rows;  // the view's rows over the endless sequence n
  // Lowered for the case so that it stops quickly; a limit the case does not set keeps its
  // default.
  CDataBase::StatementLimits limits;
  std::wstring detail;
};

// Zero means "leave the default", so Limits(1000, 0, 0, 0) changes the row limit alone. A limit of
// zero therefore cannot be requested through this helper.
CDataBase::StatementLimits Limits(size_t rows, size_t bytes, int valueLength, int milliseconds) {
  CDataBase::StatementLimits limits;
  if (rows) limits.rows = rows;
  if (bytes) limits.bytes = bytes;
  if (valueLength) limits.valueLength = valueLength;
  if (milliseconds) limits.duration = std::chrono::milliseconds(milliseconds);
  return limits;
}

class EndlessViewTest : public LoadDataBaseTest, public ::testing::WithParamInterface<EndlessViewCase> {
 protected:
  void TearDown() override {
    // The limits are shared by the whole process. gtest runs TearDown after a failed assertion
    // too, so resetting them here keeps one case's low limits out of later tests.
    CDataBase::Limits() = {};
    LoadDataBaseTest::TearDown();
  }
};

TEST_P(EndlessViewTest, LookupGivesTheDamagedDataBaseMessagePromptly) {
  CDataBase::Limits() = GetParam().limits;
  // The view takes the table's name, so the lookup's normal query runs into it. The recursive
  // sequence has no end condition and would supply rows for ever.
  MakeDataBase("SysWeld/StandartWork.db",
               "DROP TABLE Standart; CREATE VIEW Standart AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
               "SELECT n + 1 FROM r) " + GetParam().rows + ";");
  // The file stays under 16 KiB, so its size gives no hint of how much the query can yield; the
  // bounds must act while the query runs.
  ASSERT_LT(std::filesystem::file_size(DataRoot() / "SysWeld/StandartWork.db"), 16384u);
  const std::string before = FileBytes("SysWeld/StandartWork.db");
  stDBStandart found;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamAll, nullptr, &found), 0);
  // The longest time limit used by a case is 300 ms, so five seconds leaves ample room for a slow
  // machine while still catching an unbounded query.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32165) + L"StandartWork.db: " + GetParam().detail});
  EXPECT_EQ(FieldText(found.name), L"");
  EXPECT_EQ(FileBytes("SysWeld/StandartWork.db"), before);

  // Read and reported once: until the file changes, the lookups answer "no standard" at once.
  const auto again = std::chrono::steady_clock::now();
  // If each lookup read the view again, 40 of them at 300 ms would take 12 seconds. Finishing
  // within one second shows that the failed reading is remembered, and the unchanged message count
  // shows it is not reported again.
  for (int lookup = 0; lookup < 40; ++lookup)
    EXPECT_EQ(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamFiltr, nullptr, nullptr), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::seconds(1));
  EXPECT_EQ(MessageTexts().size(), 1u);
  // The old file holds a view called Standart, so a table of that name could not be created in it.
  // Replacing the file also shows that a remembered failure ends when the file changes.
  std::filesystem::remove(DataRoot() / "SysWeld/StandartWork.db");
  MakeDataBase("SysWeld/StandartWork.db",
               "CREATE TABLE Standart (mark INTEGER, name TEXT, comm TEXT, sposob INTEGER, material INTEGER, "
               "filtr INTEGER); INSERT INTO Standart VALUES (1, 'ГОСТ 5264-80', '', 0, 1, 17);");
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamFiltr, nullptr, nullptr), 17) << "the mended file is read";
}

// Each case is stopped by a different bound. NoRowEver yields nothing to count, so only the clock
// can end it. In LargeValues ten values of 100000 bytes fit into 1048576 but eleven do not.
// SlowLargeRows raises the byte limit to 2^40, leaving time to act while large rows arrive. In
// TooLongValue SQLite itself rejects a 200000-byte value against a limit of 100000, hence its
// English message.
INSTANTIATE_TEST_SUITE_P(
    Views, EndlessViewTest,
    ::testing::Values(
        EndlessViewCase{"EndlessRows", "SELECT 1, 'ГОСТ ' || n, '', 0, 0, 0 FROM r",
                        Limits(1000, 0, 0, 0), L"запрос прерван: строк больше 1000; база данных повреждена"},
        EndlessViewCase{"NoRowEver", "SELECT 1, 'ГОСТ', '', 0, 0, 0 FROM r WHERE n < 0", Limits(0, 0, 0, 300),
                        L"запрос прерван: он шёл дольше 300 мс; база данных повреждена"},
        EndlessViewCase{"LargeValues", "SELECT 1, printf('%.*c', 100000, 'x'), '', 0, 0, 0 FROM r",
                        Limits(0, 1 << 20, 0, 0), L"запрос прерван: байт больше 1048576; база данных повреждена"},
        EndlessViewCase{"SlowLargeRows", "SELECT 1, printf('%.*c', 1000000, 'x'), '', 0, 0, 0 FROM r",
                        Limits(0, size_t{1} << 40, 0, 300),
                        L"запрос прерван: он шёл дольше 300 мс; база данных повреждена"},
        EndlessViewCase{"TooLongValue", "SELECT 1, zeroblob(200000), '', 0, 0, 0 FROM r",
                        Limits(0, 0, 100000, 0), L"string or blob too big"}),
    [](const ::testing::TestParamInfo<EndlessViewCase>& caseInfo) { return caseInfo.param.name; });

// "ГОСТ 5" equals no designation but begins both 5264-80 and 5264-80А, so the later row is
// returned.
TEST_F(LoadDataBaseTest, PrefixMatchWhenNoDesignationIsExact) {
  std::wstring name;
  GetSysParamStandart(L"ГОСТ 5", slTypeParamNameFull, &name, nullptr);
  EXPECT_EQ(name, L"ГОСТ 5264-80А   Прежняя редакция");  // the last of the prefix matches
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ", slTypeParamMark, nullptr, nullptr), 0);
}

// Numeric questions are answered by the return value. Text questions fill the string and the full
// record fills the struct, both returning 0, so a 0 alone does not tell success from no match.
TEST_F(LoadDataBaseTest, AnswersOfTheLookup) {
  std::wstring text = L"не тронут";
  stDBStandart record{};
  record.mark = 99;
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 14771-76", slTypeParamSposob, nullptr, nullptr), 1);
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamMaterial, nullptr, nullptr), 1);
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 14771-76", slTypeParamMark, nullptr, nullptr), 1);
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 14771-76", slTypeParamName, &text, nullptr), 0);
  EXPECT_EQ(text, L"ГОСТ 14771-76");
  GetSysParamStandart(L"ISO 2553", slTypeParamName, &text, nullptr);
  EXPECT_EQ(text, L"ISO 2553");  // no three spaces: the whole name
  GetSysParamStandart(L"ГОСТ 14771-76", slTypeParamComm, &text, nullptr);
  EXPECT_EQ(text, L"В газе");
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 14771-76", slTypeParamAll, nullptr, &record), 0);
  EXPECT_EQ(FieldText(record.name), L"ГОСТ 14771-76   Дуговая сварка в защитном газе");
}

TEST_F(LoadDataBaseTest, NoMatchLeavesTheOutputsUnchanged) {
  std::wstring text = L"не тронут";
  stDBStandart record{};
  record.mark = 99;
  EXPECT_EQ(GetSysParamStandart(L"ОСТ 1", slTypeParamAll, &text, &record), 0);
  // An empty designation would be a prefix of any name; it has to count as no match instead of
  // returning some arbitrary row.
  EXPECT_EQ(GetSysParamStandart(L"", slTypeParamName, &text, &record), 0);
  EXPECT_EQ(GetSysParamStandart(L"ОСТ 1", slTypeParamName, &text, &record), 0);
  EXPECT_EQ(text, L"не тронут");
  EXPECT_EQ(record.mark, 99);
}

struct ParamTipCase {
  std::wstring tip;
  std::wstring method;
  bool found;
  int param;
};

class LoadSysParamTipTest : public LoadDataBaseTest, public ::testing::WithParamInterface<ParamTipCase> {};

TEST_P(LoadSysParamTipTest, FirstRowOfTheMethodOrOfAnyMethod) {
  stDBParamTip row{};
  // The marker -1 shows whether the row was written: cases that find nothing expect it to be still
  // there.
  row.param = -1;
  EXPECT_EQ(LoadSysParamTip(L"ГОСТ 14771-76", GetParam().tip, GetParam().method, row), GetParam().found);
  EXPECT_EQ(row.param, GetParam().param);
}

// For Т1 the general "*" row with param 2 stands before the row with param 3, so 2 is returned
// even when a method is given: order decides, not the closer match. A row with an empty method
// likewise serves any method, as Н1 with УП shows.
INSTANTIATE_TEST_SUITE_P(Rows, LoadSysParamTipTest,
                         ::testing::Values(ParamTipCase{L"С2", L"ИП", true, 1},    // its own row
                                           ParamTipCase{L"С2", L"УП", false, -1},  // no row for the method
                                           ParamTipCase{L"Т1", L"ИП", true, 2},    // the earlier "*" row
                                           ParamTipCase{L"Т1", L"", true, 2},
                                           ParamTipCase{L"Н1", L"УП", true, 34},  // empty method row
                                           ParamTipCase{L"", L"ИП", false, -1},
                                           ParamTipCase{L"С9", L"ИП", false, -1}));

}  // namespace
}  // namespace seamline::test
