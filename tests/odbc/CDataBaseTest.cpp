// The access layer: quoting, statements on missing, damaged and valid files, table tests,
// transactions and text conversion.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataBaseFixture.h"
#include "ODBC/CDataBase.h"
#include "ODBC/LoadDataBase.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

using ::testing::TestWithParam;

struct QuoteCase {
  std::string name;
  std::string quoted;
};

class QuoteIdentifierTest : public TestWithParam<QuoteCase> {};

TEST_P(QuoteIdentifierTest, DoublesEmbeddedQuotes) {
  // The result is an optional. An empty one compares unequal to any string, so an unexpected
  // refusal fails here as well.
  EXPECT_EQ(CDataBase::QuoteIdentifier(GetParam().name), GetParam().quoted);
}

// A quote inside the name is doubled and the whole is put in quotes, so a lone quote becomes four.
// In the DROP TABLE case the doubled quote keeps the rest of the text inside the identifier.
INSTANTIATE_TEST_SUITE_P(Names, QuoteIdentifierTest,
                         ::testing::Values(QuoteCase{"Katet", "\"Katet\""}, QuoteCase{"ГОСТ 5264-80", "\"ГОСТ 5264-80\""},
                                           QuoteCase{"a\"b", "\"a\"\"b\""}, QuoteCase{"\"", "\"\"\"\""},
                                           QuoteCase{"x\"; DROP TABLE Standart; --", "\"x\"\"; DROP TABLE Standart; --\""},
                                           QuoteCase{"", "\"\""}));

TEST(QuoteIdentifier, RefusesNul) {
  // The length 3 is given explicitly because a string built from the bare literal would end at the
  // NUL and hold just "a".
  EXPECT_FALSE(CDataBase::QuoteIdentifier(std::string("a\0b", 3)).has_value());
}

TEST(TextConversion, CyrillicAndSupplementaryCharactersRoundTrip) {
  // U+1F525 lies beyond the 16-bit range and takes four bytes in UTF-8, which covers the longest
  // encoded form.
  const std::wstring text = L"Сварка ГОСТ 5264-80 \U0001F525 д'Артаньян";
  EXPECT_EQ(CDataBase::GetWStringFromString(CDataBase::GetStringFromWString(text)), text);
  EXPECT_EQ(CDataBase::GetStringFromWString(L"Шов"), "Шов");
}

TEST(TextConversion, InvalidInputDoesNotEndTheProcess) {
  // The literal is split because "b" is a hex digit and would otherwise join the \xff escape. The
  // byte 0xFF cannot occur in UTF-8 and becomes the replacement character U+FFFD.
  EXPECT_EQ(CDataBase::GetWStringFromString("a\xff" "b"), L"a\uFFFDb");
  // 0x110000 is one past the last Unicode code point, 0x10FFFF. The three expected bytes are
  // U+FFFD in UTF-8.
  EXPECT_EQ(CDataBase::GetStringFromWString(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
}

class CDataBaseTest : public DataBaseTest {
 protected:
  std::wstring File(const std::string& relative) const { return DataFile(relative); }
  // A connection object is returned for a missing file too. Failure shows when a statement is run,
  // not here.
  CDataBase* At(const std::string& relative, int flags) const {
    return CDataBase::GetDBConnection(File(relative), flags);
  }
};

TEST_F(CDataBaseTest, StatementOnMissingFileFailsSilently) {
  // Read-write mode is tried as well because it must not create the file either, which the last
  // check confirms.
  for (const int flags : {CDataBase::kOpenReadOnly, CDataBase::kOpenReadWrite}) {
    EXPECT_FALSE(At("missing.db", flags)->ExecuteQuery("SELECT 1", {}, nullptr, nullptr));
  }
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(std::filesystem::exists(DataRoot() / "missing.db"));
}

TEST_F(CDataBaseTest, MissingTableShowsSqliteMessage) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT);");
  std::vector<std::wstring> rows;
  EXPECT_FALSE(At("a.db", CDataBase::kOpenReadOnly)
                   ->ExecuteQuery("SELECT * FROM \"Нет\"", {}, &CDataBase::GetTextValueDataCallback, &rows));
  // The message is made of a resource text, the file's name and SQLite's own wording, in that
  // order.
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32165) + L"a.db: no such table: Нет"});
  ASSERT_FALSE(host().Messages().empty());
  EXPECT_EQ(host().Messages().front().type, vtapi::vtMessageWarning);
}

TEST_F(CDataBaseTest, CallersErrorTextReplacesSqliteMessage) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT);");
  EXPECT_FALSE(At("a.db", CDataBase::kOpenReadOnly)->ExecuteQuery("SELECT * FROM u", {}, nullptr, nullptr, L"Своё"));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"Своё"});
}

