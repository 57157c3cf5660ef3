/*
 * Opens an SQLite file read-only and answers queries as rows of texts. The constructor keeps a
 * failure to open as a message instead of throwing, and Rows turns it into an exception when a
 * query is made. The other row-reading methods go through Rows, which prepares, binds, steps and
 * finalizes one statement per call. HasTable asks SQLite directly and simply answers false when
 * nothing is open.
 */
#include "ShippedDatabase.h"

#include <stdexcept>

namespace {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  // SQLite returns a null pointer for SQL NULL, from which a std::string must not be built.
  return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace

ShippedDatabase::ShippedDatabase(const std::string& relativePath) {
  const std::string path = (DataRoot() / relativePath).string();
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // SQLite usually hands out a handle even when opening fails, and it must be closed too, so it is
  // owned before the result is looked at.
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the reset closes it.
    openError_ = path + ": " + (raw != nullptr ? sqlite3_errmsg(raw) : "cannot open");
    db_.reset();
  }
}

std::filesystem::path ShippedDatabase::DataRoot() {
  return std::filesystem::path(SEAMLINE_SHIPPED_DATA_ROOT);
}

std::string ShippedDatabase::QuoteIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : name) {
    quoted += c;
    // A quote inside an identifier is escaped by doubling it, so it cannot end the identifier
    // early.
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

std::vector<ShippedDatabase::Row> ShippedDatabase::Rows(const std::string& sql,
                                                        const std::vector<std::string>& parameters) const {
  if (!db_) {
    throw std::runtime_error("database not open: " + openError_);
  }
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_.get()));
  }
  // Owned from here on, so the statement is finalized also when an exception leaves the function.
  Statement statement(raw);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // SQLite numbers parameters from 1, and SQLITE_TRANSIENT makes it take its own copy of the
    // text.
    sqlite3_bind_text(raw, static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
  }
  std::vector<Row> rows;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(raw); ++column) {
      row.push_back(ColumnText(raw, column));
    }
    rows.push_back(std::move(row));
  }
  // The loop ends on an error as well as at the last row; without this check a partial result
  // would pass for a complete one.
  if (rc != SQLITE_DONE) {
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_.get()));
  }
  return rows;
}

std::vector<ShippedDatabase::Row> ShippedDatabase::AllRows(const std::string& table) const {
  return Rows("SELECT * FROM " + QuoteIdentifier(table));
}

std::vector<std::string> ShippedDatabase::FirstColumn(const std::string& table) const {
  std::vector<std::string> values;
  for (const Row& row : AllRows(table)) {
    values.push_back(row.at(0));
  }
  return values;
}

std::vector<ShippedDatabase::Column> ShippedDatabase::Columns(const std::string& table) const {
  std::vector<Column> columns;
  for (const Row& row : Rows("SELECT name, type FROM pragma_table_info(?)", {table})) {
    columns.push_back({row.at(0), row.at(1)});
  }
  return columns;
}

std::vector<std::string> ShippedDatabase::TableNames() const {
  std::vector<std::string> names;
  for (const Row& row : Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")) {
    names.push_back(row.at(0));
  }
  return names;
}

bool ShippedDatabase::HasTable(const std::string& table) const {
  // With a null column name the call checks only that the table exists.
  return db_ && sqlite3_table_column_metadata(db_.get(), nullptr, table.c_str(), nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr) == SQLITE_OK;
}
