// The shared connection object: open, run one statement or one transaction, close.
#include "ODBC/CDataBase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <type_traits>

#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

constexpr int kSqlStringDatabaseError = 32165;
constexpr int kProgressInstructions = 1000;  // virtual machine steps between two time checks
// How long a statement waits for a lock another session holds on the file (a second user saving
// into a shared data folder) before it fails.
constexpr int kBusyTimeoutMs = 3000;
constexpr int kOpenFlagsMask = SQLITE_OPEN_READONLY | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
// Rows, or bytes of their values, delivered between two checks of the running time.
constexpr size_t kRowsPerTimeCheck = 64;
constexpr size_t kBytesPerTimeCheck = size_t{1} << 20;

bool IsBlankTail(const char* tail) {
  for (; tail && *tail; ++tail) {
    if (*tail != ' ' && *tail != '\t' && *tail != '\n' && *tail != '\r' && *tail != ';') return false;
  }
  return true;
}

int BindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
  return std::visit(
      [statement, index](const auto& v) -> int {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return sqlite3_bind_null(statement, index);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return sqlite3_bind_text(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(v));
        } else {
          return sqlite3_bind_double(statement, index, v);
        }
      },
      value);
}

char* ColumnText(sqlite3_stmt* statement, int column) {
  return const_cast<char*>(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

char* ColumnName(sqlite3_stmt* statement, int column) {
  return const_cast<char*>(sqlite3_column_name(statement, column));
}

std::string LimitText(const char* what, size_t limit) {
  return fmt::format("запрос прерван: {} больше {}; база данных повреждена", what, limit);
}

// Finalizes a prepared statement when it goes out of scope.
struct StatementGuard {
  sqlite3_stmt* statement = nullptr;
  ~StatementGuard() { sqlite3_finalize(statement); }
};

}  // namespace

CDataBase::~CDataBase() { CloseConnection(); }

CDataBase::StatementLimits& CDataBase::Limits() {
  static StatementLimits limits;
  return limits;
}

int CDataBase::InterruptPastDeadline(void* database) {
  return std::chrono::steady_clock::now() > static_cast<CDataBase*>(database)->deadline_ ? 1 : 0;
}

CDataBase* CDataBase::GetDBConnection(const std::wstring& dbFile, const int flags) {
  static std::unique_ptr<CDataBase> shared;
  if (!shared) shared = std::make_unique<CDataBase>();
  shared->SetDBFile(dbFile, flags);
  return shared.get();
}

void CDataBase::SetDBFile(const std::wstring& dbFile, const int flags) {
  dbFile_ = GetStringFromWString(dbFile);
  flags_ = flags;
}

std::string CDataBase::GetStringFromWString(const std::wstring& wstr) { return ToUtf8(wstr); }

std::wstring CDataBase::GetWStringFromString(const std::string& str) { return FromUtf8(str); }

std::optional<std::string> CDataBase::QuoteIdentifier(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted += '"';
  for (const char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void CDataBase::ShowDataBaseWarning(const std::wstring& wsDetail) {
  ShowOncePerCommand(LoadStr(kSqlStringDatabaseError) + wsDetail);
}

void CDataBase::ShowOncePerCommand(const std::wstring& text) { LibMessageOncePerCommand(text, vtapi::vtMessageWarning); }

bool CDataBase::Open() { return OpenConnection(); }

bool CDataBase::Close() {
  if (!connection_) return false;
  const bool closed = sqlite3_close(connection_) == SQLITE_OK;
  if (closed) connection_ = nullptr;
  return closed;
}

bool CDataBase::OpenConnection() {
  CloseConnection();
  sqlite3* db = nullptr;
  // A connection lives within one call on the user-interface thread: SQLite need not lock it.
  const int rc = sqlite3_open_v2(dbFile_.c_str(), &db, (flags_ & kOpenFlagsMask) | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK || !db) {
    lastError_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return false;
  }
  // A file opened for writing that SQLite could only open read-only counts as not opened.
  if ((flags_ & SQLITE_OPEN_READWRITE) && sqlite3_db_readonly(db, "main") == 1) {
    lastError_ = "файл базы данных открыт только для чтения";
    sqlite3_close(db);
    return false;
  }
  // A double-quoted name that is no column must be an error, never a text literal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, Limits().valueLength);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  deadline_ = std::chrono::steady_clock::now() + Limits().duration;  // the schema is read before a step
  sqlite3_progress_handler(db, kProgressInstructions, &CDataBase::InterruptPastDeadline, this);
  connection_ = db;
  return true;
}

void CDataBase::CloseConnection() {
  if (!connection_) return;
  sqlite3_close_v2(connection_);
  connection_ = nullptr;
}

bool CDataBase::RunStatement(const SqlStatement& statement, CallBackFunction callback, void* result) {
  StatementGuard guard;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(connection_, statement.sql.c_str(), static_cast<int>(statement.sql.size()),
                         &guard.statement, &tail) != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(connection_);
    return false;
  }
  if (!guard.statement || !IsBlankTail(tail)) {
    lastError_ = "not exactly one SQL statement";
    return false;
  }
  const int parameterCount = sqlite3_bind_parameter_count(guard.statement);
  for (const SqlValues& bound : statement.rows) {
    sqlite3_reset(guard.statement);
    sqlite3_clear_bindings(guard.statement);
    if (static_cast<int>(bound.size()) != parameterCount) {
      lastError_ = "the number of bound values does not match the statement";
      return false;
    }
    for (size_t i = 0; i < bound.size(); ++i) {
      if (BindValue(guard.statement, static_cast<int>(i) + 1, bound[i]) != SQLITE_OK) {
        lastError_ = sqlite3_errmsg(connection_);
        return false;
      }
    }
    if (!StepRows(guard.statement, callback, result)) return false;
  }
  return true;
}

// Delivers the rows of one run of the statement, within the statement's limits.
bool CDataBase::StepRows(sqlite3_stmt* statement, CallBackFunction callback, void* result) {
  const StatementLimits& limits = Limits();
  deadline_ = std::chrono::steady_clock::now() + limits.duration;
  const int columnCount = sqlite3_column_count(statement);
  std::vector<char*> values(static_cast<size_t>(columnCount));
  std::vector<char*> names(static_cast<size_t>(columnCount));
  size_t rows = 0;
  size_t bytes = 0;
  size_t bytesAtTimeCheck = 0;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (++rows > limits.rows) {
      lastError_ = LimitText("строк", limits.rows);
      return false;
    }
    // The names stay valid while the statement runs; they are taken after its first step, which
    // may prepare it anew.
    if (rows == 1)
      for (int c = 0; c < columnCount; ++c) names[static_cast<size_t>(c)] = ColumnName(statement, c);
    for (int c = 0; c < columnCount; ++c) {
      values[static_cast<size_t>(c)] = ColumnText(statement, c);
      bytes += static_cast<size_t>(sqlite3_column_bytes(statement, c));
    }
    if (bytes > limits.bytes) {
      lastError_ = LimitText("байт", limits.bytes);
      return false;
    }
    if (callback && callback(result, columnCount, values.data(), names.data()) != 0) {
      lastError_ = "query aborted";
      return false;
    }
    // Large values take long to deliver between two checks of the progress handler.
    if (rows % kRowsPerTimeCheck != 0 && bytes - bytesAtTimeCheck < kBytesPerTimeCheck) continue;
    bytesAtTimeCheck = bytes;
    if (std::chrono::steady_clock::now() > deadline_) {
      rc = SQLITE_INTERRUPT;
      break;
    }
  }
  if (rc == SQLITE_INTERRUPT) {
    lastError_ = fmt::format("запрос прерван: он шёл дольше {} мс; база данных повреждена", limits.duration.count());
    return false;
  }
  if (rc != SQLITE_DONE) {
    lastError_ = sqlite3_errmsg(connection_);
    return false;
  }
  return true;
}

bool CDataBase::RunPlain(const char* sql) { return RunStatement(SqlStatement::Once(sql), nullptr, nullptr); }

std::wstring CDataBase::ErrorText(const std::wstring& wsError) const {
  if (!wsError.empty()) return wsError;
  const std::wstring name = GetWStringFromString(std::filesystem::path(dbFile_).filename().string());
  return LoadStr(kSqlStringDatabaseError) + name + L": " + GetWStringFromString(lastError_);
}

void CDataBase::ShowError(const std::wstring& wsError) const { ShowOncePerCommand(ErrorText(wsError)); }

void CDataBase::ShowWriteError(const std::wstring& wsError) const {
  LibMessage(ErrorText(wsError), vtapi::vtMessageWarning, false);
}

bool CDataBase::ExecuteQuery(const std::string& sqlQuery, const SqlValues& values, CallBackFunction callback,
                             void* result, const std::wstring& wsError) {
  if (!OpenConnection()) return false;
  const bool ok = RunStatement(SqlStatement::Once(sqlQuery, values), callback, result);
  if (!ok) ShowError(wsError);
  CloseConnection();
  return ok;
}

namespace {

uint64_t& Transactions() {
  static uint64_t count = 0;
  return count;
}

}  // namespace

uint64_t CDataBase::TransactionCount() { return Transactions(); }

bool CDataBase::ExecuteTransaction(const std::vector<SqlStatement>& statements, const std::wstring& wsError) {
  ++Transactions();
  if (!OpenConnection()) {
    // A file that is there but cannot be written (read-only, no database, a folder): nothing was
    // written, and the user is told why. A missing file is the caller's to report.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(dbFile_), error)) ShowWriteError(wsError);
    return false;
  }
  bool ok = RunPlain("BEGIN IMMEDIATE");
  for (size_t i = 0; ok && i < statements.size(); ++i) ok = RunStatement(statements[i], nullptr, nullptr);
  if (ok) ok = RunPlain("COMMIT");
  if (!ok) {
    ShowWriteError(wsError);
    if (!sqlite3_get_autocommit(connection_)) {
      deadline_ = std::chrono::steady_clock::time_point::max();  // the rollback is never interrupted
      sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  CloseConnection();
  return ok;
}

bool CDataBase::IsTableDB(const std::string& dbTable) {
  if (dbTable.find('\0') != std::string::npos) return false;
  if (!OpenConnection()) return false;
  const bool exists = sqlite3_table_column_metadata(connection_, nullptr, dbTable.c_str(), nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
  CloseConnection();
  return exists;
}