TEST_F(CDataBaseTest, BoundValuesAreNeverSql) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT);");
  const std::string hostile = "x'); DROP TABLE t; --";
  ASSERT_TRUE(At("a.db", CDataBase::kOpenReadWrite)->ExecuteQuery("INSERT INTO t VALUES (?)", {hostile}, nullptr, nullptr));
  // Reading the row back proves two things: the table still exists, and the text was stored
  // unchanged, quote and all.
  EXPECT_EQ(Query("a.db", "SELECT v FROM t"), Rows{{hostile}});
}

TEST_F(CDataBaseTest, NullColumnReadsAsEmptyText) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT); INSERT INTO t VALUES (NULL), ('x');");
  std::vector<std::wstring> rows;
  ASSERT_TRUE(At("a.db", CDataBase::kOpenReadOnly)
                  ->ExecuteQuery("SELECT v FROM t", {}, &CDataBase::GetTextValueDataCallback, &rows));
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"", L"x"}));
}

// SQLite can take a double-quoted name that matches no column as a string literal. The query would
// then return the text w for each row instead of failing, and a misspelt column would go
// unnoticed.
TEST_F(CDataBaseTest, QuotedNameThatIsNoColumnIsAnError) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('x');");
  std::vector<std::wstring> rows;
  EXPECT_FALSE(At("a.db", CDataBase::kOpenReadOnly)
                   ->ExecuteQuery("SELECT \"w\" FROM t", {}, &CDataBase::GetTextValueDataCallback, &rows));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32165) + L"a.db: no such column: w"});
  EXPECT_TRUE(rows.empty());
}

// The table has two columns, while the record also has fields such as comm and filtr. Those have
// to come out as empty text and 0, without a message.
TEST_F(CDataBaseTest, RowWithFewerColumnsThanTheRecordReadsTheRestAsEmpty) {
  MakeDataBase("a.db", "CREATE TABLE Standart (mark INTEGER, name TEXT); INSERT INTO Standart VALUES (1, 'ГОСТ');");
  std::vector<stDBStandart> rows;
  ASSERT_TRUE(At("a.db", CDataBase::kOpenReadOnly)
                  ->ExecuteQuery("SELECT * FROM Standart", {}, &CDataBase::GetStandartDataCallback, &rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].mark, 1);
  EXPECT_EQ(rows[0].comm[0], L'\0');
  EXPECT_EQ(rows[0].filtr, 0);
  EXPECT_TRUE(MessageTexts().empty());
}

// SQLite treats an unbound placeholder as NULL, so without a check of the count this insert would
// succeed and add an empty row. The final query shows that none was added.
TEST_F(CDataBaseTest, WrongNumberOfBoundValuesFails) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT);");
  EXPECT_FALSE(At("a.db", CDataBase::kOpenReadWrite)->ExecuteQuery("INSERT INTO t VALUES (?)", {}, nullptr, nullptr));
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(Query("a.db", "SELECT * FROM t").empty());
}

TEST_F(CDataBaseTest, TableExistence) {
  MakeDataBase("a.db", "CREATE TABLE \"С2\" (v TEXT);");
  std::wstring missing = File("missing.db");
  std::wstring present = File("a.db");
  EXPECT_FALSE(IsDataBaseTable(missing, "С2"));
  EXPECT_FALSE(IsDataBaseTable(present, "С7"));
  EXPECT_TRUE(IsDataBaseTable(present, "С2"));
  // The Cyrillic letter takes two bytes, so the five bytes are the name С2, a NUL and an x. Cut at
  // the NUL, the name would match the existing table and the answer would be true.
  EXPECT_FALSE(IsDataBaseTable(present, std::string("С2\0x", 5)));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(CDataBaseTest, CreateDataBaseMakesTheFileAndRefusesAnExistingTable) {
  std::wstring file = File("Новый.db");
  ASSERT_TRUE(CreateDataBase(file, "Т1", "(\"sPart\" REAL, \"mPmPart\" REAL)"));
  EXPECT_TRUE(IsDataBaseTable(file, "Т1"));
  // The new file must not be writable by other users, whatever else its mode allows.
  struct stat info {};
  ASSERT_EQ(stat(ToUtf8(file).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & S_IWOTH, 0u);

  // The row is added so that the refused second creation can be shown to keep existing data. The 3
  // reads back as 3.0 because the column is REAL.
  MakeDataBase("Новый.db", "INSERT INTO \"Т1\" VALUES (3, 0.07);");
  EXPECT_FALSE(CreateDataBase(file, "Т1", "(\"sPart\" REAL, \"mPmPart\" REAL)"));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32165) + L"Новый.db: table \"Т1\" already exists"});
  EXPECT_EQ(Query("Новый.db", "SELECT * FROM \"Т1\""), (Rows{{"3.0", "0.07"}}));
}

