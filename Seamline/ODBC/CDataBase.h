#pragma once
// The SQLite access layer: one shared object that knows the file and the open mode of the
// next statement. Every statement opens the file, runs and closes it again, so no database
// stays open between two statements. Rows come back through row callbacks that append one
// element per row to a list the caller owns.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "ODBC/SqlStatement.h"

struct sqlite3;
struct sqlite3_stmt;

// Row callback: receives the caller's list, the column count, the row's values as UTF-8
// texts (null for SQL NULL) and the column names. A non-zero result stops the statement.
using CallBackFunction = int (*)(void* result, int columnCount, char** columnValues, char** columnNames);

class CDataBase {
 public:
  // Open modes: SQLite's own open flags.
  static constexpr int kOpenReadOnly = 1;
  static constexpr int kOpenReadWrite = 2;
  static constexpr int kOpenReadWriteCreate = 6;

  // Bounds of one statement, far above any real table: a damaged or crafted database (a
  // recursive view, say) fails with the damaged-database message instead of exhausting
  // memory or time.
  struct StatementLimits {
    size_t rows = 50000;                       // result rows
    size_t bytes = size_t{64} << 20;           // bytes of the result rows' values
    int valueLength = 16 << 20;                // bytes of one text or blob
    std::chrono::milliseconds duration{5000};  // running time
  };
  static StatementLimits& Limits();

  CDataBase() = default;
  ~CDataBase();
  CDataBase(const CDataBase&) = delete;
  CDataBase& operator=(const CDataBase&) = delete;

  // The shared object, created on first use, pointed at dbFile with the given mode.
  static CDataBase* GetDBConnection(const std::wstring& dbFile, const int flags);

  // Sets the file and the mode of the next statement; opens nothing.
  void SetDBFile(const std::wstring& dbFile, const int flags);

  // Runs one statement with its bound values; the callback (may be null) gets each result
  // row. An open failure gives false silently; an SQL error shows wsError, or when that is
  // empty the text of string 32165 followed by the database's file name and SQLite's message,
  // and gives false. A lock held by another session is waited for a few seconds first.
  bool ExecuteQuery(const std::string& sqlQuery, const SqlValues& values, CallBackFunction callback,
                    void* result, const std::wstring& wsError = {});

  // Runs the statements as one transaction on one connection: begin, every statement, commit.
  // The first failure is shown (as for ExecuteQuery) and rolls everything back, so a failed
  // rewrite leaves the file as it was. An open failure, or a file that cannot be written,
  // gives false silently.
  bool ExecuteTransaction(const std::vector<SqlStatement>& statements, const std::wstring& wsError = {});
  // How many transactions the library has run on any database: rows kept from a read are
  // valid only while this stays the same.
  static uint64_t TransactionCount();

  // True when the file opens with the current mode and holds a table of that name. Shows nothing.
  bool IsTableDB(const std::string& dbTable);

  bool Open();
  bool Close();

  static std::string GetStringFromWString(const std::wstring& wstr);
  static std::wstring GetWStringFromString(const std::string& str);

  // The name as a quoted SQL identifier (double quotes, embedded quotes doubled); none for a
  // name that holds a NUL character.
  static std::optional<std::string> QuoteIdentifier(std::string_view name);

  // Shows a database warning: the text of string 32165 followed by the detail.
  static void ShowDataBaseWarning(const std::wstring& wsDetail);
  // A warning about the databases, shown once per command: one command asks a missing or damaged
  // file many times.
  static void ShowOncePerCommand(const std::wstring& text);

  // Row readers (CDataBaseReaders.cpp): each appends one element per row to the list at result.
  static int GetNameTableCallback(void* result, int count, char** values, char** names);
  static int GetTextValueDataCallback(void* result, int count, char** values, char** names);
  static int GetIntValueDataCallback(void* result, int count, char** values, char** names);
  static int GetDoubleValueDataCallback(void* result, int count, char** values, char** names);
  static int GetStandartDataCallback(void* result, int count, char** values, char** names);
  static int GetTipSposobDataCallback(void* result, int count, char** values, char** names);
  static int GetSposobCommCallback(void* result, int count, char** values, char** names);
  static int GetTipStandartDataCallback(void* result, int count, char** values, char** names);
  static int GetMaterialDataCallback(void* result, int count, char** values, char** names);
  static int GetTipInfoDataCallback(void* result, int count, char** values, char** names);
  static int GetTipPeremenDataCallback(void* result, int count, char** values, char** names);
  static int GetMassMaterialDataCallback(void* result, int count, char** values, char** names);
  static int GetIndexMaterialDataCallback(void* result, int count, char** values, char** names);
  static int GetMaterialCommCallback(void* result, int count, char** values, char** names);
  static int GetAllTipInfoDataCallback(void* result, int count, char** values, char** names);
  static int GetDataParam1Callback(void* result, int count, char** values, char** names);
  static int GetDataParam2Callback(void* result, int count, char** values, char** names);
  static int GetDataParam3Callback(void* result, int count, char** values, char** names);
  static int GetDataParam4Callback(void* result, int count, char** values, char** names);

  // Statement builders (CDataBaseStatements.cpp): the insertion of every element of a list
  // into the table given as a quoted identifier, one row per element in list order.
  static SqlStatement CreateSaveStrQueryDBText(const std::string& quotedTable,
                                               const std::vector<std::wstring>& list);
  static SqlStatement CreateSaveStrQueryDBInt(const std::string& quotedTable, const std::vector<int>& list);
  static SqlStatement CreateSaveStrQueryDBDouble(const std::string& quotedTable, const std::vector<double>& list);
  static SqlStatement CreateSaveStrQueryDBStandart(const std::string& quotedTable,
                                                   const std::vector<stDBStandart>& list);
  // A material list whose two vectors differ in length gives no statement.
  static std::optional<SqlStatement> CreateSaveStrQueryDBMaterial(const std::string& quotedTable,
                                                                  const stDBParamMaterial& list);
  static SqlStatement CreateSaveStrQueryDBMassMaterialPM(const std::string& quotedTable,
                                                         const std::vector<stBDMassPM>& list);
  // The insertion of one Peremen row under the joint type wsTip.
  static SqlStatement CreateSaveStrQueryDBOpisPer(const stDBOpisPeremen& param, const std::wstring& wsTip);

 private:
  bool OpenConnection();
  void CloseConnection();
  bool RunStatement(const SqlStatement& statement, CallBackFunction callback, void* result);
  bool StepRows(sqlite3_stmt* statement, CallBackFunction callback, void* result);
  static int InterruptPastDeadline(void* database);
  bool RunPlain(const char* sql);
  // The caller's text of a failure, or the database warning with the last error; a failed read
  // is shown once per command, a failed write each time the user tries it.
  std::wstring ErrorText(const std::wstring& wsError) const;
  void ShowError(const std::wstring& wsError) const;
  void ShowWriteError(const std::wstring& wsError) const;

  sqlite3* connection_ = nullptr;
  std::string dbFile_;
  int flags_ = kOpenReadOnly;
  std::string lastError_;  // SQLite's message (UTF-8) of the last failed statement
  std::chrono::steady_clock::time_point deadline_;  // of the statement running
};
