/*
 * Gives each database test a staged library folder with its own data folder, and fills that folder
 * with SQLite files. The files are written and read back through SQLite's C interface directly, so
 * the checks do not depend on the access layer under test. Set-up has to run first, since it
 * publishes the host's interface in a global pointer and loads the resources; tear-down undoes
 * this in reverse. Tests then build small databases from scripts, take the ready-made standard
 * set, or replace the folder's content with the shipped data.
 */
#include "DataBaseFixture.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "SLHelpers.h"
#include "SLResources.h"

namespace seamline::test {

namespace fs = std::filesystem;

namespace {

std::string Utf8Path(const fs::path& path) { return path.string(); }

// Owns one SQLite handle for the length of a scope, so it is closed even when a fixture function
// throws.
struct Connection {
  sqlite3* db = nullptr;
  explicit Connection(const fs::path& file, int flags) {
    if (sqlite3_open_v2(Utf8Path(file).c_str(), &db, flags, nullptr) != SQLITE_OK) {
      // SQLite usually hands out a handle even when opening fails, and it has to be closed. The
      // destructor does not run for an object whose constructor throws, so it is done here.
      sqlite3_close(db);
      throw std::runtime_error("cannot open " + file.string());
    }
  }
  ~Connection() { sqlite3_close(db); }
};

}  // namespace

void DataBaseTest::SetUp() {
  HostTest::SetUp();
  const fs::path library = stage_ / "Libs" / "Seamline" / "libSeamline.vlb";
  // The data folder lies inside the library's folder, so this creates both, and the library file
  // below can then be written.
  fs::create_directories(DataRoot());
  // A one-byte file takes the library's place: the path registered below exists, but there is no
  // code in it.
  std::ofstream(library).put('\0');
  // The pointer leads into the host, so the base class has to be set up before this line.
  g_VeltraApp = &host().Api();
  g_VeltraApp->GetLibraryManager()->GetProceduresLibraries()->Add(library.wstring(), L"");
  LoadResources();
}

void DataBaseTest::TearDown() {
  FreeResources();
  // Cleared before the base class tears down, so that the global does not outlive the host it
  // points into.
  g_VeltraApp = nullptr;
  HostTest::TearDown();
}

fs::path DataBaseTest::DataRoot() const { return stage_ / "Libs" / "Seamline" / "DataWeld"; }

std::wstring DataBaseTest::DataFile(const std::string& relative) const {
  return FromUtf8((DataRoot() / relative).string());
}

// The closing slash lets a relative file name be appended directly.
std::wstring DataBaseTest::DataRootText() const { return DataRoot().wstring() + L"/"; }

// An existing file is opened and added to, not replaced, so a test can call this again to insert
// rows. A failing script throws; the statements before the failing one stay in the file unless the
// script opened a transaction.
void DataBaseTest::MakeDataBase(const std::string& relative, const std::string& script) const {
  const fs::path file = DataRoot() / fs::path(relative);
  fs::create_directories(file.parent_path());
  Connection connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  char* error = nullptr;
  if (sqlite3_exec(connection.db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // The message belongs to SQLite and must be released with sqlite3_free, so it is copied first.
    // It can be null, hence the fallback text.
    const std::string message = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error("fixture script failed: " + message);
  }
}

Rows DataBaseTest::Query(const std::string& relative, const std::string& sql) const {
  // Read-only mode without the create flag makes a missing file an exception rather than a new
  // empty database.
  Connection connection(DataRoot() / fs::path(relative), SQLITE_OPEN_READONLY);
  Rows rows;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection.db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("fixture query failed: ") + sqlite3_errmsg(connection.db));
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      const auto* text = sqlite3_column_text(statement, c);
      // SQLite converts numbers to text, so a REAL 3 reads as 3.0. A null pointer means SQL NULL
      // and is written as NULL, which a test cannot tell from the stored text NULL. The pointer
      // lasts only until the next step, hence the copy.
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  return rows;
}

void DataBaseTest::MakeDamagedFile(const std::string& relative) const {
  const fs::path file = DataRoot() / fs::path(relative);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // The text is 35 bytes long, so the file has 2240 bytes, well over SQLite's 100-byte header. An
  // empty file would not do, as SQLite accepts that as an empty database.
  for (int i = 0; i < 64; ++i) out << "this is not a database, only text. ";
}

// A missing file reads as an empty string, not as an error.
std::string DataBaseTest::FileBytes(const std::string& relative) const {
  std::ifstream in(DataRoot() / fs::path(relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DataBaseTest::UseShippedData() {
  const fs::path shipped = BuildStage() / "Libs" / "Seamline" / "DataWeld";
  std::error_code error;
  // Without shipped data the test's own folder is left as it was, and the caller learns of it from
  // the false result.
  if (!fs::exists(shipped / "SysWeld" / "Standart.db", error)) return false;
  // The folder is emptied first so that databases made earlier in the test do not mix with the
  // shipped ones.
  fs::remove_all(DataRoot(), error);
  CopyShippedData(DataRoot());
  return fs::exists(DataRoot() / "SysWeld" / "Standart.db", error);
}

void DataBaseTest::RemoveDataRoot() {
  std::error_code error;
  // The error is dropped on purpose of the overload: a folder that is already gone does not make
  // this throw.
  fs::remove_all(DataRoot(), error);
}

void DataBaseTest::MakeStandardDataBases() const {
  // One script serves both files below, so their Standart tables start out identical.
  const std::string standartTable =
      "CREATE TABLE Standart (mark INTEGER, name TEXT, comm TEXT, sposob INTEGER, material INTEGER, filtr INTEGER);"
      "INSERT INTO Standart VALUES"
      " (1, 'ГОСТ 5264-80   Ручная дуговая сварка', 'Ручная', 0, 1, 17),"
      " (1, 'ГОСТ 14771-76   Дуговая сварка в защитном газе', 'В газе', 1, 0, 17),"
      " (0, 'ГОСТ 5264-80А   Прежняя редакция', 'Прежняя', 0, 0, 2),"
      " (1, 'ISO 2553', 'Symbols', 0, 0, 0);";
  MakeDataBase("SysWeld/StandartWork.db", standartTable);
  // The TipSposob rows cover awkward cases: a '*' in place of a type, С2 spread over three rows
  // with УП in two of them, an empty type, and one entry far longer than the others. In the table
  // named after the standard, Т1 has a '*' row ahead of its ИП row, so the order of rows matters
  // to a reader that takes the first match.
  MakeDataBase("SysWeld/Standart.db",
               standartTable +
                   "CREATE TABLE TipSposob (name TEXT, tip TEXT, typeTip TEXT, sposob1 TEXT, sposob2 TEXT,"
                   " sposob3 TEXT, sposob4 TEXT, sposob5 TEXT, sposob6 TEXT, sposob7 TEXT, sposob8 TEXT);"
                   "INSERT INTO TipSposob VALUES"
                   " ('ГОСТ 14771-76', '*', '', 'ИН', 'ИНп', 'ИП', 'УП', '', '', '', ''),"
                   " ('ГОСТ 14771-76', 'С2', 'С', 'ИП', 'УП', '', '', '', '', '', ''),"
                   " ('ГОСТ 14771-76', 'С2', 'С', 'ИН', '', '', '', '', '', '', ''),"
                   " ('ГОСТ 14771-76', 'Т1', 'Т', 'ИП', '', '', '', '', '', '', ''),"
                   " ('ГОСТ 14771-76', 'С2', 'С', 'УП', '', '', '', '', '', '', ''),"
                   " ('ГОСТ 14771-76', '', 'С', 'ИП', '', '', '', '', '', '', ''),"
                   " ('ГОСТ 14771-76', 'Н1', 'Н', 'ОченьДлинный', 'ИП', '', '', '', '', '', ''),"
                   " ('ГОСТ 5264-80', 'С2', 'С', '', '', '', '', '', '', '', '');"
                   "CREATE TABLE SposobComm (standart TEXT, sposob TEXT, comm TEXT);"
                   "INSERT INTO SposobComm VALUES ('ГОСТ 14771-76', 'ИП', 'Плавящимся электродом');"
                   "CREATE TABLE \"ГОСТ 14771-76\" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);"
                   "INSERT INTO \"ГОСТ 14771-76\" VALUES"
                   " ('С2', 'ИП', 'Своя строка ИП', 'e', 1),"
                   " ('Т1', '*', 'Любой способ', 'k', 2),"
                   " ('Т1', 'ИП', 'Поздняя строка ИП', 'k', 3),"
                   " ('Н1', '', 'Пустой способ', 'k;k1', 34);");
  // Lhov mixes a decimal point, a decimal comma, empty text, a word and NULL, while Counts and
  // Sizes hold real numbers instead of text. The doubled quote in the last material is SQL
  // escaping, and the stored name is Д'16.
  MakeDataBase("ParamValue.db",
               "CREATE TABLE Katet (v TEXT); INSERT INTO Katet VALUES ('3'), ('4'), ('5');"
               "CREATE TABLE Lhov (v TEXT); INSERT INTO Lhov VALUES ('1.5'), (''), ('abc'), (NULL), ('2,25');"
               "CREATE TABLE Counts (v INTEGER); INSERT INTO Counts VALUES (1), (20);"
               "CREATE TABLE Sizes (v REAL); INSERT INTO Sizes VALUES (0.5), (12.75);"
               "CREATE TABLE TemplateTT (v TEXT); INSERT INTO TemplateTT VALUES ('Швы по ГОСТ 5264-80.');"
               "CREATE TABLE Material (name TEXT, density REAL);"
               "INSERT INTO Material VALUES ('Сталь', 0.00785), ('Д''16', 0.0028);");
  MakeDataBase("ParamConstr.db", "CREATE TABLE NamePer (v TEXT); INSERT INTO NamePer VALUES ('b'), ('c');");
  MakeDataBase("SysWeld/NoStandart.db",
               "CREATE TABLE TipNoStandart (v TEXT); INSERT INTO TipNoStandart VALUES ('Особый');");
  // The row in Soldering is the name of the second table in the same file, so a reader can go from
  // one to the other.
  MakeDataBase("SysOther/StandartOther.db",
               "CREATE TABLE Soldering (v TEXT); INSERT INTO Soldering VALUES ('ГОСТ 19249-73');"
               "CREATE TABLE \"ГОСТ 19249-73\" (v TEXT); INSERT INTO \"ГОСТ 19249-73\" VALUES ('ПОС 61');");
  MakeDataBase("SysOther/NoStandartOther.db", "CREATE TABLE Glue (v TEXT); INSERT INTO Glue VALUES ('БФ-2');");
  MakeDataBase("MaterialParts.db",
               "CREATE TABLE \"ГОСТ 5264-80\" (tip TEXT, sposob TEXT, comm TEXT, idx INTEGER);"
               "INSERT INTO \"ГОСТ 5264-80\" VALUES ('С2', '', 'Сталь + сталь', 1);");
  MakeDataBase("MassMaterial/Сталь.db",
               "CREATE TABLE \"Т1\" (sPart REAL, mPmPart REAL); INSERT INTO \"Т1\" VALUES (3, 0.071), (4.5, 0.126);");
  // The names in Peremen are the column prefixes in table С2: s leads to s_str, s_min, s_max and
  // s_def, and b to b_nom, b_p and b_m. The first С2 row leaves b_m NULL. Info lists С2 twice, and
  // Ст3 occurs under two values of sposob with the same idMater, so readers meet repeated keys.
  MakeDataBase("ГОСТ 5264-80/ГОСТ 5264-80.db",
               "CREATE TABLE Peremen (tip TEXT, ime TEXT, comm TEXT, type INTEGER, relation INTEGER, edit INTEGER);"
               "INSERT INTO Peremen VALUES ('С2', 's', 'Толщина', 0, 0, 1), ('С2', 'b', 'Зазор', 3, 1, 1),"
               " ('Т1', 'k', 'Катет', 3, 0, 0);"
               "CREATE TABLE Info (tip TEXT, comm TEXT);"
               "INSERT INTO Info VALUES ('С2', '1-4'), ('Т1', '2-40'), ('С2', '1-4 мм');"
               "CREATE TABLE Material (material TEXT, idMater INTEGER, tip TEXT, sposob TEXT);"
               "INSERT INTO Material VALUES ('Ст3', 1, 'С2', 'ИП'), ('09Г2С', 2, 'С2', 'ИП'), ('Ст3', 1, 'С2', 'УП');"
               "CREATE TABLE \"С2\" (s_str TEXT, s_min REAL, s_max REAL, s_def REAL, b_nom REAL, b_p REAL, b_m REAL);"
               "INSERT INTO \"С2\" VALUES ('1-2', 1, 2, 1.5, 0, 0.5, NULL), ('2-4', 2, 4, 3, 1, 1, 0);");
}

}  // namespace seamline::test