// The parent folder does not exist, and creating a database must fail rather than make it.
TEST_F(CDataBaseTest, CreateDataBaseNeedsItsFolder) {
  std::wstring file = File("нет/а.db");
  EXPECT_FALSE(CreateDataBase(file, "t", "(v TEXT)"));
  EXPECT_FALSE(std::filesystem::exists(ToUtf8(file)));
}

TEST_F(CDataBaseTest, DamagedFileGivesClearMessageAndStaysUnchanged) {
  MakeDamagedFile("bad.db");
  const std::string before = FileBytes("bad.db");
  std::vector<std::wstring> rows;
  EXPECT_FALSE(At("bad.db", CDataBase::kOpenReadOnly)
                   ->ExecuteQuery("SELECT * FROM t", {}, &CDataBase::GetTextValueDataCallback, &rows));
  // Opening for writing must not repair, overwrite or journal the damaged file, which the byte
  // comparison and the check for a journal file confirm.
  EXPECT_FALSE(At("bad.db", CDataBase::kOpenReadWrite)
                   ->ExecuteTransaction({SqlStatement::Once("DELETE FROM t"), SqlStatement::Once("CREATE TABLE u (v)")}));
  std::wstring file = File("bad.db");
  EXPECT_FALSE(IsDataBaseTable(file, "t"));
  const std::wstring expected = Text(32165) + L"bad.db: file is not a database";
  // The query and the transaction each report once. The table test meets the same damage but
  // answers false silently, so there are two messages and not three.
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{expected, expected}));
  EXPECT_EQ(FileBytes("bad.db"), before);
  EXPECT_FALSE(std::filesystem::exists(DataRoot() / "bad.db-journal"));
}

TEST_F(CDataBaseTest, FailedTransactionLeavesTheFileAsItWas) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('old');");
  // The second set has two values for one placeholder, so the failure falls in the middle of the
  // list. The delete and the first insert must leave no trace, and the statement after the failure
  // must not take effect.
  SqlStatement insert{"INSERT INTO t VALUES (?)", {{std::string("new")}, {std::string("a"), std::string("b")}}};
  EXPECT_FALSE(At("a.db", CDataBase::kOpenReadWrite)
                   ->ExecuteTransaction({SqlStatement::Once("DELETE FROM t"), insert,
                                         SqlStatement::Once("INSERT INTO t VALUES ('never')")}));
  EXPECT_EQ(Query("a.db", "SELECT v FROM t"), Rows{{"old"}});
  EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(CDataBaseTest, TransactionRunsEveryStatementInOrder) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('old');");
  // A statement runs once for each of its value sets, here three times. A default SqlValue is
  // bound as NULL, which the fixture's Query prints as the text NULL.
  SqlStatement insert{"INSERT INTO t VALUES (?)", {{std::string("1")}, {std::string("2")}, {SqlValue{}}}};
  ASSERT_TRUE(At("a.db", CDataBase::kOpenReadWrite)->ExecuteTransaction({SqlStatement::Once("DELETE FROM t"), insert}));
  EXPECT_EQ(Query("a.db", "SELECT v FROM t"), (Rows{{"1"}, {"2"}, {"NULL"}}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(CDataBaseTest, ReadOnlyFileCannotBeRewritten) {
  // The superuser can write to the file whatever its permissions, so under that account the
  // expected failure would not occur.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('old');");
  std::filesystem::permissions(DataRoot() / "a.db", std::filesystem::perms::owner_read);
  EXPECT_FALSE(At("a.db", CDataBase::kOpenReadWrite)->ExecuteTransaction({SqlStatement::Once("DELETE FROM t")}));
  // A file that cannot be opened for writing fails silently, as a missing one does; the caller has
  // just the return value to go by.
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Query("a.db", "SELECT v FROM t"), Rows{{"old"}});
}

TEST_F(CDataBaseTest, NameTableReaderListsTables) {
  MakeDataBase("MassMaterial/Сталь.db", "CREATE TABLE \"Т1\" (a); CREATE TABLE \"Н1\" (a);");
  std::vector<QString> names;
  ASSERT_TRUE(At("MassMaterial/Сталь.db", CDataBase::kOpenReadOnly)
                  ->ExecuteQuery("SELECT name FROM sqlite_master WHERE type = ?", {std::string("table")},
                                 &CDataBase::GetNameTableCallback, &names));
  EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Т1"), QStringLiteral("Н1")}));
}

TEST_F(CDataBaseTest, ReaderWithNullListDoesNothing) {
  MakeDataBase("a.db", "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('x');");
  // With no list to fill, the reader still meets a row, and the statement has to succeed without
  // touching the null pointer.
  EXPECT_TRUE(At("a.db", CDataBase::kOpenReadOnly)
                  ->ExecuteQuery("SELECT * FROM t", {}, &CDataBase::GetStandartDataCallback, nullptr));
}

}  // namespace
}  // namespace seamline::test
